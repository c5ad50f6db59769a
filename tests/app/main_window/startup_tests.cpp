/*
 * Constructs a whole program anew in each test and checks the state it starts in, the main
 * window's layout and a few first actions. testing::Program gives the tests three ways in: ws for
 * the shared workspace, Main() for the main window and hub for the windows it opens. Controls are
 * looked up by name with testing::ByName, then read, or clicked so that the effect shows in the
 * workspace or on a thumbnail. Because each test has its own Program, a value one test writes into
 * the workspace cannot reach another.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <array>

#include "app/collection/frm_acs.h"
#include "app/design_view/frm_template.h"
#include "app/main_window/frm_main.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/pixel_surface.h"
#include "core/colour/colour_arithmetic.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::Program;

// Compares the kSide by kSide pixels from the top left corner with one packed colour and stops at
// the first that differs. Pixels beyond that square are not looked at.
bool SolidSquare(const PixelSurface& surface, std::int32_t packed) {
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (surface.Pixel(x, y) != packed) return false;
    }
  }
  return true;
}

// An empty collection still stores one default entry while LastEntry() is -1, so the size of
// Entries() must not be taken for the number of kept designs.
TEST(Startup, SharedStateAfterStartup) {
  Program program;
  const Workspace& ws = program.ws;
  EXPECT_EQ(ws.Collection.LastEntry(), -1);
  // An assertion that ends the test, because the next line indexes the first entry.
  ASSERT_EQ(ws.Collection.Entries().size(), 1u);
  EXPECT_EQ(ws.Collection.Entries()[0], DesignEntry{});
  EXPECT_EQ(ws.DesignGrid, Grid{});
  EXPECT_EQ(ws.DesignPalette, 0);
  EXPECT_EQ(ws.SelectedColor, 15);
  EXPECT_FALSE(ws.ConversionDone);
  // Colours and palettes both count from 1, and the colour comes first in ColorValid(c, p). At
  // startup each flag is -1, which is distinct from the 0 that the set change test stores.
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) EXPECT_EQ(ws.ColorValid(c, p), -1);
  }
  frmMain& main = program.Main();
  EXPECT_TRUE(testing::ByName<QLabel>(main, "lblBest")->text().isEmpty());
  EXPECT_TRUE(testing::ByName<QRadioButton>(main, "optBrasswickNew")->isChecked());
  EXPECT_TRUE(testing::ByName<QRadioButton>(main, "optCenter")->isChecked());
  EXPECT_TRUE(testing::ByName<QRadioButton>(main, "optSolo")->isChecked());
}

// With nothing converted yet, a result thumbnail is one flat square in colour 15 of its own
// palette, so this checks the colour table and the first painting together.
TEST(Startup, ResultThumbnailsAreColour15OfBrasswicksNew) {
  Program program;
  for (int p = 1; p <= kPalettes; ++p) {
    // White is the expectation for twelve of the sixteen palettes; the lines below replace it for
    // palettes 12 to 15.
    std::uint32_t expected = 0xFFFFFF;
    if (p == 12) expected = 0x8400AD;
    if (p == 13) expected = 0x21424A;
    if (p == 14 || p == 15) expected = 0x000000;
    // The expected colour is written as RRGGBB and goes through FromRrggbb, since SolidSquare
    // compares packed values as the surface returns them.
    EXPECT_TRUE(SolidSquare(*testing::ByName<PixelSurface>(program.Main(), "picTureD", p),
                            FromRrggbb(expected)))
        << p;
  }
}

// Writes straight into the workspace and then switches the colour set, which shows that the
// repaint reads CandidateDesigns afresh and that the switch does not put the ColorValid flags back
// to their startup value.
TEST(Startup, SetChangeRepaintsFromCandidateDesignsAndKeepsFlags) {
  Program program;
  Workspace& ws = program.ws;
  ws.CandidateDesigns(3, 5, 6) = 11;  // row 3, column 5 of palette 6
  // Any value but the startup -1 would do here: a reset during the switch would then be noticed
  // below.
  ws.ColorValid(2, 2) = 0;
  testing::ByName<QRadioButton>(program.Main(), "optFernhollow")->click();
  EXPECT_EQ(ws.PaletteColor(11, 6), FromRrggbb(0x7CFFFF));
  // CandidateDesigns counts rows and columns from 1 and pixels count from 0, x first, so row 3,
  // column 5 is pixel (4, 2).
  EXPECT_EQ(testing::ByName<PixelSurface>(program.Main(), "picTureD", 6)->Pixel(4, 2),
            FromRrggbb(0x7CFFFF));
  // A cell the test left alone still shows colour 15, now taken from the new set.
  EXPECT_EQ(testing::ByName<PixelSurface>(program.Main(), "picTureD", 6)->Pixel(0, 0),
            ws.PaletteColor(15, 6));
  EXPECT_EQ(ws.ColorValid(2, 2), 0);
  testing::ByName<QRadioButton>(program.Main(), "optVelkin")->click();
  // In Velkin's set colour 15 of these eight palettes is packed 0, so their untouched thumbnails
  // turn into solid squares of 0.
  for (int p : {4, 5, 9, 10, 12, 13, 14, 15}) {
    EXPECT_TRUE(SolidSquare(*testing::ByName<PixelSurface>(program.Main(), "picTureD", p), 0)) << p;
  }
}

// The caption or text a control shows, "&" included.
QString TextOf(const QWidget* widget) {
  // QAbstractButton is the common base of push buttons, radio buttons and check boxes, so this one
  // cast covers all three. A cast to the wrong type gives null and the next kind is tried.
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* box = qobject_cast<const QLineEdit*>(widget)) return box->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
  // Another kind of widget, or a null pointer, gives an empty text, so a table row for it would
  // pass the text check only if it expects "".
  return QString();
}

// Pins the layout to the pixel, so a deliberate change of a caption or a place in the main window
// has to be made in these tables as well.
TEST(Startup, MainWindowControlsHaveTheirCaptionsAndPlaces) {
  Program program;
  frmMain& m = program.Main();
  EXPECT_EQ(m.windowTitle(), QStringLiteral("Tessilo"));
  // The layout's area, below the menu bar: places are relative to it, and those of controls
  // inside a frame to the frame.
  EXPECT_EQ(m.Area()->size(), QSize(385, 517));
  // One row per named control: the widget, its exact text with any "&" for the access key, and its
  // place as x, y, width, height.
  const struct {
    QWidget* control;
    const char* text;
    QRect place;
  } controls[] = {
      {testing::ByName<QLabel>(m, "Label8"),
       "Monday, March 17, 2003.  10:27 PM EST.",
       {8, 8, 297, 17}},
      {testing::ByName<QPushButton>(m, "cmdThanks"), "Thanks!", {312, 8, 65, 17}},
      {testing::ByName<QPushButton>(m, "cmdClosest"), "&Closest Color", {16, 96, 97, 33}},
      {testing::ByName<QPushButton>(m, "cmdClosestTwo"),
       "&Semi-Random (Speckly)",
       {24, 136, 81, 33}},
      {testing::ByName<QLabel>(m, "lblBest"), "", {16, 176, 97, 49}},
      {testing::ByName<QGroupBox>(m, "frmColorSet"), "Colors", {0, 240, 161, 89}},
      {testing::ByName<QRadioButton>(m, "optFernhollow"), "Fernhollow", {8, 16, 150, 13}},
      {testing::ByName<QRadioButton>(m, "optBrasswickNew"), "Brasswick's New", {8, 32, 137, 13}},
      {testing::ByName<QRadioButton>(m, "optVelkin"), "Velkin's", {8, 48, 113, 17}},
      {testing::ByName<QRadioButton>(m, "optBrasswickOld"), "Brasswick's Old", {8, 64, 137, 17}},
      {testing::ByName<QGroupBox>(m, "frmSmallImages"),
       "If tiny image is opened...",
       {184, 240, 161, 41}},
      {testing::ByName<QRadioButton>(m, "optStretch"), "Stretch it", {8, 16, 65, 17}},
      {testing::ByName<QRadioButton>(m, "optCenter"), "Center it", {88, 16, 65, 17}},
      {testing::ByName<QPushButton>(m, "cmdShowACS"), "Show &ACS Form", {168, 296, 89, 33}},
      {testing::ByName<QPushButton>(m, "cmdShowPalette"), "Show &Palette Form", {272, 296, 81, 33}},
      {testing::ByName<QGroupBox>(m, "frmDesignViewOptions"),
       "Design View Options",
       {0, 344, 353, 153}},
      {testing::ByName<QLineEdit>(m, "txtCellSide"), "12", {96, 16, 33, 19}},
      {testing::ByName<QLineEdit>(m, "txtCellBetween"), "2", {96, 32, 33, 19}},
      {testing::ByName<QLineEdit>(m, "txtCellFontSize"), "7", {96, 48, 33, 19}},
      {testing::ByName<QCheckBox>(m, "chkNumbers"), "Numbers", {152, 16, 97, 17}},
      {testing::ByName<QCheckBox>(m, "chkPrinterFriendly"), "Printer Friendly", {152, 32, 97, 17}},
      {testing::ByName<QCheckBox>(m, "chkQuarters"), "Quarters", {152, 48, 97, 17}},
      {testing::ByName<QRadioButton>(m, "optSolo"), "Solo", {280, 40, 65, 17}},
      {testing::ByName<QRadioButton>(m, "optFour"), "Four", {280, 56, 65, 13}},
      {testing::ByName<QRadioButton>(m, "optMix"), "Mix It Up", {280, 72, 65, 17}},
      {testing::ByName<QLineEdit>(m, "txtR"), "30", {24, 96, 25, 19}},
      {testing::ByName<QLineEdit>(m, "txtG"), "30", {56, 96, 25, 19}},
      {testing::ByName<QLineEdit>(m, "txtB"), "30", {88, 96, 25, 19}},
      {testing::ByName<QLineEdit>(m, "txtRD"), "255", {160, 96, 25, 19}},
      {testing::ByName<QLineEdit>(m, "txtGD"), "0", {192, 96, 25, 19}},
      {testing::ByName<QLineEdit>(m, "txtBD"), "0", {224, 96, 25, 19}},
  };
  // Expectations rather than assertions, so one run reports each control that is off; the text
  // names the row in the message.
  for (const auto& c : controls) {
    EXPECT_EQ(TextOf(c.control), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(c.control->geometry(), c.place) << c.text;
  }
  // The table compares texts and places only, so the check boxes' starting states are checked
  // apart.
  EXPECT_TRUE(testing::ByName<QCheckBox>(m, "chkNumbers")->isChecked());
  EXPECT_FALSE(testing::ByName<QCheckBox>(m, "chkPrinterFriendly")->isChecked());
  EXPECT_TRUE(testing::ByName<QCheckBox>(m, "chkQuarters")->isChecked());

  // The unnamed labels of the options frame, by caption.
  const struct {
    const char* text;
    QRect place;
  } labels[] = {
      {"Cell Side:", {8, 16, 81, 17}},          {"Between Cells:", {8, 32, 81, 17}},
      {"Cell Font Size:", {8, 48, 81, 17}},     {"Little Image:", {280, 24, 65, 17}},
      {"Background Color:", {16, 80, 105, 17}}, {"Divisor Color:", {152, 80, 105, 17}},
  };
  for (const auto& l : labels) {
    // Searches inside the options frame only, so a label with the same caption elsewhere in the
    // window cannot satisfy the check.
    const QList<QLabel*> found =
        testing::ByName<QGroupBox>(m, "frmDesignViewOptions")->findChildren<QLabel*>();
    const auto it = std::find_if(found.begin(), found.end(), [&](const QLabel* label) {
      return label->text() == QString::fromUtf8(l.text);
    });
    // Must end the test when no label has the caption, because the next line dereferences the
    // iterator.
    ASSERT_NE(it, found.end()) << l.text;
    EXPECT_EQ((*it)->geometry(), l.place) << l.text;
  }

  // The source thumbnail and the 4 x 4 results, 34 x 34 boxes with their tooltips.
  EXPECT_EQ(testing::ByName<PixelSurface>(m, "picTureD", 0)->geometry(), QRect(24, 40, 34, 34));
  EXPECT_EQ(testing::ByName<PixelSurface>(m, "picTureD", 0)->toolTip(), QStringLiteral("Original"));
  // Results are numbered from 1, row by row. For index 7, (7 - 1) % 4 is 2 and gives left 232, and
  // (7 - 1) / 4 is 1 and gives top 88.
  for (int index = 1; index <= kPalettes; ++index) {
    const int left = std::array{136, 184, 232, 280}[(index - 1) % 4];
    const int top = std::array{40, 88, 136, 184}[(index - 1) / 4];
    EXPECT_EQ(testing::ByName<PixelSurface>(m, "picTureD", index)->geometry(),
              QRect(left, top, 34, 34))
        << index;
    EXPECT_EQ(testing::ByName<PixelSurface>(m, "picTureD", index)->toolTip(),
              QString::number(index));
  }
}

// Each control of the layout table is found by its name, the thumbnails by their index.
TEST(Startup, EveryControlIsFoundByItsName) {
  // Pairs each control with the name it is expected to be found by. The table holds a few
  // thumbnails as samples; the loop at the end goes through them all.
  Program program;
  frmMain& m = program.Main();
  testing::ExpectFoundByName(
      m, {{testing::ByName<QLabel>(m, "Label8"), "Label8"},
          {testing::ByName<QPushButton>(m, "cmdThanks"), "cmdThanks"},
          {testing::ByName<QPushButton>(m, "cmdClosest"), "cmdClosest"},
          {testing::ByName<QPushButton>(m, "cmdClosestTwo"), "cmdClosestTwo"},
          {testing::ByName<QLabel>(m, "lblBest"), "lblBest"},
          {testing::ByName<QGroupBox>(m, "frmColorSet"), "frmColorSet"},
          {testing::ByName<QRadioButton>(m, "optFernhollow"), "optFernhollow"},
          {testing::ByName<QRadioButton>(m, "optBrasswickNew"), "optBrasswickNew"},
          {testing::ByName<QRadioButton>(m, "optVelkin"), "optVelkin"},
          {testing::ByName<QRadioButton>(m, "optBrasswickOld"), "optBrasswickOld"},
          {testing::ByName<QGroupBox>(m, "frmSmallImages"), "frmSmallImages"},
          {testing::ByName<QRadioButton>(m, "optStretch"), "optStretch"},
          {testing::ByName<QRadioButton>(m, "optCenter"), "optCenter"},
          {testing::ByName<QPushButton>(m, "cmdShowACS"), "cmdShowACS"},
          {testing::ByName<QPushButton>(m, "cmdShowPalette"), "cmdShowPalette"},
          {testing::ByName<QGroupBox>(m, "frmDesignViewOptions"), "frmDesignViewOptions"},
          {testing::ByName<QLineEdit>(m, "txtCellSide"), "txtCellSide"},
          {testing::ByName<QLineEdit>(m, "txtCellBetween"), "txtCellBetween"},
          {testing::ByName<QLineEdit>(m, "txtCellFontSize"), "txtCellFontSize"},
          {testing::ByName<QCheckBox>(m, "chkNumbers"), "chkNumbers"},
          {testing::ByName<QCheckBox>(m, "chkPrinterFriendly"), "chkPrinterFriendly"},
          {testing::ByName<QCheckBox>(m, "chkQuarters"), "chkQuarters"},
          {testing::ByName<QRadioButton>(m, "optSolo"), "optSolo"},
          {testing::ByName<QRadioButton>(m, "optFour"), "optFour"},
          {testing::ByName<QRadioButton>(m, "optMix"), "optMix"},
          {testing::ByName<QLineEdit>(m, "txtR"), "txtR"},
          {testing::ByName<QLineEdit>(m, "txtG"), "txtG"},
          {testing::ByName<QLineEdit>(m, "txtB"), "txtB"},
          {testing::ByName<QLineEdit>(m, "txtRD"), "txtRD"},
          {testing::ByName<QLineEdit>(m, "txtGD"), "txtGD"},
          {testing::ByName<QLineEdit>(m, "txtBD"), "txtBD"},
          {testing::ByName<PixelSurface>(m, "picTureD", 0), "picTureD(0)"},
          {testing::ByName<PixelSurface>(m, "picTureD", 7), "picTureD(7)"},
          {testing::ByName<PixelSurface>(m, "picTureD", 16), "picTureD(16)"}});
  // Starts at 0, the source thumbnail, so the loop covers one more than kPalettes.
  for (int index = 0; index <= kPalettes; ++index) {
    // Compares the two pointers: the lookup by the full name "picTureD(n)" and the lookup by base
    // name and index have to reach the same widget.
    EXPECT_EQ(testing::OnlyNamed(m, QStringLiteral("picTureD(%1)").arg(index)),
              testing::ByName<PixelSurface>(m, "picTureD", index))
        << index;
  }
}

// Sends Alt with the letter to the main window, not to the button, so it is the "&" in the caption
// that has to lead to the click.
TEST(Startup, AccessKeysPressTheirButtons) {
  Program program;
  frmMain& m = program.Main();
  ASSERT_TRUE(testing::Shown(m, true));
  const struct {
    QPushButton* button;
    Qt::Key key;
  } keys[] = {{testing::ByName<QPushButton>(m, "cmdClosest"), Qt::Key_C},
              {testing::ByName<QPushButton>(m, "cmdClosestTwo"), Qt::Key_S},
              {testing::ByName<QPushButton>(m, "cmdShowACS"), Qt::Key_A},
              {testing::ByName<QPushButton>(m, "cmdShowPalette"), Qt::Key_P}};
  for (const auto& k : keys) {
    // Created before the key press and anew for each button, so the count starts at 0 and a click
    // left from the row before is not counted.
    QSignalSpy clicked(k.button, &QPushButton::clicked);
    QTest::keyClick(&m, k.key, Qt::AltModifier);
    // A mnemonic shows the press briefly before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }))
        << k.button->text().toStdString();
    // Some of these buttons open another window, which may take the activation. A mnemonic works
    // only in the active window, so the main window is brought back before the next key.
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
  }
}

// Opens three windows, closes the main one and expects the hub's pointers to be null as soon as
// close() returns, since no events are processed in between.
TEST(Startup, ClosingTheMainWindowClosesEveryOtherWindow) {
  Program program;
  program.Main().show();
  // The palette is 0 at startup, so the test sets a real palette and fills the grid before it has
  // the Design View drawn.
  program.ws.DesignPalette = 1;
  program.ws.DesignGrid.Fill(15);
  DrawDesignView(*program.hub);
  ShowCollectionWindow(*program.hub);
  ShowPaletteViewer(*program.hub);
  // Without these three checks the null checks after the close would also pass if the windows had
  // not opened at all.
  ASSERT_FALSE(program.hub->DesignView.isNull());
  ASSERT_FALSE(program.hub->Collection.isNull());
  ASSERT_FALSE(program.hub->PaletteViewer.isNull());
  program.Main().close();
  EXPECT_TRUE(program.hub->DesignView.isNull());
  EXPECT_TRUE(program.hub->Collection.isNull());
  EXPECT_TRUE(program.hub->PaletteViewer.isNull());
  // Also goes through top-level widgets that the hub's three pointers do not cover. Hidden ones
  // may remain; a visible one fails.
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
  }
}

// QFontInfo describes the font the system really picked for the label, while QFont holds only the
// request; an empty family means that none was matched.
TEST(Startup, TextRendersWithARealFont) {
  Program program;
  EXPECT_FALSE(
      QFontInfo(testing::ByName<QLabel>(program.Main(), "lblBest")->font()).family().isEmpty());
}

}  // namespace
}  // namespace tessilo
