#pragma once
// The Mural window's picture: the whole mural assembled, each cell a square of Zoom() pixels,
// on a ground-like backdrop, with the tile grid, each tile's place ("1-2": row 1, column 2) and,
// once planned, its slot; the tile open in the Design View is outlined. A press on a tile asks
// for it (TileClicked). The mural's pixels are held as one image; a tile's edit rewrites and
// repaints that tile alone (32 x 32 pixels), so its cost does not grow with the mural.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/model/tables.h"
#include "core/mural/mural.h"

namespace tessilo {

class MuralCanvas : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kLeastZoom = 1;
  static constexpr int kMostZoom = 24;
  // The ground shown around the mural, in pixels.
  static constexpr int kMargin = 24;

  explicit MuralCanvas(QWidget* parent = nullptr);

  // The mural in `colours` (ShownMural); planned slots are forgotten.
  void SetMural(const Mural& mural, const ColourTable<std::int32_t>& colours);
  // Tile `index`'s cells as `mural` holds them now: only that tile is redrawn.
  void SetTile(const Mural& mural, int index, const ColourTable<std::int32_t>& colours);
  // The slot of each tile by name (row by row; an empty name or list: none planned).
  void SetSlots(std::vector<QString> slotNames);
  const std::vector<QString>& Slots() const { return slots_; }
  // A mural shown as `shown` (the 3DS game's, in its own colours), and one tile of it again
  // (32 x 32), as SetMural and SetTile.
  void SetShownMural(const MuralPicture& shown);
  void SetShownTile(int index, const PackedPicture& tile);
  // The tile open in the Design View, outlined; -1 for none.
  void SetOpenTile(int index);
  int OpenTile() const { return openTile_; }

  int Zoom() const { return zoom_; }
  void SetZoom(int pixelsPerCell);  // held to kLeastZoom..kMostZoom
  // Where tile `index` is drawn, in this widget's coordinates.
  QRect TileRect(int index) const;
  // The tile at a point of this widget; -1 off the mural.
  int TileAt(QPoint point) const;
  // The mural's pixels as shown (Width x Height).
  const QImage& Picture() const { return picture_; }

 signals:
  void TileClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Resize();
  MuralShape shape_;
  QImage picture_;
  QBrush ground_;
  std::vector<QString> slots_;
  int openTile_ = -1;
  int zoom_ = 8;
};

}  // namespace tessilo
