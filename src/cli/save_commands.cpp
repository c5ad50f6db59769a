/*
 * Lists a game save's towns, players and slots, puts a design or a mural's tiles into its slots,
 * and builds the chart of one slot. The three entry points share one path: open the save, settle
 * the town, then find the slot, with a failure at any step returned as a Result. ListSave stops at
 * the town, since it needs no slot. ListSave and IntoSave turn a failure into an exit code through
 * Report, while ChartOfSlot hands it to its caller. The slot is held as a pointer into the opened
 * save, so the save has to reach its final place before the slot is looked up.
 */
#include "cli/save_commands.h"

#include <QFileInfo>
#include <cstdio>
#include <string>

#include "cli/command_line.h"
#include "cli/mural_commands.h"
#include "core/cli/command_line_parse.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion_method.h"
#include "core/gamesave/collection_name.h"
#include "core/gamesave/design_record.h"
#include "core/gamesave/game_charset.h"
#include "core/model/workspace.h"
#include "core/mural/slot_plan.h"
#include "media/chart/design_charts.h"
#include "media/file/data_folder.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/games/mural_into_save.h"
#include "media/gamesave/design_name.h"
#include "media/gamesave/game_save_file.h"

namespace tessilo {

namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// A tab goes in only once the line holds text, so the first field must not be empty or its column
// vanishes. Later fields may be empty: "town", "2", "", "X" keeps two tabs in a row and X stays in
// the fourth column.
std::string Joined(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty()) line += '\t';
    line += field;
  }
  return line;
}

// Rewords a failed opening through UnusableSave, so that listing, writing and charting all report
// it alike.
Result<OpenedGameSave> OpenSave(const QString& path) {
  Result<OpenedGameSave> opened = OpenGameSave(path);
  if (opened) return opened;
  return UnusableSave(path, opened.Error());
}

// The town the arguments pick (--town, or the only one).
Result<std::size_t> TownOf(const OpenedGameSave& opened, const CommandLine& line) {
  const GameSave& save = opened.save;
  const std::size_t count = save.towns.size();
  // --town counts from 1, so with two towns 2 passes and 3 is refused. Checking here, before
  // ChooseTown, lets the message say how many towns the file holds.
  if (line.town && static_cast<std::size_t>(*line.town) > count) {
    return ArgumentsFailure(
        QStringLiteral("--town %1 is out of range: %2 holds %3 %4")
            .arg(*line.town)
            .arg(QuotedPath(opened.path))
            .arg(count)
            .arg(count == 1 ? QStringLiteral("town save") : QStringLiteral("town saves")));
  }
  // The value that comes back is an index into save.towns, counted from 0, unlike the option.
  Result<std::size_t> chosen = ChooseTown(save, line.town);
  if (chosen) return chosen;
  // Without --town the cure is to add the option, so this counts as a fault in the arguments. With
  // --town given, the town itself is what cannot be used, and the failure keeps its own kind.
  if (!line.town) {
    return ArgumentsFailure(QStringLiteral("%1 is %2 with --town N")
                                .arg(QuotedPath(opened.path), ReasonText(chosen.Error())));
  }
  return FileFailure(chosen.Error().kind,
                     QStringLiteral("cannot use town %1 of %2: %3")
                         .arg(*line.town)
                         .arg(QuotedPath(opened.path), ReasonText(chosen.Error())));
}

// The slot of the chosen town, when the town has it.
Result<const TownSlot*> SlotOf(const OpenedGameSave& opened, const TownSave& town,
                               const SlotId& id) {
  if (const TownSlot* slot = town.Slot(id)) return slot;
  // A storage slot that is not found is explained by the town's storageProblem, which is
  // dereferenced unchecked: this relies on the problem being set whenever those slots are absent.
  if (id.kind == SlotKind::Storage) {
    return FileFailure(town.storageProblem->kind,
                       QStringLiteral("cannot use card storage of %1: %2")
                           .arg(QuotedPath(opened.path), ReasonText(*town.storageProblem)));
  }
  // The refusal for a player's slot also gets the numbers of the players who are present, counted
  // from 1 while the array counts from 0.
  QStringList present;
  for (int p = 1; p <= kPlayers; ++p) {
    if (town.players[p - 1].present) present << QString::number(p);
  }
  return PlayerNotInSave(SlotName(id), id.player, opened.path, present);
}

// The save, its town and the slot the arguments name.
struct Chosen {
  OpenedGameSave opened;
  std::size_t town = 0;
  const TownSlot* slot = nullptr;  // into opened.save
};

// Leaves `slot` null on purpose: the result is still to be handed to the caller, and a pointer
// into it is taken only afterwards, by ChooseSlot.
Result<Chosen> OpenAndChoose(const CommandLine& line) {
  Result<OpenedGameSave> opened = OpenSave(PathOf(line.savePath));
  if (!opened) return opened.Error();
  Chosen chosen{std::move(opened).Value(), 0, nullptr};
  const Result<std::size_t> town = TownOf(chosen.opened, line);
  if (!town) return town.Error();
  chosen.town = town.Value();
  return chosen;
}

// Points `chosen.slot` at the slot the arguments name, once `chosen` lies where it stays.
Result<void> ChooseSlot(Chosen& chosen, const CommandLine& line) {
  // Needs --slot to be set and chosen.town to be a valid index, as OpenAndChoose leaves it.
  const Result<const TownSlot*> slot =
      SlotOf(chosen.opened, chosen.opened.save.towns[chosen.town].save, *line.slot);
  if (!slot) return slot.Error();
  chosen.slot = slot.Value();
  return {};
}

// Unusable towns are listed too, so the numbers shown stay the ones --town takes.
void ListTowns(const GameSave& save) {
  for (std::size_t i = 0; i < save.towns.size(); ++i) {
    const Town& town = save.towns[i];
    const std::string number = std::to_string(i + 1);
    if (town.Usable()) {
      PrintLine(
          Joined({"town", number, TrimmedGameText(town.save.townName), town.file.entry.gameCode}));
    } else {
      // The empty name keeps the game code in the same column as for a usable town; the reason
      // follows as a fifth field.
      PrintLine(Joined({"town", number, "", town.file.entry.gameCode,
                        "cannot be used: " + town.problem->reason}));
    }
  }
}

// The design's name in the game: --name exactly, or made from the entry's or the picture's.
Result<GameName> NameOf(const CommandLine& line, const DesignEntry* entry) {
  if (line.name) {
    Result<GameName> name = DesignNameFromText(ComposedUtf8(QString::fromLocal8Bit(*line.name)));
    if (!name) return ArgumentsFailure(QStringLiteral("--name: %1").arg(ReasonText(name.Error())));
    return name;
  }
  if (entry != nullptr) return GameNameFromCollection(entry->Name);
  return DesignNameOfPicture(PathOf(line.inputPath));
}

// The design to write, from the collection file or the picture, and its name.
Result<SlotDesign> DesignToPut(const CommandLine& line) {
  // The entry has to be read before the name, which may come from it. For a picture the name is
  // settled first, so a name that cannot be used is reported without converting anything.
  if (line.collectionInput) {
    const Result<DesignEntry> entry = CollectionEntry(line);
    if (!entry) return entry.Error();
    const Result<GameName> name = NameOf(line, &entry.Value());
    if (!name) return name.Error();
    return DesignOfEntry(entry.Value(), name.Value());
  }
  const Result<GameName> name = NameOf(line, nullptr);
  if (!name) return name.Error();
  const Result<PictureDesign> made = DesignOfPicture(line);
  if (!made) return made.Error();
  return DesignOfGrid(made.Value().grid, made.Value().palette, name.Value());
}

// --into-save with --mural: the tiles laid row by row onto the town's slots from --slot on
// (PlanMuralSlots, in the order --list-save lists them), and written in one change.
int IntoSaveMural(const CommandLine& line) {
  const QString path = PathOf(line.savePath);
  Result<Chosen> chosen = OpenAndChoose(line);
  if (!chosen) return Report(chosen.Error());
  Chosen& save = chosen.Value();
  if (const Result<void> slot = ChooseSlot(save, line); !slot) return Report(slot.Error());
  const std::vector<TownSlot>& townSlots = save.opened.save.towns[save.town].save.designSlots;
  const std::vector<SlotState> states = SlotStatesOf(townSlots);
  // Position of --slot among the town's slots, counted from 1: a match at index 4 gives 5.
  int first = 0;
  for (std::size_t i = 0; i < townSlots.size(); ++i) {
    if (townSlots[i].id == *line.slot) first = static_cast<int>(i) + 1;
  }
  // Planned before the picture is converted, so a mural that does not fit is refused without that
  // work.
  const Result<MuralSlotPlan> plan = PlanMuralSlots(*line.mural, states, first, line.freeFirst);
  if (!plan) {
    // Counts the starting slot itself: with 40 slots and first = 38, 40 - 38 + 1 = 3 are
    // available.
    return Report(MuralDoesNotFit(line, SlotName(*line.slot), path,
                                  static_cast<int>(states.size()) - first + 1));
  }
  const Result<MuralSheet> made = MuralOfPicture(line);
  if (!made) return Report(made.Error());
  const std::vector<SlotWrite> writes = MuralSlotWrites(
      made.Value().mural, plan.Value(), save.town, townSlots, MuralBaseName(line, made.Value()));
  GameSaveWriter writer(SaveBackupFolder(DataFolder()));
  const Result<SlotWritten> written = WriteMuralIntoSave(writer, save.opened, writes);
  if (!written) return Report(WriteRefused(path, written.Error()));
  std::vector<TileWritten> tiles;
  // writes and the plan's tiles are read by the same index, so both must keep the same tile order.
  // Whether a tile overwrote a design comes from the plan, which was made from the slot states
  // before the write.
  for (std::size_t t = 0; t < writes.size(); ++t) {
    tiles.push_back({SlotName(writes[t].slot), TrimmedGameText(writes[t].design.name),
                     writes[t].design.palette, plan.Value().tiles[t].overwrites});
  }
  PrintMuralWritten(tiles, path, written.Value());
  return kExitWritten;
}

}  // namespace

int ListSave(const CommandLine& line) {
  const Result<OpenedGameSave> opened = OpenSave(PathOf(line.savePath));
  if (!opened) return Report(opened.Error());
  const OpenedGameSave& save = opened.Value();
  // Several towns and no --town is a successful listing here, whereas the other commands pass that
  // case to TownOf.
  if (save.save.towns.size() > 1 && !line.town) {
    ListTowns(save.save);
    return kExitWritten;
  }
  const Result<std::size_t> chosen = TownOf(save, line);
  if (!chosen) return Report(chosen.Error());
  const TownSave& town = save.save.towns[chosen.Value()].save;

  PrintLine(Joined({"town", TrimmedGameText(town.townName)}));
  for (int p = 1; p <= kPlayers; ++p) {
    // Absent players are skipped without renumbering: with 1 and 3 present, the lines say 1 and 3.
    if (!town.players[p - 1].present) continue;
    PrintLine(Joined({"player", std::to_string(p), TrimmedGameText(town.players[p - 1].name)}));
  }
  for (const TownSlot& slot : town.designSlots) {
    PrintLine(Joined({SlotName(slot.id), std::to_string(slot.design.palette),
                      TrimmedGameText(slot.design.name)}));
  }
  // Sends the listing out before the note below, so the two stay in order when both streams end up
  // in one place.
  std::fflush(stdout);
  // Missing card storage does not fail the listing: the other slots are already printed, and the
  // exit code stays that of success.
  if (town.storageProblem) {
    Report(kExitWritten, QStringLiteral("note: card storage of %1 is left out: %2")
                             .arg(QuotedPath(save.path), ReasonText(*town.storageProblem)));
  }
  return kExitWritten;
}

int IntoSave(const CommandLine& line) {
  const QString path = PathOf(line.savePath);
  // Comes before the mural branch so that it covers both ways of writing.
  if (const Result<void> apart = SaveIsNotTheInput(line); !apart) return Report(apart.Error());
  if (line.mural) return IntoSaveMural(line);
  Result<Chosen> chosen = OpenAndChoose(line);
  if (!chosen) return Report(chosen.Error());
  Chosen& save = chosen.Value();
  if (const Result<void> slot = ChooseSlot(save, line); !slot) return Report(slot.Error());
  const Result<SlotDesign> design = DesignToPut(line);
  if (!design) return Report(design.Error());

  const SlotWrite write{save.town, *line.slot, design.Value()};
  const auto refused = [&path](const Failure& failure) {
    return Report(WriteRefused(path, failure));
  };
  // Checked before the writer is set up, so a refused design never reaches PutIntoSlot. Both
  // refusals go through the same wording.
  if (const Result<void> checked = CheckSlotPut(save.opened, write); !checked) {
    return refused(checked.Error());
  }
  GameSaveWriter writer(SaveBackupFolder(DataFolder()));
  const Result<SlotWritten> written = PutIntoSlot(writer, save.opened, write);
  if (!written) return refused(written.Error());
  // A picture says how it was converted (the defaults here are the game's colours, perceptual).
  std::string converted;
  // An entry of a collection already holds colour numbers and a palette, so nothing was converted
  // and the text stays empty.
  if (!line.collectionInput) {
    converted = QStringLiteral("the picture was converted in the colour set %1 (%2) by %3")
                    .arg(Text(std::string(ColourSetWord(line.set))),
                         QString::fromUtf8(ColourSetName(line.set)),
                         Text(std::string(ConversionMethodName(line.method))))
                    .toStdString();
  }
  PrintSlotWritten(SlotName(write.slot), path, TrimmedGameText(write.design.name),
                   write.design.palette, written.Value(), converted);
  return kExitWritten;
}

Result<ChartContent> ChartOfSlot(const CommandLine& line) {
  Result<Chosen> chosen = OpenAndChoose(line);
  if (!chosen) return chosen.Error();
  Chosen& save = chosen.Value();
  if (const Result<void> slot = ChooseSlot(save, line); !slot) return slot.Error();
  const SlotDesign& design = save.slot->design;
  // The palette number comes from the file, so it is held to 1..kPalettes before the chart uses
  // it; 0, for instance, is refused as invalid.
  if (design.palette < 1 || design.palette > kPalettes) {
    return FileFailure(FailureKind::Invalid,
                       QStringLiteral("slot %1 of %2 holds palette %3, which is no palette")
                           .arg(Text(SlotName(*line.slot)), QuotedPath(save.opened.path))
                           .arg(design.palette));
  }
  // Calls the overload that takes a design and a colour set, not this function again. `design`
  // refers into the local `chosen`, which lives until the chart is made.
  return ChartOfSlot(design, line.set);
}

}  // namespace tessilo
