#pragma once
// "Put Design Here...": the design now in a slot and the one to put there side by side, the
// designs that can be put (the Design View's, the collection entry selected), and the name to
// give it in the game. The name is checked as it is typed: at most 16 characters, each of the
// game's set; while it is not, "Put Design" is disabled and a line says what is wrong. The
// dialog changes nothing: the Game Save window asks before it writes.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "core/games/game.h"
#include "core/gamesave/design_record.h"
#include "core/model/design_entry.h"
#include "core/model/tables.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tessilo {

// A design that can be put into a slot, as a collection entry holds it (its name in the
// collection's code page, blank when it has none; its palette; its cells).
struct DesignOffer {
  QString source;  // where it comes from, as the dialog lists it
  DesignEntry design;
  // The name the box offers for it (a design converted from a picture: the picture's); when
  // empty, GameNameText of the design's own name.
  QString name = QString();
};

// What the name box's text lacks to be a design's name in the game, in words; empty when it
// can be one. `text` as typed (composed here). An empty name and "blank" (how the game's
// lists show an empty slot, in any case, blanks around it aside) are refused.
QString NameProblem(const QString& text);

// NameProblem for a title of `game` (a save read through its Game interface): empty and "blank"
// refused as there, then whatever Game::CheckTitle refuses (a character it lacks or whose code is
// disputed, too many characters), as a sentence.
QString TitleProblem(const Game& game, const QString& text);

// The name box's text for a design's name from a picture at `path` (DesignNameOfPicture).
QString PictureNameText(const QString& path);
// The name box's text for a design's name: the collection name's characters, each the game
// lacks as "?", without trailing blanks.
QString GameNameText(const EntryName& name);

class dlgPutDesign : public QDialog {
  Q_OBJECT
 public:
  // Pictures are 4 screen pixels a cell.
  static constexpr int kScale = 4;

  // `offers` must not be empty; the first is chosen at first, and its name fills the box.
  dlgPutDesign(const ColourTable<std::int32_t>& paletteColour, const QString& slotName,
               const SlotDesign& current, std::vector<DesignOffer> offers,
               QWidget* parent = nullptr);

  // The same for a slot of a save read through `game`'s interface (which outlives the dialog):
  // the name is checked by TitleProblem and counted in characters; the GameCube's signs are not
  // offered.
  dlgPutDesign(const ColourTable<std::int32_t>& paletteColour, const QString& slotName,
               const GameDesign& current, const Game& game, std::vector<DesignOffer> offers,
               QWidget* parent = nullptr);

  // The offer chosen, and the name typed as the game stores it (valid while NameProblem of
  // the text is empty, which OK requires).
  int ChosenOffer() const;
  const DesignOffer& Chosen() const { return offers_[static_cast<std::size_t>(ChosenOffer())]; }
  GameName ChosenName() const;
  // The name box's text as the user left it; and composed, as a title of another game is written.
  QString TypedName() const;
  std::string ChosenTitle() const;
  // Chooses offer `offer` and puts `typed` in the name box, as the user left them when the
  // dialog last closed (the question after it was answered No).
  void Resume(int offer, const QString& typed);

 private:
  // Controls, each carrying its name as its object name (tests find them so).
  QLabel* lblCurrent = nullptr;  // "Now in slot 1:3"
  QLabel* picCurrent = nullptr;
  QLabel* lblCurrentDesign = nullptr;  // its name and palette, or "blank"
  QLabel* lblNew = nullptr;
  QComboBox* cmbSource = nullptr;
  QLabel* picNew = nullptr;
  QLabel* lblNewDesign = nullptr;  // its palette
  QLabel* lblName = nullptr;
  QLineEdit* txtName = nullptr;
  QLabel* lblNameCheck = nullptr;  // what the name lacks, or how long it is
  // One small button a sign the game has and a keyboard lacks (GameSigns), named
  // "cmdSign<code in hex>", each typing its sign into txtName.
  std::vector<QToolButton*> cmdSigns;
  QDialogButtonBox* buttons = nullptr;
  QPushButton* cmdPut = nullptr;

  // What the slot holds now: its cells and palette, its name as shown, whether it is blank.
  struct SlotNow {
    const EntryData& cells;
    int palette = 1;
    QString name;
    bool blank = false;
  };
  void Build(const QString& slotName, const SlotNow& current);
  void BuildDesigns(const QString& slotName, const SlotNow& current);
  void BuildName();  // the name box, its check line and the buttons
  void BuildSigns();
  void LayOut();
  void ShowOffer();
  void CheckName();

  const ColourTable<std::int32_t>& paletteColour_;
  std::vector<DesignOffer> offers_;
  const Game* game_ = nullptr;  // null: the GameCube game's names
};

}  // namespace tessilo
