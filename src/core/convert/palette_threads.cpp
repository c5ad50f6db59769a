/*
 * Runs one job per palette, in a plain loop or through workers that draw palette numbers from a
 * shared counter, and merges the results in palette order. A worker writes only to the result slot
 * of the palette it drew. The finished flags and the first failure are shared under one mutex, and
 * the calling thread waits on them before it copies a slot into the tables it returns.
 */
#include "core/convert/palette_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace tessilo {

int ConversionThreads() {
  int cores = 0;
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = CPU_COUNT(&set);
#endif
  // Still 0 if the affinity call failed; hardware_concurrency may return 0 as well, which the
  // clamp turns into 1.
  if (cores < 1) cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, kPalettes);
}

ConversionResult ConvertPalettes(const CandidateTable& designsBefore, int threads,
                                 const ConvertOnePalette& convert, const PaletteDone& paletteDone) {
  ConversionResult whole{designsBefore, {}};
  std::vector<PaletteResult> results(kPalettes);
  for (int p = 1; p <= kPalettes; ++p) {
    CellArray<short>& cells = results[p - 1].cells;
    ForEachCell(
        [&, p](CellAddress cell) { cells(cell) = designsBefore(cell.Row, cell.Column, p); });
  }
  const auto commit = [&](int p) {
    const PaletteResult& result = results[p - 1];
    ForEachCell(
        [&, p](CellAddress cell) { whole.designs(cell.Row, cell.Column, p) = result.cells(cell); });
    whole.errors(p) = result.error;
    if (paletteDone) paletteDone(p, whole);
  };

  threads = std::clamp(threads == 0 ? ConversionThreads() : threads, 1, kPalettes);
  if (threads == 1) {
    for (int p = 1; p <= kPalettes; ++p) {
      convert(p, results[p - 1]);
      commit(p);
    }
    return whole;
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::array<bool, kPalettes> finished{};
  std::exception_ptr failure;
  std::atomic<int> next{1};
  {
    // Declared last, so that the workers are stopped and joined before what they use goes,
    // also when a commit throws.
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (int i = 0; i < threads; ++i) {
      workers.emplace_back([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
          // Gives each palette to exactly one worker; a number past the last palette means that
          // none is left.
          const int p = next.fetch_add(1);
          if (p > kPalettes) return;
          try {
            convert(p, results[p - 1]);
          } catch (...) {
            const std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
            changed.notify_all();
            return;
          }
          // The flag is set under the mutex so that the caller, which reads it under the same
          // mutex, also sees everything convert wrote to the slot.
          const std::lock_guard lock(mutex);
          finished[p - 1] = true;
          changed.notify_all();
        }
      });
    }
    for (int p = 1; p <= kPalettes; ++p) {
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return finished[p - 1] || failure; });
        if (failure) break;
      }
      commit(p);
    }
  }
  // The workers are joined by now, so this reads without the lock.
  if (failure) std::rethrow_exception(failure);
  return whole;
}

}  // namespace tessilo
