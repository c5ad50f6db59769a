#pragma once
// A 32 x 32 pixel drawing surface at one screen pixel per pixel, optionally in a 1-pixel
// bordered box (34 x 34), that keeps its drawing when covered. Pixels are packed colours
// R + 256 G + 65536 B. Writes are cheap; the widget repaints once per Present().
//
// Given a focus policy, it takes the keyboard as a button does: Space or Enter is a left
// press, the menu key or Shift+F10 a right press (MouseDown with that button's code). Keys
// held down do not repeat the press.
//
// Dimmed, it draws its pixels faded into the window's colour; the pixels themselves (Pixel,
// Image) stay as they were written.

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "core/model/packed_colour.h"

namespace tessilo {

// Mouse button codes as the handlers see them: 1 left, 2 right, 4 middle, others above.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
int ButtonCode(Qt::MouseButton button);

class PixelSurface : public QWidget {
  Q_OBJECT
 public:
  explicit PixelSurface(QWidget* parent = nullptr, bool bordered = true);

  void SetPixel(int x, int y, std::int32_t packed);
  std::int32_t Pixel(int x, int y) const;
  void FillAll(std::int32_t packed);
  // Every pixel from `picture` (a packed colour each).
  void SetPicture(const PackedPicture& picture);
  // Brings what was written to the screen: one repaint, scheduled (not QWidget::show()).
  void Present();
  // The 32 x 32 picture as drawn.
  const QImage& Image() const { return image_; }
  bool Bordered() const { return bordered_; }
  void SetDimmed(bool dimmed);
  bool Dimmed() const { return dimmed_; }

 signals:
  void MouseDown(int button);
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QImage image_;
  bool bordered_;
  bool dimmed_ = false;
};

}  // namespace tessilo
