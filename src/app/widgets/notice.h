#pragma once
// A short confirmation over the bottom of a window, in place of a message box: it stays a few
// seconds, then fades out, and needs nothing from the user. Clicks go through it to what lies
// under it. A window has one notice (object name "lblNotice"); a new text replaces the one shown
// and starts its time again.

#include <QLabel>
#include <QTimer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace tessilo {

class Notice final : public QLabel {
  Q_OBJECT
 public:
  static constexpr int kShownMs = 4000;
  static constexpr int kFadeMs = 600;

  // Shows `text` on `window`, making its notice on first use; `shownMs` before it fades.
  static Notice* Show(QWidget* window, const QString& text, int shownMs = kShownMs);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  explicit Notice(QWidget* window);
  void Present(const QString& text, int shownMs);
  void PlaceOnWindow();

  QTimer shown_;
  QGraphicsOpacityEffect* opacity_ = nullptr;
  QPropertyAnimation* fade_ = nullptr;
};

}  // namespace tessilo
