// Results of another picture: after a new source (any intake, a fit that reduces the held
// picture again) the 16 results are those of the picture before until the next conversion,
// and the main window shows it: the results dimmed, a line under the buttons, and the Convert
// menu's check on the conversion that made them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "media/picture/qt_colour.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

// Every pixel different enough that another fit reduces to other colours.
QImage Picture(int width, int height, int shift = 0) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + 3 * y + shift) % 256));
    }
  }
  return image;
}

class ResultsOfAPicture : public testing::MainWindowTest {
 protected:
  void Paste(const QImage& image) {
    Fakes().clipboard.image = image;
    testing::ByName<QAction>(Main(), "mnuPastePicture")->trigger();
  }

  // Every result dimmed or none, the line under the buttons shown or not, as `other` says.
  void ExpectMarked(bool other, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Main().ResultsOfOtherPicture(), other);
    for (int p = 1; p <= kPalettes; ++p)
      EXPECT_EQ(testing::ByName<PixelSurface>(Main(), "picTureD", p)->Dimmed(), other) << p;
    EXPECT_FALSE(testing::ByName<PixelSurface>(Main(), "picTureD", 0)->Dimmed())
        << "the source is never dimmed";
    EXPECT_EQ(testing::ByName<QLabel>(Main(), "lblOtherPicture")->isVisible(), other);
  }

  // The item of the Convert menu checked, or null.
  QAction* Checked() {
    QAction* checked = nullptr;
    for (QAction* item : {testing::ByName<QAction>(Main(), "mnuClosest"),
                          testing::ByName<QAction>(Main(), "mnuClosestTwo"),
                          testing::ByName<QAction>(Main(), "mnuPerceptual"),
                          testing::ByName<QAction>(Main(), "mnuDiffusion")}) {
      EXPECT_TRUE(item->isCheckable());
      if (!item->isChecked()) continue;
      EXPECT_EQ(checked, nullptr) << "one item checked at most";
      checked = item;
    }
    return checked;
  }
};

TEST_F(ResultsOfAPicture, BeforeAnyConversionNothingIsMarked) {
  ExpectMarked(false, "at the start");
  EXPECT_EQ(Checked(), nullptr);
  EXPECT_FALSE(Main().ShownMethod().has_value());
  Paste(Picture(300, 200));
  ExpectMarked(false, "a picture taken before any conversion: the results are of none");
  EXPECT_EQ(Checked(), nullptr);
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  ExpectMarked(false, "converted");
  EXPECT_EQ(Checked(), testing::ByName<QAction>(Main(), "mnuClosest"));
}

TEST_F(ResultsOfAPicture, EveryNewSourceMarksTheResultsUntilTheNextConversion) {
  const QString file = WritePicture(QStringLiteral("other.png"), Picture(90, 60, 77));
  struct Case {
    const char* intake;
    std::function<void()> take;
  };
  const Case cases[] = {
      {"the open dialog",
       [&] {
         Fakes().dialogs.answers.push_back(file);
         QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::LeftButton);
       }},
      {"the clipboard", [&] { Paste(Picture(20, 7)); }},
      {"a file from outside (a drop, the command line)", [&] { Main().OpenPictureFile(file); }},
      {"dropped data", [&] { Main().TakePicture(Picture(40, 40, 9)); }},
      {"another fit", [&] { testing::ByName<QAction>(Main(), "mnuCropToSquare")->trigger(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intake);
    testing::ByName<QAction>(Main(), "mnuStretch")->trigger();
    Paste(Picture(300, 200));
    testing::ByName<QAction>(Main(), "mnuPerceptual")->trigger();
    ExpectMarked(false, "converted");
    const CandidateTable results = program.ws.CandidateDesigns;
    const QString best = testing::ByName<QLabel>(Main(), "lblBest")->text();
    const QImage drawn = testing::ByName<PixelSurface>(Main(), "picTureD", 5)->Image();

    c.take();
    ExpectMarked(true, "after the new source");
    EXPECT_EQ(testing::ByName<QLabel>(Main(), "lblOtherPicture")->text(),
              QStringLiteral("Not this picture's results"));
    // Only marked: the results, their pixels and the caption are the conversion's.
    EXPECT_EQ(program.ws.CandidateDesigns, results);
    EXPECT_EQ(testing::ByName<PixelSurface>(Main(), "picTureD", 5)->Image(), drawn);
    EXPECT_EQ(testing::ByName<QLabel>(Main(), "lblBest")->text(), best);
    EXPECT_EQ(Checked(), testing::ByName<QAction>(Main(), "mnuPerceptual"))
        << "the results shown are still its results";
    EXPECT_TRUE(Fakes().messages.shown.empty());
    // A click opens the result as ever.
    QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 5), Qt::LeftButton);
    EXPECT_EQ(program.ws.DesignGrid, DesignOfPalette(results, 5));

    testing::ByName<QPushButton>(Main(), "cmdClosestTwo")->click();
    ExpectMarked(false, "converted again");
    EXPECT_EQ(Checked(), testing::ByName<QAction>(Main(), "mnuClosestTwo"));
  }
}

// The results know the picture file they were converted from (the Put dialog offers its name):
// a taken file counts once converted, a picture without a file clears it once converted.
TEST_F(ResultsOfAPicture, TheResultsKnowThePictureFileTheyCameFrom) {
  const QString file = WritePicture(QStringLiteral("Mittens.png"), Picture(90, 60, 77));
  EXPECT_TRUE(Main().ConvertedPictureFile().isEmpty()) << "no conversion yet";
  Main().OpenPictureFile(file);
  EXPECT_TRUE(Main().ConvertedPictureFile().isEmpty()) << "taken, not converted";
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  EXPECT_EQ(Main().ConvertedPictureFile(), file);
  Paste(Picture(20, 7));
  EXPECT_EQ(Main().ConvertedPictureFile(), file) << "the results shown are still the file's";
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  EXPECT_TRUE(Main().ConvertedPictureFile().isEmpty()) << "a pasted picture has no file name";
}

// The mark tells whether the results are of the source shown, not whether a picture came in:
// the same picture again, or the fit it was converted with, shows its own results.
TEST_F(ResultsOfAPicture, TheSourceTheResultsWereConvertedFromIsNoOtherPicture) {
  const QImage wide = Picture(300, 200);
  Paste(wide);
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  Paste(wide);
  ExpectMarked(false, "the same picture again");
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
  ExpectMarked(false, "reduced again alike");
  testing::ByName<QAction>(Main(), "mnuCropToSquare")->trigger();
  ExpectMarked(true, "another fit");
  testing::ByName<QAction>(Main(), "mnuStretch")->trigger();
  ExpectMarked(false, "back to the fit it was converted with");

  // A small picture, converted while centred, then stretched by a middle press.
  Paste(Picture(20, 7));
  testing::ByName<QAction>(Main(), "mnuDiffusion")->trigger();
  testing::ByName<QRadioButton>(Main(), "optStretch")->setChecked(true);
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
  ExpectMarked(true, "stretched");
  EXPECT_EQ(Checked(), testing::ByName<QAction>(Main(), "mnuDiffusion"));
}

// The source is a value the window holds: picTureD(0) shows it, and what is drawn over the
// thumbnail is no other picture to convert.
TEST_F(ResultsOfAPicture, TheSourceIsHeldAsAValueAndTheThumbnailShowsIt) {
  Paste(Picture(300, 200));
  const PackedPicture source = Main().Source();
  EXPECT_EQ(testing::Pixels(*testing::ByName<PixelSurface>(Main(), "picTureD", 0)), source);
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  const CandidateTable converted = program.ws.CandidateDesigns;
  testing::ByName<PixelSurface>(Main(), "picTureD", 0)->FillAll(PackRgb(0, 0, 0));
  ExpectMarked(false, "the thumbnail painted over");
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  EXPECT_EQ(program.ws.CandidateDesigns, converted);
  EXPECT_EQ(Main().Source(), source);
}

TEST_F(ResultsOfAPicture, TheConvertMenuChecksTheConversionOfTheResultsShown) {
  struct Case {
    std::function<void(frmMain&)> convert;
    const char* item;  // its object name
  };
  const Case cases[] = {
      {[](frmMain& main) { testing::ByName<QPushButton>(main, "cmdClosest")->click(); },
       "mnuClosest"},
      {[](frmMain& main) { testing::ByName<QAction>(main, "mnuDiffusion")->trigger(); },
       "mnuDiffusion"},
      {[](frmMain& main) { testing::ByName<QPushButton>(main, "cmdClosestTwo")->click(); },
       "mnuClosestTwo"},
      {[](frmMain& main) { testing::ByName<QAction>(main, "mnuPerceptual")->trigger(); },
       "mnuPerceptual"},
      // Its own item again: it stays checked.
      {[](frmMain& main) { testing::ByName<QAction>(main, "mnuPerceptual")->trigger(); },
       "mnuPerceptual"},
      {[](frmMain& main) { testing::ByName<QAction>(main, "mnuClosestTwo")->trigger(); },
       "mnuClosestTwo"},
      {[](frmMain& main) { testing::ByName<QAction>(main, "mnuClosest")->trigger(); },
       "mnuClosest"},
  };
  for (const Case& c : cases) {
    c.convert(Main());
    EXPECT_EQ(Checked(), testing::ByName<QAction>(Main(), c.item))
        << qPrintable(testing::ByName<QAction>(Main(), c.item)->text());
  }
  // Checking shows; it converts nothing.
  const CandidateTable results = program.ws.CandidateDesigns;
  Paste(Picture(64, 64));
  Main().LoadColorSet(ColourSet::Velkin);
  EXPECT_EQ(program.ws.CandidateDesigns, results);
  EXPECT_EQ(Checked(), testing::ByName<QAction>(Main(), "mnuClosest"));
}

// Dimmed results are drawn faded into the window's colour; what a right click copies is the
// result's own picture.
TEST_F(ResultsOfAPicture, DimmedResultsAreDrawnFadedAndCopiedAsConverted) {
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  PixelSurface& result = *testing::ByName<PixelSurface>(
      Main(), "picTureD", 12);  // Brasswick's New palette 12 is dark and purple
  const QImage own = result.Image();
  const auto inside = [&result, &own] {
    return result.grab().toImage().copy(1, 1, kSide, kSide).convertToFormat(own.format());
  };
  EXPECT_EQ(inside(), own) << "undimmed, the pixels as they are";

  Paste(Picture(50, 50));
  ASSERT_TRUE(result.Dimmed());
  const QImage faded = inside();
  const QColor window = result.palette().color(QPalette::Window);
  int closer = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const QColor was(own.pixel(x, y));
      const QColor now(faded.pixel(x, y));
      const auto distance = [&window](const QColor& colour) {
        return std::abs(colour.red() - window.red()) + std::abs(colour.green() - window.green()) +
               std::abs(colour.blue() - window.blue());
      };
      if (distance(now) < distance(was)) ++closer;
      ASSERT_LE(distance(now), distance(was)) << x << "," << y;
    }
  }
  EXPECT_GT(closer, kCells * 9 / 10) << "the pixels nearer the window's colour";

  QTest::mouseClick(&result, Qt::RightButton);
  EXPECT_EQ(Fakes().clipboard.image, own);
}

}  // namespace
}  // namespace tessilo
