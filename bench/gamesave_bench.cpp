// The game's save at its largest: a 16 MB memory card image (128 Mbit, 2048 blocks) holding a
// town of one player, its 57 blocks spread over the card, beside another game's file. Opening it
// and listing its 112 slots in the core (names and grids, as the Game Save window shows them);
// the core's plan and verification of a write; and a whole write through the media layer, with
// the copy of the card kept in the backup folder, the card replaced (QSaveFile, flushed to the
// disk) and read back. Files live in a temporary folder; "frames" is one run as a fraction of a
// 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "frame_counter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/gamesave/game_charset.h"
#include "core/gamesave/game_save.h"
#include "core/gamesave/save_write.h"
#include "media/gamesave/game_save_file.h"
#include "testing/core/game_save_builder.h"

namespace tessilo {
namespace {

std::vector<std::uint8_t> LargestCard() {
  CardShape shape;
  shape.mbit = 128;
  return BuildCard({{MakeEntry("GALE", "SuperSmashBros0110290334", 11),
                     std::vector<std::uint8_t>(11 * 0x2000, 0x42),
                     {}},
                    {MakeEntry(), MakeTownData({"GAFE", 0x30AA, "Benchton", 1}),
                     ScatteredBlocks(kTownFileBlocks, 2048, 17)}},
                   shape);
}

SlotWrite ABee(std::uint8_t shade) {
  SlotWrite write{0, {SlotKind::Storage, 1, 42}, {}};
  write.design.name = DesignNameReplacing("bee");
  write.design.palette = 7;
  write.design.cells.fill(static_cast<std::uint8_t>(0x11 * (1 + shade % 15)));
  return write;
}

void BM_OpenCardAndListSlots(benchmark::State& state) {
  const std::vector<std::uint8_t> card = LargestCard();
  const FrameCounter frames(state);
  for (auto _ : state) {
    const Result<GameSave> read = ReadGameSave(card);
    const TownSave& town = read.Value().towns[0].save;
    std::size_t listed = 0;
    for (const TownSlot& slot : town.designSlots) {
      const std::string name = TrimmedGameText(slot.design.name);
      const Grid grid = SlotGrid(slot.design);
      benchmark::DoNotOptimize(name.data());
      benchmark::DoNotOptimize(&grid);
      ++listed;
    }
    if (listed != 112) state.SkipWithError("not 112 slots");
  }
}
BENCHMARK(BM_OpenCardAndListSlots)->Unit(benchmark::kMillisecond);

void BM_PlanAndVerifyCore(benchmark::State& state) {
  const std::vector<std::uint8_t> card = LargestCard();
  const FrameCounter frames(state);
  std::uint8_t shade = 0;
  for (auto _ : state) {
    const SlotWrite write = ABee(++shade);
    Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(card, write);
    const Result<void> verified = VerifySlotWrite(card, planned.Value(), write);
    if (!verified) state.SkipWithError(verified.Error().reason.c_str());
    benchmark::DoNotOptimize(planned.Value().data());
  }
}
BENCHMARK(BM_PlanAndVerifyCore)->Unit(benchmark::kMillisecond);

// A whole write: read, plan, keep the copy (written and read back), replace, read back, verify.
// Each run is a writer's first change of the card, so each keeps a copy; the copies are removed
// outside the timing.
void BM_WriteIntoCardWithCopyAndReadBack(benchmark::State& state) {
  QTemporaryDir dir;
  const std::vector<std::uint8_t> card = LargestCard();
  const QString path = dir.filePath(QStringLiteral("MemoryCardA.USA.raw"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(card.data()), static_cast<qint64>(card.size())) !=
            static_cast<qint64>(card.size())) {
      state.SkipWithError("cannot write the card");
      return;
    }
  }
  const QString backups = SaveBackupFolder(dir.filePath(QStringLiteral("data")));
  const FrameCounter frames(state);
  std::uint8_t shade = 0;
  for (auto _ : state) {
    GameSaveWriter writer(backups);
    const Result<SlotWritten> written = writer.WriteSlot(path, ABee(++shade));
    if (!written) state.SkipWithError(written.Error().reason.c_str());
    state.PauseTiming();
    QDir(backups).removeRecursively();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WriteIntoCardWithCopyAndReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tessilo
