/*
 * Carries saves and design files between disk and the Game interface, which decodes, plans and
 * checks the bytes. A save's bytes travel on with its listing, so that a later write can hand them
 * to the GameSaveWriter as what was shown. A failure in one step is returned before the next step
 * runs.
 */
#include "media/games/game_files.h"

#include <QFile>
#include <algorithm>
#include <string>

#include "media/file/failure_text.h"
#include "media/file/read_file.h"
#include "media/file/save_file.h"

namespace tessilo {

namespace {

// Design files are a few hundred bytes; anything this large is none.
constexpr qint64 kLargestDesignFile = 64 * 1024;

Result<std::vector<std::uint8_t>> ReadDesignFileBytes(const QString& path) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  const qint64 size = file.size();
  // Checked before readAll, so a huge file is not loaded into memory; exactly 65536 bytes still
  // passes.
  if (size > kLargestDesignFile) {
    return FailureOf(FailureKind::TooLarge,
                     QStringLiteral("a file of %1 bytes, far larger than a design file").arg(size));
  }
  const QByteArray bytes = file.readAll();
  // Fewer bytes than the size taken above means that the read failed or the file shrank meanwhile;
  // a partial design is not passed on.
  if (bytes.size() != size) return LibraryFailure(FailureKind::Unreadable, file.errorString());
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

std::size_t GameOfSave(std::span<const Game* const> games, const QString& fileName,
                       std::span<const std::uint8_t> bytes) {
  // Full reads are tried over all the games first, so a game that only recognises the look of a
  // save cannot win over a later one that reads it.
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (games[i]->ReadSave(bytes)) return i;
  }
  const std::string name = fileName.toStdString();
  // The min keeps first() within a save shorter than kGameSaveSniffBytes; asking a span for more
  // than it holds is undefined.
  const std::span<const std::uint8_t> start =
      bytes.first(std::min(bytes.size(), kGameSaveSniffBytes));
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (games[i]->LooksLikeSave(name, bytes.size(), start)) return i;
  }
  // Also the answer when `games` is empty, so a caller must have at least one game before indexing
  // with it.
  return 0;
}

Result<OpenedGameSaveListing> OpenSaveOf(const Game& game, const QString& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadSaveFileBytes(path);
  if (!bytes) return bytes.Error();
  Result<GameSaveListing> listing = game.ReadSave(bytes.Value());
  if (!listing) return listing.Error();
  return OpenedGameSaveListing{path, std::move(bytes).Value(), std::move(listing).Value()};
}

Result<SlotWritten> WriteSlotOf(GameSaveWriter& writer, const Game& game, const QString& path,
                                const GameSlotWrite& write, std::span<const std::uint8_t> shown) {
  // Both lambdas capture by reference, so the change must not be used once this call has returned.
  const SaveChange change{
      [&](std::span<const std::uint8_t> before) { return game.PlanWrite(before, write); },
      [&](std::span<const std::uint8_t> before, std::span<const std::uint8_t> after) {
        return game.VerifyWrite(before, after, write);
      }};
  return writer.WriteChange(path, change, shown);
}

Result<SlotWritten> PutCopyBackOf(GameSaveWriter& writer, const Game& game, const QString& path,
                                  std::span<const std::uint8_t> bytes,
                                  std::span<const std::uint8_t> shown) {
  return writer.PutCopyBack(path, bytes, shown,
                            [&game](std::span<const std::uint8_t> copy) -> Result<void> {
                              // Only whether the copy can be read matters here; the listing itself
                              // is dropped.
                              if (Result<GameSaveListing> read = game.ReadSave(copy); !read) {
                                return read.Error();
                              }
                              return {};
                            });
}

Result<GameDesign> ReadDesignFileOf(const Game& game, const QString& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadDesignFileBytes(path);
  if (!bytes) return bytes.Error();
  return game.ReadDesignFile(bytes.Value());
}

Result<void> SaveDesignFileOf(const Game& game, const QString& path, const GameDesign& design) {
  // The encoding is finished before the path is touched, so a design the game cannot encode leaves
  // an existing file alone.
  Result<std::vector<std::uint8_t>> bytes = game.DesignFileBytes(design);
  if (!bytes) return bytes.Error();
  return SaveWholeFile(path, std::span<const std::uint8_t>(bytes.Value()));
}

}  // namespace tessilo
