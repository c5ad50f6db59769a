/*
 * Finds the town saves in a file's bytes and records where their blocks lie, without decoding any
 * town data. LocateTownFiles chooses the path: a card's size leads to LocateInCard, a recognised
 * export to LocateInExport, and the rest to ShapeOfOther, which only words a failure. An export
 * gives one town or fails as a whole, while a card gives its town entries in directory order, some
 * perhaps with a problem attached. LooksLikeSaveFile is a separate, looser test on a name and the
 * first bytes.
 */
#include "core/gamesave/save_forms.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/gamesave/block_table.h"
#include "core/gamesave/card_directory.h"

namespace tessilo {

namespace {

// Kept in lower case, because HasSaveEnding lowers only the file name's letters before comparing.
constexpr std::string_view kSaveEndings[] = {".gci", ".gcs", ".sav", ".raw", ".gcp"};

std::string Bytes(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

Failure NoForm(std::size_t size) {
  if (size == 0) return {FailureKind::Invalid, "an empty file, not a save"};
  return {FailureKind::Invalid,
          "a file of " + Bytes(size) +
              ", which is neither a memory card image (of 4 to 128 Mbit) nor an export of a card "
              "file (.gci, .gcs, .sav)"};
}

// A file that is no card nor export by its size may still be one that was cut short (or has
// bytes added): say so when its start says what it is.
Failure ShapeOfOther(std::span<const std::uint8_t> bytes) {
  if (const std::optional<int> mbit = CardHeaderMbit(bytes)) {
    const std::size_t expected = static_cast<std::size_t>(*mbit) * kBytesPerMbit;
    // The size named in the header counts only if it is one a card can have. Otherwise the message
    // would measure the file against a size that no card has.
    if (CardBlocksForSize(expected) && bytes.size() < expected) {
      return {FailureKind::CutShort, "a memory card image cut short: " + Bytes(bytes.size()) +
                                         " of the " + Bytes(expected) + " of a " +
                                         std::to_string(*mbit) + " Mbit card"};
    }
    return {FailureKind::Invalid,
            "a memory card image of " + Bytes(bytes.size()) + ", which is no card's size"};
  }
  // Reached by a .gci whose size is not 0x40 more than whole blocks, since ExportFormOf did not
  // take it. A town save of exactly the expected size therefore never gets here, and the two
  // returns below cover shorter and longer.
  if (LooksLikeEntry(bytes)) {
    const DirectoryEntry entry = ParseDirectoryEntry(bytes.first<kEntrySize>());
    if (KindOfFile(entry) != GameFileKind::Town) return CheckTownEntry(entry, 0).Error();
    const std::size_t expected = kGciLayout.dataAt + kTownFileBlocks * kBlockSize;
    if (bytes.size() < expected) {
      return {FailureKind::CutShort,
              "a .gci town save cut short: " + Bytes(bytes.size()) + " of " + Bytes(expected)};
    }
    return {FailureKind::Corrupt,
            "a .gci town save of " + Bytes(bytes.size()) + " in place of " + Bytes(expected)};
  }
  return NoForm(bytes.size());
}

Result<SaveLayout> LocateInExport(std::span<const std::uint8_t> bytes, const ExportLayout& form) {
  const std::string name(ExportFormName(form.form));
  // A .gcs or .sav is recognised by its magic alone and may end before its entry. This has to come
  // before ExportEntry, which reads up to dataAt, and ExportBlocksOf, which subtracts it.
  if (bytes.size() < form.dataAt) {
    return Failure{FailureKind::CutShort, "a " + name + " save cut short: " + Bytes(bytes.size()) +
                                              ", less than its header"};
  }
  const DirectoryEntry entry = ParseDirectoryEntry(ExportEntry(bytes, form));
  const ExportBlocks blocks = ExportBlocksOf(bytes, form);
  // The kind is judged before any size, so a file of another game is named as such and not called
  // a town save of the wrong length.
  if (KindOfFile(entry) != GameFileKind::Town) return CheckTownEntry(entry, 0).Error();
  // A .gcs's own count is not to be trusted: its size says how many blocks it holds.
  const int count = form.form == ExportForm::Gcs ? kTownFileBlocks : entry.blockCount;
  // For a .gcs the expected count is passed in, so the block test holds by itself and the byte
  // comparisons below decide about the size.
  if (Result<void> town = CheckTownEntry(entry, count); !town) return town.Error();
  const std::size_t size = form.dataAt + kTownFileBlocks * kBlockSize;
  // A whole .gci town is 0x40 + 57 * 0x2000 = 467008 bytes. One that lost its last block has
  // 458816, still passes for a .gci by its remainder, and is reported here as cut short.
  if (bytes.size() < size) {
    return Failure{FailureKind::CutShort, "a " + name + " town save cut short: " +
                                              Bytes(bytes.size()) + " of " + Bytes(size)};
  }
  if (bytes.size() > size) {
    return Failure{FailureKind::Corrupt, "a " + name + " town save of " + Bytes(bytes.size()) +
                                             " in place of " + Bytes(size)};
  }
  SaveLayout layout;
  layout.form = form.form == ExportForm::Gci   ? SaveForm::Gci
                : form.form == ExportForm::Gcs ? SaveForm::Gcs
                                               : SaveForm::Sav;
  TownFile file;
  file.entry = entry;
  // The size is exact by now, so this runs 57 times. In a .gci the offsets go 0x40, 0x2040 and so
  // on up to 0x70040.
  for (std::size_t b = 0; b < blocks.blocks; ++b) {
    file.blockOffsets.push_back(form.dataAt + b * kBlockSize);
  }
  layout.towns.push_back({std::move(file), std::nullopt});
  return layout;
}

// Which blocks the other files of the directory take, as far as their chains go.
std::vector<int> OwnersOfBlocks(std::span<const std::uint8_t> card, const CardLayout& layout) {
  std::vector<int> owner(static_cast<std::size_t>(layout.blocks), -1);
  for (int index = 0; index < kDirectoryEntries; ++index) {
    const auto bytes = CardEntryBytes(card, layout, index);
    if (IsFreeEntry(bytes)) continue;
    const DirectoryEntry entry = ParseDirectoryEntry(bytes);
    int block = entry.firstBlock;
    // The entry's count bounds the walk. That matters for a loop through blocks another entry has
    // already taken: those never bear this index, so the loop test below would not stop it.
    for (int i = 0; i < entry.blockCount; ++i) {
      // A number outside the card's data blocks ends the walk, which also keeps the index into
      // `owner` within range. A broken chain is not an error here; the blocks met before the break
      // still count.
      if (block < kCardSystemBlocks || block >= layout.blocks) break;
      int& taken = owner[static_cast<std::size_t>(block)];
      if (taken == index) break;  // a loop
      if (taken < 0) taken = index;
      block = TableEntry(card, layout, block);
    }
  }
  return owner;
}

Result<SaveLayout> LocateInCard(std::span<const std::uint8_t> card) {
  Result<CardLayout> read = ReadCardLayout(card);
  if (!read) return read.Error();
  SaveLayout layout;
  layout.form = SaveForm::Card;
  layout.card = read.Value();
  // What else the card holds, to say so when it has no town.
  std::optional<Failure> unfinished;
  std::optional<Failure> japanese;
  std::vector<int> owners;
  for (int index = 0; index < kDirectoryEntries; ++index) {
    const auto bytes = CardEntryBytes(card, layout.card, index);
    if (IsFreeEntry(bytes)) continue;
    const DirectoryEntry entry = ParseDirectoryEntry(bytes);
    const GameFileKind kind = KindOfFile(entry);
    if (kind != GameFileKind::Town) {
      // Only the first unfinished save and the first Japanese file are remembered, and they are
      // used only if the card turns out to have no town.
      if (kind == GameFileKind::UnfinishedTown && !unfinished) {
        unfinished = CheckTownEntry(entry, entry.blockCount).Error();
      }
      if (kind == GameFileKind::Japanese && !japanese) {
        japanese = CheckTownEntry(entry, entry.blockCount).Error();
      }
      continue;
    }
    TownFileFound found;
    found.file.entry = entry;
    found.file.directoryIndex = index;
    // The entry is checked before its chain, so FollowChain is called only with a block count of
    // 57.
    if (Result<void> town = CheckTownEntry(entry, entry.blockCount); !town) {
      found.problem = town.Error();
    } else if (Result<std::vector<int>> chain =
                   FollowChain(card, layout.card, entry.firstBlock, entry.blockCount);
               !chain) {
      found.problem = chain.Error();
    } else {
      // Built once, at the first town whose entry and chain hold, and reused for later ones. A
      // card without such a town is spared the walk through all chains.
      if (owners.empty()) owners = OwnersOfBlocks(card, layout.card);
      for (const int block : chain.Value()) {
        const int owner = owners[static_cast<std::size_t>(block)];
        if (owner != index) {
          found.problem = Failure{FailureKind::Corrupt,
                                  "a town save that shares block " + std::to_string(block) +
                                      " with another file of the card (entry " +
                                      std::to_string(owner + 1) + " of the directory)"};
          break;
        }
      }
      // A town with a problem keeps an empty offset list. Code that gathers its data has to check
      // `problem` first.
      if (!found.problem) {
        for (const int block : chain.Value()) {
          // Block numbers count from the start of the card, system blocks included, and the
          // chain's order is the order of the file's data. A chain going 5, 9 gives the offsets
          // 0xA000 and 0x12000.
          found.file.blockOffsets.push_back(static_cast<std::size_t>(block) * kBlockSize);
        }
      }
    }
    // Unusable towns are added too. They keep their place in the numbering the user chooses from,
    // and the card is not reported as having no town save.
    layout.towns.push_back(std::move(found));
  }
  if (layout.towns.empty()) {
    std::string reason = "a memory card image with no town save";
    if (unfinished) {
      reason += ", only " + unfinished->reason;
    } else if (japanese) {
      reason += " of the North American or European game; it holds " + japanese->reason;
    }
    return Failure{FailureKind::Invalid, reason};
  }
  return layout;
}

}  // namespace

std::string_view SaveFormName(SaveForm form) {
  switch (form) {
    case SaveForm::Gci:
      return ExportFormName(ExportForm::Gci);
    case SaveForm::Gcs:
      return ExportFormName(ExportForm::Gcs);
    case SaveForm::Sav:
      return ExportFormName(ExportForm::Sav);
    case SaveForm::Card:
      return "memory card image";
  }
  return "";
}

Result<SaveLayout> LocateTownFiles(std::span<const std::uint8_t> bytes) {
  // The size alone decides for a card, so an image with a damaged header is still read as one and
  // fails with ReadCardLayout's reason.
  if (CardBlocksForSize(bytes.size())) return LocateInCard(bytes);
  if (const std::optional<ExportLayout> form = ExportFormOf(bytes)) {
    return LocateInExport(bytes, *form);
  }
  return ShapeOfOther(bytes);
}

bool HasSaveEnding(std::string_view fileName) {
  const auto endsIn = [fileName](std::string_view ending) {
    // The length test comes first, or the subtraction would point before the start of a short
    // name.
    return fileName.size() >= ending.size() &&
           std::equal(
               ending.begin(), ending.end(), fileName.end() - ending.size(),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  return std::any_of(std::begin(kSaveEndings), std::end(kSaveEndings), endsIn);
}

// Judges the beginning of the file without its size, so a save cut short can still pass and get
// its proper reason from LocateTownFiles. `start` should hold at least 0x40 bytes, since
// LooksLikeEntry refuses fewer and a .gci has no magic to go by.
bool LooksLikeSaveFile(std::string_view fileName, std::span<const std::uint8_t> start) {
  if (!HasSaveEnding(fileName)) return false;
  const auto startsWith = [start](std::string_view magic) {
    return start.size() >= magic.size() && std::equal(magic.begin(), magic.end(), start.begin());
  };
  return startsWith(kGcsLayout.magic) || startsWith(kSavLayout.magic) || LooksLikeEntry(start) ||
         CardHeaderMbit(start).has_value();
}

}  // namespace tessilo
