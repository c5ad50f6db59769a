/*
 * Keeps a small picture in memory and draws it as a widget, with or without a border. SetPixel(),
 * FillAll() and SetPicture() change only image_ and schedule no repaint; Present() does that, and
 * SetDimmed() schedules its own. Mouse and key presses both leave as MouseDown with a button code.
 */
#include "app/widgets/pixel_surface.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "media/picture/qt_colour.h"

namespace tessilo {

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 8;
  }
}

PixelSurface::PixelSurface(QWidget* parent, bool bordered)
    : QWidget(parent), image_(kSide, kSide, QImage::Format_RGB32), bordered_(bordered) {
  image_.fill(Qt::black);
  setAttribute(Qt::WA_StaticContents);
  // Qt then does not clear the background, so paintEvent() has to cover the whole widget, border
  // included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const int side = kSide + (bordered ? 2 : 0);
  setFixedSize(side, side);
}

void PixelSurface::SetPixel(int x, int y, std::int32_t packed) {
  // Writes outside the picture are dropped, so callers may draw past its edges.
  if (x < 0 || y < 0 || x >= kSide || y >= kSide) return;
  image_.setPixel(x, y, ToQRgb(packed));
}

std::int32_t PixelSurface::Pixel(int x, int y) const {
  // x and y must lie inside the picture.
  return PackedFromQRgb(image_.pixel(x, y));
}

void PixelSurface::FillAll(std::int32_t packed) {
  image_.fill(ToQRgb(packed));
}

void PixelSurface::SetPicture(const PackedPicture& picture) {
  image_ = PictureImage(picture);
}

void PixelSurface::Present() {
  update();
}

void PixelSurface::SetDimmed(bool dimmed) {
  if (dimmed == dimmed_) return;
  dimmed_ = dimmed;
  update();
}

void PixelSurface::paintEvent(QPaintEvent*) {
  constexpr double kDimmedOpacity = 0.3;
  QPainter painter(this);
  const int inset = bordered_ ? 1 : 0;
  if (bordered_) {
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen draws one pixel beyond the given size: 33 covers columns 0 to 33 of a
    // 34-pixel box.
    painter.drawRect(0, 0, width() - 1, height() - 1);
  }
  if (dimmed_) {
    // The window's colour goes down first, so that the picture at 0.3 opacity blends with it and
    // not with old pixels.
    painter.fillRect(QRect(QPoint(inset, inset), image_.size()), palette().color(QPalette::Window));
    painter.setOpacity(kDimmedOpacity);
  }
  painter.drawImage(inset, inset, image_);
}

void PixelSurface::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(ButtonCode(event->button()));
}

void PixelSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this event in place of the second press, so a double click emits MouseDown once.
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

void PixelSurface::keyPressEvent(QKeyEvent* event) {
  // Enter on the number pad carries the keypad modifier; without dropping it, that key would not
  // count as unmodified.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  int button = 0;
  if (modifiers == Qt::NoModifier &&
      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    button = kLeftButton;
  } else if ((modifiers == Qt::NoModifier && key == Qt::Key_Menu) ||
             (modifiers == Qt::ShiftModifier && key == Qt::Key_F10)) {
    button = kRightButton;
  }
  if (button == 0) {
    // Keys not used here go to the base class, which lets the parent have them.
    QWidget::keyPressEvent(event);
    return;
  }
  // A repeat is swallowed: it emits nothing and is not passed on.
  if (!event->isAutoRepeat()) emit MouseDown(button);
}

void PixelSurface::contextMenuEvent(QContextMenuEvent* event) {
  // A right press has acted already, and the keys that ask for a menu act in keyPressEvent.
  event->accept();
}

}  // namespace tessilo
