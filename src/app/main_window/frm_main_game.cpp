// The main window's Game menu and what follows the game in use (Workspace::GameInUse): the
// Colors menu's sets and frame, the window's title, the results. The choice is the game flow's
// (app/composition/game_flow.h): an item only asks for it (GameRequested).
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "app/main_window/frm_main.h"
#include "app/main_window/thumbnail_frame.h"
#include "app/widgets/game_caption.h"
#include "app/widgets/named.h"
#include "app/widgets/pixel_surface.h"
#include "core/model/workspace.h"

namespace tessilo {

void frmMain::OfferGames(std::span<const Game* const> games) {
  mnuGame = Named(new QMenu(QStringLiteral("&Game"), this), "mnuGame");
  menuBar()->insertMenu(mnuColors->menuAction(), mnuGame);
  mnuGames = Named(new QActionGroup(this), "mnuGames");
  for (std::size_t i = 0; i < games.size(); ++i) {
    QAction* item = mnuGame->addAction(QStringLiteral("&") + GameText(games[i]->Name()));
    item->setObjectName(QStringLiteral("mnuGame(%1)").arg(GameText(games[i]->Word())));
    item->setCheckable(true);
    mnuGames->addAction(item);
    connect(item, &QAction::triggered, this, [this, i] {
      emit GameRequested(static_cast<int>(i));
      ShowGameChoice();  // back to the game in use when the switch was cancelled
    });
  }
  games_.assign(games.begin(), games.end());
  gameShown_ = games_.front();
  ShowGameChoice();
}

void frmMain::ShowGameChoice() {
  const QList<QAction*> items = mnuGames->actions();
  for (qsizetype i = 0; i < items.size(); ++i) {
    items[i]->setChecked(games_[static_cast<std::size_t>(i)] == gameShown_);
  }
}

void frmMain::ShowGame(const Game& game) {
  const bool gameCube = ws_.GameInUse == DesignGame::GameCube;
  gameShown_ = &game;
  ShowGameChoice();
  setWindowTitle(InGame(QStringLiteral("Tessilo"), ws_));
  ForgetResults();
  ShowNewLeafPlaces(ws_.GameInUse == DesignGame::NewLeaf);
  // The GameCube's sets have their items and option buttons; another game's sets are items of
  // their own, and the buttons, which name the GameCube's measured sets, are disabled.
  for (QAction* item : mnuColorSets->actions()) item->setVisible(gameCube);
  colourSetsApart_->setVisible(gameCube);
  // "For the Game" chooses the GameCube's Game Data; another game's colours are its own already.
  if (mnuForTheGame != nullptr) mnuForTheGame->setVisible(gameCube);
  for (QAction* item : mnuGameSets_) delete item;
  mnuGameSets_.clear();
  for (const auto& [button, set] : ColourSetButtons()) button->setEnabled(gameCube);
  if (gameCube) {
    frmColorSet->setTitle(QStringLiteral("Colors"));
    LoadColorSet(kColourSets[game.StartColourSet()]);
    return;
  }
  for (std::size_t i = 0; i < game.ColourSets().size(); ++i) {
    const GameColourSet& set = game.ColourSets()[i];
    QAction* item = mnuColors->addAction(QStringLiteral("&") + GameText(set.name));
    item->setObjectName(QStringLiteral("mnuGameSet(%1)").arg(i));
    item->setCheckable(true);
    mnuColorSets->addAction(item);
    mnuGameSets_.push_back(item);
    connect(item, &QAction::triggered, this, [this, item, set] { LoadGameColourSet(set, item); });
  }
  const std::size_t start = game.StartColourSet();
  LoadGameColourSet(game.ColourSets()[start], mnuGameSets_[start]);
}

void frmMain::LoadGameColourSet(const GameColourSet& set, QAction* item) {
  LoadColourSetTables(ws_, *set.colours, set.name);
  item->setChecked(true);
  frmColorSet->setTitle(QStringLiteral("Colors: %1").arg(GameText(set.name)));
  UntickColourSetButtons();
  RepaintResults();
  emit ColourSetLoaded();
}

void frmMain::ForgetResults() {
  ws_.CandidateDesigns.Fill(kStartColour);
  ws_.CandidateOwnColours = {};
  ws_.ConversionDone = false;
  lblBest->setText(QString());
  for (int p = 1; p <= kPalettes; ++p) Frames[p]->SetBest(false);
  convertedSource_.reset();
  shownMethod_.reset();
  ShowWhoseResults();
}

}  // namespace tessilo
