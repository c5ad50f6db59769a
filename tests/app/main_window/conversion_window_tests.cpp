/*
 * Runs the main window's picture conversions through its buttons and menu items and checks what
 * they leave behind in the workspace, the result thumbnails, the caption and the frames. Each test
 * builds its own Program, so the workspace it alters is the one its window works on. Limits on
 * usable colours are set before the conversion that is to obey them. Where the order of drawing
 * matters, the window is first shown and exposed, then an event filter is installed, and the
 * recorded paints are read after the trigger returns. Expected rankings and closest colours are
 * worked out beside the window, not read from it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <vector>

#include "app/main_window/frm_main.h"
#include "app/main_window/thumbnail_frame.h"
#include "app/widgets/pixel_surface.h"
#include "core/convert/conversion.h"
#include "core/convert/conversion_method.h"
#include "support/conversion_fixtures.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::ByDistance;
using testing::OnlyUsable;

// Records paints of the watched widgets in order, with a button's face colour at the time and
// whether the wait cursor showed.
class PaintRecorder : public QObject {
 public:
  // Every paint adds one entry to both painted and waiting, so these two share an index. The faces
  // list grows by button paints alone, so an index into it counts button paints and must not be
  // mixed with the other two.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted.push_back(watched);
      if (auto* button = qobject_cast<QPushButton*>(watched)) {
        faces.push_back(button->palette().color(QPalette::Button));
      }
      const QCursor* cursor = QGuiApplication::overrideCursor();
      waiting.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    }
    // False lets the event travel on to the widget, so recording does not keep it from drawing
    // itself.
    return false;
  }
  std::vector<QObject*> painted;
  std::vector<QColor> faces;
  std::vector<bool> waiting;
};

// The palettes by error, smallest first, ties by lower number.
PaletteRanking OracleRanking(const PaletteErrors& errors) {
  // Palettes are numbered from 1, so the list starts as 1..kPalettes. The stable sort leaves equal
  // errors in that order: errors 5, 3, 3 for palettes 1 to 3 give 2 and then 3 as the best two.
  std::vector<int> order(kPalettes);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return errors(a) < errors(b); });
  return {order[0], order[1]};
}

// Pixels count from 0 as x, y while designs count from 1 as row, column, so row 1, column 2 is
// Pixel(1, 0). A failed ASSERT here leaves this helper only; the calling test goes on.
void ExpectThumbnailsShowResults(frmMain& main, const Workspace& ws) {
  for (int p = 1; p <= kPalettes; ++p) {
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        ASSERT_EQ(testing::ByName<PixelSurface>(main, "picTureD", p)->Pixel(c - 1, r - 1),
                  ws.PaletteColor(ws.CandidateDesigns(r, c, p), p))
            << p << ": " << r << "," << c;
      }
    }
  }
}

TEST(ConversionWindow, BothButtonsConvertTheStartPictureRightAfterStartUp) {
  for (const bool semiRandom : {false, true}) {
    SCOPED_TRACE(semiRandom ? "semi-random" : "closest");
    testing::Program program;
    frmMain& main = program.Main();
    const Workspace& ws = program.ws;
    main.show();
    // Widgets get paint events only once the window is exposed, and the checks below depend on
    // those paints.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QPushButton* button = semiRandom ? testing::ByName<QPushButton>(main, "cmdClosestTwo")
                                     : testing::ByName<QPushButton>(main, "cmdClosest");
    // Taken before the click as the colour the button must return to. If it were blue itself, the
    // test could not tell working from idle, hence the assertion after it.
    const QColor systemFace = QApplication::palette(button).color(QPalette::Button);
    ASSERT_NE(systemFace, QColor(0, 0, 255));

    PaintRecorder recorder;
    button->installEventFilter(&recorder);
    for (int p = 1; p <= kPalettes; ++p)
      testing::ByName<PixelSurface>(main, "picTureD", p)->installEventFilter(&recorder);
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_TRUE(ws.ConversionDone);
    // Blue while working, shown before the first result (a press paints the button too); the
    // results one after the other, each as soon as it is done.
    const auto firstResult =
        std::find(recorder.painted.begin(), recorder.painted.end(),
                  static_cast<QObject*>(testing::ByName<PixelSurface>(main, "picTureD", 1)));
    // Only the clicked button carries the filter, so this count also indexes faces. With two
    // button paints before the first result, faces[1] is the last colour seen before it, and that
    // one must be blue.
    const auto buttonPaints = std::count(recorder.painted.begin(), firstResult, button);
    ASSERT_GE(buttonPaints, 1);
    EXPECT_EQ(recorder.faces.at(buttonPaints - 1), QColor(0, 0, 255));
    // Keeps firstResult[p - 1] within the list. It also fails when thumbnail 1 was never painted,
    // since firstResult is then the end and the difference is 0.
    ASSERT_GE(recorder.painted.end() - firstResult, kPalettes);
    for (int p = 1; p <= kPalettes; ++p)
      EXPECT_EQ(firstResult[p - 1], testing::ByName<PixelSurface>(main, "picTureD", p)) << p;
    // Back to the system's colour, inherited again.
    EXPECT_EQ(button->palette().color(QPalette::Button), systemFace);
    // Qt sets this attribute while a widget has a palette of its own, so it shows what an equal
    // colour cannot: that the button inherits again.
    EXPECT_FALSE(button->testAttribute(Qt::WA_SetPalette));

    ExpectThumbnailsShowResults(main, ws);
    EXPECT_EQ(testing::ByName<QLabel>(main, "lblBest")->text().toStdString(),
              BestPaletteCaption(OracleRanking(ws.PaletteError)));
    if (semiRandom) {
      // One random number for each cell of each palette, no more and no fewer.
      EXPECT_EQ(program.fakes.random.drawn, kPalettes * kCells);
    } else {
      for (int p = 1; p <= kPalettes; ++p) {
        for (int y = 0; y < kSide; ++y) {
          for (int x = 0; x < kSide; ++x) {
            // Thumbnail 0 holds the source picture. The first entry of the distance list is the
            // expected choice for that pixel.
            const int best =
                ByDistance(ws, p, testing::ByName<PixelSurface>(main, "picTureD", 0)->Pixel(x, y))
                    .front();
            ASSERT_EQ(ws.CandidateDesigns(y + 1, x + 1, p), best) << p << ": " << x << "," << y;
          }
        }
      }
    }
  }
}

// The conversions of the Convert menu that have no button run through the buttons' frame: the
// source read, the results drawn one after the other, the ranking named and framed; a wait
// cursor shows while they run, and no button turns blue.
TEST(ConversionWindow, MenuConversionsRunThroughTheSameFrame) {
  const struct {
    ConversionMethod method;
    const char* item;  // its object name
  } cases[] = {
      {ConversionMethod::Perceptual, "mnuPerceptual"},
      {ConversionMethod::Diffusion, "mnuDiffusion"},
  };
  for (const auto& run : cases) {
    SCOPED_TRACE(std::string(ConversionMethodName(run.method)));
    testing::Program program;
    frmMain& main = program.Main();
    Workspace& ws = program.ws;
    // An empty list leaves palette 4 nothing to choose from, so its earlier numbers must survive
    // the conversion.
    OnlyUsable(ws, 4, {});          // keeps its numbers
    OnlyUsable(ws, 9, {2, 7, 11});  // may use only these
    // A checkerboard that no conversion would give by chance: row 1, column 1 sums to 2 and gets
    // colour 1, row 1, column 2 sums to 3 and gets 8.
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) ws.CandidateDesigns(r, c, 4) = (r + c) % 2 == 0 ? 1 : 8;
    }
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The copy has to be taken after the limits and the checkerboard are in place and before the
    // trigger, so both runs start from the same state.
    Workspace expected = ws;
    const PackedPicture source =
        testing::Pixels(*testing::ByName<PixelSurface>(main, "picTureD", 0));
    testing::Keep(expected,
                  RunConversion(run.method, InputsOf(expected, source), program.fakes.random));

    PaintRecorder recorder;
    for (QWidget* button : {testing::ByName<QPushButton>(main, "cmdClosest"),
                            testing::ByName<QPushButton>(main, "cmdClosestTwo")})
      button->installEventFilter(&recorder);
    for (int p = 1; p <= kPalettes; ++p)
      testing::ByName<PixelSurface>(main, "picTureD", p)->installEventFilter(&recorder);
    testing::ByName<QAction>(main, run.item)->trigger();

    EXPECT_TRUE(ws.ConversionDone);
    EXPECT_EQ(ws.CandidateDesigns, expected.CandidateDesigns);
    EXPECT_EQ(ws.PaletteError, expected.PaletteError);
    ExpectThumbnailsShowResults(main, ws);
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        const short k = ws.CandidateDesigns(r, c, 9);
        ASSERT_TRUE(k == 2 || k == 7 || k == 11) << r << "," << c << ": " << k;
      }
    }
    const auto firstResult =
        std::find(recorder.painted.begin(), recorder.painted.end(),
                  static_cast<QObject*>(testing::ByName<PixelSurface>(main, "picTureD", 1)));
    ASSERT_GE(recorder.painted.end() - firstResult, kPalettes);
    for (int p = 1; p <= kPalettes; ++p) {
      EXPECT_EQ(firstResult[p - 1], testing::ByName<PixelSurface>(main, "picTureD", p)) << p;
      // The iterator distance turns the thumbnail's place into an index of waiting: with the first
      // result at 2, palette 3 is looked up at 2 + 3 - 1 = 4.
      EXPECT_TRUE(recorder.waiting[firstResult - recorder.painted.begin() + p - 1]) << p;
    }
    EXPECT_EQ(std::count(recorder.faces.begin(), recorder.faces.end(), QColor(0, 0, 255)), 0);
    // The wait cursor has to be taken off again, or it would stay over the whole application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    const PaletteRanking best = OracleRanking(ws.PaletteError);
    EXPECT_EQ(testing::ByName<QLabel>(main, "lblBest")->text().toStdString(),
              BestPaletteCaption(best));
    for (int p = 1; p <= kPalettes; ++p) {
      EXPECT_EQ(main.Frames[p]->Best(), p == best.first || p == best.second) << p;
    }
    // The counter also covers the direct RunConversion call above, which was handed the same
    // random source.
    EXPECT_EQ(program.fakes.random.drawn, 0);
  }
}

TEST(ConversionWindow, ExcludedPaletteIsDrawnWithTheNumbersItKept) {
  testing::Program program;
  frmMain& main = program.Main();
  Workspace& ws = program.ws;
  OnlyUsable(ws, 4, {});
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) ws.CandidateDesigns(r, c, 4) = (r + c) % 2 == 0 ? 1 : 8;
  }
  testing::ByName<QPushButton>(main, "cmdClosest")->click();
  EXPECT_EQ(ws.PaletteError(4), 16000.0);
  // Row 1, column 1 of the checkerboard is colour 1 and column 2 is colour 8, so two neighbouring
  // pixels show that the kept numbers were drawn.
  EXPECT_EQ(testing::ByName<PixelSurface>(main, "picTureD", 4)->Pixel(0, 0), ws.PaletteColor(1, 4));
  EXPECT_EQ(testing::ByName<PixelSurface>(main, "picTureD", 4)->Pixel(1, 0), ws.PaletteColor(8, 4));
  ExpectThumbnailsShowResults(main, ws);
}

TEST(ConversionWindow, ASecondRunReplacesTheCaption) {
  testing::Program program;
  frmMain& main = program.Main();
  Workspace& ws = program.ws;
  // The first run fills the caption, so the check at the end can tell a replaced text from one
  // written for the first time.
  testing::ByName<QPushButton>(main, "cmdClosest")->click();
  // Leave only palette 9 and 13 anything to choose from: they must come out best.
  for (int p = 1; p <= kPalettes; ++p) {
    if (p != 9 && p != 13) OnlyUsable(ws, p, {});
  }
  testing::ByName<QPushButton>(main, "cmdClosest")->click();
  // Which of the two comes first depends on their errors; on a tie the strict comparison puts 9
  // before 13, as the lower number.
  EXPECT_EQ(testing::ByName<QLabel>(main, "lblBest")->text(),
            QStringLiteral("I think the most accurate palette would be %1 or %2.")
                .arg(ws.PaletteError(13) < ws.PaletteError(9) ? 13 : 9)
                .arg(ws.PaletteError(13) < ws.PaletteError(9) ? 9 : 13));
}

}  // namespace
}  // namespace tessilo
