/*
 * Drives the palette window of a running program through simulated clicks and checks its 240
 * swatches against the colour set tables, the exclusion marks in the workspace and the pixels
 * really drawn. The fixture starts a fresh program for each test, and its helpers open the viewer,
 * double-click a swatch or copy the swatches' state. Swatches are numbered palette by palette from
 * 0, while palettes and colours count from 1. An exclusion reaches the workspace at once, whereas
 * colours, tool tips and the set's name wait until the viewer is refilled, by its button or by
 * opening it again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <set>

#include "app/main_window/frm_main.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/push_button.h"
#include "core/colour/colour_arithmetic.h"
#include "core/colour/colour_sets.h"
#include "media/picture/qt_colour.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::Program;
using Swatch = SwatchArray::Swatch;

QColor Colour(std::uint32_t rrggbb) {
  return ToQColor(FromRrggbb(rrggbb));
}

// The caption colour on a swatch of colour rrggbb.
QColor Shifted(std::uint32_t rrggbb) {
  return ToQColor(ShiftColor(FromRrggbb(rrggbb), 100));
}

// The set's own table entry of colour c in palette p, RRGGBB.
std::uint32_t Entry(ColourSet set, int c, int p) {
  // The table is indexed by palette first and from 0, while c and p count from 1: colour 6 of
  // palette 9 is [8][5].
  return ColourSetTable(set)[p - 1][c - 1];
}

// Builds the expected tool tip from the table entry by splitting it into bytes: 0x8400AD gives
// 0x84 = 132, 0x00 = 0 and 0xAD = 173.
QString ToolTipOf(ColourSet set, int c, int p) {
  const std::uint32_t e = Entry(set, c, p);
  return QStringLiteral("Palette %1, Color %2, RGB value (%3,%4,%5)")
      .arg(p)
      .arg(c)
      .arg(e >> 16)
      .arg((e >> 8) & 0xFF)
      .arg(e & 0xFF);
}

// A started program with its main window on screen.
class PaletteViewer : public ::testing::Test {
 protected:
  // The member `program` is already built when this body runs, so main() can be used here. The
  // check is an EXPECT because gtest's ASSERT macros return from the function, which a constructor
  // does not allow.
  PaletteViewer() {
    main().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main()));
  }

  frmMain& main() { return program.Main(); }

  // "Show &Palette Form", as the user clicks it.
  frmPalette* Open() {
    QTest::mouseClick(testing::ByName<QPushButton>(main(), "cmdShowPalette"), Qt::LeftButton);
    frmPalette* viewer = program.hub->PaletteViewer;
    if (viewer != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer));
    }
    // May be null when the click opened no window, so a test asserts on the result before using
    // it.
    return viewer;
  }

  void SelectSet(QRadioButton* option) {
    // On the indicator: the caption may end before the middle of the button.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with the
    // old set.
    ASSERT_TRUE(option->isChecked());
  }

  // Clicks the middle of swatch k. Its `place` is passed as a position inside the lblColor widget,
  // which is what QTest expects.
  static void DoubleClick(frmPalette& viewer, int k) {
    QTest::mouseDClick(testing::ByName<SwatchArray>(viewer, "lblColor"), Qt::LeftButton, {},
                       testing::ByName<SwatchArray>(viewer, "lblColor")->At(k).place.center());
  }

  // Copies every swatch by value, so that a later change in the viewer leaves the snapshot as it
  // was and two snapshots can be compared whole.
  static std::vector<Swatch> Snapshot(const frmPalette& viewer) {
    std::vector<Swatch> all;
    for (int k = 0; k < testing::ByName<SwatchArray>(viewer, "lblColor")->Count(); ++k)
      all.push_back(testing::ByName<SwatchArray>(viewer, "lblColor")->At(k));
    return all;
  }

  // Pixels of exactly `colour` inside a swatch, as the window draws it.
  static int PixelsOf(frmPalette& viewer, int k, const QColor& colour) {
    // The picture is of the whole window, yet it is indexed with `place`, which DoubleClick uses
    // as a position in lblColor. That holds while lblColor starts at the window's top left corner
    // and one logical pixel is one image pixel.
    const QImage shot = viewer.grab().toImage();
    const QRect place = testing::ByName<SwatchArray>(viewer, "lblColor")->At(k).place;
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= and
    // not <. A swatch of 33 by 17 is 561 pixels.
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) count += shot.pixelColor(x, y) == colour;
    }
    return count;
  }

  // gtest builds a new fixture for each test, so exclusions made in one test are not seen by the
  // next.
  Program program;
};

TEST_F(PaletteViewer, FirstOpeningShowsTheLoadedSetWithoutExclusions) {
  ASSERT_TRUE(program.hub->PaletteViewer.isNull());
  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Palette Viewer"));
  EXPECT_EQ(viewer->size(), QSize(737, 565));
  EXPECT_EQ(viewer->parentWidget(), nullptr);
  EXPECT_EQ(viewer->windowModality(), Qt::NonModal);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(testing::ByName<PushButton>(viewer, "cmdRevalid")->text(),
            QStringLiteral("&Make All Valid"));
  EXPECT_EQ(testing::ByName<PushButton>(viewer, "cmdRevalid")->geometry(), QRect(424, 24, 81, 33));
  EXPECT_EQ(testing::ByName<QLabel>(viewer, "lblPaletteHeading")->text(),
            QStringLiteral("Palette"));
  EXPECT_EQ(testing::ByName<QLabel>(viewer, "lblColourHeading")->text(), QStringLiteral("Color"));

  ASSERT_EQ(testing::ByName<SwatchArray>(viewer, "lblColor")->Count(), frmPalette::kSwatches);
  // One picture serves all the swatches below. Reading only their centres is enough here because
  // no swatch has a caption yet, so the centre shows the plain background.
  const QImage shot = viewer->grab().toImage();
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) {
      // The numbering is written out instead of calling SwatchIndex, which pins it independently:
      // the 15 colours of a palette follow one another, so colour 15 of palette 16 is 15 * 15 + 14
      // = 239, the last one.
      const int k = 15 * (p - 1) + (c - 1);
      const Swatch& s = testing::ByName<SwatchArray>(viewer, "lblColor")->At(k);
      const QColor back = Colour(Entry(ColourSet::BrasswickNew, c, p));
      // Palettes run across in steps of 40 and colours down in steps of 24. Palette 2, colour 3 is
      // at (80, 184), and a gap of 7 pixels is left on both axes between the 33 by 17 swatches.
      EXPECT_EQ(s.place, QRect(40 * p, 136 + 24 * (c - 1), 33, 17)) << k;
      EXPECT_TRUE(s.visible) << k;
      EXPECT_EQ(s.back, back) << k;
      EXPECT_EQ(s.fore, Shifted(Entry(ColourSet::BrasswickNew, c, p))) << k;
      EXPECT_TRUE(s.caption.isEmpty()) << k;
      EXPECT_FALSE(s.bordered) << k;
      EXPECT_EQ(s.toolTip, ToolTipOf(ColourSet::BrasswickNew, c, p)) << k;
      EXPECT_EQ(shot.pixelColor(s.place.center()), back) << "drawn colour of swatch " << k;
    }
  }
  // The loop compares the viewer with ToolTipOf and the table; this literal also pins those two,
  // so an error common to both sides would show.
  EXPECT_EQ(testing::ByName<SwatchArray>(viewer, "lblColor")->At(0).toolTip,
            QStringLiteral("Palette 1, Color 1, RGB value (255,0,0)"));

  // The number labels line up with the swatches.
  for (int p = 1; p <= kPalettes; ++p) {
    const QLabel* number = testing::ByName<QLabel>(viewer, "lblPaletteNumber", p);
    EXPECT_EQ(number->text(), QString::number(p));
    EXPECT_EQ(number->geometry(), QRect(40 * p, 120, 33, 17));
    // Swatch 15 * (p - 1) is colour 1 of palette p, the top of the column that the number heads.
    EXPECT_EQ(
        number->geometry().center().x(),
        testing::ByName<SwatchArray>(viewer, "lblColor")->At(15 * (p - 1)).place.center().x());
  }
  for (int c = 1; c <= kColours; ++c) {
    const QLabel* number = testing::ByName<QLabel>(viewer, "lblColourNumber", c);
    EXPECT_EQ(number->text(), QString::number(c));
    EXPECT_EQ(number->geometry(), QRect(8, 136 + 24 * (c - 1), 33, 17));
  }
}

// The swatches are one control, lblColor, which paints all 240; the number labels go by the
// number they show.
TEST_F(PaletteViewer, EveryControlIsFoundByItsName) {
  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  const frmPalette& v = *viewer;
  EXPECT_EQ(v.objectName(), QStringLiteral("frmPalette"));
  // Each control is paired with the name it must answer to. A numbered label has its number in
  // parentheses, counted from 1, and the first and last of each row of labels are tried.
  testing::ExpectFoundByName(
      v, {{testing::ByName<PushButton>(v, "cmdRevalid"), "cmdRevalid"},
          {testing::ByName<SwatchArray>(v, "lblColor"), "lblColor"},
          {testing::ByName<QLabel>(v, "lblPaletteHeading"), "lblPaletteHeading"},
          {testing::ByName<QLabel>(v, "lblColourHeading"), "lblColourHeading"},
          {testing::ByName<QLabel>(v, "lblColourSet"), "lblColourSet"},
          {testing::ByName<QLabel>(v, "lblPaletteNumber", static_cast<int>(0) + 1),
           "lblPaletteNumber(1)"},
          {testing::ByName<QLabel>(v, "lblPaletteNumber", static_cast<int>(15) + 1),
           "lblPaletteNumber(16)"},
          {testing::ByName<QLabel>(v, "lblColourNumber", static_cast<int>(0) + 1),
           "lblColourNumber(1)"},
          {testing::ByName<QLabel>(v, "lblColourNumber", static_cast<int>(14) + 1),
           "lblColourNumber(15)"}});
}

TEST_F(PaletteViewer, RealToolTipAndCaptionFont) {
  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  SwatchArray* swatches = testing::ByName<SwatchArray>(viewer, "lblColor");
  // Colour 15 of palette 12 is swatch 15 * 11 + 14 = 179.
  const int k = frmPalette::SwatchIndex(15, 12);  // 8400AD
  const QPoint at = swatches->At(k).place.center();
  // The event is made by hand and delivered by sendEvent before that call returns, so the test
  // need not wait for the hover delay. It takes the same point twice, in the widget's coordinates
  // and in the screen's.
  QHelpEvent help(QEvent::ToolTip, at, swatches->mapToGlobal(at));
  QApplication::sendEvent(swatches, &help);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Palette 12, Color 15, RGB value (132,0,173)"));
  // The tool tip belongs to the whole application and not to this window, so it is dismissed
  // before going on.
  QToolTip::hideText();

  const QFont& font = swatches->CaptionFont();
  EXPECT_TRUE(font.bold());
  EXPECT_GE(font.pointSizeF(), 7.0);
  EXPECT_LE(font.pointSizeF(), 8.5);
  EXPECT_FALSE(QFontInfo(font).family().isEmpty());
  const QFontMetrics metrics(font);
  // 33 and 17 are the width and height of a swatch: the longest caption has to fit inside in both
  // directions.
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("NULL")), 33);
  EXPECT_LE(metrics.height(), 17);
}

TEST_F(PaletteViewer, DoubleClickTogglesOneSwatchAndTwiceRestores) {
  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  const std::vector<Swatch> before = Snapshot(*viewer);
  // The cases take both ends of the numbering and two between: swatches 0, 14, 126 and 239.
  for (const auto& [c, p] : {std::pair{1, 1}, {15, 1}, {7, 9}, {15, 16}}) {
    const int k = frmPalette::SwatchIndex(c, p);
    DoubleClick(*viewer, k);
    // In the workspace 0 marks an excluded colour and -1 a usable one, the values that kExcluded
    // and kUsable stand for further down.
    EXPECT_EQ(program.ws.ColorValid(c, p), 0) << c << "," << p;
    // Starts from the untouched snapshot and alters only the caption and the border, so the
    // comparison also proves that colours, tool tip and place of the clicked swatch stay, and that
    // the other 239 are unchanged.
    std::vector<Swatch> expected = before;
    expected[k].caption = QStringLiteral("NULL");
    expected[k].bordered = true;
    EXPECT_EQ(Snapshot(*viewer), expected) << "only swatch " << k << " changes";
    for (int pp = 1; pp <= kPalettes; ++pp) {
      for (int cc = 1; cc <= kColours; ++cc) {
        if (cc != c || pp != p) {
          ASSERT_EQ(program.ws.ColorValid(cc, pp), -1);
        }
      }
    }

    // The second double click must undo the first completely, since the next case compares against
    // the same `before`.
    DoubleClick(*viewer, k);
    EXPECT_EQ(program.ws.ColorValid(c, p), -1) << c << "," << p;
    EXPECT_EQ(Snapshot(*viewer), before) << "swatch " << k << " restored";
  }

  // Between two swatches there is nothing to switch.
  const QRect first = testing::ByName<SwatchArray>(viewer, "lblColor")->At(0).place;
  // topRight() is the last pixel inside, x = 40 + 32 = 72. Three further on is 75, in the gap
  // before palette 2, which begins at 80.
  QTest::mouseDClick(testing::ByName<SwatchArray>(viewer, "lblColor"), Qt::LeftButton, {},
                     first.topRight() + QPoint(3, 0));
  EXPECT_EQ(Snapshot(*viewer), before);
}

TEST_F(PaletteViewer, ExcludedWhiteSwatchShowsNullIn636363) {
  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  const int k = frmPalette::SwatchIndex(15, 1);
  ASSERT_EQ(testing::ByName<SwatchArray>(viewer, "lblColor")->At(k).back, Colour(0xFFFFFF));
  const QColor grey = Colour(0x636363);
  // Counts before the click to show that the colour is absent from a plain white swatch. The
  // pixels found afterwards therefore come from the exclusion mark.
  EXPECT_EQ(PixelsOf(*viewer, k, grey), 0);

  DoubleClick(*viewer, k);
  const Swatch& s = testing::ByName<SwatchArray>(viewer, "lblColor")->At(k);
  EXPECT_EQ(s.caption, QStringLiteral("NULL"));
  EXPECT_EQ(s.fore, grey);
  // Drawn: the caption's strokes in 636363 and a line around the swatch.
  EXPECT_GT(PixelsOf(*viewer, k, grey), 20);
  // A new picture is needed because PixelsOf takes its own and gives back only a count.
  const QImage shot = viewer->grab().toImage();
  const QColor line = viewer->palette().color(QPalette::WindowText);
  for (const QPoint& corner : {s.place.topLeft(), s.place.bottomRight()}) {
    EXPECT_EQ(shot.pixelColor(corner), line);
  }
  // One pixel in from the corner is white again, so the line is a single pixel wide and lies
  // inside the swatch's rectangle.
  EXPECT_EQ(shot.pixelColor(s.place.topLeft() + QPoint(1, 1)), Colour(0xFFFFFF));
}

TEST_F(PaletteViewer, CloseAndReopenKeepsExclusions) {
  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  const std::set<int> excluded = {frmPalette::SwatchIndex(3, 2), frmPalette::SwatchIndex(14, 14)};
  for (int k : excluded) DoubleClick(*viewer, k);

  viewer->close();
  // Closing deletes the window only once events are processed, so this runs the event loop until
  // the hub's pointer turns null. From here on `viewer` points to nothing usable; the reopened
  // window is `again`.
  QTRY_VERIFY(program.hub->PaletteViewer.isNull());
  // The window is gone, so the exclusions have to be held by the workspace, from which the next
  // window is filled.
  EXPECT_EQ(program.ws.ColorValid(3, 2), 0);
  EXPECT_EQ(program.ws.ColorValid(14, 14), 0);

  frmPalette* again = Open();
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(testing::ByName<SwatchArray>(again, "lblColor")->Count(), frmPalette::kSwatches);
  for (int k = 0; k < frmPalette::kSwatches; ++k) {
    const bool out = excluded.count(k) != 0;
    EXPECT_EQ(testing::ByName<SwatchArray>(again, "lblColor")->At(k).caption,
              out ? QStringLiteral("NULL") : QString())
        << k;
    EXPECT_EQ(testing::ByName<SwatchArray>(again, "lblColor")->At(k).bordered, out) << k;
  }
}

TEST_F(PaletteViewer, SetChangeWaitsForARefillAndMakeAllValidClearsEveryNull) {
  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  // Swatches 17 and 100 are palette 2, colour 3 and palette 7, colour 11; 0 and 239 are the first
  // and the last.
  for (int k : {0, 17, 100, 239}) DoubleClick(*viewer, k);
  const std::vector<Swatch> shown = Snapshot(*viewer);

  SelectSet(testing::ByName<QRadioButton>(main(), "optFernhollow"));
  EXPECT_EQ(Snapshot(*viewer), shown) << "an open viewer keeps the set it was filled with";

  // The button does two things at once: it makes every colour usable and refills the swatches with
  // the set now selected, here Fernhollow.
  QTest::mouseClick(testing::ByName<PushButton>(viewer, "cmdRevalid"), Qt::LeftButton);
  EXPECT_EQ(program.hub->PaletteViewer.data(), viewer);
  EXPECT_TRUE(viewer->isVisible());
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) {
      const Swatch& s =
          testing::ByName<SwatchArray>(viewer, "lblColor")->At(frmPalette::SwatchIndex(c, p));
      EXPECT_EQ(program.ws.ColorValid(c, p), -1);
      EXPECT_EQ(s.back, Colour(Entry(ColourSet::Fernhollow, c, p))) << c << "," << p;
      EXPECT_EQ(s.fore, Shifted(Entry(ColourSet::Fernhollow, c, p))) << c << "," << p;
      EXPECT_EQ(s.toolTip, ToolTipOf(ColourSet::Fernhollow, c, p));
      EXPECT_TRUE(s.caption.isEmpty()) << c << "," << p;
      EXPECT_FALSE(s.bordered) << c << "," << p;
    }
  }
  EXPECT_EQ(
      testing::ByName<SwatchArray>(viewer, "lblColor")->At(frmPalette::SwatchIndex(11, 6)).toolTip,
      QStringLiteral("Palette 6, Color 11, RGB value (124,255,255)"));

  // "Show Palette Form" refills too, and keeps what is excluded.
  DoubleClick(*viewer, 50);
  SelectSet(testing::ByName<QRadioButton>(main(), "optBrasswickOld"));
  // The window is already open, so the same object must come back, refilled and not replaced.
  EXPECT_EQ(Open(), viewer);
  // 50 = 15 * 3 + 5, which is colour 6 of palette 4; hence the 4 in the expected entry.
  EXPECT_EQ(testing::ByName<SwatchArray>(viewer, "lblColor")->At(50).back,
            Colour(Entry(ColourSet::BrasswickOld, frmPalette::ColourOf(50), 4)));
  EXPECT_EQ(testing::ByName<SwatchArray>(viewer, "lblColor")->At(50).caption,
            QStringLiteral("NULL"));
}

TEST_F(PaletteViewer, VelkinsBlackPalettesSayRgb000) {
  // The set is chosen before the viewer exists, so its first filling already uses it.
  SelectSet(testing::ByName<QRadioButton>(main(), "optVelkin"));
  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  // The palettes whose fifteen entries are all black.
  const std::set<int> black = {4, 5, 9, 10, 12, 13, 14, 15};
  for (int p = 1; p <= kPalettes; ++p) {
    int zeros = 0;
    for (int c = 1; c <= kColours; ++c) {
      const Swatch& s =
          testing::ByName<SwatchArray>(viewer, "lblColor")->At(frmPalette::SwatchIndex(c, p));
      EXPECT_TRUE(s.toolTip.startsWith(QStringLiteral("Palette %1, Color %2, ").arg(p).arg(c)));
      if (s.toolTip.endsWith(QStringLiteral("RGB value (0,0,0)"))) {
        ++zeros;
        EXPECT_EQ(s.back, QColor(Qt::black));
      }
    }
    // Checks both directions: a listed palette must be black throughout, and an unlisted one may
    // hold some black but not fifteen times.
    EXPECT_EQ(zeros == kColours, black.count(p) != 0) << "palette " << p;
  }
}

// "Game Data" has no option button: it is chosen in the Colors menu. The line above the grid
// names the set the swatches were filled with, and goes stale with them.
TEST_F(PaletteViewer, GameDataFromTheMenuIsShownNamedAndKeepsItsExclusions) {
  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(testing::ByName<QLabel>(viewer, "lblColourSet")->text(),
            QStringLiteral("Colour set: Brasswick's New"));
  const QRect line = testing::ByName<QLabel>(viewer, "lblColourSet")->geometry();
  for (const QWidget* other : viewer->findChildren<QWidget*>()) {
    // The swatch widget is left out because the line may lie within its rectangle; the check after
    // the loop compares the line with the first row of swatches instead.
    if (other != testing::ByName<QLabel>(viewer, "lblColourSet") &&
        other != testing::ByName<SwatchArray>(viewer, "lblColor") && other->isVisible()) {
      EXPECT_FALSE(line.intersects(other->geometry())) << other->metaObject()->className();
    }
  }
  EXPECT_LT(line.bottom(), testing::ByName<SwatchArray>(viewer, "lblColor")->At(0).place.top())
      << "above the swatches";

  testing::ByName<QAction>(main(), "mnuGameData")->trigger();
  EXPECT_EQ(testing::ByName<QLabel>(viewer, "lblColourSet")->text(),
            QStringLiteral("Colour set: Brasswick's New"))
      << "an open viewer keeps the set it was filled with";
  EXPECT_EQ(Open(), viewer);
  EXPECT_EQ(testing::ByName<QLabel>(viewer, "lblColourSet")->text(),
            QStringLiteral("Colour set: Game Data"));
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) {
      const Swatch& s =
          testing::ByName<SwatchArray>(viewer, "lblColor")->At(frmPalette::SwatchIndex(c, p));
      EXPECT_EQ(s.back, Colour(Entry(ColourSet::GameData, c, p))) << c << "," << p;
      EXPECT_EQ(s.fore, Shifted(Entry(ColourSet::GameData, c, p))) << c << "," << p;
      EXPECT_EQ(s.toolTip, ToolTipOf(ColourSet::GameData, c, p));
    }
  }
  // Fernhollow's palette 9 colour 6 is a magenta; the game's is a yellow.
  EXPECT_EQ(
      testing::ByName<SwatchArray>(viewer, "lblColor")->At(frmPalette::SwatchIndex(6, 9)).toolTip,
      QStringLiteral("Palette 9, Color 6, RGB value (214,214,99)"));

  const int k = frmPalette::SwatchIndex(6, 9);
  DoubleClick(*viewer, k);
  ASSERT_EQ(program.ws.ColorValid(6, 9), kExcluded);
  // Goes to another set and back. The mark is stored by colour and palette number alone, so
  // changing the set neither clears nor moves it.
  SelectSet(testing::ByName<QRadioButton>(main(), "optFernhollow"));
  testing::ByName<QAction>(main(), "mnuGameData")->trigger();
  EXPECT_EQ(program.ws.ColorValid(6, 9), kExcluded) << "exclusions belong to the position";
  EXPECT_EQ(Open(), viewer);
  EXPECT_EQ(testing::ByName<SwatchArray>(viewer, "lblColor")->At(k).caption,
            QStringLiteral("NULL"));
  QTest::mouseClick(testing::ByName<PushButton>(viewer, "cmdRevalid"), Qt::LeftButton);
  EXPECT_EQ(program.ws.ColorValid(6, 9), kUsable);
  EXPECT_EQ(testing::ByName<QLabel>(viewer, "lblColourSet")->text(),
            QStringLiteral("Colour set: Game Data"));
  // Choosing the set leaves the viewer alone; the button's refill is what renames the line to
  // Velkin's.
  SelectSet(testing::ByName<QRadioButton>(main(), "optVelkin"));
  QTest::mouseClick(testing::ByName<PushButton>(viewer, "cmdRevalid"), Qt::LeftButton);
  EXPECT_EQ(testing::ByName<QLabel>(viewer, "lblColourSet")->text(),
            QStringLiteral("Colour set: Velkin's"));
}

TEST_F(PaletteViewer, ExclusionChangesTheNextClosestConversionOnly) {
  Workspace& ws = program.ws;
  QTest::mouseClick(testing::ByName<QPushButton>(main(), "cmdClosest"), Qt::LeftButton);
  ASSERT_TRUE(ws.ConversionDone) << "the closest-colour conversion did not run";
  const CandidateTable first = ws.CandidateDesigns;
  const QString best = testing::ByName<QLabel>(main(), "lblBest")->text();
  std::vector<QImage> thumbnails;
  // copy() makes a deep copy of the pixels, so a later redraw of the thumbnail cannot change the
  // picture kept here.
  for (int p = 1; p <= kPalettes; ++p)
    thumbnails.push_back(testing::ByName<PixelSurface>(main(), "picTureD", p)->Image().copy());

  // The colour that palette 7's result uses most.
  const int palette = 7;
  // One more slot than there are colours lets a colour number from 1 to 15 be the index directly.
  std::array<int, kColours + 1> uses{};
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) ++uses[first(r, c, palette)];
  }
  // The index of the largest count is the colour number itself; on a tie max_element takes the
  // first, so the lowest number wins.
  const int colour = static_cast<int>(std::max_element(uses.begin(), uses.end()) - uses.begin());
  ASSERT_GT(uses[colour], 0);

  frmPalette* viewer = Open();
  ASSERT_NE(viewer, nullptr);
  DoubleClick(*viewer, frmPalette::SwatchIndex(colour, palette));
  ASSERT_EQ(ws.ColorValid(colour, palette), 0);
  EXPECT_EQ(ws.CandidateDesigns, first) << "an exclusion converts nothing";
  EXPECT_EQ(testing::ByName<QLabel>(main(), "lblBest")->text(), best);
  for (int p = 1; p <= kPalettes; ++p) {
    EXPECT_EQ(testing::ByName<PixelSurface>(main(), "picTureD", p)->Image(), thumbnails[p - 1])
        << "result " << p << " redrawn";
  }

  QTest::mouseClick(testing::ByName<QPushButton>(main(), "cmdClosest"), Qt::LeftButton);
  int changed = 0;
  for (int p = 1; p <= kPalettes; ++p) {
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        if (p == palette) {
          EXPECT_NE(ws.CandidateDesigns(r, c, p), colour) << r << "," << c;
          changed += ws.CandidateDesigns(r, c, p) != first(r, c, p);
        } else {
          // An exclusion applies to one palette, so the results of the other fifteen must be the
          // same cell for cell.
          ASSERT_EQ(ws.CandidateDesigns(r, c, p), first(r, c, p)) << "palette " << p;
        }
      }
    }
  }
  // Every cell that held the colour must have changed, as it now holds another. Equal counts
  // therefore mean that no further cell of palette 7 moved.
  EXPECT_EQ(changed, uses[colour]) << "exactly the cells that had the excluded colour change";
  EXPECT_NE(testing::ByName<PixelSurface>(main(), "picTureD", palette)->Image(),
            thumbnails[palette - 1]);

  // Admitted again, the next conversion gives the first result back.
  DoubleClick(*viewer, frmPalette::SwatchIndex(colour, palette));
  // The conversion depends on the exclusions and not on its previous result, so with none left it
  // must repeat the first table exactly.
  QTest::mouseClick(testing::ByName<QPushButton>(main(), "cmdClosest"), Qt::LeftButton);
  EXPECT_EQ(ws.CandidateDesigns, first);
}

}  // namespace
}  // namespace tessilo
