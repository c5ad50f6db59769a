// The Game Save window and its file: read again on demand and when another program changes it,
// and put back as it was before the window's last write, or as one of its kept copies was.
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "app/desktop/services.h"
#include "app/game_save/frm_game_save.h"
#include "app/game_save/open_save.h"
#include "core/gamesave/game_charset.h"
#include "media/file/failure_text.h"

namespace tessilo {

namespace {

// At most this many changed slots are named in a copy's line.
constexpr std::size_t kNamedChanges = 4;

// A blank slot is told by IsBlank, so its stored name is not shown; otherwise the trimmed name
// stands in quotes.
QString SlotDesignWords(const SlotDesign& design) {
  return IsBlank(design)
             ? QStringLiteral("blank")
             : QStringLiteral("\"%1\"").arg(QString::fromStdString(TrimmedGameText(design.name)));
}

// One slot that differs between the file now and a kept copy: its name, the design now and then.
struct SlotChange {
  QString slot;
  QString now;
  // "none" when the copy has no slot of that name, which is not the same as "blank".
  QString then;
};

// The words of a copy's line: the slots that differ, the first few named.
QString ChangeWords(const std::vector<SlotChange>& changed) {
  // An empty list means that the compared slots agree, not that the two files hold the same bytes.
  if (changed.empty()) return QStringLiteral("the same designs as now");
  QStringList changes;
  for (std::size_t i = 0; i < changed.size() && i < kNamedChanges; ++i) {
    // All three texts go into one arg() call, so a "%1" inside a design's name stays as it is and
    // is not taken for a place to fill.
    changes << QStringLiteral("%1 (now %2, then %3)")
                   .arg(changed[i].slot, changed[i].now, changed[i].then);
  }
  const auto count = static_cast<int>(changed.size());
  QString words =
      QStringLiteral("%1 %2 from now: %3")
          .arg(count)
          .arg(count == 1 ? QStringLiteral("slot differs") : QStringLiteral("slots differ"),
               changes.join(QStringLiteral(", ")));
  // With 6 changed slots the count says 6, the first four are named and " and 2 more" follows;
  // with exactly 4 nothing is added.
  if (changed.size() > kNamedChanges) {
    words += QStringLiteral(" and %1 more").arg(changed.size() - kNamedChanges);
  }
  return words;
}

// What a kept copy holds other than the town shown: the slots that differ, named with the
// design now and the one the copy holds.
QString ChangesFrom(const TownSave& now, const KeptCopy& copy, std::size_t town) {
  // The copy is opened like any save. A failure becomes the words of its line, so one unreadable
  // copy does not keep the others from being listed.
  const Result<OpenedGameSave> read = OpenGameSave(copy.path);
  if (!read) return QStringLiteral("cannot be read: %1").arg(ReasonText(read.Error()));
  // The index comes from the file now, and the copy may have fewer towns or an unusable one there,
  // so both are checked before its slots are looked at.
  if (town >= read.Value().save.towns.size() || !read.Value().save.towns[town].Usable()) {
    return QStringLiteral("holds no such town");
  }
  const TownSave& then = read.Value().save.towns[town].save;
  std::vector<SlotChange> changed;
  for (const TownSlot& slot : now.designSlots) {
    const TownSlot* old = then.Slot(slot.id);
    // A slot missing from the copy counts as a difference too.
    if (old != nullptr && old->design == slot.design) continue;
    changed.push_back({QString::fromStdString(SlotName(slot.id)), SlotDesignWords(slot.design),
                       old == nullptr ? QStringLiteral("none") : SlotDesignWords(old->design)});
  }
  return ChangeWords(changed);
}

QString GameDesignWords(const GameDesign& design) {
  return design.blank ? QStringLiteral("blank")
                      : QStringLiteral("\"%1\"").arg(QString::fromStdString(design.title));
}

// Every field counts, not just the picture or title. A design redrawn under the same title
// therefore differs, and its line reads: now "Star", then "Star".
bool SameDesign(const GameDesign& a, const GameDesign& b) {
  return a.title == b.title && a.palette == b.palette && a.cells == b.cells && a.blank == b.blank &&
         a.source == b.source;
}

}  // namespace

// Leaves the watcher with the shown file alone, or with nothing while no path is shown. It can be
// called again at any time.
void frmGameSave::Watch() {
  // A replaced file is another file to the system: the watch goes with the old one.
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
  if (!PathShown().isEmpty()) watcher_->addPath(PathShown());
}

// Compares bytes rather than trusting the signal: a rewrite with equal contents leaves the grids,
// the selection and the undo as they are, and only renews the watch.
void frmGameSave::FileChanged() {
  Result<std::vector<std::uint8_t>> now = ReadSaveFileBytes(PathShown());
  if (now && now.Value() == BytesShown()) {
    Watch();
    return;
  }
  // Only the status line tells of this, with no message to answer. The bytes shown stay the old
  // ones, so the next signal is compared with them again.
  if (!now) {
    lblStatus->setText(
        QStringLiteral("The file changed on disk and cannot be read now (%1); the window shows "
                       "it as it was. Reload reads it again.")
            .arg(ReasonText(now.Error())));
    Watch();
    return;
  }
  Reload(
      QStringLiteral("The file changed on disk (the game or another program wrote it); the "
                     "window shows it as it is now."));
}

void frmGameSave::cmdReload_Click() {
  Reload(QStringLiteral("The file was read again."));
}

// The shared way to read the file anew, for the button and for a change on disk. The selection is
// held by slot name, because showing the save selects a slot of its own choosing and would lose
// it.
bool frmGameSave::Reload(const QString& why) {
  const QStringList selected = SelectedSlotNames();
  // A copy, not a reference: ShowFileAgain replaces the bytes that BytesShown refers to, and the
  // comparison below needs the old ones.
  const std::vector<std::uint8_t> before = BytesShown();
  if (const std::optional<QString> problem = ShowFileAgain()) {
    Watch();
    services_.messages.Show(
        QStringLiteral("%1 cannot be read now: %2; the window still shows it as it was. Open it "
                       "again (File > Open Game Save) once it can be read.")
            .arg(SaveFileWords(PathShown()), *problem));
    return false;
  }
  // Another program's change is not the window's last write: there is nothing to undo now.
  if (BytesShown() != before) beforeLastWrite_.reset();
  SelectNamed(selected);
  lblStatus->setText(why);
  return true;
}

// A returned text is the problem; nullopt means success. The file is read into a local and its
// town checked before anything is handed to the window, so a failure leaves the window's save
// untouched.
std::optional<QString> frmGameSave::ShowFileAgain() {
  const QString noTown = QStringLiteral("it holds no such town");
  if (game_ != nullptr) {
    Result<OpenedGameSaveListing> read = OpenSaveOf(*game_, listing_.path);
    if (!read) return ReasonText(read.Error());
    // A town listed without design slots counts as missing, as there would be nothing to show.
    if (town_ >= read.Value().listing.towns.size() ||
        read.Value().listing.towns[town_].designSlots.empty()) {
      return noTown;
    }
    ShowGameSave(*game_, std::move(read).Value(), town_);
    return std::nullopt;
  }
  Result<OpenedGameSave> read = OpenGameSave(opened_.path);
  if (!read) return ReasonText(read.Error());
  if (town_ >= read.Value().save.towns.size() || !read.Value().save.towns[town_].Usable()) {
    return noTown;
  }
  ShowSave(std::move(read).Value(), town_);
  return std::nullopt;
}

// Shared end of Undo Last Write and Restore a Copy: check, ask, write, then read again and report.
// Nothing is written until the question is answered Yes.
void frmGameSave::PutBack(const std::vector<std::uint8_t>& bytes, const QString& question,
                          const QString& done) {
  // Held by value, since the save behind PathShown is replaced when the file is read again.
  const QString path = PathShown();
  // Checked before the question, so that the player is not asked to confirm what would be refused
  // anyway.
  if (Result<void> changeable = CheckChangeable(path, BytesShown()); !changeable) {
    Refused(QStringLiteral("%1 was not put back").arg(QuotedPath(path)), changeable.Error(), false);
    return;
  }
  const QString full = question + QStringLiteral(
                                      "\n\nThe file as it is now is kept as a copy first, so "
                                      "that this too can be undone.\n\nClose %1 first.")
                                      .arg(EmulatorWords());
  // No is the default button, so pressing Enter by habit leaves the file alone.
  if (services_.messages.Ask(full, QMessageBox::Yes | QMessageBox::No, {}, QMessageBox::No) !=
      QMessageBox::Yes) {
    return;
  }
  const Result<SlotWritten> written =
      game_ == nullptr ? writer_.PutCopyBack(path, bytes, BytesShown())
                       : PutCopyBackOf(writer_, *game_, path, bytes, BytesShown());
  if (!written) {
    Refused(QStringLiteral("%1 was not put back").arg(QuotedPath(path)), written.Error());
    return;
  }
  // The undo is used up: after putting a file back, the way to the state before is the copy just
  // kept, through Restore a Copy.
  beforeLastWrite_.reset();
  ShowButtons();
  QString said = QStringLiteral("%1\n\nThe file as it was just before is kept in %2.")
                     .arg(done, QDir::toNativeSeparators(written.Value().backup));
  for (const QString& note : written.Value().notes) said += QLatin1Char('\n') + note;
  ReadAgain();
  // Set after the save is read again, so that this text is what the status line ends with.
  lblStatus->setText(done);
  services_.messages.Show(said);
}

// The counterpart of ChangesFrom for a save read through its Game; call it only while game_ is
// set. Slots are matched by name, not by position in the list.
QString frmGameSave::ChangesOfCopy(const QString& copyPath) const {
  const Result<OpenedGameSaveListing> read = OpenSaveOf(*game_, copyPath);
  if (!read) return QStringLiteral("cannot be read: %1").arg(ReasonText(read.Error()));
  if (town_ >= read.Value().listing.towns.size()) return QStringLiteral("holds no such town");
  const std::vector<GameSlot>& then = read.Value().listing.towns[town_].designSlots;
  std::vector<SlotChange> changed;
  for (const GameSlot& slot : GameTownShown().designSlots) {
    const auto old = std::find_if(then.begin(), then.end(),
                                  [&slot](const GameSlot& s) { return s.name == slot.name; });
    if (old != then.end() && SameDesign(old->design, slot.design)) continue;
    changed.push_back({QString::fromStdString(slot.name), GameDesignWords(slot.design),
                       old == then.end() ? QStringLiteral("none") : GameDesignWords(old->design)});
  }
  return ChangeWords(changed);
}

void frmGameSave::cmdUndoWrite_Click() {
  if (!beforeLastWrite_) return;
  // Copied because PutBack clears beforeLastWrite_, as a Reload may while the question is open; a
  // reference into it would then dangle.
  const std::vector<std::uint8_t> before = *beforeLastWrite_;
  PutBack(
      before,
      QStringLiteral("Undo the last write? %1 goes back to how it was before %2.")
          .arg(QuotedPath(PathShown()), lastWrite_),
      QStringLiteral("%1 is back as it was before %2.").arg(QuotedPath(PathShown()), lastWrite_));
}

void frmGameSave::cmdRestore_Click() {
  // KeptCopiesOf gives the oldest first, which the reversed walk and the index below both rely on.
  const std::vector<KeptCopy> copies =
      KeptCopiesOf(SaveBackupFolder(services_.dataFolder), PathShown());
  if (copies.empty()) {
    services_.messages.Show(
        QStringLiteral("No copy of %1 is kept yet: Tessilo keeps one before it first changes "
                       "the file.")
            .arg(QuotedPath(PathShown())));
    return;
  }
  // Newest first: the copy most often wanted is the last one.
  QStringList items;
  for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
    items << QStringLiteral("%1: %2").arg(
        copy->kept.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        game_ == nullptr ? ChangesFrom(Town(), *copy, town_) : ChangesOfCopy(copy->path));
  }
  // The window deletes itself when closed, which can happen while the choice is open. After it,
  // self is tested before any member is used.
  QPointer<frmGameSave> self(this);
  const std::optional<int> chosen = services_.choices.Choose(
      QStringLiteral("Which copy of %1 is to be put back? (kept copies, newest first)")
          .arg(QuotedPath(PathShown())),
      items);
  if (!self || !chosen || *chosen < 0 || *chosen >= items.size()) return;
  const KeptCopy& copy = copies[copies.size() - 1 - static_cast<std::size_t>(*chosen)];
  Result<std::vector<std::uint8_t>> bytes = ReadSaveFileBytes(copy.path);
  if (!bytes) {
    Refused(
        QStringLiteral("The copy \"%1\" was not put back").arg(QDir::toNativeSeparators(copy.path)),
        bytes.Error());
    return;
  }
  const QString when = copy.kept.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // section() drops the line's time and keeps the rest. The separator is a colon with a space, so
  // the colons within "12:30:00" do not split it, and later ones, as in "1 slot differs from now:
  // ...", are kept.
  PutBack(
      bytes.Value(),
      QStringLiteral("Put back the copy kept at %1 in place of %2?\n\nAgainst the file now: %3.")
          .arg(when, QuotedPath(PathShown()), items[*chosen].section(QStringLiteral(": "), 1)),
      QStringLiteral("%1 holds the copy kept at %2 again.").arg(QuotedPath(PathShown()), when));
}

}  // namespace tessilo
