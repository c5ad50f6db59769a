/*
 * Shows the workspace's colour table as a grid of swatches and lets the user exclude colours from
 * use or admit them again. One widget paints the whole grid and finds the swatch under the mouse
 * itself; the window computes what each swatch holds and hands it over through Set. The
 * constructor makes only the template swatch, so ShowFilled or FillSwatches must run before there
 * is a grid to see. A double-click writes straight to the workspace's flag and then updates just
 * that swatch, while the button resets all flags and refills everything.
 */
#include "app/palette_viewer/frm_palette.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "app/widgets/bring_to_front.h"
#include "app/widgets/game_caption.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"
#include "app/widgets/push_button.h"
#include "core/colour/colour_arithmetic.h"
#include "core/colour/colour_sets.h"
#include "core/games/new_leaf/game.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

constexpr int kColumnStep = 40;  // from one palette's column of swatches to the next
constexpr int kRowStep = 24;     // from one colour's row of swatches to the next
// The swatches measure 33 x 17 in steps of 40 x 24, which leaves a gap of 7 pixels both ways. The
// number labels in the constructor repeat the origin 40, 136 as plain numbers, so they must move
// along with it.
const QRect kTemplatePlace(40, 136, 33, 17);
const QString kExcludedCaption = QStringLiteral("NULL");

// Bold, about 8 points, of the program's sans-serif face, made smaller only if "NULL" would
// not fit the swatch.
QFont CaptionFontFor(const QFont& base, const QSize& place) {
  QFont font = base;
  font.setBold(true);
  // Tries ten sizes from 8.25 down to 6 points and stops at the first that fits. If none does, the
  // font stays at 6 points and the caption may be cut. The two pixels taken off each way leave
  // room for the border.
  for (qreal points = 8.25; points >= 6.0; points -= 0.25) {
    font.setPointSizeF(points);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(kExcludedCaption) <= place.width() - 2 &&
        metrics.height() <= place.height() - 2) {
      break;
    }
  }
  return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, Qt::Alignment align, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setAlignment(align | Qt::AlignTop);
  return label;
}

}  // namespace

SwatchArray::SwatchArray(QWidget* parent, const QRect& place) : QWidget(parent) {
  // The contents keep their place when the widget is resized, so Qt need repaint only the newly
  // exposed part.
  setAttribute(Qt::WA_StaticContents);
  captionFont_ = CaptionFontFor(font(), place.size());
  Swatch first;
  first.place = place;
  first.back = palette().color(QPalette::Window);
  first.fore = palette().color(QPalette::WindowText);
  swatches_.push_back(first);
}

void SwatchArray::MakeCopies(int count) {
  // The first swatch may already carry a caption, border or tooltip, so these are cleared in the
  // copy. The copies share the template's place and stay hidden until FillSwatches moves them
  // apart. A count not above the present one does nothing; the array does not shrink.
  Swatch copy = swatches_.front();
  copy.caption.clear();
  copy.bordered = false;
  copy.toolTip.clear();
  copy.visible = false;
  while (Count() < count) swatches_.push_back(copy);
}

void SwatchArray::Set(int index, const Swatch& swatch) {
  Swatch& slot = swatches_.at(static_cast<std::size_t>(index));
  // An equal swatch costs no repaint, which keeps refilling an unchanged grid cheap. Otherwise
  // both the old and the new place are marked, since the swatch may have moved. An index out of
  // range throws from at().
  if (slot == swatch) return;
  update(slot.place);
  slot = swatch;
  update(slot.place);
}

// Hidden swatches are passed over, so a place without a colour gives neither a tooltip nor a
// double-click.
int SwatchArray::IndexAt(const QPoint& point) const {
  for (int k = 0; k < Count(); ++k) {
    if (swatches_[static_cast<std::size_t>(k)].visible &&
        swatches_[static_cast<std::size_t>(k)].place.contains(point)) {
      return k;
    }
  }
  return -1;
}

bool SwatchArray::event(QEvent* event) {
  // One widget holds all the swatches, so the tooltip has to be chosen by position here. Passing
  // the swatch's place makes Qt hide the tip once the mouse leaves that swatch, and the next one
  // then gets its own.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int k = IndexAt(help->pos());
    if (k >= 0 && !At(k).toolTip.isEmpty()) {
      QToolTip::showText(help->globalPos(), At(k).toolTip, this, At(k).place);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  // The other events must go on to the base class, which passes them to paintEvent and the mouse
  // handlers.
  return QWidget::event(event);
}

void SwatchArray::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setFont(captionFont_);
  for (const Swatch& swatch : swatches_) {
    // Tests against the exposed region and not its bounding rectangle, so that two changed
    // swatches far apart do not cause those between them to be painted as well.
    if (!swatch.visible || !event->region().intersects(swatch.place)) continue;
    painter.fillRect(swatch.place, swatch.back);
    if (swatch.bordered) {
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawRect(swatch.place.adjusted(0, 0, -1, -1));
    }
    if (!swatch.caption.isEmpty()) {
      painter.setPen(swatch.fore);
      painter.drawText(swatch.place, Qt::AlignCenter, swatch.caption);
    }
  }
}

void SwatchArray::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int k = IndexAt(event->position().toPoint());
  if (k >= 0) emit DoubleClicked(k);
}

frmPalette::frmPalette(Workspace& ws) : QWidget(nullptr), ws_(ws) {
  setObjectName(QStringLiteral("frmPalette"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Palette Viewer"));
  CloseOnEscape(this);
  // The window's outer size serves as its client size: the layout's places are client
  // coordinates and the frame around it belongs to the desktop.
  setFixedSize(737, 565);

  // First, so that it lies below every other control.
  lblColor = Named(new SwatchArray(this, kTemplatePlace), "lblColor");
  // Covers the whole client area, so that swatch places are also the window's coordinates. It has
  // to follow setFixedSize, as rect() would give another size before that.
  lblColor->setGeometry(rect());
  connect(lblColor, &SwatchArray::DoubleClicked, this, [this](int k) { lblColor_DblClick(k); });

  cmdRevalid = Named(new PushButton(QStringLiteral("&Make All Valid"), this), "cmdRevalid");
  cmdRevalid->setGeometry(424, 24, 81, 33);
  connect(cmdRevalid, &QPushButton::clicked, this, [this] { cmdRevalid_Click(); });

  lblPaletteHeading =
      Named(MakeLabel(this, QStringLiteral("Palette"), Qt::AlignLeft, {312, 64, 41, 17}),
            "lblPaletteHeading");
  lblColourHeading =
      Named(MakeLabel(this, QStringLiteral("Color"), Qt::AlignLeft, {0, 104, 33, 17}),
            "lblColourHeading");
  // Left of "&Make All Valid", in the room above the headings.
  lblColourSet =
      Named(MakeLabel(this, QString(), Qt::AlignLeft, {40, 32, 369, 17}), "lblColourSet");
  lblColourSet->setToolTip(QStringLiteral(
      "The set shown; Show Palette Form or Make All Valid shows the set chosen now"));
  // Palette p's number stands at x = 40 * p, right above its column, since the first column starts
  // at 40.
  for (int p = 1; p <= kPalettes; ++p) {
    lblPaletteNumber.push_back(
        Named(MakeLabel(this, QString::number(p), Qt::AlignHCenter, {kColumnStep * p, 120, 33, 17}),
              "lblPaletteNumber", p));
  }
  for (int c = 1; c <= kColours; ++c) {
    lblColourNumber.push_back(Named(MakeLabel(this, QString::number(c), Qt::AlignHCenter,
                                              {8, 136 + kRowStep * (c - 1), 33, 17}),
                                    "lblColourNumber", c));
  }
}

namespace {

// The 3DS game's 159 colours stand in the table in its picker's order (new_leaf/game.h): a
// place that holds none is not shown, and each colour's tooltip names its place in the picker
// and its index byte.
void NewLeafSwatch(const Workspace& ws, int c, int p, SwatchArray::Swatch& swatch) {
  // Runs after FillSwatches has set the general tooltip and made the swatch visible, and replaces
  // both for this game. For other games it leaves the swatch as it is.
  if (ws.GameInUse != DesignGame::NewLeaf) return;
  const std::optional<std::uint8_t> index = new_leaf::IndexAtTablePlace(c, p);
  swatch.visible = index.has_value();
  if (!index) return;
  const new_leaf::PickerPlace place = new_leaf::PickerPlaceOf(*index);
  // The block is shown counted from 1, and the index byte as two hexadecimal digits, so 10 reads
  // as 0A.
  swatch.toolTip = QStringLiteral("%1, colour %2, index byte %3, RGB value (%4,%5,%6)")
                       .arg(place.block == new_leaf::kGreyBlock
                                ? QStringLiteral("Greys")
                                : QStringLiteral("Hue block %1").arg(place.block + 1))
                       .arg(place.position)
                       .arg(QString::number(*index, 16).toUpper().rightJustified(2, u'0'))
                       .arg(ws.PaletteRed(c, p))
                       .arg(ws.PaletteGreen(c, p))
                       .arg(ws.PaletteBlue(c, p));
}

}  // namespace

void frmPalette::FillSwatches() {
  const Workspace& ws = ws_;
  // A freshly made viewer holds only the template.
  if (lblColor->Count() < 5) lblColor->MakeCopies(kSwatches);
  // The first swatch is moved by zero, so its place stays the origin of the grid however often the
  // viewer is refilled.
  const QRect first = lblColor->At(0).place;
  setWindowTitle(InGame(QStringLiteral("Palette Viewer"), ws));
  lblColourSet->setText(
      ws.LoadedColourSetName.empty()
          ? QString()
          : QStringLiteral("Colour set: %1").arg(GameText(ws.LoadedColourSetName)));
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) {
      // Colour 3 of palette 2 has index 15 * 1 + 2 = 17 and lands 40 to the right of the first
      // swatch and 48 below it, at 80, 184.
      const int k = SwatchIndex(c, p);
      SwatchArray::Swatch swatch = lblColor->At(k);
      swatch.place = first.translated(kColumnStep * (p - 1), kRowStep * (c - 1));
      swatch.back = ToQColor(ws.PaletteColor(c, p));
      swatch.visible = true;
      swatch.fore = ToQColor(ShiftColor(ws.PaletteColor(c, p), 100));
      swatch.toolTip = QStringLiteral("Palette %1, Color %2, RGB value (%3,%4,%5)")
                           .arg(p)
                           .arg(c)
                           .arg(ws.PaletteRed(c, p))
                           .arg(ws.PaletteGreen(c, p))
                           .arg(ws.PaletteBlue(c, p));
      NewLeafSwatch(ws, c, p, swatch);
      // The caption and border come from the workspace's flag, so an exclusion made earlier shows
      // again when a closed viewer is reopened.
      const bool usable = IsUsable(ws.ColorValid(c, p));
      swatch.caption = usable ? QString() : kExcludedCaption;
      swatch.bordered = !usable;
      lblColor->Set(k, swatch);
    }
  }
}

void frmPalette::lblColor_DblClick(int index) {
  // Turns the index back into the table's coordinates: 17 % 15 + 1 = 3 is the colour and 17 / 15 +
  // 1 = 2 the palette.
  const int c = ColourOf(index);
  const int p = PaletteOf(index);
  // A reference into the workspace, so the assignments below change the flag itself and not a
  // copy.
  std::int16_t& flag = ws_.ColorValid(c, p);
  SwatchArray::Swatch swatch = lblColor->At(index);
  if (IsUsable(flag)) {
    flag = kExcluded;
    swatch.caption = kExcludedCaption;
    swatch.bordered = true;
  } else {
    flag = kUsable;
    swatch.caption.clear();
    swatch.bordered = false;
  }
  lblColor->Set(index, swatch);
}

void frmPalette::cmdRevalid_Click() {
  // Also resets the flags of table places that show no swatch. The full refill that follows brings
  // in the colour set loaded now, which may differ from the one on screen.
  ws_.ColorValid.Fill(kUsable);
  ShowFilled();
}

void frmPalette::ShowFilled() {
  // Filled before it is brought forward, so that a new window does not appear with only the
  // template in it.
  FillSwatches();
  BringToFront(this);
}

}  // namespace tessilo
