#pragma once
// A push button whose caption wraps onto several lines when it does not fit, as captions such
// as "&Semi-Random (Speckly)" must in buttons laid out 81 pixels wide. text() stays the one-line
// caption with its "&" access key. A face colour set through the button's palette
// (QPalette::Button) is drawn flat, exactly that colour; giving the button back its inherited
// palette brings back the style's own face.

#include <QPushButton>

namespace tessilo {

class PushButton : public QPushButton {
  Q_OBJECT
 public:
  explicit PushButton(const QString& text, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessilo
