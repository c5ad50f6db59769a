// The picture fit through the main window's Picture menu: the held picture reduced again when
// the fit changes, the Choose Square dialog over the held picture and over each picture taken
// while it is the fit, and small pictures left to "Stretch it" / "Center it"; the 3DS game's
// transparent cells of the square chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "app/choose_square/frm_choose_square.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "core/design_colours/design_colours.h"
#include "core/intake/picture_fit.h"
#include "core/intake/transparency.h"
#include "media/file/native_path.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::Program;

// Every pixel different enough that another rectangle reduces to other colours.
QImage Picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + 3 * y) % 256));
  }
  return image;
}

PackedPicture Reduced(const QImage& image, PictureFit fit, bool stretch = false,
                      const QRect& chosen = {}) {
  return ReduceTakenPicture(image, stretch, fit, ToPictureRect(chosen));
}

// Answers the next Choose Square dialog with keys, and tells what it showed. A run that opens
// no dialog leaves `opened` at 0 (the answer is given up at the next event loop pass).
struct SquareAnswer {
  explicit SquareAnswer(std::vector<Qt::Key> pressed) : keys(std::move(pressed)) {
    QTimer::singleShot(0, [this] {
      auto* dialog = qobject_cast<frmChooseSquare*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      ++opened;
      started = dialog->Square();
      shown = testing::ByName<SquareCanvas>(dialog, "picSquare")->size();
      preview = testing::ByName<SquareCanvas>(dialog, "picSquare")->PreviewSize();
      for (const Qt::Key key : this->keys)
        QTest::keyClick(testing::ByName<SquareCanvas>(dialog, "picSquare"), key);
      if (dialog->isVisible()) {  // the keys did not close it: do not hang the test
        ++leftOpen;
        dialog->reject();
      }
    });
  }
  ~SquareAnswer() { QApplication::processEvents(); }
  // The dialogs opened so far; an answer not yet given is given up.
  int Opened() {
    QApplication::processEvents();
    return opened;
  }
  std::vector<Qt::Key> keys;
  int opened = 0;
  int leftOpen = 0;
  std::optional<QRect> started;
  QSize shown;
  QSize preview;
};

class PictureFitWindow : public ::testing::Test {
 protected:
  frmMain& Main() { return program.Main(); }
  PackedPicture Source() {
    return testing::Pixels(*testing::ByName<PixelSurface>(Main(), "picTureD", 0));
  }
  void Paste(const QImage& image) {
    program.fakes.clipboard.image = image;
    testing::ByName<QAction>(Main(), "mnuPastePicture")->trigger();
  }
  PictureFit Checked() {
    if (testing::ByName<QAction>(Main(), "mnuCropToSquare")->isChecked())
      return PictureFit::CropToSquare;
    if (testing::ByName<QAction>(Main(), "mnuChooseSquare")->isChecked())
      return PictureFit::ChooseSquare;
    EXPECT_TRUE(testing::ByName<QAction>(Main(), "mnuStretch")->isChecked());
    return PictureFit::Stretch;
  }

  Program program;
  const QImage wide = Picture(1200, 400);  // drawn at 640 x 213: a key step is 2 pixels
  const QImage tall = Picture(300, 900);
};

TEST_F(PictureFitWindow, StretchIsTheDefaultAndChooseSquareWaitsForALargePicture) {
  EXPECT_EQ(Checked(), PictureFit::Stretch);
  EXPECT_TRUE(testing::ByName<QActionGroup>(Main(), "mnuFit")->isExclusive());
  // The start picture is no picture taken: nothing to crop.
  EXPECT_FALSE(testing::ByName<QAction>(Main(), "mnuChooseSquare")->isEnabled());
  Paste(Picture(20, 7));
  EXPECT_FALSE(testing::ByName<QAction>(Main(), "mnuChooseSquare")->isEnabled());
  Paste(wide);
  EXPECT_TRUE(testing::ByName<QAction>(Main(), "mnuChooseSquare")->isEnabled());
  EXPECT_EQ(Source(), Reduced(wide, PictureFit::Stretch));
  Paste(Picture(32, 32));
  EXPECT_FALSE(testing::ByName<QAction>(Main(), "mnuChooseSquare")->isEnabled());
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST_F(PictureFitWindow, ChoosingAFitReducesTheHeldPictureAtOnceAndTheNextOneAlike) {
  Paste(wide);
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  const CandidateTable results = program.ws.CandidateDesigns;
  const QString best = testing::ByName<QLabel>(Main(), "lblBest")->text();

  testing::ByName<QAction>(Main(), "mnuCropToSquare")->trigger();
  EXPECT_EQ(Checked(), PictureFit::CropToSquare);
  EXPECT_EQ(Source(), Reduced(wide, PictureFit::CropToSquare));
  EXPECT_NE(Source(), Reduced(wide, PictureFit::Stretch));
  // Reducing converts nothing.
  EXPECT_EQ(program.ws.CandidateDesigns, results);
  EXPECT_EQ(testing::ByName<QLabel>(Main(), "lblBest")->text(), best);
  // The middle press reduces with the fit too.
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
  EXPECT_EQ(Source(), Reduced(wide, PictureFit::CropToSquare));
  Paste(tall);
  EXPECT_EQ(Source(), Reduced(tall, PictureFit::CropToSquare));

  testing::ByName<QAction>(Main(), "mnuStretch")->trigger();
  EXPECT_EQ(Checked(), PictureFit::Stretch);
  EXPECT_EQ(Source(), Reduced(tall, PictureFit::Stretch));
}

TEST_F(PictureFitWindow, SmallPicturesKeepStretchItAndCenterIt) {
  testing::ByName<QAction>(Main(), "mnuCropToSquare")
      ->trigger();  // nothing held yet: only the fit changes
  EXPECT_EQ(Checked(), PictureFit::CropToSquare);
  const QImage small = Picture(20, 7);
  Paste(small);
  EXPECT_EQ(Source(), Reduced(small, PictureFit::Stretch, false));  // centred on white
  testing::ByName<QRadioButton>(Main(), "optStretch")->setChecked(true);
  testing::ByName<QAction>(Main(), "mnuStretch")
      ->trigger();  // the fit of a small picture changes nothing
  EXPECT_EQ(Source(), Reduced(small, PictureFit::Stretch, false));
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
  EXPECT_EQ(Source(), Reduced(small, PictureFit::Stretch, true));
}

TEST_F(PictureFitWindow, ChooseSquareTakesTheSquareAndEscapeChangesNothing) {
  Paste(wide);
  const PackedPicture stretched = Source();
  {
    SquareAnswer answer({Qt::Key_Escape});
    testing::ByName<QAction>(Main(), "mnuChooseSquare")->trigger();
    ASSERT_EQ(answer.Opened(), 1);
    EXPECT_EQ(answer.started, QRect(400, 0, 400, 400));  // the centred square to start with
    EXPECT_EQ(answer.shown, QSize(640, 213));            // over the held picture
  }
  EXPECT_EQ(Checked(), PictureFit::Stretch);
  EXPECT_EQ(Source(), stretched);

  const QRect chosen(402, 0, 400, 400);
  {
    SquareAnswer answer({Qt::Key_Right, Qt::Key_Return});
    testing::ByName<QAction>(Main(), "mnuChooseSquare")->trigger();
    EXPECT_EQ(answer.Opened(), 1);
    EXPECT_EQ(answer.leftOpen, 0);
  }
  EXPECT_EQ(Checked(), PictureFit::ChooseSquare);
  EXPECT_EQ(Source(), Reduced(wide, PictureFit::ChooseSquare, false, chosen));
  EXPECT_NE(Source(), Reduced(wide, PictureFit::CropToSquare));
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
  EXPECT_EQ(Source(), Reduced(wide, PictureFit::ChooseSquare, false, chosen));

  // Again, from the square chosen; Escape keeps it.
  testing::ByName<QAction>(Main(), "mnuCropToSquare")->trigger();
  for (const Qt::Key last : {Qt::Key_Escape, Qt::Key_Enter}) {
    SquareAnswer answer({Qt::Key_Down, Qt::Key_Left, last});
    testing::ByName<QAction>(Main(), "mnuChooseSquare")->trigger();
    EXPECT_EQ(answer.started, chosen);
    if (last == Qt::Key_Escape) {
      EXPECT_EQ(Checked(), PictureFit::CropToSquare);
    }
  }
  EXPECT_EQ(Checked(), PictureFit::ChooseSquare);
  EXPECT_EQ(Source(), Reduced(wide, PictureFit::ChooseSquare, false, QRect(400, 0, 400, 400)));
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST_F(PictureFitWindow, TheThreeDsGamesPlacesHaveTheChosenSquaresTransparentCells) {
  testing::ByName<QAction>(Main(), "mnuGame(new-leaf)")->trigger();
  // Clear at both sides, so that the square chosen two pixels right of the centred one has
  // other transparent cells than it.
  QImage clear = wide.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < clear.height(); ++y) {
    for (int x = 0; x < clear.width(); ++x) {
      if (x < 408 || x >= 760) clear.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("clear.png"));
  ASSERT_TRUE(clear.save(path));
  QtPictureDecoder decoder;
  const QRect chosen(402, 0, 400, 400);
  const Result<PictureWithTransparency> ofChosen = ReducePictureFileWithAlpha(
      decoder, path, false, PictureFit::ChooseSquare, ToPictureRect(chosen));
  const Result<PictureWithTransparency> ofCentred =
      ReducePictureFileWithAlpha(decoder, path, false, PictureFit::CropToSquare);
  ASSERT_TRUE(ofChosen && ofCentred);
  ASSERT_NE(ofChosen.Value().transparent, ofCentred.Value().transparent);

  for (const bool asFile : {true, false}) {
    SCOPED_TRACE(asFile ? "a file" : "pasted");
    {
      // Pasted next, the picture of the same size starts from the square chosen.
      SquareAnswer answer(asFile ? std::vector{Qt::Key_Right, Qt::Key_Return}
                                 : std::vector{Qt::Key_Return});
      if (asFile) {
        Main().OpenPictureFile(path);
        testing::ByName<QAction>(Main(), "mnuChooseSquare")->trigger();
      } else {
        Paste(clear);  // Choose Square is the fit: the dialog opens for it
      }
      ASSERT_EQ(answer.Opened(), 1);
    }
    EXPECT_EQ(Main().Source(), ofChosen.Value().picture);
    // The source shows the transparent cells as the checkerboard.
    ForEachCell([&](CellAddress cell) {
      ASSERT_EQ(Source()(cell), ofChosen.Value().transparent(cell) ? TransparentPixel(cell)
                                                                   : Main().Source()(cell));
    });
    testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
    for (int p = 1; p <= kPalettes; ++p) {
      ForEachCell([&](CellAddress cell) {
        ASSERT_EQ(program.ws.CandidateDesigns(cell.Row, cell.Column, p) == 0,
                  ofChosen.Value().transparent(cell))
            << p;
      });
    }
  }
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST_F(PictureFitWindow, WhileChooseSquareIsTheFitEachLargePictureAsksForItsSquare) {
  Paste(wide);
  {
    SquareAnswer answer({Qt::Key_Return});
    testing::ByName<QAction>(Main(), "mnuChooseSquare")->trigger();
  }
  ASSERT_EQ(Checked(), PictureFit::ChooseSquare);

  // A picture of another size starts from its own centred square.
  {
    SquareAnswer answer({Qt::Key_Down, Qt::Key_Return});
    Paste(tall);
    ASSERT_EQ(answer.Opened(), 1);
    EXPECT_EQ(answer.started, QRect(0, 300, 300, 300));
  }
  const QRect tallSquare(0, 302, 300, 300);  // drawn at 160 x 480: a step is 2 pixels
  const PackedPicture taken = Reduced(tall, PictureFit::ChooseSquare, false, tallSquare);
  EXPECT_EQ(Source(), taken);

  // Escape: the picture is not taken; the one held stays, with its square.
  {
    SquareAnswer answer({Qt::Key_Escape});
    Paste(wide);
    EXPECT_EQ(answer.Opened(), 1);
  }
  EXPECT_EQ(Source(), taken);
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
  EXPECT_EQ(Source(), taken);

  // One of the same size starts from the square of the last.
  const QImage sameSize = Picture(300, 900).mirrored(true, false);
  {
    SquareAnswer answer({Qt::Key_Return});
    Paste(sameSize);
    EXPECT_EQ(answer.started, tallSquare);
  }
  EXPECT_EQ(Source(), Reduced(sameSize, PictureFit::ChooseSquare, false, tallSquare));

  // A small picture has nothing to choose: no dialog.
  {
    SquareAnswer answer({Qt::Key_Return});
    Paste(Picture(20, 7));
    EXPECT_EQ(answer.Opened(), 0);
  }
  EXPECT_EQ(Source(), Reduced(Picture(20, 7), PictureFit::Stretch));
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

// A picture file is held as its bytes and reduced again from them: every fit, the middle press
// and Choose Square give the whole decode's source, and Choose Square shows a preview of about
// the canvas's size whose square is in the picture's own pixels.
TEST_F(PictureFitWindow, APictureFileGivesTheWholeDecodesSourceForEveryFitAndSquare) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage large = Picture(2600, 1000);  // drawn at 640 x 246: a key step is 5 pixels
  const struct {
    const char* format;
    QSize preview;
  } files[] = {{"jpg", {650, 250}}, {"png", {650, 250}}};
  for (const auto& file : files) {
    SCOPED_TRACE(file.format);
    const QString path = dir.filePath(QStringLiteral("large.") + QLatin1String(file.format));
    ASSERT_TRUE(large.save(path, file.format, 90));
    const Result<QImage> whole = DecodePictureFile(program.fakes.decoder, path);
    ASSERT_TRUE(whole);
    testing::ByName<QAction>(Main(), "mnuStretch")->trigger();
    Main().OpenPictureFile(path);
    EXPECT_EQ(Source(), Reduced(whole.Value(), PictureFit::Stretch));
    testing::ByName<QAction>(Main(), "mnuCropToSquare")->trigger();
    EXPECT_EQ(Source(), Reduced(whole.Value(), PictureFit::CropToSquare));
    QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
    EXPECT_EQ(Source(), Reduced(whole.Value(), PictureFit::CropToSquare));

    const std::vector<Qt::Key> keys = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Plus, Qt::Key_Return};
    // The square the same keys choose over the whole picture.
    frmChooseSquare overWhole(whole.Value(), QRect());
    for (const Qt::Key key : keys) {
      QTest::keyClick(testing::ByName<SquareCanvas>(&overWhole, "picSquare"), key);
    }
    const QRect square = overWhole.Square();
    EXPECT_EQ(square, QRect(805, 0, 1000, 1000));  // moved 10, then grown and held inside
    {
      SquareAnswer answer(keys);
      testing::ByName<QAction>(Main(), "mnuChooseSquare")->trigger();
      ASSERT_EQ(answer.Opened(), 1);
      EXPECT_EQ(answer.shown, QSize(640, 246));
      EXPECT_EQ(answer.preview, file.preview);
    }
    EXPECT_EQ(Source(), Reduced(whole.Value(), PictureFit::ChooseSquare, false, square));
    QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
    EXPECT_EQ(Source(), Reduced(whole.Value(), PictureFit::ChooseSquare, false, square));
    // Stretch it / Center it and Stretch again, from the bytes held.
    testing::ByName<QRadioButton>(Main(), "optStretch")->click();
    testing::ByName<QAction>(Main(), "mnuStretch")->trigger();
    EXPECT_EQ(Source(), Reduced(whole.Value(), PictureFit::Stretch, true));
    testing::ByName<QRadioButton>(Main(), "optCenter")->click();
  }
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

// A file cut short is refused before its square is asked for, and nothing changes.
TEST_F(PictureFitWindow, ACutFileIsRefusedBeforeItsSquareIsAsked) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Paste(wide);
  {
    SquareAnswer answer({Qt::Key_Return});
    testing::ByName<QAction>(Main(), "mnuChooseSquare")->trigger();
  }
  const PackedPicture taken = Source();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(tall.save(&buffer, "jpg", 90));
  const QString path =
      testing::WriteFile(dir, QStringLiteral("cut.jpg"), bytes.left(bytes.size() / 2));
  {
    SquareAnswer answer({Qt::Key_Return});
    Main().OpenPictureFile(path);
    EXPECT_EQ(answer.Opened(), 0);
  }
  ASSERT_EQ(program.fakes.messages.shown.size(), 2u);
  EXPECT_EQ(program.fakes.messages.shown[1],
            QuotedPath(path) + QStringLiteral(" could not be taken in.\nThe file is cut short."));
  EXPECT_EQ(Source(), taken);
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
  EXPECT_EQ(Source(), taken);
}

// A photo left on disk (larger than the decoder holds as bytes) that changed or went after it was
// taken in: the middle press and another fit say so, naming it, and the design, the fit and
// the results stay as they were.
TEST_F(PictureFitWindow, AHeldFileThatChangedOrWentIsRefusedAndNothingChanges) {
  program.fakes.decoder.real = QtPictureDecoder(QtPictureDecoder::kMaxPixels, 1024);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("photo.png"));
  ASSERT_TRUE(wide.save(path, "png"));
  Main().OpenPictureFile(path);
  ASSERT_TRUE(program.fakes.messages.shown.empty());
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  const CandidateTable results = program.ws.CandidateDesigns;
  const PackedPicture shown = Reduced(wide, PictureFit::Stretch);
  EXPECT_EQ(Source(), shown);

  const struct {
    const char* name;
    std::function<void()> change;
    QString says;
  } cases[] = {
      {"another picture written over it", [&] { ASSERT_TRUE(tall.save(path, "png")); },
       QuotedPath(path) + QStringLiteral(" has changed since it was opened: the picture is no "
                                         "longer what was opened, so it is not read again.")},
      {"removed", [&] { ASSERT_TRUE(QFile::remove(path)); },
       QuotedPath(path) + QStringLiteral(" is gone: the picture is no longer what was opened, "
                                         "so it is not read again.")},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    each.change();
    program.fakes.messages.shown.clear();
    QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
    testing::ByName<QAction>(Main(), "mnuCropToSquare")->trigger();
    ASSERT_EQ(program.fakes.messages.shown.size(), 4u);
    EXPECT_EQ(program.fakes.messages.shown[1], each.says);
    EXPECT_EQ(program.fakes.messages.shown[3], each.says);
    EXPECT_EQ(Checked(), PictureFit::Stretch);
    EXPECT_EQ(Source(), shown);
    EXPECT_EQ(program.ws.CandidateDesigns, results);
  }
}

}  // namespace
}  // namespace tessilo
