// The 3DS game's 16 places in the main window: place p = 4 m + k + 1 holds conversion m at
// new_leaf::kColourCounts[k] colours, each over colours chosen for the picture by that
// conversion's own error (ConvertForNewLeaf), with its own colours kept beside its cells
// (Workspace::CandidateOwnColours); the place of least error of each colour count is framed.
// The rows are named on the right, the colour counts above the columns, each place in its
// tooltip ("Closest · 15").
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/thumbnail_frame.h"
#include "app/widgets/named.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/place.h"
#include "app/widgets/wait_cursor.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/games/new_leaf/game.h"
#include "core/games/new_leaf/palette_choice.h"

namespace tessilo {

namespace {

constexpr std::array kPlaceMethods = {"Closest", "Semi-random", "Perceptual", "Diffusion"};
constexpr int kCounts = static_cast<int>(new_leaf::kColourCounts.size());

QLabel* SmallLabel(QWidget* area, const QString& text, Qt::Alignment align, const char* name,
                   int index) {
  auto* label = Named(Place(new QLabel(text, area), 0, 0, 0, 0), name, index);
  QFont font = label->font();
  font.setPixelSize(9);
  label->setFont(font);
  label->setAlignment(align | Qt::AlignVCenter);
  label->hide();
  return label;
}

}  // namespace

QString NewLeafPlaceLabel(int place) {
  return QStringLiteral("%1 \u00b7 %2")
      .arg(QString::fromLatin1(kPlaceMethods[static_cast<std::size_t>((place - 1) / kCounts)]))
      .arg(new_leaf::kColourCounts[static_cast<std::size_t>((place - 1) % kCounts)]);
}

void frmMain::BuildNewLeafHeadings(QWidget* area) {
  for (int k = 0; k < kCounts; ++k) {
    QLabel* heading =
        SmallLabel(area, QString::number(new_leaf::kColourCounts[static_cast<std::size_t>(k)]),
                   Qt::AlignHCenter, "lblColourCount", k + 1);
    heading->setGeometry(136 + 48 * k, 25, 34, 10);
    heading->setToolTip(QStringLiteral("Colours of its own"));
    lblColourCount[static_cast<std::size_t>(k)] = heading;
  }
  for (int m = 0; m < static_cast<int>(kPlaceMethods.size()); ++m) {
    QLabel* row = SmallLabel(area, QString::fromLatin1(kPlaceMethods[static_cast<std::size_t>(m)]),
                             Qt::AlignLeft, "lblPlaceMethod", m + 1);
    row->setGeometry(320, 40 + 48 * m + 10, 65, 14);
    lblPlaceMethod[static_cast<std::size_t>(m)] = row;
  }
}

void frmMain::ShowNewLeafPlaces(bool shown) {
  // The places' colour counts are the game's four, and a design's own colours are chosen for it:
  // the colour cap and the tidy after a conversion do not apply.
  mnuColourCap->setEnabled(!shown);
  mnuTidy->setEnabled(!shown);
  picTureD[0]->SetPicture(ShownSource());
  picTureD[0]->Present();
  for (QLabel* heading : lblColourCount) heading->setVisible(shown);
  for (QLabel* row : lblPlaceMethod) row->setVisible(shown);
  for (int p = 1; p <= kPalettes; ++p) {
    picTureD[p]->setToolTip(shown ? NewLeafPlaceLabel(p) : QString::number(p));
    picTureD[p]->setAccessibleName(shown ? NewLeafPlaceLabel(p)
                                         : QStringLiteral("Palette %1").arg(p));
  }
}

PackedPicture frmMain::ShownSource() const {
  if (ws_.GameInUse != DesignGame::NewLeaf) return source_;
  PackedPicture shown = source_;
  ForEachCell([&](CellAddress cell) {
    if (sourceTransparent_(cell)) shown(cell) = TransparentPixel(cell);
  });
  return shown;
}

DesignColours frmMain::ResultColours(int p) const {
  if (ws_.GameInUse == DesignGame::NewLeaf) {
    return {.table = OwnColourTable(ws_.CandidateOwnColours[static_cast<std::size_t>(p - 1)]),
            .palette = 1,
            .transparentZero = true};
  }
  return {.table = ws_.PaletteColor, .palette = p, .transparentZero = false};
}

void frmMain::ConvertNewLeaf(ConversionMethod method) {
  const WaitCursor waiting;
  const PackedPicture source = source_;
  // The picture's transparent cells are 0 in every place (its other cells choose the colours).
  const new_leaf::NewLeafPlaces places =
      new_leaf::ConvertForNewLeaf(PictureWithTransparency{source, sourceTransparent_},
                                  new_leaf::UsableOfTable(ws_.ColorValid), services_.random);
  for (int p = 1; p <= kPalettes; ++p) {
    const new_leaf::NewLeafPlace& place = places[static_cast<std::size_t>(p - 1)];
    ws_.CandidateOwnColours[static_cast<std::size_t>(p - 1)] =
        new_leaf::OwnColoursOfPalette(place.palette);
    ForEachCell([&](CellAddress cell) {
      ws_.CandidateDesigns(cell.Row, cell.Column, p) = place.design(cell.Row, cell.Column);
    });
    ws_.PaletteError(p) = place.meanDifference;
    ShowResultNow(p, ws_.CandidateDesigns);
  }
  ws_.ConversionDone = true;
  const std::array best = new_leaf::BestPlaces(places);
  for (int p = 1; p <= kPalettes; ++p) {
    Frames[p]->SetBest(std::find(best.begin(), best.end(), p) != best.end());
  }
  lblBest->setText(QStringLiteral("Framed: the least error at each count"));
  convertedSource_ = source;
  convertedTransparent_ = sourceTransparent_;
  convertedPictureFile_ = heldPictureFile_;
  // All four conversions made the places: the item pressed is checked as the one asked for.
  shownMethod_ = method;
  ShowWhoseResults();
}

}  // namespace tessilo
