/*
 * Runs the save commands as chains of steps that each give either a value or a CommandFailure:
 * open the save, settle on a town, find the slot, then list, write or chart it. The first failure
 * ends the chain; ListSave and IntoSave turn it into an exit status through Report, while
 * ChartOfSlot hands it back to its caller. Only WriteSlot changes the save, and it runs after the
 * slot, the name and the design are all settled.
 */
#include "app/cli/save_commands.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <string>

#include "app/cli/command_line.h"
#include "core/colour/colour_sets.h"
#include "core/gamesave/collection_name.h"
#include "core/gamesave/game_charset.h"
#include "core/model/workspace.h"
#include "media/file/failure_text.h"
#include "media/gamesave/game_save_file.h"

namespace tessilo {

namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// Text from the arguments (in the locale's encoding) as composed UTF-8, as the game's set
// holds accented letters.
std::string ComposedUtf8(const QString& text) {
  // Form C joins a letter and a combining accent into one character: "e" followed by U+0301
  // becomes U+00E9.
  return text.normalized(QString::NormalizationForm_C).toStdString();
}

// Writes by length, so a percent sign in a name is plain text here. The line may stay in stdout's
// buffer until a flush.
void PrintLine(const std::string& utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
}

std::string Joined(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    // The tab depends on the line so far, not on the field's position, so the first field must not
    // be empty. Later empty fields keep their tab: "town", "2", "", "X" gives two tabs between 2
    // and X.
    if (!line.empty()) line += '\t';
    line += field;
  }
  return line;
}

std::variant<OpenedGameSave, CommandFailure> OpenSave(const QString& path) {
  Result<OpenedGameSave> opened = OpenGameSave(path);
  if (opened) return std::move(opened).Value();
  const Failure& failure = opened.Error();
  // Both branches exit with the same status and differ only in wording: trouble reaching the file
  // borrows the collection file's lines, everything else quotes the failure's own reason.
  switch (failure.kind) {
    case FailureKind::Missing:
    case FailureKind::Folder:
    case FailureKind::NotAFile:
    case FailureKind::Unreadable:
      // Worded as for a collection file that cannot be read.
      return CommandFailure{kExitInputOutput, UnreadInputLine(path, failure, true)};
    default:
      return CommandFailure{
          kExitInputOutput,
          QStringLiteral("cannot use %1: %2").arg(Quoted(path), ReasonText(failure))};
  }
}

// The town the arguments pick (--town, or the only one).
std::variant<std::size_t, CommandFailure> TownOf(const OpenedGameSave& opened,
                                                 const CommandLine& line) {
  const GameSave& save = opened.save;
  const std::size_t count = save.towns.size();
  // Checked ahead of ChooseTown so that too large a number counts as a wrong argument and the
  // message can give the count: --town 3 on a save of two towns ends in "holds 2 town saves".
  if (line.town && static_cast<std::size_t>(*line.town) > count) {
    return CommandFailure{
        kExitArguments,
        QStringLiteral("--town %1 is out of range: %2 holds %3 %4")
            .arg(*line.town)
            .arg(Quoted(opened.path))
            .arg(count)
            .arg(count == 1 ? QStringLiteral("town save") : QStringLiteral("town saves"))};
  }
  Result<std::size_t> chosen = ChooseTown(save, line.town);
  if (chosen) return chosen.Value();
  // Without --town the remedy is to add the option, so this is a wrong argument. With it the
  // number has already passed the range check, so the failure is put down to the file.
  if (!line.town) {
    return CommandFailure{kExitArguments,
                          QStringLiteral("%1 is %2 with --town N")
                              .arg(Quoted(opened.path), ReasonText(chosen.Error()))};
  }
  return CommandFailure{kExitInputOutput,
                        QStringLiteral("cannot use town %1 of %2: %3")
                            .arg(*line.town)
                            .arg(Quoted(opened.path), ReasonText(chosen.Error()))};
}

// The slot of the chosen town, when the town has it.
std::variant<const TownSlot*, CommandFailure> SlotOf(const OpenedGameSave& opened,
                                                     const TownSave& town, const SlotId& id) {
  // The result is a pointer, not a copy: both callers keep the Chosen that holds the town until
  // they are done with the slot.
  if (const TownSlot* slot = town.Slot(id)) return slot;
  // Relies on storageProblem being set whenever the town has no such storage slot.
  if (id.kind == SlotKind::Storage) {
    return CommandFailure{kExitInputOutput,
                          QStringLiteral("cannot use card storage of %1: %2")
                              .arg(Quoted(opened.path), ReasonText(*town.storageProblem))};
  }
  // Players count from 1 and the array from 0, hence p - 1. With players 1 and 3 present the
  // message ends "(it holds players 1, 3)".
  QStringList present;
  for (int p = 1; p <= kPlayers; ++p) {
    if (town.players[p - 1].present) present << QString::number(p);
  }
  return CommandFailure{
      kExitArguments,
      QStringLiteral("--slot %1: player %2 is not in %3 (it holds %4 %5)")
          .arg(Text(SlotName(id)))
          .arg(id.player)
          .arg(Quoted(opened.path))
          .arg(present.size() == 1 ? QStringLiteral("player") : QStringLiteral("players"))
          .arg(present.join(QStringLiteral(", ")))};
}

// Keeps the save and the choice together, as town is an index from 0 into opened.save.towns. An
// index stays right when the struct is moved, where a reference into the save might not.
struct Chosen {
  OpenedGameSave opened;
  std::size_t town = 0;
};

std::variant<Chosen, CommandFailure> OpenAndChoose(const CommandLine& line) {
  std::variant<OpenedGameSave, CommandFailure> opened = OpenSave(PathOf(line.savePath));
  if (auto* failure = std::get_if<CommandFailure>(&opened)) return std::move(*failure);
  // The save moves to its final place first; town is a placeholder 0 until TownOf has answered.
  Chosen chosen{std::move(std::get<OpenedGameSave>(opened)), 0};
  std::variant<std::size_t, CommandFailure> town = TownOf(chosen.opened, line);
  if (auto* failure = std::get_if<CommandFailure>(&town)) return std::move(*failure);
  chosen.town = std::get<std::size_t>(town);
  return chosen;
}

void ListTowns(const GameSave& save) {
  for (std::size_t i = 0; i < save.towns.size(); ++i) {
    const Town& town = save.towns[i];
    const std::string number = std::to_string(i + 1);
    if (town.Usable()) {
      PrintLine(
          Joined({"town", number, TrimmedGameText(town.save.townName), town.file.entry.gameCode}));
    } else {
      // An unusable town still gets its line, so the numbering has no gaps. The empty name keeps
      // the game code in the fourth column, and the reason follows as a fifth.
      PrintLine(Joined({"town", number, "", town.file.entry.gameCode,
                        "cannot be used: " + town.problem->reason}));
    }
  }
}

// The design's name in the game: --name exactly, or made from the entry's or the picture's.
std::variant<GameName, CommandFailure> NameOf(const CommandLine& line, const DesignEntry* entry) {
  // An explicit name is taken strictly: one that cannot be converted is an error, and there is no
  // falling back to the names below.
  if (line.name) {
    Result<GameName> name = DesignNameFromText(ComposedUtf8(QString::fromLocal8Bit(*line.name)));
    if (!name) {
      return CommandFailure{kExitArguments,
                            QStringLiteral("--name: %1").arg(ReasonText(name.Error()))};
    }
    return name.Value();
  }
  if (entry != nullptr) return GameNameFromCollection(entry->Name);
  // With no entry the design comes from a picture, and its file name without the folders is the
  // starting point: "rose.png" for /tmp/rose.png.
  return DesignNameReplacing(ComposedUtf8(QFileInfo(PathOf(line.inputPath)).fileName()));
}

}  // namespace

int ListSave(const CommandLine& line) {
  std::variant<OpenedGameSave, CommandFailure> opened = OpenSave(PathOf(line.savePath));
  if (auto* failure = std::get_if<CommandFailure>(&opened)) return Report(*failure);
  const OpenedGameSave& save = std::get<OpenedGameSave>(opened);
  // Several towns and no choice is a normal listing here, so it is settled before TownOf is asked
  // for a single town.
  if (save.save.towns.size() > 1 && !line.town) {
    ListTowns(save.save);
    return kExitWritten;
  }
  std::variant<std::size_t, CommandFailure> chosen = TownOf(save, line);
  if (auto* failure = std::get_if<CommandFailure>(&chosen)) return Report(*failure);
  const TownSave& town = save.save.towns[std::get<std::size_t>(chosen)].save;

  PrintLine(Joined({"town", TrimmedGameText(town.townName)}));
  for (int p = 1; p <= kPlayers; ++p) {
    // Absent players are skipped without renumbering: players 1 and 3 are listed as 1 and 3.
    if (!town.players[p - 1].present) continue;
    PrintLine(Joined({"player", std::to_string(p), TrimmedGameText(town.players[p - 1].name)}));
  }
  for (const TownSlot& slot : town.designSlots) {
    PrintLine(Joined({SlotName(slot.id), std::to_string(slot.design.palette),
                      TrimmedGameText(slot.design.name)}));
  }
  // Standard output may be buffered, so the flush puts the listing ahead of the note when both go
  // to the same terminal.
  std::fflush(stdout);
  // Unusable storage does not fail the listing; the note goes out with the status of success.
  if (town.storageProblem) {
    Report({kExitWritten, QStringLiteral("note: card storage of %1 is left out: %2")
                              .arg(Quoted(save.path), ReasonText(*town.storageProblem))});
  }
  return kExitWritten;
}

int IntoSave(const CommandLine& line) {
  const QString path = PathOf(line.savePath);
  if (SameFile(path, PathOf(line.inputPath))) {
    return Report({kExitArguments, QStringLiteral("%1 is the save; the design must come from "
                                                  "another file")
                                       .arg(Quoted(PathOf(line.inputPath)))});
  }
  std::variant<Chosen, CommandFailure> chosen = OpenAndChoose(line);
  if (auto* failure = std::get_if<CommandFailure>(&chosen)) return Report(*failure);
  const Chosen& save = std::get<Chosen>(chosen);
  const TownSave& town = save.opened.save.towns[save.town].save;
  // Looked up only for its failure: a slot the save lacks is refused before the design is read or
  // made, and the slot's old content is not used. The arguments must have set line.slot.
  std::variant<const TownSlot*, CommandFailure> slot = SlotOf(save.opened, town, *line.slot);
  if (auto* failure = std::get_if<CommandFailure>(&slot)) return Report(*failure);

  // The design, from the collection file or the picture, and its name.
  SlotDesign design;
  // An entry is read before NameOf because its own name is the fallback. A picture's name needs
  // only the arguments, so it is settled first and a bad --name is refused before the picture is
  // converted.
  if (line.collectionInput) {
    std::variant<DesignEntry, CommandFailure> entry = CollectionEntry(line);
    if (auto* failure = std::get_if<CommandFailure>(&entry)) return Report(*failure);
    std::variant<GameName, CommandFailure> name = NameOf(line, &std::get<DesignEntry>(entry));
    if (auto* failure = std::get_if<CommandFailure>(&name)) return Report(*failure);
    design = DesignOfEntry(std::get<DesignEntry>(entry), std::get<GameName>(name));
  } else {
    std::variant<GameName, CommandFailure> name = NameOf(line, nullptr);
    if (auto* failure = std::get_if<CommandFailure>(&name)) return Report(*failure);
    std::variant<PictureDesign, CommandFailure> made = DesignOfPicture(line);
    if (auto* failure = std::get_if<CommandFailure>(&made)) return Report(*failure);
    const PictureDesign& picture = std::get<PictureDesign>(made);
    design = DesignOfGrid(picture.grid, picture.palette, std::get<GameName>(name));
  }

  GameSaveWriter writer(
      SaveBackupFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
  const SlotWrite write{save.town, *line.slot, design};
  // Passes on the bytes that the town and slot were chosen from, not a fresh read of the file.
  const Result<SlotWritten> written = writer.WriteSlot(path, write, save.opened.bytes);
  if (!written) {
    return Report({kExitInputOutput, QStringLiteral("cannot write into %1: %2")
                                         .arg(Quoted(path), ReasonText(written.Error()))});
  }
  PrintLine(QStringLiteral("slot %1 of %2 now holds \"%3\" (palette %4)")
                .arg(Text(SlotName(write.slot)), Quoted(path), Text(TrimmedGameText(design.name)))
                .arg(design.palette)
                .toStdString());
  PrintLine(QStringLiteral("the copy of the file as it was is kept in %1")
                .arg(Quoted(written.Value().backup))
                .toStdString());
  for (const QString& note : written.Value().notes) PrintLine(note.toStdString());
  return kExitWritten;
}

std::variant<ChartContent, CommandFailure> ChartOfSlot(const CommandLine& line) {
  std::variant<Chosen, CommandFailure> chosen = OpenAndChoose(line);
  if (auto* failure = std::get_if<CommandFailure>(&chosen)) return std::move(*failure);
  const Chosen& save = std::get<Chosen>(chosen);
  const TownSave& town = save.opened.save.towns[save.town].save;
  std::variant<const TownSlot*, CommandFailure> slot = SlotOf(save.opened, town, *line.slot);
  if (auto* failure = std::get_if<CommandFailure>(&slot)) return std::move(*failure);
  const SlotDesign& design = std::get<const TownSlot*>(slot)->design;
  // The number comes from the file and picks the chart's colours below, so anything outside 1 to
  // kPalettes stops here. The file is at fault, not the arguments, hence the input status.
  // ListSave only prints the number and needs no such check.
  if (design.palette < 1 || design.palette > kPalettes) {
    return CommandFailure{kExitInputOutput,
                          QStringLiteral("slot %1 of %2 holds palette %3, which is no palette")
                              .arg(Text(SlotName(*line.slot)), Quoted(save.opened.path))
                              .arg(design.palette)};
  }
  // The colours and setName are both taken from line.set, so the chart names the set it is drawn
  // in.
  ChartContent content =
      MakeChartContent(SlotGrid(design), design.palette, TablesOfColourSet(line.set).PaletteColor);
  content.designName = TrimmedGameText(design.name);
  content.setName = ColourSetName(line.set);
  return content;
}

}  // namespace tessilo
