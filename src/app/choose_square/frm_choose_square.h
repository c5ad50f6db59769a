#pragma once
// "Choose Square...": the picture taken, scaled to fit the window, with a square on it that the
// user moves and resizes (drawn from a preview at about the screen's size: the square is always
// in the picture's own pixels, so a preview changes nothing about it); Enter (or OK) takes the
// square, Escape (or Cancel) changes nothing.
//
// Mouse: drag inside the square to move it, drag a corner to resize it (the opposite corner
// stays), the wheel grows or shrinks it about its centre. Keys: the arrows move it, + and -
// or Shift with the arrows (Right/Down grow, Left/Up shrink) resize it about its centre; a key
// step is one screen pixel of the scaled picture. The square always lies inside the picture
// and is at least 32 pixels on a side (or the picture's shorter side, when that is less).
//
// For a mural the same dialog chooses a rectangle of the mural's proportions (columns : rows,
// "Choose Rectangle"): its width is what is moved and resized, its height follows, and each
// side is at least 32 pixels where the picture allows. A square is the proportions 1 : 1.

#include <QDialog>
#include <QImage>
#include <QRect>
#include <optional>

#include "core/intake/picture_fit.h"
#include "core/model/failure.h"
#include "core/mural/mural.h"
#include "media/picture/picture_intake.h"  // HeldPicture, ToPictureRect

class QLabel;
class QDialogButtonBox;

namespace tessilo {

// The scaled picture and the square drawn on it; takes the mouse, the wheel and the keys.
class SquareCanvas : public QWidget {
  Q_OBJECT
 public:
  // `preview` is drawn over the whole canvas; the square is in pixels of a picture of
  // `pictureSize`, whatever the preview's size.
  // `shape`: the proportions of the rectangle (columns : rows); 1 x 1 for a square.
  SquareCanvas(const QImage& preview, QSize pictureSize, QWidget* parent,
               const MuralShape& shape = {1, 1});

  // The square in picture pixels.
  QRect Square() const { return square_; }
  // Any rectangle, made a square inside the picture (an empty one: the centred square).
  void SetSquare(const QRect& wanted);
  // Screen pixels per picture pixel.
  double Scale() const { return scale_; }
  // The size of the preview drawn (the picture's own when it is drawn from the picture).
  QSize PreviewSize() const { return preview_.size(); }
  // Where a picture point is drawn, in this widget's coordinates.
  QPointF OnScreen(const QPointF& picturePoint) const;

 signals:
  void SquareChanged(const QRect& square);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Drag { None, Move, Resize };
  QPointF InPicture(const QPointF& screenPoint) const;
  QRectF SquareOnScreen() const;  // the square where it is drawn
  int Step() const;
  int LeastSide() const;
  void Place(int x, int y, int side);  // `side`: the width; the height follows (HeightOf)
  int HeightOf(int width) const;
  int MostSide() const;
  void Grow(int by);  // about the centre; negative shrinks

  QImage preview_;
  QSize picture_;
  MuralShape shape_;
  double scale_ = 1.0;
  QRect square_;
  Drag drag_ = Drag::None;
  QPointF grab_;   // picture point under the mouse at the press, less the square's corner
  QPoint anchor_;  // the corner that stays while resizing, in picture pixels
};

class frmChooseSquare : public QDialog {
  Q_OBJECT
 public:
  // `start` in picture pixels (an empty one: the largest centred square).
  frmChooseSquare(const QImage& picture, const QRect& start, QWidget* parent = nullptr);
  // The same over a picture of `pictureSize` shown by `preview` (any size).
  frmChooseSquare(const QImage& preview, QSize pictureSize, const QRect& start,
                  QWidget* parent = nullptr, const MuralShape& shape = {1, 1});
  // The canvas's size for a picture of `pictureSize`, in screen pixels: a preview at least this
  // large (times the screen's pixel ratio) looks as sharp as the picture itself.
  static QSize CanvasSize(QSize pictureSize);
  QRect Square() const { return picSquare->Square(); }

 private:
  // Controls, named as in the layout table, each by its name as its object name; tests find
  // them by that name (testing/desktop/controls.h).
  SquareCanvas* picSquare;
  QLabel* lblHint;
  QDialogButtonBox* cmdButtons;
};

// Opens the dialog (window-modal to `parent`) and waits: the square taken, or nothing when the
// user cancelled. For the main window's "Choose Square..." and re-reduction of the held picture.
std::optional<QRect> ChooseSquare(QWidget* parent, const QImage& picture, const QRect& start);
// The same over a held picture, shown from its preview (PreviewOfHeldPicture) for the parent's
// screen, decoded under the wait cursor before the dialog opens; the preview's failure (a file
// cut or damaged) instead of the dialog.
Result<std::optional<QRect>> ChooseSquareOf(QWidget* parent, const HeldPicture& picture,
                                            const QRect& start);
// The same for a rectangle of a mural's proportions ("Choose Rectangle").
Result<std::optional<QRect>> ChooseRectangleOf(QWidget* parent, const HeldPicture& picture,
                                               const QRect& start, const MuralShape& shape);

}  // namespace tessilo
