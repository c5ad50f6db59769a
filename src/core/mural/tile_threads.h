#pragma once
// Work over a mural's tiles side by side: one index a call, on up to ConversionThreads()
// threads.

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "core/convert/palette_threads.h"

namespace tessilo {

// Runs work(0) .. work(count - 1) on up to ConversionThreads() threads, each index once; the
// calls share nothing but their const inputs. Returns when all are done; a failure thrown by
// one is thrown on once every thread has stopped.
template <typename Work>
void ForEachIndexInParallel(int count, const Work& work) {
  const int threads = std::min(ConversionThreads(), count);
  if (threads <= 1) {
    for (int i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex mutex;
  {
    std::vector<std::jthread> workers;
    for (int w = 0; w < threads; ++w) {
      workers.emplace_back([&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
          try {
            work(i);
          } catch (...) {
            const std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
            next = count;
          }
        }
      });
    }
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace tessilo
