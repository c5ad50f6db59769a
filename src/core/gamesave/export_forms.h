#pragma once
// The forms in which one card file leaves a card, each a header, the file's directory entry
// and the file's blocks one after another. Pure code.
//
//   .gci  Dolphin's GCI folder, card managers: the entry at 0, the data at 0x40.
//   .gcs  GameShark: "GCSAVE" at 0, the entry at 0x110, the data at 0x150. Its block count
//         field is not to be trusted: the file's size says how many blocks it holds.
//   .sav  MaxDrive: "DATELGC_SAVE" at 0, the entry at 0x80 with the bytes of its number pairs
//         swapped (SwappedSavEntry), the data at 0xC0.
// Dolphin tells them apart by the size modulo 0x2000 (0x40, 0x150, 0xC0); the first-block field
// of an exported entry refers to the card it came from and means nothing here. The header
// before the entry is kept as it is.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/gamesave/directory_entry.h"

namespace tessilo {

enum class ExportForm { Gci, Gcs, Sav };

struct ExportLayout {
  ExportForm form = ExportForm::Gci;
  std::size_t entryAt = 0;
  std::size_t dataAt = 0x40;
  std::string_view magic;  // what the file starts with; empty for a .gci
  bool swappedEntry = false;
};

constexpr std::size_t kEntryPadding = 0x06;  // always FF in an entry

constexpr ExportLayout kGciLayout{ExportForm::Gci, 0x0, 0x40, "", false};
constexpr ExportLayout kGcsLayout{ExportForm::Gcs, 0x110, 0x150, "GCSAVE", false};
constexpr ExportLayout kSavLayout{ExportForm::Sav, 0x80, 0xC0, "DATELGC_SAVE", true};

// The export form `bytes` are in: a .gcs or .sav by its magic (however short the file), else a
// .gci by the size (0x40 more than whole blocks) and an entry whose byte 06 is FF. Nothing when
// none fits.
std::optional<ExportLayout> ExportFormOf(std::span<const std::uint8_t> bytes);

// Whether `bytes` begin like a directory entry: a game and maker code of capitals and digits,
// then FF. For telling a .gci of an odd size from other bytes.
bool LooksLikeEntry(std::span<const std::uint8_t> bytes);

// The export's directory entry as a card holds it (a .sav's swapped back); the bytes must hold
// the header and entry (at least layout.dataAt of them).
EntryBytes ExportEntry(std::span<const std::uint8_t> bytes, const ExportLayout& layout);

// The whole blocks after the header and entry, and the bytes left over after them.
struct ExportBlocks {
  std::size_t blocks = 0;
  std::size_t leftOver = 0;
};
ExportBlocks ExportBlocksOf(std::span<const std::uint8_t> bytes, const ExportLayout& layout);

// The form's file ending, for messages (".gci").
std::string_view ExportFormName(ExportForm form);

}  // namespace tessilo
