#pragma once
// The Palette Viewer: the loaded colour table as 240 swatches, one column per palette and one
// row per colour, each with its RGB values in a tooltip. A double-click excludes a colour from
// the conversions or admits it again (ColorValid); "&Make All Valid" admits every colour. The
// window keeps no state of its own: it is filled from the workspace and may be closed at any
// time. An open viewer shows the colour set it was last filled with until it is filled again;
// a line above the grid names that set.

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/model/tables.h"
#include "core/model/workspace.h"

class QLabel;

namespace tessilo {

class PushButton;

// The swatches lblColor(0..239), drawn by one widget that spans the viewer's client area and
// lies below its other controls; places are in the viewer's client coordinates. Index 0 is the
// template: the others are copies of it (size, font, alignment) made by MakeCopies, once per
// life of the window. Changing a swatch repaints that swatch only.
class SwatchArray : public QWidget {
  Q_OBJECT
 public:
  struct Swatch {
    QRect place;
    QColor back;
    QColor fore;  // colour of the caption
    QString caption;
    bool bordered = false;
    QString toolTip;
    bool visible = true;
    friend bool operator==(const Swatch&, const Swatch&) = default;
  };

  // Makes the template swatch at `place`, with an empty caption and no border.
  SwatchArray(QWidget* parent, const QRect& place);

  int Count() const { return static_cast<int>(swatches_.size()); }
  const Swatch& At(int index) const { return swatches_.at(static_cast<std::size_t>(index)); }
  // Grows the array to `count` swatches, each a hidden copy of the template.
  void MakeCopies(int count);
  void Set(int index, const Swatch& swatch);
  // The visible swatch at a point of the client area, or -1.
  int IndexAt(const QPoint& point) const;
  // The bold caption font of the template.
  const QFont& CaptionFont() const { return captionFont_; }

 signals:
  void DoubleClicked(int index);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::vector<Swatch> swatches_;
  QFont captionFont_;
};

class frmPalette : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSwatches = kColours * kPalettes;

  explicit frmPalette(Workspace& ws);

  // Makes the missing swatches and fills all 240 from the colour table (steps 1 and 2 of
  // ShowPaletteViewer). Cost: 240 swatch updates, one repaint of the swatch area.
  void FillSwatches();
  // Fills the swatches, then shows the window modeless and in front (ShowPaletteViewer's work).
  void ShowFilled();

  // Swatch index of colour c in palette p, and back.
  static int SwatchIndex(int colour, int palette) { return kColours * (palette - 1) + colour - 1; }
  static int ColourOf(int index) { return index % kColours + 1; }
  static int PaletteOf(int index) { return index / kColours + 1; }

 private:
  // Controls, named as in the layout, each by its name as its object name (the number labels by
  // the number they show: "lblPaletteNumber(16)"); tests find them by that name
  // (testing/desktop/controls.h).
  PushButton* cmdRevalid = nullptr;
  QLabel* lblPaletteHeading = nullptr;
  QLabel* lblColourHeading = nullptr;
  QLabel* lblColourSet = nullptr;         // "Colour set: " and the name of the set shown
  std::vector<QLabel*> lblPaletteNumber;  // [p - 1]: "1" .. "16"
  std::vector<QLabel*> lblColourNumber;   // [c - 1]: "1" .. "15"
  SwatchArray* lblColor = nullptr;

  void lblColor_DblClick(int index);
  void cmdRevalid_Click();

  Workspace& ws_;
};

}  // namespace tessilo
