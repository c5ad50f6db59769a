/*
 * Shows a picture scaled to fit a fixed canvas and lets the user place a rectangle of given
 * proportions over it by mouse, wheel or keys. The rectangle is kept in whole pixels of the full
 * picture; one scale factor converts it to the screen for painting and converts mouse positions
 * back. Every change of it goes through Place, which clamps it, repaints and emits the signal. The
 * free functions at the end run the dialog modally and give back the rectangle, or nothing when it
 * is cancelled.
 */
#include "app/choose_square/frm_choose_square.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/widgets/named.h"
#include "app/widgets/wait_cursor.h"
#include "core/mural/mural_fit.h"

namespace tessilo {

namespace {
constexpr int kFitWidth = 640;  // the largest the scaled picture is drawn
constexpr int kFitHeight = 480;
constexpr int kLeastSide = 32;        // one picture pixel per cell at the least
constexpr double kCornerReach = 8.0;  // screen pixels around a corner that grab it
}  // namespace

namespace {

// One factor for both axes keeps the picture's proportions: 1600 x 1200 gives min(0.4, 0.4) = 0.4.
// A small picture is enlarged, as 64 x 48 gives 10. An empty size counts as one pixel, so nothing
// divides by zero.
double ScaleOf(QSize picture) {
  return std::min(static_cast<double>(kFitWidth) / std::max(1, picture.width()),
                  static_cast<double>(kFitHeight) / std::max(1, picture.height()));
}

}  // namespace

// Public because the preview must be sized before a dialog exists. Each side is at least 1: a
// 100000 x 10 picture scales by 0.0064 to 640 x 0.064, and the height would round to 0.
QSize frmChooseSquare::CanvasSize(QSize pictureSize) {
  const double scale = ScaleOf(pictureSize);
  return {std::max(1, static_cast<int>(std::lround(std::max(1, pictureSize.width()) * scale))),
          std::max(1, static_cast<int>(std::lround(std::max(1, pictureSize.height()) * scale)))};
}

SquareCanvas::SquareCanvas(const QImage& preview, QSize pictureSize, QWidget* parent,
                           const MuralShape& shape)
    : QWidget(parent),
      preview_(preview),
      picture_(pictureSize),
      shape_(shape),
      scale_(ScaleOf(pictureSize)) {
  setFixedSize(frmChooseSquare::CanvasSize(pictureSize));
  setFocusPolicy(Qt::StrongFocus);
  // An empty rectangle asks for the centred one, so square_ is set before the first paint. The
  // scale and shape must already be initialised here.
  SetSquare({});
}

QPointF SquareCanvas::OnScreen(const QPointF& p) const {
  return p * scale_;
}

QRectF SquareCanvas::SquareOnScreen() const {
  // To the far edges of the square's last column and row.
  return {OnScreen(square_.topLeft()), OnScreen(square_.bottomRight() + QPoint(1, 1))};
}

QPointF SquareCanvas::InPicture(const QPointF& s) const {
  return s / scale_;
}

// The least move in picture pixels that is at least one pixel on the screen. At scale 0.4 a screen
// pixel is 2.5 picture pixels, so the step is 3; an enlarged picture steps by 1.
int SquareCanvas::Step() const {
  return std::max(1, static_cast<int>(std::ceil(1.0 / scale_)));
}

// The width is the one free measure and the height follows from it. With 4 columns and 3 rows a
// width of 100 gives 75.
int SquareCanvas::HeightOf(int width) const {
  if (shape_.rows == shape_.columns) return width;
  return std::max(
      1, static_cast<int>(std::lround(static_cast<double>(width) * shape_.rows / shape_.columns)));
}

// The widest the rectangle can be inside the picture.
int SquareCanvas::MostSide() const {
  if (shape_.rows == shape_.columns) return std::min(picture_.width(), picture_.height());
  int most = std::min(picture_.width(), picture_.height() * shape_.columns / shape_.rows);
  while (most > 1 && HeightOf(most) > picture_.height()) --most;
  return most;
}

// The shorter side decides, so a wide shape needs a greater width: 4 columns by 3 rows gives (128
// + 2) / 3 = 43, whose height rounds to 32. MostSide wins when the picture is smaller than that.
int SquareCanvas::LeastSide() const {
  // Both sides at least kLeastSide, where the picture allows.
  const int least = shape_.columns >= shape_.rows
                        ? (kLeastSide * shape_.columns + shape_.rows - 1) / shape_.rows
                        : kLeastSide;
  return std::min(least, MostSide());
}

// The size is settled before the position, because the room left for x and y depends on it. A
// rectangle pushed past an edge therefore stops there with its size unchanged.
void SquareCanvas::Place(int x, int y, int side) {
  // MostSide can come to 0, as for a picture one pixel high and a shape of 4 rows by 1 column (1 *
  // 1 / 4). The lower limit of 1 on both bounds keeps the width positive.
  side = std::clamp(side, std::max(1, LeastSide()), std::max(1, MostSide()));
  const int height = HeightOf(side);
  x = std::clamp(x, 0, std::max(0, picture_.width() - side));
  y = std::clamp(y, 0, std::max(0, picture_.height() - height));
  const QRect placed(x, y, side, height);
  // Without a change there is neither a repaint nor a signal, so dragging on against an edge stays
  // silent.
  if (placed == square_) return;
  square_ = placed;
  update();
  emit SquareChanged(square_);
}

void SquareCanvas::SetSquare(const QRect& wanted) {
  if (wanted.width() < 1 || wanted.height() < 1) {
    const PictureRect c = shape_.rows == shape_.columns
                              ? CentredSquare(picture_.width(), picture_.height())
                              : CentredMuralRectangle(picture_.width(), picture_.height(), shape_);
    Place(c.x, c.y, c.width);
    return;
  }
  // The widest rectangle of the proportions inside the one wanted.
  int side = wanted.width();
  while (side > 1 && HeightOf(side) > wanted.height()) --side;
  // The wanted top left corner is kept and the excess is cut from the right or the bottom. For 4
  // columns by 3 rows, 200 x 90 becomes 120 x 90.
  Place(wanted.x(), wanted.y(), side);
}

void SquareCanvas::Grow(int by) {
  // Odd growth keeps the centre as near as whole pixels allow.
  const int side = square_.width() + by;
  // Half the growth goes to the left and half of the added height to the top: a square 100 wide
  // grown by 6 becomes 106 wide and starts 3 further left and up.
  Place(square_.x() - by / 2, square_.y() - (HeightOf(side) - square_.height()) / 2, side);
}

void SquareCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), preview_);
  const QRectF square = SquareOnScreen();
  // Dim what the square leaves out.
  for (const QRect& part : QRegion(rect()).subtracted(QRegion(square.toAlignedRect()))) {
    painter.fillRect(part, QColor(0, 0, 0, 128));
  }
  // A black dashed line over a solid white one shows on both light and dark pictures.
  painter.setPen(QPen(Qt::white, 1));
  // A one pixel outline is drawn one pixel beyond the given width and height, so the right and
  // bottom edges are taken in by 1 to stay on the canvas.
  painter.drawRect(square.adjusted(0, 0, -1, -1));
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.drawRect(square.adjusted(0, 0, -1, -1));
  for (const QPointF& corner :
       {square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()}) {
    painter.fillRect(QRectF(corner - QPointF(3, 3), QSizeF(6, 6)), Qt::white);
  }
}

void SquareCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPointF at = event->position();
  const QRectF square = SquareOnScreen();
  const QPointF corners[4] = {square.topLeft(), square.topRight(), square.bottomLeft(),
                              square.bottomRight()};
  // Listed in the order of corners, each entry being the corner that stays put. QRect's right and
  // bottom are the last pixels inside, so 1 is added to reach the far edge: a square at (10, 20)
  // with side 100 has bottomRight (109, 119) and the anchor (110, 120).
  const QPoint opposite[4] = {square_.bottomRight() + QPoint(1, 1),
                              square_.bottomLeft() + QPoint(0, 1),
                              square_.topRight() + QPoint(1, 0), square_.topLeft()};
  // Corners are tried before the inside, since their reach overlaps it. Otherwise a press just
  // inside a corner would move the rectangle.
  for (int i = 0; i < 4; ++i) {
    const QPointF d = at - corners[i];
    if (std::abs(d.x()) <= kCornerReach && std::abs(d.y()) <= kCornerReach) {
      drag_ = Drag::Resize;
      anchor_ = opposite[i];
      return;
    }
  }
  if (square.contains(at)) {
    drag_ = Drag::Move;
    // Where in the rectangle the mouse took hold, in picture pixels. Subtracting it on each move
    // keeps the rectangle from jumping its corner to the mouse.
    grab_ = InPicture(at) - QPointF(square_.topLeft());
  }
}

void SquareCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = InPicture(event->position());
  if (drag_ == Drag::Move) {
    const QPointF corner = at - grab_;
    Place(static_cast<int>(std::lround(corner.x())), static_cast<int>(std::lround(corner.y())),
          square_.width());
  } else if (drag_ == Drag::Resize) {
    // The square grows from the anchor towards the mouse, as far as the picture lets it.
    const double dx = at.x() - anchor_.x();
    const double dy = at.y() - anchor_.y();
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    // Widths: the height's room and the mouse's height made widths by the proportions.
    const double across = static_cast<double>(shape_.columns) / shape_.rows;
    const int roomDown = sy > 0 ? picture_.height() - anchor_.y() : anchor_.y();
    // The limit is applied here, before Place, because Place would fit an oversized rectangle by
    // sliding it off its anchor.
    int room = std::min(sx > 0 ? picture_.width() - anchor_.x() : anchor_.x(),
                        static_cast<int>(std::floor(roomDown * across)));
    while (room > 1 && HeightOf(room) > roomDown) --room;
    // The mouse direction that asks for more wins: with 4 columns by 3 rows, a mouse 200 across
    // and 180 down from the anchor gives max(200, 240) = 240, so 240 x 180. Beside an edge the
    // least side may exceed the room; the inner max keeps the clamp's bounds in order then.
    const int side =
        std::clamp(static_cast<int>(std::lround(std::max(std::abs(dx), std::abs(dy) * across))),
                   LeastSide(), std::max(LeastSide(), room));
    // Place takes the top left corner, so growing left or up starts one width or height before the
    // anchor.
    Place(sx > 0 ? anchor_.x() : anchor_.x() - side,
          sy > 0 ? anchor_.y() : anchor_.y() - HeightOf(side), side);
  }
}

void SquareCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag_ = Drag::None;
}

void SquareCanvas::wheelEvent(QWheelEvent* event) {
  // Qt reports 120 for one notch of a common wheel. The division drops anything less than a full
  // notch.
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0) return;
  // A twentieth of the width makes big rectangles resize faster. At width 400 and scale 0.4 this
  // is max(3, 20), so a notch changes the width by 40, 20 on each side.
  Grow(2 * notches * std::max(Step(), square_.width() / 20));
  event->accept();
}

void SquareCanvas::keyPressEvent(QKeyEvent* event) {
  const int step = Step();
  const bool resize = event->modifiers() & Qt::ShiftModifier;
  switch (event->key()) {
    case Qt::Key_Left:
      // The factor 2 gives each side one whole step, and an even number keeps Grow's halving
      // exact.
      resize ? Grow(-2 * step) : Place(square_.x() - step, square_.y(), square_.width());
      return;
    case Qt::Key_Right:
      resize ? Grow(2 * step) : Place(square_.x() + step, square_.y(), square_.width());
      return;
    case Qt::Key_Up:
      resize ? Grow(-2 * step) : Place(square_.x(), square_.y() - step, square_.width());
      return;
    case Qt::Key_Down:
      resize ? Grow(2 * step) : Place(square_.x(), square_.y() + step, square_.width());
      return;
    // Equal and Underscore share keys with plus and minus on common layouts, so both work with or
    // without Shift.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      Grow(2 * step);
      return;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      Grow(-2 * step);
      return;
    default:
      QWidget::keyPressEvent(event);  // Enter and Escape go on to the dialog
  }
}

// The picture serves as its own preview, so both sizes are the same.
frmChooseSquare::frmChooseSquare(const QImage& picture, const QRect& start, QWidget* parent)
    : frmChooseSquare(picture, picture.size(), start, parent) {}

frmChooseSquare::frmChooseSquare(const QImage& preview, QSize pictureSize, const QRect& start,
                                 QWidget* parent, const MuralShape& shape)
    : QDialog(parent) {
  const bool square = shape.rows == shape.columns;
  setWindowTitle(square ? QStringLiteral("Choose Square") : QStringLiteral("Choose Rectangle"));
  picSquare = Named(new SquareCanvas(preview, pictureSize, this, shape), "picSquare");
  // An empty start leaves the centred rectangle; any other is fitted to the proportions first.
  picSquare->SetSquare(start);
  lblHint = Named(
      new QLabel(QStringLiteral("Drag the %1 to move it, a corner or the wheel to resize it. "
                                "Arrow keys move it; + and - or Shift+arrows resize it. Enter "
                                "takes it, Escape cancels.")
                     .arg(square ? QStringLiteral("square") : QStringLiteral("rectangle")),
                 this),
      "lblHint");
  lblHint->setWordWrap(true);
  cmdButtons = Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this),
                     "cmdButtons");
  cmdButtons->button(QDialogButtonBox::Ok)->setDefault(true);
  cmdButtons->button(QDialogButtonBox::Ok)->setAutoDefault(true);
  connect(cmdButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(cmdButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picSquare, 0, Qt::AlignCenter);
  layout->addWidget(lblHint);
  layout->addWidget(cmdButtons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The canvas takes the focus from the buttons, so that the arrow keys reach it at once.
  picSquare->setFocus();
}

namespace {

std::optional<QRect> Asked(frmChooseSquare& dialog, QWidget* parent) {
  // With a parent only its window is blocked; without one the whole application is. This must be
  // set before exec.
  dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Square();
}

}  // namespace

std::optional<QRect> ChooseSquare(QWidget* parent, const QImage& picture, const QRect& start) {
  frmChooseSquare dialog(picture, start, parent);
  return Asked(dialog, parent);
}

Result<std::optional<QRect>> ChooseSquareOf(QWidget* parent, const HeldPicture& picture,
                                            const QRect& start) {
  return ChooseRectangleOf(parent, picture, start, {1, 1});
}

Result<std::optional<QRect>> ChooseRectangleOf(QWidget* parent, const HeldPicture& picture,
                                               const QRect& start, const MuralShape& shape) {
  // The canvas size is in logical pixels, so the preview is asked for in device pixels to stay
  // sharp: at a ratio of 1.5, 640 x 480 becomes 960 x 720.
  const double ratio = parent != nullptr ? parent->devicePixelRatioF() : 1.0;
  const QSize canvas = frmChooseSquare::CanvasSize(picture.size);
  const QSize atLeast(static_cast<int>(std::ceil(canvas.width() * ratio)),
                      static_cast<int>(std::ceil(canvas.height() * ratio)));
  // The lambda's scope ends the wait cursor before the dialog opens.
  Result<QImage> preview = [&] {
    const WaitCursor wait;  // a large photo's preview takes a good part of a second
    return PreviewOfHeldPicture(picture, atLeast);
  }();
  // An error means no preview could be made; cancelling is a success that holds an empty optional.
  if (!preview) return preview.Error();
  // The full picture's size goes along with the smaller preview, so the chosen rectangle is in the
  // picture's pixels and not the preview's.
  frmChooseSquare dialog(preview.Value(), picture.size, start, parent, shape);
  return Asked(dialog, parent);
}

}  // namespace tessilo
