// The collection at its largest, 32,768 entries (a 17 MB file): the file codec alone, and
// "&Load ACS", "&Save ACS" and a refill of the list (also of 10 entries) through the shown
// collection window, until every pending paint is done; and the parts of a recovery write. The
// "frames" counter is the time of one run as a fraction of a 60 Hz frame (16.7 ms). Files live in a
// temporary folder (the page cache, as a file just saved or opened again would be); the save
// includes QSaveFile's flush to disk.
#include <benchmark/benchmark.h>

#include "frame_counter.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>

#include "app/collection/frm_acs.h"
#include "app/composition/window_hub.h"
#include "app/widgets/look.h"
#include "core/acs/acs_file.h"
#include "core/collection/entries.h"
#include "media/file/collection_file.h"
#include "testing/desktop/controls.h"
#include "testing/desktop/fakes.h"

namespace tessilo {
namespace {

// `count` entries (32,768 unless said) with distinct names, palettes and designs.
std::vector<DesignEntry> FullCollection(int count = kMaxEntries) {
  std::vector<DesignEntry> entries(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    DesignEntry& entry = entries[static_cast<std::size_t>(i)];
    entry.Name = PaddedName("design " + std::to_string(i));
    entry.Palette = static_cast<std::int16_t>(1 + i % 16);
    for (int b = 0; b < kDataLength; ++b) {
      entry.Data[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(0x11 + (i + b) % 0xEE);
    }
  }
  return entries;
}

void BM_ReadCollectionCore(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = WriteCollection(FullCollection());
  const FrameCounter frames(state);
  for (auto _ : state) {
    AcsReadResult read = ReadCollection(bytes);
    benchmark::DoNotOptimize(read.entries.data());
  }
}
BENCHMARK(BM_ReadCollectionCore)->Unit(benchmark::kMillisecond);

void BM_WriteCollectionCore(benchmark::State& state) {
  const std::vector<DesignEntry> entries = FullCollection();
  const FrameCounter frames(state);
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = WriteCollection(entries);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_WriteCollectionCore)->Unit(benchmark::kMillisecond);

// The program with a full collection (or `count` entries) and its window shown and painted.
struct FullProgram {
  explicit FullProgram(int count = kMaxEntries) : hub(ws, fakes.Get()) {
    ws.Collection.ReplaceAll(FullCollection(count));
    // As if loaded from a file: nothing unsaved, so "&Load ACS" asks nothing.
    ws.Collection.MarkSaved("full.acs");
    ShowCollectionWindow(hub);
    window = hub.Collection;
    QApplication::processEvents();
  }
  FakeServices fakes;
  Workspace ws;
  WindowHub hub;
  frmACS* window = nullptr;
  QTemporaryDir folder;
};

void BM_LoadThroughWindow(benchmark::State& state) {
  FullProgram program;
  const QString path = program.folder.filePath(QStringLiteral("full.acs"));
  if (!WriteCollectionFile(path, program.ws.Collection.Entries())) {
    state.SkipWithError("cannot write the file");
    return;
  }
  const FrameCounter frames(state);
  for (auto _ : state) {
    program.fakes.dialogs.answers.push_back(path);
    testing::ByName<QPushButton>(program.window, "cmdLoad")->click();
    QApplication::processEvents();
  }
  if (program.ws.Collection.LastEntry() != kMaxEntries - 1 ||
      program.ws.Collection.FileName() != path.toStdString() ||
      !program.fakes.messages.shown.empty() || !program.fakes.messages.asked.empty()) {
    state.SkipWithError("the load failed");
  }
}
BENCHMARK(BM_LoadThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveThroughWindow(benchmark::State& state) {
  FullProgram program;
  const QString path = program.folder.filePath(QStringLiteral("saved.acs"));
  const FrameCounter frames(state);
  for (auto _ : state) {
    program.fakes.dialogs.answers.push_back(path);
    testing::ByName<QPushButton>(program.window, "cmdSave")->click();
    QApplication::processEvents();
  }
  if (QFile(path).size() != static_cast<qint64>(kMaxEntries * kRecordSize) ||
      !program.fakes.messages.shown.empty()) {
    state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// A refill costs what the list shows, not what the collection holds: 10 entries and 32,768.
void BM_RefreshEntryList(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  FullProgram program(count);
  const FrameCounter frames(state);
  for (auto _ : state) {
    RefreshEntryList(program.hub);
    QApplication::processEvents();
  }
  if (testing::ByName<QListView>(program.window, "lstNames")->model()->rowCount() != count) {
    state.SkipWithError("list not filled");
  }
}
BENCHMARK(BM_RefreshEntryList)
    ->ArgName("entries")
    ->Arg(10)
    ->Arg(kMaxEntries)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The recovery file of a full collection. The UI thread's part when a write starts: a snapshot.
void BM_RecoverySnapshot(benchmark::State& state) {
  DesignCollection collection;
  collection.ReplaceAll(FullCollection());
  const FrameCounter frames(state);
  for (auto _ : state) {
    CollectionSnapshot snapshot = collection.Snapshot();
    benchmark::DoNotOptimize(snapshot.records.get());
  }
}
BENCHMARK(BM_RecoverySnapshot)->Unit(benchmark::kMicrosecond);

// The worker's part: the bytes of the snapshot and their atomic write, flushed to disk.
void BM_RecoveryWriteOnWorker(benchmark::State& state) {
  DesignCollection collection;
  collection.ReplaceAll(FullCollection());
  const CollectionSnapshot snapshot = collection.Snapshot();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("recovery.acs"));
  const FrameCounter frames(state);
  for (auto _ : state) {
    if (!WriteCollectionFile(path, snapshot.Entries())) {
      state.SkipWithError("the write failed");
    }
  }
}
BENCHMARK(BM_RecoveryWriteOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

// A change made while the worker still reads its snapshot: the records are copied once.
void BM_ChangeWhileTheWorkerReads(benchmark::State& state) {
  DesignCollection collection;
  collection.ReplaceAll(FullCollection());
  const FrameCounter frames(state);
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CollectionSnapshot snapshot = collection.Snapshot();
    state.ResumeTiming();
    collection.Rename(i % kMaxEntries, PaddedName("renamed " + std::to_string(i)));
    ++i;
    state.PauseTiming();
    snapshot = {};
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChangeWhileTheWorkerReads)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessilo
