// The Copy Guide walking a mural tile by tile: the walk's controls and its whole progress.
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/copy_guide/frm_copy_guide.h"
#include "app/widgets/named.h"
#include "media/copy_guide/progress_store.h"

namespace tessilo {

void frmCopyGuide::AddMuralWalk(QWidget* panel, QVBoxLayout* column) {
  pnlMural = Named(new QWidget(panel), "pnlMural");
  lblMural = Named(new QLabel(pnlMural), "lblMural");
  lblMural->setWordWrap(true);
  cmdPreviousTile =
      Named(new QPushButton(QStringLiteral("\u2190 &Previous Tile"), pnlMural), "cmdPreviousTile");
  cmdNextTile =
      Named(new QPushButton(QStringLiteral("Ne&xt Tile \u2192"), pnlMural), "cmdNextTile");
  // Neither button checks the range itself: OpenMuralTile clamps the tile asked for.
  connect(cmdPreviousTile, &QPushButton::clicked, this, [this] { OpenMuralTile(walkTile_ - 1); });
  connect(cmdNextTile, &QPushButton::clicked, this, [this] { OpenMuralTile(walkTile_ + 1); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdPreviousTile);
  buttons->addWidget(cmdNextTile);
  auto* rows = new QVBoxLayout(pnlMural);
  rows->setContentsMargins(0, 6, 0, 0);
  rows->addWidget(lblMural);
  rows->addLayout(buttons);
  column->addWidget(pnlMural);
  // Hidden until ShowMuralWalk finds a walk in progress.
  pnlMural->hide();
}

void frmCopyGuide::OpenMural(GuideMural mural, int tile) {
  walk_ = std::move(mural);
  // No clamped tile equals -1, so OpenMuralTile cannot take the first tile for the one already
  // shown, even when an earlier walk stood at the same place.
  walkTile_ = -1;
  OpenMuralTile(tile);
}

void frmCopyGuide::OpenMuralTile(int tile) {
  if (!walk_ || walk_->tiles.empty()) return;
  // With 6 tiles, asking for tile 6 gives 5; if 5 is already shown, the next check returns before
  // anything is written or reloaded.
  tile = std::clamp(tile, 0, static_cast<int>(walk_->tiles.size()) - 1);
  if (tile == walkTile_) return;
  // What the tile shown so far did reaches the disk first, so that the others' counts hold it.
  store_->Flush();
  walkTile_ = tile;
  // A tile without stored progress keeps this 0.
  walkDone_.assign(walk_->tiles.size(), 0);
  for (std::size_t t = 0; t < walk_->tiles.size(); ++t) {
    const GuideDesign& other = walk_->tiles[t];
    if (const std::optional<ProgressStore::Stored> stored =
            store_->Load(other.cells, other.palette)) {
      walkDone_[t] = stored->progress.DoneCount();
    }
  }
  OpenDesign(walk_->tiles[static_cast<std::size_t>(tile)]);
  ShowMuralWalk();
}

int frmCopyGuide::MuralCellsDone() const {
  if (!walk_) return 0;
  int done = 0;
  for (std::size_t t = 0; t < walkDone_.size(); ++t) {
    // The stored count of the tile shown dates from its opening, so its live progress is counted
    // instead; the others keep the counts loaded then.
    done += static_cast<int>(t) == walkTile_ ? progress_->DoneCount() : walkDone_[t];
  }
  return done;
}

void frmCopyGuide::ShowMuralWalk() {
  // Without its panel, which AddMuralWalk makes, there is nothing to update.
  if (pnlMural == nullptr) return;
  pnlMural->setVisible(walk_.has_value());
  if (!walk_) return;
  const int tiles = static_cast<int>(walk_->tiles.size());
  const int cells = tiles * kCells;
  const int done = MuralCellsDone();
  const QLocale locale;
  // The percentage multiplies before it divides, because whole-number division would otherwise
  // give 0 until the mural is complete. It rounds down: 1,500 of 6,144 gives 150,000 / 6,144,
  // shown as 24.
  lblMural->setText(QStringLiteral("Mural %1: tile %2, %3 of %4 \u00b7 %5 of %6 cells done (%7 %)")
                        .arg(walk_->name, walk_->places[static_cast<std::size_t>(walkTile_)])
                        .arg(walkTile_ + 1)
                        .arg(tiles)
                        .arg(locale.toString(done), locale.toString(cells))
                        .arg(cells == 0 ? 0 : done * 100 / cells));
  // The first tile has no previous one and the last no next one, so a mural of one tile disables
  // both buttons.
  cmdPreviousTile->setEnabled(walkTile_ > 0);
  cmdNextTile->setEnabled(walkTile_ + 1 < tiles);
}

}  // namespace tessilo
