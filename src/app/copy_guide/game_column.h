#pragma once
// A small picture of the game's colour column for one palette: its 15 colours as swatches in
// the game's numbering, 1 to 15 from the top, the colour being copied framed. What is known of
// the game's editor is that numbering (a design's colour N is entry N of its palette); the
// picture claims nothing else.

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/model/tables.h"

namespace tessilo {

class GameColumn : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSwatch = 9;  // each swatch's height, and the column's width is 3 of it

  explicit GameColumn(QWidget* parent = nullptr);

  // The palette's colours 1..15 (index 0 unused), and the colour marked (1..15; 0 none).
  void SetColours(const std::array<std::int32_t, kColours + 1>& colours);
  void SetMarked(int colour);
  int Marked() const { return marked_; }
  // The swatch of colour k (1..15) in the widget.
  QRect SwatchRect(int colour) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<std::int32_t, kColours + 1> colours_{};
  int marked_ = 0;
};

}  // namespace tessilo
