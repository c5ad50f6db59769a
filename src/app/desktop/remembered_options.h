#pragma once
// The options a user chose that the program's start does not set, kept in the settings between
// runs and given back at the next start: the picture fit of the Picture menu, the Convert
// menu's colour cap ("At Most N Colours") and "Tidy Lone Cells", the Game menu's game, the
// chart's "In colour" and "Contrasting numbers" of the Design View, the Copy Guide's zoom, "For
// the Game", the files of File > Open Recent and the 3DS game's names (Game > Your Names…).
// What the start sets (the colour set
// "Brasswick's New", the Design View Options, "Center it") is never kept. Kept in the user's
// settings (~/.config/Tessilo/Tessilo.conf, beside the dialogs' folders, see QtFolders), or in
// the given file (tests).
//
// A value is read as it was written; one that is missing, or that this program did not write
// (another version's, a hand-edited one), reads as nothing, and the window keeps its own start.
// Each write reaches the file at once, so that a crash loses none.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/games/new_leaf/design_entries.h"
#include "core/intake/picture_fit.h"

class QSettings;

namespace tessilo {

// The program's settings: the user's (~/.config/Tessilo/Tessilo.conf), or with a file name
// that file (tests). The dialogs' folders (QtFolders) and the options below are kept there.
std::unique_ptr<QSettings> ProgramSettings(const QString& settingsFile = QString());

class RememberedOptions {
 public:
  // In ProgramSettings(settingsFile).
  explicit RememberedOptions(const QString& settingsFile = QString());
  ~RememberedOptions();
  RememberedOptions(const RememberedOptions&) = delete;
  RememberedOptions& operator=(const RememberedOptions&) = delete;

  std::optional<PictureFit> Fit() const;
  void KeepFit(PictureFit fit);

  // 1..15 (kNoColourCap: all).
  std::optional<int> ColourCap() const;
  void KeepColourCap(int most);

  std::optional<bool> TidyLoneCells() const;
  void KeepTidyLoneCells(bool tidy);

  std::optional<bool> ChartInColour() const;
  void KeepChartInColour(bool inColour);

  // The game in use, by its command-line word (Game::Word); the reader matches it to a game.
  std::optional<QString> GameWord() const;
  void KeepGameWord(const QString& word);

  // The Design View's "Contrasting numbers".
  std::optional<bool> ContrastingNumbers() const;
  void KeepContrastingNumbers(bool on);

  // Within kGuideZooms' range.
  std::optional<double> GuideZoom() const;
  void KeepGuideZoom(double zoom);

  // The Colors menu's "For the Game": at each start "Game Data" and Perceptual Closest are
  // chosen. Off unless it was turned on.
  bool ForTheGame() const;
  void KeepForTheGame(bool on);
  // Whether the notice that offers "For the Game" was shown (it is shown once, at a first start).
  bool ForTheGameOffered() const;
  void KeepForTheGameOffered();

  // File > Open Recent: the collections and game saves last opened or saved, the latest first,
  // at most kRecentFiles, each once (as the caller named it).
  static constexpr int kRecentFiles = 8;
  QStringList RecentFiles() const;
  // `path` first; the oldest beyond kRecentFiles drops out.
  void KeepRecentFile(const QString& path);
  void DropRecentFile(const QString& path);

  // The 3DS game's creator and town, names and ids, written into every code and design file;
  // nothing until the user gave them (or when a name kept is one the game cannot hold).
  std::optional<new_leaf::Player> NewLeafPlayer() const;
  void KeepNewLeafPlayer(const new_leaf::Player& player);

 private:
  std::optional<QString> Word(const QString& key) const;
  void KeepWord(const QString& key, const QString& word);
  std::optional<bool> Flag(const QString& key) const;
  void KeepFlag(const QString& key, bool on);
  std::unique_ptr<QSettings> settings_;
};

}  // namespace tessilo
