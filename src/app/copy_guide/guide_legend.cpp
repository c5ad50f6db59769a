/*
 * Paints one row of the colour legend by hand and puts the overall and per-colour counts into
 * words. SetSwatch and SetProgress store their value and ask for a repaint; paintEvent then
 * combines it with the button's checked, hovered and enabled states. Whether the entry is enabled
 * follows from the colour's cell total, and that decides both whether it can be clicked and
 * whether its swatch is muted.
 */
#include "app/copy_guide/guide_legend.h"

#include <QPainter>

#include "core/colour/colour_arithmetic.h"
#include "core/copy_guide/guide_look.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

constexpr int kSwatch = 24;
constexpr int kPad = 3;
constexpr int kBarHeight = 5;

}  // namespace

QString ColourProgressText(const ColourProgress& progress) {
  if (progress.total == 0) return QStringLiteral("unused");
  return QStringLiteral("%1 of %2 done").arg(progress.done).arg(progress.total);
}

QString OverallProgressText(int done, int total) {
  // Multiplied before dividing, in whole numbers: 312 of 1024 gives 31200 / 1024 = 30, and 1023 of
  // 1024 still 99. A total of 0 gives 0 rather than a division by zero.
  const int share = total > 0 ? done * 100 / total : 0;
  return QStringLiteral("%1 of %2 done (%3 %)").arg(done).arg(total).arg(share);
}

GuideLegendEntry::GuideLegendEntry(int colour, QWidget* parent)
    : QAbstractButton(parent), colour_(colour) {
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  // Colour 10 has two keys; from 11 on the letter is counted from A, so 11 gives B and 15 gives F.
  const QString key = colour <= 9    ? QString::number(colour)
                      : colour == 10 ? QStringLiteral("0 or A")
                                     : QString(QChar(u'A' + (colour - 10)));
  setToolTip(QStringLiteral("Show only the cells of colour %1 (key %2); again: all colours")
                 .arg(colour)
                 .arg(key));
  SetProgress({});
}

void GuideLegendEntry::SetSwatch(std::int32_t packed) {
  if (packed == swatch_) return;
  swatch_ = packed;
  update();
}

void GuideLegendEntry::SetProgress(const ColourProgress& progress) {
  progress_ = progress;
  setText(ColourProgressText(progress));
  setEnabled(progress.total > 0);
  update();
}

QSize GuideLegendEntry::sizeHint() const {
  return {kSwatch + 3 * kPad + fontMetrics().horizontalAdvance(QStringLiteral("1024 of 1024 done")),
          kSwatch + 2 * kPad};
}

void GuideLegendEntry::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  if (isChecked()) {
    painter.fillRect(rect(), colours.color(QPalette::Highlight));
  } else if (underMouse() && isEnabled()) {
    painter.fillRect(rect(), colours.color(QPalette::Midlight));
  }
  const QRect swatch(kPad, (height() - kSwatch) / 2, kSwatch, kSwatch);
  // The number's black or white is chosen on this colour, not on swatch_, so that it contrasts
  // with what is really painted.
  const std::int32_t fill =
      isEnabled() ? swatch_ : MixColours(swatch_, kGuideBackground, kGuideMutedShare);
  painter.fillRect(swatch, ToQColor(fill));
  painter.setPen(Qt::black);
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(ToQColor(BlackOrWhiteOn(fill)));
  painter.drawText(swatch, Qt::AlignCenter, QString::number(colour_));

  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  const QColor textColour =
      colours.color(group, isChecked() ? QPalette::HighlightedText : QPalette::WindowText);
  const int left = swatch.right() + 1 + kPad;
  const QRect textBox(left, swatch.top(), width() - left - kPad, kSwatch - kBarHeight - 2);
  painter.setFont(font());
  painter.setPen(textColour);
  painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, text());
  // An unused colour gets no bar, and leaving here keeps a zero total out of the division below.
  if (progress_.total == 0) return;
  const QRect bar(left, swatch.bottom() + 1 - kBarHeight, textBox.width(), kBarHeight);
  painter.fillRect(bar, colours.color(QPalette::Mid));
  // A bar 100 pixels wide at 12 of 40 fills 1200 / 40 = 30 pixels.
  const int filled = bar.width() * progress_.done / progress_.total;
  painter.fillRect(QRect(bar.left(), bar.top(), filled, bar.height()), QColor(40, 150, 60));
}

}  // namespace tessilo
