/*
 * Keeps the user's options as text in a QSettings store and reads them back with checks. Single
 * values pass through Word and KeepWord, with Flag and KeepFlag above them for yes/no options; the
 * recent files and the player's details are written to the store directly. A reader whose value is
 * missing or doesn't parse answers nothing, or false for the two "For the Game" flags, so callers
 * need their own default. Every writer ends in a sync of the shared settings_.
 */
#include "app/desktop/remembered_options.h"

#include <QSettings>
#include <array>
#include <utility>

#include "core/convert/conversion_options.h"
#include "core/copy_guide/guide_look.h"

namespace tessilo {

namespace {

// The part before the slash is the group in the settings file. A renamed key makes the value kept
// under the old name read as missing.
const QString kFitKey = QStringLiteral("Options/PictureFit");
const QString kColourCapKey = QStringLiteral("Options/ColourCap");
const QString kTidyKey = QStringLiteral("Options/TidyLoneCells");
const QString kChartInColourKey = QStringLiteral("Options/ChartInColour");
const QString kContrastingNumbersKey = QStringLiteral("Options/ContrastingNumbers");
const QString kGuideZoomKey = QStringLiteral("Options/CopyGuideZoom");
const QString kGameKey = QStringLiteral("Options/Game");
const QString kForTheGameKey = QStringLiteral("Options/ForTheGame");
const QString kForTheGameOfferedKey = QStringLiteral("Options/ForTheGameOffered");
const QString kRecentFilesKey = QStringLiteral("Files/Recent");
const QString kCreatorKey = QStringLiteral("NewLeaf/Creator");
const QString kCreatorIdKey = QStringLiteral("NewLeaf/CreatorId");
const QString kTownKey = QStringLiteral("NewLeaf/Town");
const QString kTownIdKey = QStringLiteral("NewLeaf/TownId");

// The settings' words for the fits; the command line's words do not name a chosen square.
constexpr std::array<std::pair<PictureFit, const char*>, 3> kFitWords = {{
    {PictureFit::Stretch, "stretch"},
    {PictureFit::CropToSquare, "crop"},
    {PictureFit::ChooseSquare, "choose-square"},
}};

}  // namespace

std::unique_ptr<QSettings> ProgramSettings(const QString& settingsFile) {
  if (!settingsFile.isEmpty())
    return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("Tessilo"), QStringLiteral("Tessilo"));
}

RememberedOptions::RememberedOptions(const QString& settingsFile)
    : settings_(ProgramSettings(settingsFile)) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
RememberedOptions::~RememberedOptions() = default;

// Tells a key that is absent (nothing) from one kept with an empty text (an empty word).
std::optional<QString> RememberedOptions::Word(const QString& key) const {
  const QVariant value = settings_->value(key);
  if (!value.isValid()) return std::nullopt;
  return value.toString();
}

void RememberedOptions::KeepWord(const QString& key, const QString& word) {
  settings_->setValue(key, word);
  // Besides writing, sync takes in changes that another process has made to the same settings.
  settings_->sync();
}

std::optional<PictureFit> RememberedOptions::Fit() const {
  const std::optional<QString> word = Word(kFitKey);
  for (const auto& [fit, name] : kFitWords) {
    // An empty optional equals no name, so a missing key falls through to nothing just as an
    // unknown word does.
    if (word == QLatin1String(name)) return fit;
  }
  return std::nullopt;
}

void RememberedOptions::KeepFit(PictureFit fit) {
  // A fit without a row in kFitWords writes nothing and leaves the earlier word in place, so a new
  // PictureFit needs its row there.
  for (const auto& [each, name] : kFitWords) {
    if (each == fit) KeepWord(kFitKey, QLatin1String(name));
  }
}

std::optional<QString> RememberedOptions::GameWord() const {
  return Word(kGameKey);
}

void RememberedOptions::KeepGameWord(const QString& word) {
  KeepWord(kGameKey, word);
}

// Only the exact lower-case words count: "True" or "1" reads as nothing, not as on or off.
std::optional<bool> RememberedOptions::Flag(const QString& key) const {
  const std::optional<QString> word = Word(key);
  if (word == QStringLiteral("true")) return true;
  if (word == QStringLiteral("false")) return false;
  return std::nullopt;
}

void RememberedOptions::KeepFlag(const QString& key, bool on) {
  KeepWord(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<int> RememberedOptions::ColourCap() const {
  bool number = false;
  // A missing key becomes an empty text, which toInt refuses, so `number` covers both the absent
  // and the unreadable value. "0" does parse and is refused by the range check.
  const int most = Word(kColourCapKey).value_or(QString()).toInt(&number);
  if (!number || most < 1 || most > kNoColourCap) return std::nullopt;
  return most;
}

void RememberedOptions::KeepColourCap(int most) {
  KeepWord(kColourCapKey, QString::number(most));
}

std::optional<bool> RememberedOptions::TidyLoneCells() const {
  return Flag(kTidyKey);
}

void RememberedOptions::KeepTidyLoneCells(bool tidy) {
  KeepFlag(kTidyKey, tidy);
}

std::optional<bool> RememberedOptions::ContrastingNumbers() const {
  return Flag(kContrastingNumbersKey);
}

void RememberedOptions::KeepContrastingNumbers(bool on) {
  KeepFlag(kContrastingNumbersKey, on);
}

std::optional<bool> RememberedOptions::ChartInColour() const {
  return Flag(kChartInColourKey);
}

void RememberedOptions::KeepChartInColour(bool inColour) {
  KeepFlag(kChartInColourKey, inColour);
}

std::optional<double> RememberedOptions::GuideZoom() const {
  bool number = false;
  const double zoom = Word(kGuideZoomKey).value_or(QString()).toDouble(&number);
  if (!number || !(zoom >= kGuideZooms.front() && zoom <= kGuideZooms.back())) return std::nullopt;
  return zoom;
}

void RememberedOptions::KeepGuideZoom(double zoom) {
  KeepWord(kGuideZoomKey, QString::number(zoom));
}

bool RememberedOptions::ForTheGame() const {
  return Flag(kForTheGameKey).value_or(false);
}

void RememberedOptions::KeepForTheGame(bool on) {
  KeepFlag(kForTheGameKey, on);
}

bool RememberedOptions::ForTheGameOffered() const {
  return Flag(kForTheGameOfferedKey).value_or(false);
}

// Sets the flag only; no method here takes it back.
void RememberedOptions::KeepForTheGameOffered() {
  KeepFlag(kForTheGameOfferedKey, true);
}

QStringList RememberedOptions::RecentFiles() const {
  QStringList files = settings_->value(kRecentFilesKey).toStringList();
  // Blanks and repeats go before the cut, so that they don't use up places. Of equal paths the
  // first, and so the latest, stays.
  files.removeAll(QString());
  files.removeDuplicates();
  return files.mid(0, kRecentFiles);
}

void RememberedOptions::KeepRecentFile(const QString& path) {
  QStringList files = RecentFiles();
  // Taking the path out first moves a known file instead of listing it twice: keeping C in A, B, C
  // gives C, A, B. Paths are compared as text, so two spellings of one file are two entries.
  files.removeAll(path);
  files.prepend(path);
  settings_->setValue(kRecentFilesKey, files.mid(0, kRecentFiles));
  settings_->sync();
}

void RememberedOptions::DropRecentFile(const QString& path) {
  QStringList files = RecentFiles();
  files.removeAll(path);
  settings_->setValue(kRecentFilesKey, files);
  settings_->sync();
}

namespace {

std::optional<std::uint16_t> Id(const std::optional<QString>& word) {
  bool number = false;
  const uint id = word.value_or(QString()).toUInt(&number);
  // Checked before the cast, which would turn 65536 into 0.
  if (!number || id > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(id);
}

}  // namespace

std::optional<new_leaf::Player> RememberedOptions::NewLeafPlayer() const {
  const std::optional<QString> creator = Word(kCreatorKey), town = Word(kTownKey);
  const std::optional<std::uint16_t> creatorId = Id(Word(kCreatorIdKey)),
                                     townId = Id(Word(kTownIdKey));
  // The four values count only together: one that is missing or unreadable discards the rest.
  if (!creator || !town || !creatorId || !townId) return std::nullopt;
  new_leaf::Player player{creator->toStdString(), *creatorId, town->toStdString(), *townId};
  // The stored names may have been edited by hand, so they are checked again on each read.
  if (!new_leaf::CheckPlayer(player)) return std::nullopt;
  return player;
}

// All four values are set before the single sync. The player isn't checked here; one that
// CheckPlayer refuses would be stored, yet read back as nothing.
void RememberedOptions::KeepNewLeafPlayer(const new_leaf::Player& player) {
  settings_->setValue(kCreatorKey, QString::fromStdString(player.creatorName));
  settings_->setValue(kCreatorIdKey, QString::number(player.creatorId));
  settings_->setValue(kTownKey, QString::fromStdString(player.townName));
  settings_->setValue(kTownIdKey, QString::number(player.townId));
  settings_->sync();
}

}  // namespace tessilo
