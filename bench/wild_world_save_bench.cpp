// The DS game's save: a DeSmuME .dsv of a town of four players (41 slots). Opening it and listing
// its slots as the Game Save window shows them (titles, makers and grids), through the Game
// interface; the core's plan and check of a write; and a whole write through the media layer,
// with the copy of the save kept in the backup folder, the file replaced (QSaveFile, flushed to
// the disk) and read back. Files live in a temporary folder; "frames" is one run as a fraction
// of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "frame_counter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/collection/entries.h"
#include "core/games/wild_world/game.h"
#include "core/games/wild_world/save_write.h"
#include "media/games/wild_world/save_file.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo::wild_world {
namespace {

std::vector<std::uint8_t> FourPlayerDsv() {
  return DsvOf(MakeFlash({0x30AA, "Benchton", 4}));
}

SlotWrite ABee(std::uint8_t shade) {
  SlotWrite write{{SlotKind::Player, 3, 5}, "bee", 7, {}, 0};
  write.cells.fill(static_cast<std::uint8_t>(0x11 * (1 + shade % 15)));
  return write;
}

void BM_OpenDsSaveAndListSlots(benchmark::State& state) {
  const std::vector<std::uint8_t> dsv = FourPlayerDsv();
  const WildWorldGame game;
  const FrameCounter frames(state);
  for (auto _ : state) {
    const Result<GameSaveListing> read = game.ReadSave(dsv);
    std::size_t listed = 0;
    for (const GameSlot& slot : read.Value().towns[0].designSlots) {
      Grid grid;
      UnpackData(slot.design.cells, grid);
      benchmark::DoNotOptimize(slot.design.title.data());
      benchmark::DoNotOptimize(&grid);
      ++listed;
    }
    if (listed != 41) state.SkipWithError("not 41 slots");
  }
}
BENCHMARK(BM_OpenDsSaveAndListSlots)->Unit(benchmark::kMillisecond);

void BM_DsPlanAndVerifyCore(benchmark::State& state) {
  const std::vector<std::uint8_t> dsv = FourPlayerDsv();
  const FrameCounter frames(state);
  std::uint8_t shade = 0;
  for (auto _ : state) {
    const SlotWrite write = ABee(++shade);
    Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(dsv, write);
    const Result<void> verified = VerifySlotWrite(dsv, planned.Value(), write);
    if (!verified) state.SkipWithError(verified.Error().reason.c_str());
    benchmark::DoNotOptimize(planned.Value().data());
  }
}
BENCHMARK(BM_DsPlanAndVerifyCore)->Unit(benchmark::kMillisecond);

// A whole write: read, plan, keep the copy (written and read back), replace, read back, check.
// Each run is a writer's first change of the save, so each keeps a copy; the copies are removed
// outside the timing.
void BM_WriteIntoDsSaveWithCopyAndReadBack(benchmark::State& state) {
  QTemporaryDir dir;
  const std::vector<std::uint8_t> dsv = FourPlayerDsv();
  const QString path = dir.filePath(QStringLiteral("Wild World.dsv"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(dsv.data()), static_cast<qint64>(dsv.size())) !=
            static_cast<qint64>(dsv.size())) {
      state.SkipWithError("cannot write the save");
      return;
    }
  }
  const QString backups = SaveBackupFolder(dir.filePath(QStringLiteral("data")));
  const FrameCounter frames(state);
  std::uint8_t shade = 0;
  for (auto _ : state) {
    GameSaveWriter writer(backups);
    const Result<SlotWritten> written = WriteSlot(writer, path, ABee(++shade));
    if (!written) state.SkipWithError(written.Error().reason.c_str());
    state.PauseTiming();
    QDir(backups).removeRecursively();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WriteIntoDsSaveWithCopyAndReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tessilo::wild_world
