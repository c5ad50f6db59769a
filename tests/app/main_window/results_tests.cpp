/*
 * Presses the mouse on the main window's result thumbnails and checks what each button does: left
 * opens a result as the current design, right copies its picture to the clipboard, middle changes
 * nothing. A conversion, started from a button or menu item, fills CandidateDesigns in the shared
 * workspace; a left press then takes one palette's layer of it into DesignGrid and DesignPalette
 * and has the Design View opened. Before a conversion the left press only gives a message, while
 * the right press copies all the same. Fake services record messages and clipboard content, and
 * two tests make the clipboard or the drawing throw to see that the failure ends as messages.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "app/design_view/frm_template.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "core/collection/entries.h"
#include "core/colour/colour_arithmetic.h"
#include "media/picture/qt_colour.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"
#include "testing/desktop/fakes.h"

namespace tessilo {
namespace {

using testing::Program;

const QString kNotConverted = QStringLiteral("Hey, you haven't converted an image yet.");

// The size is checked first, so an image left over from before, of another size, fails at once.
// The packed colour is turned into Qt's form once and compared with each pixel exactly, with no
// tolerance.
bool SolidImage(const QImage& image, std::int32_t packed) {
  if (image.size() != QSize(kSide, kSide)) return false;
  const QRgb expected = ToQRgb(packed);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != expected) return false;
    }
  }
  return true;
}

// Sends a full click as two events at a point well inside the thumbnail. The widget is looked up
// again for the release, after the handlers of the press have run. Results are numbered from 1 by
// palette.
void Press(frmMain& main, int index, Qt::MouseButton button) {
  QTest::mousePress(testing::ByName<PixelSurface>(main, "picTureD", index), button, Qt::NoModifier,
                    QPoint(10, 10));
  QTest::mouseRelease(testing::ByName<PixelSurface>(main, "picTureD", index), button,
                      Qt::NoModifier, QPoint(10, 10));
}

TEST(ResultThumbnails, LeftPressBeforeAnyConversionOnlyTellsSo) {
  // First, middle and last thumbnail, each with a new Program, so that the single message and the
  // absent Design View are this press's own.
  for (int index : {1, 7, 16}) {
    Program program;
    Press(program.Main(), index, Qt::LeftButton);
    ASSERT_EQ(program.fakes.messages.shown.size(), 1u) << index;
    EXPECT_EQ(program.fakes.messages.shown[0], kNotConverted);
    EXPECT_EQ(program.ws.DesignPalette, 0);
    EXPECT_EQ(program.ws.DesignGrid, Grid{});
    EXPECT_TRUE(program.hub->DesignView.isNull());
  }
}

TEST(ResultThumbnails, LeftPressAfterAConversionOpensThatResult) {
  for (const bool semiRandom : {false, true}) {
    Program program;
    frmMain& main = program.Main();
    Workspace& ws = program.ws;
    // Palette 7 reduced to two colours, so that its result is not all one number.
    for (int k = 1; k <= kColours; ++k) ws.ColorValid(k, 7) = k == 1 || k == 14 ? -1 : 0;
    (semiRandom ? testing::ByName<QPushButton>(main, "cmdClosestTwo")
                : testing::ByName<QPushButton>(main, "cmdClosest"))
        ->click();
    // Marks set before the press: opening a result must leave the undo grid as it is but clear the
    // name, which would otherwise label the result with the name of another design.
    ws.UndoGrid(2, 3) = 5;
    ws.DesignName = PaddedName("from a collection");

    Press(main, 7, Qt::LeftButton);
    EXPECT_TRUE(program.fakes.messages.shown.empty());
    EXPECT_EQ(ws.DesignPalette, 7);
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        ASSERT_EQ(ws.DesignGrid(r, c), ws.CandidateDesigns(r, c, 7)) << r << "," << c;
      }
    }
    EXPECT_EQ(ws.UndoGrid(2, 3), 5);  // left alone
    EXPECT_FALSE(ws.DesignName.has_value()) << "a result has no name";

    // A later conversion leaves the open design alone until a result is opened again.
    const Grid opened = ws.DesignGrid;
    // Now colour 3 is the only valid one in palette 7, so the new result is 3 in every cell. The
    // open design was made from colours 1 and 14 alone, so it would differ from its copy if the
    // conversion wrote into it.
    for (int k = 1; k <= kColours; ++k) ws.ColorValid(k, 7) = k == 3 ? -1 : 0;
    testing::ByName<QPushButton>(main, "cmdClosest")->click();
    EXPECT_EQ(ws.DesignGrid, opened);
    Press(main, 7, Qt::LeftButton);
    EXPECT_EQ(ws.DesignGrid(1, 1), 3);
    EXPECT_EQ(ws.DesignGrid(32, 32), 3);
  }
}

// A result of the menu's conversions is a design like any other: opened in the Design View,
// which shows its numbers, and kept into the collection from there.
TEST(ResultThumbnails, ADiffusionResultOpensInTheDesignViewAndIsKept) {
  Program program;
  frmMain& main = program.Main();
  Workspace& ws = program.ws;
  testing::ByName<QAction>(main, "mnuDiffusion")->trigger();
  Press(main, 11, Qt::LeftButton);
  EXPECT_TRUE(program.fakes.messages.shown.empty());
  ASSERT_TRUE(program.hub->DesignView);
  const frmTemplate& view = *program.hub->DesignView;
  EXPECT_EQ(ws.DesignPalette, 11);
  Grid result;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      result(r, c) = ws.CandidateDesigns(r, c, 11);
      // The labels are numbered from 1, row by row: with 32 cells a side, row 2, column 1 is label
      // 33 and row 32, column 32 is label 1024.
      const CellLabel& cell = view.lblCell((r - 1) * kSide + c);
      ASSERT_EQ(cell.ToolTip, QString::number(result(r, c))) << r << "," << c;
      ASSERT_EQ(cell.BackColour, ws.PaletteColor(result(r, c), 11)) << r << "," << c;
    }
  }
  EXPECT_EQ(ws.DesignGrid, result);

  QTest::mouseDClick(testing::ByName<PixelSurface>(view, "picTureDT"), Qt::LeftButton);
  // Entries count from 0, so 0 here means exactly one was kept. The assertion stops the test
  // before Entry(0) is read from an empty collection.
  ASSERT_EQ(ws.Collection.LastEntry(), 0);
  EXPECT_EQ(ws.Collection.Entry(0).Palette, 11);
  EXPECT_EQ(ws.Collection.Entry(0).Data, PackGrid(result));
}

TEST(ResultThumbnails, RightPressPutsTheThumbnailOnTheClipboard) {
  // Before any conversion every thumbnail is colour 15 of its palette ("Brasswick's New").
  struct Case {
    int index;
    // Written as red, green, blue: 0x8400AD is red 0x84, green 0, blue 0xAD. FromRrggbb turns it
    // into the packed form SolidImage takes.
    std::uint32_t colour15;
  };
  const Case cases[] = {{1, 0xFFFFFF}, {12, 0x8400AD}, {13, 0x21424A}, {14, 0x000000}};
  for (const Case& c : cases) {
    Program program;
    // Its 5 by 5 size makes SolidImage fail if the press leaves the old image in place.
    program.fakes.clipboard.image = QImage(5, 5, QImage::Format_RGB32);  // held before
    Press(program.Main(), c.index, Qt::RightButton);
    EXPECT_EQ(program.fakes.clipboard.clears, 1) << c.index;
    EXPECT_TRUE(SolidImage(program.fakes.clipboard.image, FromRrggbb(c.colour15))) << c.index;
    EXPECT_TRUE(program.fakes.messages.shown.empty());
    EXPECT_EQ(program.ws.DesignPalette, 0);
  }
}

TEST(ResultThumbnails, RightPressAfterAConversionCopiesTheDrawing) {
  Program program;
  frmMain& main = program.Main();
  testing::ByName<QPushButton>(main, "cmdClosest")->click();
  Press(main, 5, Qt::RightButton);
  const QImage& copied = program.fakes.clipboard.image;
  ASSERT_EQ(copied.size(), QSize(32, 32));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb rgb = copied.pixel(x, y);
      // The clipboard holds Qt colours and the thumbnail gives packed ones, so the copied pixel is
      // converted back before the two are compared.
      ASSERT_EQ(PackedFromQRgb(rgb),
                testing::ByName<PixelSurface>(main, "picTureD", 5)->Pixel(x, y));
    }
  }
}

TEST(ResultThumbnails, MiddlePressDoesNothing) {
  // Tried before and after a conversion, since the left button acts differently in the two states.
  for (const bool converted : {false, true}) {
    Program program;
    frmMain& main = program.Main();
    if (converted) testing::ByName<QPushButton>(main, "cmdClosest")->click();
    const QImage held(3, 3, QImage::Format_RGB32);
    program.fakes.clipboard.image = held;
    Press(main, 7, Qt::MiddleButton);
    EXPECT_TRUE(program.fakes.messages.shown.empty()) << converted;
    EXPECT_EQ(program.fakes.clipboard.clears, 0);
    EXPECT_EQ(program.fakes.clipboard.image, held);
    EXPECT_EQ(program.ws.DesignPalette, 0);
    EXPECT_EQ(program.ws.DesignGrid, Grid{});
  }
}

// A clipboard that fails the way a busy desktop clipboard can.
class FailingClipboard final : public Clipboard {
 public:
  QImage Image() override { return {}; }
  void Clear() override {}
  // Clearing succeeds and only the put throws, so the failure comes from inside the press handler.
  // The text is what the second message must show.
  void PutImage(const QImage&) override { throw std::runtime_error("The clipboard is busy."); }
};

// The services are put together by hand here, to pass the failing clipboard in place of the fake
// one. The hub is declared last and so destroyed first, while the workspace and services it was
// given still exist.
TEST(ResultThumbnails, AFailureIsReportedByTheThumbnailTrap) {
  FakeServices fakes;
  FailingClipboard clipboard;
  Services services{fakes.messages, fakes.dialogs,    clipboard,     fakes.decoder,
                    fakes.random,   fakes.folders,    fakes.options, fakes.printing,
                    fakes.choices,  fakes.data.path()};
  Workspace ws;
  WindowHub hub(ws, services);
  Press(hub.Main(), 3, Qt::RightButton);
  // One failure gives two messages in a fixed order: the general text of the trap, then the
  // exception's own.
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(
      fakes.messages.shown[0],
      QStringLiteral("Something isn't right with the file name, file itself, or clipboard data."));
  EXPECT_EQ(fakes.messages.shown[1], QStringLiteral("The clipboard is busy."));
  // The window goes on working.
  testing::ByName<QPushButton>(hub.Main(), "cmdClosest")->click();
  EXPECT_TRUE(ws.ConversionDone);
}

// Opening a result asks for the drawing by a signal; a failure of what answers it still ends in
// the thumbnails' trap, and what was done before stays.
TEST(ResultThumbnails, AFailureOfTheDrawingAResultStartsIsReportedByTheTrap) {
  Program program;
  frmMain& main = program.Main();
  testing::ByName<QPushButton>(main, "cmdClosest")->click();
  // Slots run in the order they were connected, inside the emit itself, so this one throws after
  // the hub's slot has finished and the exception travels back into the press handler.
  QObject::connect(&main, &frmMain::ResultOpenRequested, &main,
                   [] { throw std::runtime_error("The drawing failed."); });
  Press(main, 5, Qt::LeftButton);
  const auto& shown = program.fakes.messages.shown;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0],
            QStringLiteral("Something isn't right with the file name, file itself, or clipboard "
                           "data."));
  EXPECT_EQ(shown[1], QStringLiteral("The drawing failed."));
  EXPECT_EQ(program.ws.DesignPalette, 5);
  ASSERT_TRUE(program.hub->DesignView);  // drawn by the hub's answer, which came first
}

}  // namespace
}  // namespace tessilo
