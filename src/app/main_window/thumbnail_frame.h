#pragma once
// The marks around a main-window thumbnail, drawn outside its 34 x 34 box so that the box and
// its 32 x 32 pixels stay exactly as drawn: a ring while the thumbnail has the keyboard focus,
// and a frame while its palette is one of the two that lblBest names. It lies behind the
// thumbnail, covers kMargin pixels around the box and lets every mouse event through. Dimmed
// (with its results), the frame is drawn faded.

#include <QWidget>

namespace tessilo {

class ThumbnailFrame : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMargin = 6;  // half the gap between two results is 7

  // Frames `thumbnail`, a child of `parent` that is already placed.
  ThumbnailFrame(QWidget* parent, QWidget* thumbnail);

  void SetBest(bool best);
  bool Best() const { return best_; }
  void SetDimmed(bool dimmed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* thumbnail_;
  bool best_ = false;
  bool dimmed_ = false;
};

}  // namespace tessilo
