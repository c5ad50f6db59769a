/*
 * Changes the game in use without leaving held designs to show in the wrong colours unasked.
 * Choose drops the design and the collection after its questions, SwitchFor only the design; both
 * end in Switched, which sets the game, tells the windows and then remembers the choice. games_
 * and kGames run in parallel, so one index means the same game in both.
 */
#include "app/composition/game_flow.h"

#include "app/composition/keep_flow.h"
#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "app/widgets/game_caption.h"
#include "core/design/current_design.h"
#include "core/model/workspace.h"

namespace tessilo {

namespace {

// What a switch would show in the wrong colours, as a phrase; empty for nothing.
QString HeldPhrase(Workspace& ws) {
  QStringList held;
  if (CurrentDesign(ws).Exists()) held << QStringLiteral("the design in the Design View");
  if (const int count = ws.Collection.Count(); count == 1) {
    held << QStringLiteral("the collection's design");
  } else if (count > 1) {
    held << QStringLiteral("the collection's %1 designs").arg(count);
  }
  return held.join(QStringLiteral(" and "));
}

const QString kSaveBeforeSwitchingQuestion =
    QStringLiteral("Save the changes to the collection before switching games?");

}  // namespace

GameFlow::GameFlow(Workspace& ws, Services& services, KeepFlow& keeping, GameWindows& windows)
    : ws_(ws), services_(services), keeping_(keeping), windows_(windows) {}

const Game& GameFlow::InUse() const {
  for (std::size_t i = 0; i < kGames.size(); ++i) {
    if (kGames[i] == ws_.GameInUse) return *games_[i];
  }
  // A value that kGames lacks falls back to the GameCube game here, while GameOf answers null for
  // it.
  return gameCube_;
}

bool GameFlow::Choose(std::size_t index) {
  const Game& game = *games_.at(index);
  // Comparing addresses is enough, because InUse returns one of the objects games_ points to.
  if (&game == &InUse()) return true;
  if (const QString held = HeldPhrase(ws_); !held.isEmpty()) {
    const QString question =
        kSwitchGameQuestion.arg(GameText(game.Name()), GameText(InUse().Name()), held);
    if (services_.messages.Ask(question, QMessageBox::Yes | QMessageBox::Cancel) !=
        QMessageBox::Yes) {
      return false;
    }
    // Nothing is closed or cleared until this question is passed too, so a Cancel here still finds
    // the design and the collection in place.
    if (!keeping_.MayDropCollection(kSaveBeforeSwitchingQuestion)) return false;
    CurrentDesign(ws_).Close();
    windows_.DesignClosed();
    ws_.Collection.Clear();
  }
  Switched(index);
  return true;
}

const Game* GameFlow::GameOf(DesignGame game) const {
  for (std::size_t i = 0; i < kGames.size(); ++i) {
    if (kGames[i] == game) return games_[i];
  }
  return nullptr;
}

bool GameFlow::SwitchFor(DesignGame game) {
  if (game == ws_.GameInUse) return true;
  std::size_t index = 0;
  while (index < kGames.size() && kGames[index] != game) ++index;
  // A game that is not offered is refused before the design is asked about, so the user answers no
  // question in vain.
  if (index == kGames.size() || !keeping_.KeptOrDiscarded()) return false;
  if (CurrentDesign(ws_).Exists()) {
    CurrentDesign(ws_).Close();
    windows_.DesignClosed();
  }
  Switched(index);
  return true;
}

void GameFlow::Switched(std::size_t index) {
  // Set before ShowGame, so that InUse already gives the new game to whatever asks during that
  // call.
  ws_.GameInUse = kGames[index];
  ws_.ColorValid.Fill(kUsable);
  windows_.ShowGame();
  services_.options.KeepGameWord(GameText(games_[index]->Word()));
}

bool GameFlow::MayOpenGameCubeFile(const QString& files) {
  if (ws_.GameInUse == DesignGame::GameCube) return true;
  services_.messages.Show(kGameCubeFileMessage.arg(files, GameText(InUse().Name())));
  return false;
}

void GameFlow::ChooseRemembered() {
  const std::optional<QString> word = services_.options.GameWord();
  if (!word) return;
  for (std::size_t i = 0; i < games_.size(); ++i) {
    if (*word == GameText(games_[i]->Word())) Choose(i);
  }
}

}  // namespace tessilo
