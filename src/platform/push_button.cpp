/*
 * Paints a button in two passes: the style draws it without text, then the caption goes on top
 * with word wrap.
 */
#include "platform/push_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tessilo {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PushButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Cleared once the caption is copied; otherwise the style would draw its own one-line text under
  // the wrapped one.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect area =
      style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
  const QPalette::ColorRole role = QPalette::ButtonText;
  style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                        option.palette, isEnabled(), caption, role);
}

}  // namespace tessilo
