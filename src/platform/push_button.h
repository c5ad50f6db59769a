#pragma once
// A push button whose caption wraps onto several lines when it does not fit, as captions such
// as "&Semi-Random (Speckly)" must in buttons laid out 81 pixels wide. text() stays the one-line
// caption with its "&" access key.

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
