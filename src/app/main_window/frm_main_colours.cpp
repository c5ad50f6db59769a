// The main window's Colors menu: every built-in colour set as a radio item, the four option
// buttons of the "Colors" frame and "Game Data", which has no button. Menu and buttons show one
// choice: LoadColorSet, which both call, marks the item and ticks the set's button, or none.
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <array>
#include <utility>

#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/named.h"

namespace tessilo {

namespace {

// The items' texts, in the order of kColourSets: the sets' names with an access key each.
const std::array<std::pair<ColourSet, const char*>, kColourSets.size()> kItemTexts = {{
    {ColourSet::Fernhollow, "&Fernhollow"},
    {ColourSet::BrasswickNew, "Brasswick's &New"},
    {ColourSet::Velkin, "&Velkin's"},
    {ColourSet::BrasswickOld, "Brasswick's &Old"},
    {ColourSet::GameData, "&Game Data"},
}};

}  // namespace

void frmMain::BuildColorsMenu() {
  mnuColors = Named(menuBar()->addMenu(QStringLiteral("C&olors")), "mnuColors");
  mnuColors->setToolTipsVisible(true);
  mnuColorSets = Named(new QActionGroup(this), "mnuColorSets");
  for (const auto& [set, text] : kItemTexts) {
    if (set == ColourSet::GameData) colourSetsApart_ = mnuColors->addSeparator();
    QAction* action = mnuColors->addAction(QString::fromUtf8(text));
    action->setCheckable(true);
    mnuColorSets->addAction(action);
    connect(action, &QAction::triggered, this, [this, set] { LoadColorSet(set); });
  }
  mnuFernhollow = Named(ColourSetItem(ColourSet::Fernhollow), "mnuFernhollow");
  mnuBrasswickNew = Named(ColourSetItem(ColourSet::BrasswickNew), "mnuBrasswickNew");
  mnuVelkin = Named(ColourSetItem(ColourSet::Velkin), "mnuVelkin");
  mnuBrasswickOld = Named(ColourSetItem(ColourSet::BrasswickOld), "mnuBrasswickOld");
  mnuGameData = Named(ColourSetItem(ColourSet::GameData), "mnuGameData");
  for (const ColourSet set : kMeasuredColourSets) {
    ColourSetItem(set)->setToolTip(
        QStringLiteral("Colours as a player measured them, off from the game's own in places"));
  }
  mnuGameData->setToolTip(
      QStringLiteral("The game's own colours, from its data: use them for a design that goes "
                     "into the game"));
  mnuColors->addSeparator();
  mnuForTheGame = Named(mnuColors->addAction(QStringLiteral("For &the Game")), "mnuForTheGame");
  mnuForTheGame->setCheckable(true);
  mnuForTheGame->setChecked(services_.options.ForTheGame());
  mnuForTheGame->setToolTip(
      QStringLiteral("At every start, choose Game Data and Perceptual Closest, for designs that "
                     "go into the game"));
  connect(mnuForTheGame, &QAction::toggled, this,
          [this](bool on) { services_.options.KeepForTheGame(on); });
}

void frmMain::ChooseForTheGame() {
  mnuGameData->trigger();
  mnuPerceptual->trigger();
}

QAction* frmMain::ColourSetItem(ColourSet set) const {
  const QList<QAction*> items = mnuColorSets->actions();
  for (int i = 0; i < static_cast<int>(kItemTexts.size()); ++i) {
    if (kItemTexts[static_cast<std::size_t>(i)].first == set) return items[i];
  }
  return nullptr;
}

void frmMain::ShowColourSetChoice(ColourSet set) {
  ColourSetItem(set)->setChecked(true);
  QRadioButton* own = nullptr;
  for (const auto& [button, buttonSet] : ColourSetButtons()) {
    if (buttonSet == set) own = button;
  }
  if (own != nullptr) {
    // Ticked by the menu: the set is loaded already, so its handler must not load it again.
    const QSignalBlocker quiet(own);
    own->setChecked(true);
  } else {
    UntickColourSetButtons();
  }
}

void frmMain::UntickColourSetButtons() {
  if (QAbstractButton* ticked = colourSetGroup_->checkedButton()) {
    // An exclusive group keeps one button ticked; for a set without a button none may be.
    colourSetGroup_->setExclusive(false);
    ticked->setChecked(false);
    colourSetGroup_->setExclusive(true);
  }
}

}  // namespace tessilo
