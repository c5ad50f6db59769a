#pragma once
// Which of the four forms a file is in (a memory-card image or one of the three exports), and
// where the town's files lie in it, block by block. Pure code over the file's bytes; nothing of
// the town's content is looked at here (town_save.h does that).
//
// A card is found by its size (card_image.h) and read through its live directory and live
// block table; an export by its magic or size (export_forms.h). Every way a file can fail to be
// one of them fails with a reason that says what the file is: "a save of the Japanese game
// (GAFJ), ...", "a memory card image with no town save", "a .gci town save cut short: ...".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/gamesave/card_image.h"
#include "core/gamesave/directory_entry.h"
#include "core/gamesave/export_forms.h"
#include "core/model/failure.h"

namespace tessilo {

enum class SaveForm { Gci, Gcs, Sav, Card };

// The form's name, for messages: ".gci", ".gcs", ".sav", "memory card image".
std::string_view SaveFormName(SaveForm form);

// One town's file in a save file.
struct TownFile {
  DirectoryEntry entry;     // as a card holds it (a .sav's unswapped)
  int directoryIndex = -1;  // on a card, its entry's index 0..126 in the live directory
  // Where each of the file's blocks starts in the save file, in the file's order (57 of them;
  // empty when the file's chain is broken).
  std::vector<std::size_t> blockOffsets;
  friend bool operator==(const TownFile&, const TownFile&) = default;
};

struct TownFileFound {
  TownFile file;
  // Why this town's file cannot be used (its maker code or size, a broken chain, blocks shared
  // with another file); unset when it can.
  std::optional<Failure> problem;
};

struct SaveLayout {
  SaveForm form = SaveForm::Gci;
  CardLayout card;  // a card's only
  // An export's one town file, or every town file in a card's live directory, in directory
  // order. Never empty.
  std::vector<TownFileFound> towns;
};

// Finds the form and the town files. Fails when the file is in no form, cut short, or holds no
// town's file (an export of another file, a card without a town); a card whose only town files
// cannot be used is not refused here but has each one's problem set. Cost: the card's system
// blocks and one step per block of each file in the directory.
Result<SaveLayout> LocateTownFiles(std::span<const std::uint8_t> bytes);

// How much of a file's start LooksLikeSaveFile reads: a card's header block.
constexpr std::size_t kSaveSniffBytes = kBlockSize;

// Whether a file handed in from outside the dialogs (dropped, named at start) is taken for a
// save rather than a picture: its name ends in ".gci", ".gcs", ".sav", ".raw" or ".gcp" (in any
// case) and `start`, its first kSaveSniffBytes bytes (all of a shorter file), begins as a save
// does: an export's magic or directory entry, or a card header that passes its checksum. A
// picture begins with its own magic, which none of these is, so it is never taken for a save
// whatever its name; a save under another ending is taken for a picture.
bool LooksLikeSaveFile(std::string_view fileName, std::span<const std::uint8_t> start);
// Its first half: whether the name ends as a save's does, for a caller that reads the start only
// then.
bool HasSaveEnding(std::string_view fileName);

}  // namespace tessilo
