#include "app/widgets/push_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tessilo {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PushButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  // The style shades a face colour into a gradient; a colour set on the button is shown as it
  // is, inside the style's frame.
  if (palette().isBrushSet(QPalette::Active, QPalette::Button)) {
    painter.fillRect(option.rect.adjusted(2, 2, -2, -2), palette().color(QPalette::Button));
  }
  const QRect area =
      style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
  const QPalette::ColorRole role = QPalette::ButtonText;
  style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                        option.palette, isEnabled(), caption, role);
}

}  // namespace tessilo
