#pragma once
// A short confirmation in place of a message box, over the bottom of a window or beside the
// control it tells of: it stays a few seconds, then fades out, and needs nothing from the user.
// Clicks go through it to what lies under it. A widget holds one notice (object name
// "lblNotice"); a new text replaces the one shown and starts its time again.

#include <QLabel>
#include <QPointer>
#include <QTimer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace tessilo {

class Notice final : public QLabel {
  Q_OBJECT
 public:
  static constexpr int kShownMs = 4000;
  static constexpr int kFadeMs = 600;

  // Shows `text` centred over the bottom of `window`, making its notice on first use;
  // `shownMs` before it fades.
  static Notice* Show(QWidget* window, const QString& text, int shownMs = kShownMs);
  // The same beside `anchor`, in its parent: right of it, level with its middle, or left of it
  // where the parent has no room on the right.
  static Notice* ShowBeside(const QWidget* anchor, const QString& text, int shownMs = kShownMs);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  explicit Notice(QWidget* window);
  static Notice* Of(QWidget* window);
  void Present(const QString& text, int shownMs);
  void PlaceOnWindow();

  QPointer<const QWidget> anchor_;

  QTimer shown_;
  QGraphicsOpacityEffect* opacity_ = nullptr;
  QPropertyAnimation* fade_ = nullptr;
};

}  // namespace tessilo
