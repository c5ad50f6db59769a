/*
 * Reads the DS game's saves and hands its slot writes to GameSaveWriter, which calls the plan and
 * the check.
 */
#include "media/games/wild_world/save_file.h"

namespace tessilo::wild_world {

Result<OpenedSave> OpenSave(const QString& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadSaveFileBytes(path);
  if (!bytes) return bytes.Error();
  Result<Save> save = ReadSave(bytes.Value());
  if (!save) return save.Error();
  return OpenedSave{path, std::move(bytes).Value(), std::move(save).Value()};
}

Result<SlotWritten> WriteSlot(GameSaveWriter& writer, const QString& path, const SlotWrite& write,
                              std::span<const std::uint8_t> shown) {
  // Both functions hold write by reference, which is enough as WriteChange runs them before it
  // returns; the check runs on the plan and again on the read-back.
  const SaveChange change{
      [&](std::span<const std::uint8_t> before) { return PlanSlotWrite(before, write); },
      [&](std::span<const std::uint8_t> before, std::span<const std::uint8_t> after) {
        return VerifySlotWrite(before, after, write);
      }};
  return writer.WriteChange(path, change, shown);
}

}  // namespace tessilo::wild_world
