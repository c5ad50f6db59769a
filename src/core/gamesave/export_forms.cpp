/*
 * Recognises the three export forms and gives access to their parts through an ExportLayout.
 * ExportFormOf picks the layout, and ExportEntry and ExportBlocksOf then use its offsets on the
 * same bytes. Neither checks the length, so the caller must first make sure that the bytes reach
 * layout.dataAt.
 */
#include "core/gamesave/export_forms.h"

#include <algorithm>

#include "core/gamesave/card_image.h"

namespace tessilo {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view magic) {
  return bytes.size() >= magic.size() &&
         std::equal(magic.begin(), magic.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

}  // namespace

bool LooksLikeEntry(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kEntrySize || bytes[kEntryPadding] != 0xFF) return false;
  return std::all_of(bytes.begin(), bytes.begin() + 6, [](std::uint8_t b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z');
  });
}

std::optional<ExportLayout> ExportFormOf(std::span<const std::uint8_t> bytes) {
  for (const ExportLayout& layout : {kGcsLayout, kSavLayout}) {
    if (StartsWith(bytes, layout.magic)) return layout;
  }
  // The remainder test also guards the index: a size that leaves 0x40 is at least 0x40, so byte 06
  // exists even for the shortest match.
  if (bytes.size() % kBlockSize == kGciLayout.dataAt && bytes[kEntryPadding] == 0xFF) {
    return kGciLayout;
  }
  return std::nullopt;
}

EntryBytes ExportEntry(std::span<const std::uint8_t> bytes, const ExportLayout& layout) {
  const auto entry = bytes.subspan(layout.entryAt).first<kEntrySize>();
  if (layout.swappedEntry) return SwappedSavEntry(entry);
  EntryBytes copy;
  std::copy(entry.begin(), entry.end(), copy.begin());
  return copy;
}

ExportBlocks ExportBlocksOf(std::span<const std::uint8_t> bytes, const ExportLayout& layout) {
  // Unsigned: bytes shorter than the header would wrap round to a huge block count.
  const std::size_t data = bytes.size() - layout.dataAt;
  return {data / kBlockSize, data % kBlockSize};
}

std::string_view ExportFormName(ExportForm form) {
  switch (form) {
    case ExportForm::Gci:
      return ".gci";
    case ExportForm::Gcs:
      return ".gcs";
    case ExportForm::Sav:
      return ".sav";
  }
  return "";
}

}  // namespace tessilo
