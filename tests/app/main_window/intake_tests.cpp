// Picture intake through the real main window, with scripted dialogs, messages and clipboard
// and the real decoder. Picture files are written at test time; GIF, which Qt cannot write, is
// the committed fixture three_by_two.gif (3 x 2 pixels: red lime blue / black white yellow,
// made with ImageMagick's convert).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "core/intake/start_picture.h"
#include "media/picture/qt_colour.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

// The picture dialog's filter: "All Valid Image Types" with the four usual patterns first and
// every other extension the decoder reads after them, each once; then the other pairs as ever.
::testing::AssertionResult IsPictureFilter(const QString& filter, const QStringList& extensions) {
  // Checks the fixed start and end of the filter text first, then compares the patterns between
  // them as a set, so the order of the extra extensions does not matter.
  const QString head = QStringLiteral("All Valid Image Types|*.jpg;*.bmp;*.gif;*.ico;");
  const QString tail =
      QStringLiteral("|*.jpg|*.jpg|*.bmp|*.bmp|*.gif|*.gif|*.ico|*.ico|All files|*.*");
  if (!filter.startsWith(head) || !filter.endsWith(tail)) {
    return ::testing::AssertionFailure() << qPrintable(filter);
  }
  // 22 is the length of "All Valid Image Types|", so the slice begins at the first "*.jpg" and
  // ends before the tail. The four usual patterns are therefore part of the list.
  const QStringList patterns =
      filter.mid(22, filter.size() - 22 - tail.size()).split(QLatin1Char(';'));
  QStringList wanted;
  for (const QString& extension : extensions) wanted << QStringLiteral("*.") + extension;
  // The decoder's list may already name these, so duplicates go before the sizes are compared.
  // With equal sizes and every wanted pattern found, the filter can hold neither a repeat nor an
  // extra.
  for (const char* usual : {"*.png", "*.jpeg", "*.jpg", "*.gif"}) wanted << QLatin1String(usual);
  wanted.removeDuplicates();
  if (patterns.size() != wanted.size()) {
    return ::testing::AssertionFailure() << qPrintable(filter) << " has " << patterns.size()
                                         << " patterns, not " << wanted.size();
  }
  for (const QString& pattern : wanted) {
    if (!patterns.contains(pattern)) {
      return ::testing::AssertionFailure()
             << qPrintable(filter) << " lacks " << qPrintable(pattern);
    }
  }
  return ::testing::AssertionSuccess();
}
const QString kFirstMessage =
    QStringLiteral("Something isn't right with the file name, file itself, or clipboard data.");

// A 16 x 16 picture of four 8 x 8 quadrants:
//   R G
//   B Y
const QColor kQuadrant[2][2] = {{QColor(220, 30, 30), QColor(30, 200, 60)},
                                {QColor(40, 60, 210), QColor(240, 220, 40)}};

// Dividing by 8 picks the quadrant: x = 7 is still the left column, x = 8 the right one. The
// format parameter lets tests ask for an alpha channel.
QImage Quadrants(QImage::Format format = QImage::Format_RGB32) {
  QImage image(16, 16, format);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) image.setPixelColor(x, y, kQuadrant[y / 8][x / 8]);
  }
  return image;
}

// JPEG blurs colour across edges, so JPEG rows use one colour: 16 x 16 of the top-left one.
QImage Solid() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(kQuadrant[0][0]);
  return image;
}

// The quadrants centred on white: at offsets (8, 8).
std::int32_t QuadrantsCentred(int x, int y) {
  // (32 - 16) / 2 = 8 leaves a border of 8 on each side. Pixel (16, 8) becomes column 1, row 0 of
  // the quadrants, the green one.
  if (x < 8 || x >= 24 || y < 8 || y >= 24) return kWhite;
  return PackedFromQColor(kQuadrant[(y - 8) / 8][(x - 8) / 8]);
}

std::int32_t SolidCentred(int x, int y) {
  return x < 8 || x >= 24 || y < 8 || y >= 24 ? kWhite : PackedFromQColor(kQuadrant[0][0]);
}

// The quadrants stretched: 2 x 2 blocks, no white.
std::int32_t QuadrantsStretched(int x, int y) {
  // Doubling 16 to 32 makes each quadrant 16 wide, so x = 15 still belongs to the left column and
  // x = 16 to the right.
  return PackedFromQColor(kQuadrant[y / 16][x / 16]);
}

// Reports the first few pixels off by more than `tolerance` in any channel.
::testing::AssertionResult Matches(const PackedPicture& shown,
                                   const std::function<std::int32_t(int, int)>& expected,
                                   int tolerance = 0) {
  // The result starts as a failure so that text can be streamed into it pixel by pixel; it is
  // dropped for a success when nothing was wrong.
  int wrong = 0;
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const std::int32_t got = shown(CellAtPixel(x, y));
      const std::int32_t want = expected(x, y);
      // Channels are compared one at a time because a difference of packed values says little:
      // 0x0100 and 0x00FF are 1 apart as numbers but 255 apart in the lowest channel. The break
      // counts a pixel once, however many of its channels are off.
      for (int shift : {0, 8, 16}) {
        if (std::abs(((got >> shift) & 0xFF) - ((want >> shift) & 0xFF)) > tolerance) {
          if (++wrong <= 3) {
            result << "pixel (" << x << ", " << y << ") is " << std::hex << got << ", want " << want
                   << std::dec << "; ";
          }
          break;
        }
      }
    }
  }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return result << wrong << " pixels differ";
}

// Each test gets a fresh program from the base fixture. Presses go to thumbnail 0, the source
// picture, where the left button opens the dialog, the right one takes the clipboard and others
// reduce the held picture again.
class Intake : public testing::MainWindowTest {
 protected:
  // The hub's one dialog object, so its FileName and Filter last from one opening to the next and
  // can be read after a press.
  CdlgEx& Dialog() { return program.hub->CommonDialog; }
  void Press(Qt::MouseButton button) {
    QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), button);
  }
  // A left press whose dialog answers `path` (a null QString cancels).
  void Open(const QString& path) {
    // The answer is queued before the click, because the dialog is opened and answered while the
    // click is being handled.
    Fakes().dialogs.answers.push_back(path);
    Press(Qt::LeftButton);
  }
};

TEST_F(Intake, StartsWithTheDogAndAMiddlePressBeforeAnyIntakeDoesNothing) {
  EXPECT_EQ(Source(), StartPicture());
  Press(Qt::MiddleButton);
  EXPECT_EQ(Source(), StartPicture());
  EXPECT_TRUE(Fakes().messages.shown.empty());
  EXPECT_TRUE(Fakes().dialogs.requests.empty());
}

TEST_F(Intake, EveryDecodablePictureLandsInTheSourceThumbnail) {
  // The bottom right quadrant becomes fully transparent with black underneath. A decoder path that
  // merely dropped the alpha would show black there instead of the white expected.
  QImage translucent = Quadrants(QImage::Format_ARGB32);
  for (int y = 8; y < 16; ++y) {
    for (int x = 8; x < 16; ++x) translucent.setPixel(x, y, qRgba(0, 0, 0, 0));
  }
  const QString gif = QStringLiteral(TESSILO_FIXTURES "/three_by_two.gif");
  const std::int32_t gifColours[2][3] = {
      {PackRgb(255, 0, 0), PackRgb(0, 255, 0), PackRgb(0, 0, 255)},
      {PackRgb(0, 0, 0), PackRgb(255, 255, 255), PackRgb(255, 255, 0)}};
  // 3 x 2 centred: offsets floor(29 / 2) = 14, floor(30 / 2) = 15.
  const auto gifCentred = [&gifColours](int x, int y) {
    // Three columns from 14 and two rows from 15: pixel (16, 16) reads gifColours[1][2], the
    // yellow one.
    const bool inside = x >= 14 && x < 17 && y >= 15 && y < 17;
    return inside ? gifColours[y - 15][x - 14] : kWhite;
  };
  // After centring, the transparent quadrant covers 16 to 23 in both directions.
  const auto translucentCentred = [](int x, int y) {
    return x >= 16 && x < 24 && y >= 16 && y < 24 ? kWhite : QuadrantsCentred(x, y);
  };

  struct Row {
    const char* name;
    QString path;
    std::function<std::int32_t(int, int)> expected;
    int tolerance;
  };
  // The rows "png named .jpg" and "jpeg without extension" hold the decoder to the file's content
  // and not its name. JPEG rows allow 3 per channel because the format is lossy even on a single
  // colour.
  const Row rows[] = {
      {"jpeg", WritePicture("q.jpg", Solid(), "jpeg", 100), SolidCentred, 3},
      {"bmp", WritePicture("q.bmp", Quadrants(), "bmp"), QuadrantsCentred, 0},
      {"gif", gif, gifCentred, 0},
      {"ico", WritePicture("q.ico", Quadrants(), "ico"), QuadrantsCentred, 0},
      {"png", WritePicture("q.png", Quadrants(), "png"), QuadrantsCentred, 0},
      {"png, transparency on white", WritePicture("t.png", translucent, "png"), translucentCentred,
       0},
      {"png named .jpg", WritePicture("png.jpg", Quadrants(), "png"), QuadrantsCentred, 0},
      {"jpeg without extension", WritePicture("photo", Solid(), "jpeg", 100), SolidCentred, 3},
      {"ppm", WritePicture("q.ppm", Quadrants(), "ppm"), QuadrantsCentred, 0},
  };
  // Results and first thumbnail are saved before the loop, so the checks after it cover all the
  // intakes together.
  const CandidateTable results = program.ws.CandidateDesigns;
  const PackedPicture firstResult =
      testing::Pixels(*testing::ByName<PixelSurface>(Main(), "picTureD", 1));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Dialog().CancelError = true;  // the intake sets it false again
    Open(row.path);
    // Reported and cleared here, so a refusal in one row is not counted against the rows after it.
    if (!Fakes().messages.shown.empty()) {
      ADD_FAILURE() << qPrintable(Fakes().messages.shown.back());
      Fakes().messages.shown.clear();
    }
    EXPECT_TRUE(Matches(Source(), row.expected, row.tolerance));
    EXPECT_TRUE(IsPictureFilter(Dialog().Filter, Fakes().decoder.Extensions()));
    EXPECT_FALSE(Dialog().CancelError);
    EXPECT_EQ(Dialog().FileName, row.path);
  }
  EXPECT_EQ(Fakes().dialogs.requests.size(), std::size(rows));
  // Taking a picture converts nothing.
  EXPECT_EQ(program.ws.CandidateDesigns, results);
  EXPECT_EQ(testing::Pixels(*testing::ByName<PixelSurface>(Main(), "picTureD", 1)), firstResult);
  EXPECT_TRUE(testing::ByName<QLabel>(Main(), "lblBest")->text().isEmpty());
}

TEST_F(Intake, ACancelledDialogChangesNothing) {
  Open(WritePicture("q.bmp", Quadrants(), "bmp"));
  const PackedPicture before = Source();
  // Cancelling empties the dialog's file name but must leave the picture that was taken in.
  Open(QString());
  EXPECT_EQ(Source(), before);
  EXPECT_TRUE(Dialog().FileName.isEmpty());
  EXPECT_TRUE(Fakes().messages.shown.empty());
  // The picture held is still the one taken before.
  testing::ByName<QRadioButton>(Main(), "optStretch")->click();
  // Stretching shows that the 16 x 16 original is still held: stretching the centred thumbnail
  // instead would keep its white border.
  Press(Qt::MiddleButton);
  EXPECT_TRUE(Matches(Source(), QuadrantsStretched));
}

TEST_F(Intake, AMiddlePressReducesThePictureTakenLastWithTheCurrentChoice) {
  Open(WritePicture("q.bmp", Quadrants(), "bmp"));
  EXPECT_TRUE(Matches(Source(), QuadrantsCentred));
  testing::ByName<QRadioButton>(Main(), "optStretch")->click();
  EXPECT_TRUE(Matches(Source(), QuadrantsCentred));  // the choice alone reduces nothing
  Press(Qt::MiddleButton);
  EXPECT_TRUE(Matches(Source(), QuadrantsStretched));
  testing::ByName<QRadioButton>(Main(), "optCenter")->click();
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0),
                    Qt::BackButton);  // any button but left and right
  EXPECT_TRUE(Matches(Source(), QuadrantsCentred));
  // One dialog for the whole test, so the later presses worked from the held picture and did not
  // ask for a file again.
  EXPECT_EQ(Fakes().dialogs.requests.size(), 1u);
  EXPECT_TRUE(Fakes().messages.shown.empty());
}

TEST_F(Intake, TheClipboardPictureIsTakenWithTransparencyOnWhite) {
  QImage picture = Quadrants(QImage::Format_ARGB32);
  // Picture pixel (0, 0) lands at (8, 8) once centred, and (1, 0) at (9, 8), which is where the
  // two exceptions are expected. For the second, green and blue become 255 * (255 - 128) / 255 =
  // 127.
  picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
  picture.setPixel(1, 0, qRgba(255, 0, 0, 128));  // half red on white: (255, 127, 127)
  Fakes().clipboard.image = picture;
  Press(Qt::RightButton);
  EXPECT_TRUE(Fakes().messages.shown.empty());
  EXPECT_TRUE(Matches(Source(), [](int x, int y) {
    if (x == 8 && y == 8) return kWhite;
    if (x == 9 && y == 8) return PackRgb(255, 127, 127);
    return QuadrantsCentred(x, y);
  }));
  EXPECT_TRUE(Fakes().dialogs.requests.empty());
  EXPECT_FALSE(Fakes().clipboard.image.isNull());  // taking a picture leaves the clipboard
}

// The second message of a refused file: the file, then the reason.
QString Refusal(const QString& path, const QString& reason) {
  // The two-argument form of arg replaces both places in one pass, so a path that happens to
  // contain "%2" stays as it is.
  return QStringLiteral("\"%1\" could not be taken in.\n%2").arg(path, reason);
}

// Damaged files are made from whole ones written here, so each row differs from a readable picture
// by one known fault. Every refusal must give the general message and then the specific one, and
// leave the held picture usable.
TEST_F(Intake, FailuresShowTwoMessagesAndKeepThePicture) {
  QByteArray noise(4096, '\0');
  // A fixed formula instead of random bytes, so every run refuses the same file: it starts with
  // 13, then 7932 % 251 = 151.
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  QByteArray jpeg;
  QByteArray png;
  {
    QFile file(WritePicture("whole.jpg", Quadrants(), "jpeg", 90));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    jpeg = file.readAll();
    QFile pngFile(WritePicture("whole.png", Quadrants(), "png"));
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    png = pngFile.readAll();
  }
  QByteArray gif;
  {
    QFile file(QStringLiteral(TESSILO_FIXTURES "/three_by_two.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    gif = file.readAll();
  }
  // FF DA is JPEG's start-of-scan marker; the compressed picture data follow it. The point halfway
  // from there to the end lies inside the scan, which both the cut and the stray marker below use.
  const qsizetype scan = jpeg.indexOf("\xFF\xDA");
  ASSERT_GT(scan, 0);
  QByteArray strayMarker = jpeg;
  // FF D5 is a restart marker. Overwriting two bytes keeps the length, so the file is reported as
  // corrupt and not as cut short.
  strayMarker[(scan + jpeg.size()) / 2] = '\xFF';
  strayMarker[(scan + jpeg.size()) / 2 + 1] = '\xD5';
  QByteArray spoiltPng = png;
  // The compressed data start right after the four letters of the chunk type, so offset 24 is 20
  // bytes into them. XOR with 0x55 is sure to change the byte, whatever it was, without changing
  // the length.
  const qsizetype idat = png.indexOf("IDAT");
  spoiltPng[idat + 24] = static_cast<char>(spoiltPng[idat + 24] ^ 0x55);
  const QString pipe = dir.filePath("pipe.jpg");
  // Opening a pipe for reading blocks while nobody writes to it, so an intake that opened it
  // before looking at its kind would hang the test.
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

  struct Row {
    const char* name;
    Qt::MouseButton button;
    QString path;  // for the left button
    QString description;
  };
  const QString corrupt = testing::WriteFile(dir, "noise.jpg", noise);
  const QString cutBeforeScan = testing::WriteFile(dir, "cut.jpg", jpeg.left(100));
  const QString cutInScan =
      testing::WriteFile(dir, "cut-in-scan.jpg", jpeg.left((scan + jpeg.size()) / 2));
  // A PNG ends with a 12-byte IEND chunk, so dropping 20 bytes also removes the last 8 bytes of
  // the chunk before it.
  const QString cutPng = testing::WriteFile(dir, "cut.png", png.chopped(20));
  const QString cutGif = testing::WriteFile(dir, "cut.gif", gif.chopped(4));
  const QString marked = testing::WriteFile(dir, "marked.jpg", strayMarker);
  const QString spoilt = testing::WriteFile(dir, "spoilt.png", spoiltPng);
  const QString missing = dir.filePath("missing.bmp");
  const QString cutShort = QStringLiteral("The file is cut short.");
  const Row rows[] = {
      {"not a picture", Qt::LeftButton, corrupt,
       Refusal(corrupt, QStringLiteral("Unsupported image format"))},
      {"jpeg cut short", Qt::LeftButton, cutBeforeScan, Refusal(cutBeforeScan, cutShort)},
      {"jpeg cut inside its scan", Qt::LeftButton, cutInScan, Refusal(cutInScan, cutShort)},
      {"png cut short", Qt::LeftButton, cutPng, Refusal(cutPng, cutShort)},
      {"gif cut short", Qt::LeftButton, cutGif, Refusal(cutGif, cutShort)},
      {"corrupt jpeg", Qt::LeftButton, marked,
       Refusal(marked, QStringLiteral("The file has corrupt data."))},
      {"corrupt png", Qt::LeftButton, spoilt,
       Refusal(spoilt, QStringLiteral("The file has corrupt data (IDAT: incorrect data check)."))},
      {"missing file", Qt::LeftButton, missing,
       Refusal(missing, QStringLiteral("The file does not exist."))},
      {"pipe", Qt::LeftButton, pipe, Refusal(pipe, QStringLiteral("It is a pipe, not a file."))},
      {"folder", Qt::LeftButton, dir.path(),
       Refusal(dir.path(), QStringLiteral("It is a folder, not a file."))},
      {"device", Qt::LeftButton, QStringLiteral("/dev/zero"),
       Refusal(QStringLiteral("/dev/zero"), QStringLiteral("It is a device, not a file."))},
      {"empty clipboard", Qt::RightButton, QString(),
       QStringLiteral("The clipboard holds no picture.")},
  };
  // A good picture comes first, so the rows test that a picture the user took is kept, not merely
  // the start picture.
  Open(WritePicture("q.bmp", Quadrants(), "bmp"));
  const PackedPicture before = Source();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(row.description.isEmpty());
    Fakes().messages.shown.clear();
    // Only left presses open the dialog. An answer queued for the clipboard row would be left over
    // and go to a later dialog.
    if (row.button == Qt::LeftButton) Fakes().dialogs.answers.push_back(row.path);
    Press(row.button);
    // The whole list is compared, so a third message or a changed order fails as well.
    EXPECT_EQ(Fakes().messages.shown, (std::vector<QString>{kFirstMessage, row.description}))
        << qPrintable(QStringList(Fakes().messages.shown.begin(), Fakes().messages.shown.end())
                          .join(QStringLiteral(" | ")));
    EXPECT_EQ(Source(), before);
    // The picture held is still the one taken before the failure.
    testing::ByName<QRadioButton>(Main(), "optStretch")->click();
    Press(Qt::MiddleButton);
    EXPECT_TRUE(Matches(Source(), QuadrantsStretched));
    // Back to centred, so the source equals `before` again and the next row starts from the same
    // state.
    testing::ByName<QRadioButton>(Main(), "optCenter")->click();
    Press(Qt::MiddleButton);
    EXPECT_EQ(Source(), before);
  }
}

// A BMP header that promises 12000 x 10000 pixels and holds none.
QByteArray HugeBmpHeader() {
  // 14 bytes of file header and 40 of info header make 54; everything not set below stays zero.
  QByteArray bytes(54, '\0');
  // BMP numbers are little-endian: 12000 is 0x2EE0 and is stored as E0 2E 00 00.
  const auto put32 = [&bytes](int at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54);   // file size
  put32(10, 54);  // pixel data offset
  put32(14, 40);  // info header size
  // Width and height promise 120 million pixels, about 360 MB at 24 bits each, though the file
  // ends here.
  put32(18, 12000);
  put32(22, 10000);
  bytes[26] = 1;   // planes
  bytes[28] = 24;  // bits per pixel
  return bytes;
}

TEST_F(Intake, APictureBeyondTheBoundIsRefusedWithItsSize) {
  const PackedPicture before = Source();
  Open(testing::WriteFile(dir, "huge.bmp", HugeBmpHeader()));
  ASSERT_EQ(Fakes().messages.shown.size(), 2u);
  EXPECT_EQ(Fakes().messages.shown[0], kFirstMessage);
  // The size has to be judged from the header: the file holds no pixel data, so an attempt to read
  // them would end in a different refusal.
  EXPECT_TRUE(Fakes().messages.shown[1].contains(QStringLiteral("too large")))
      << qPrintable(Fakes().messages.shown[1]);
  EXPECT_TRUE(Fakes().messages.shown[1].contains(QStringLiteral("12000 \u00d7 10000")))
      << qPrintable(Fakes().messages.shown[1]);
  EXPECT_EQ(Source(), before);
}

TEST_F(Intake, AFiftyMegapixelPhotoIsTakenIn) {
  QString path;
  {
    // At four bytes a pixel this image takes about 200 MB. The inner block frees it before the
    // intake decodes the file, so the two large pictures need not exist at once.
    QImage photo(8160, 6120, QImage::Format_RGB32);
    photo.fill(QColor(40, 120, 200));
    // The top-left part differs. Its edges lie between the samples of target cells 15 and 16
    // (columns 4016 and 4080, rows 3011 and 3060), clear of the blur JPEG puts on them.
    for (int y = 0; y < 3036; ++y) {
      // RGB32 keeps each pixel as one QRgb, so a row can be filled in place. Column 4050 is 34
      // past the sample at 4016 and 30 short of the one at 4080.
      std::fill_n(reinterpret_cast<QRgb*>(photo.scanLine(y)), 4050, qRgb(250, 240, 10));
    }
    path = WritePicture("photo.jpg", photo, "jpeg", 90);
  }
  Open(path);
  // The streamed text is evaluated only when the assertion fails, and then the list has a last
  // message to show.
  ASSERT_TRUE(Fakes().messages.shown.empty()) << qPrintable(Fakes().messages.shown.back());
  EXPECT_TRUE(Matches(
      Source(),
      [](int x, int y) { return x < 16 && y < 16 ? PackRgb(250, 240, 10) : PackRgb(40, 120, 200); },
      4));
}

TEST_F(Intake, ThePictureDialogStartsInItsFolderAndRemembersTheFileChosen) {
  Fakes().folders.start[Folders::Kind::Pictures] = QStringLiteral("/srv/pictures");
  const QString picture = WritePicture("q.bmp", Quadrants(), "bmp");
  const QString missing = dir.filePath("missing.bmp");
  Open(picture);
  Open(QString());  // cancelled: nothing to remember
  Open(missing);    // the folder was used, though the file could not be taken in
  const auto& requests = Fakes().dialogs.requests;
  ASSERT_EQ(requests.size(), 3u);
  for (const FileDialogRequest& request : requests) {
    EXPECT_EQ(request.startFolder, QStringLiteral("/srv/pictures"));
  }
  using Remembered = std::vector<std::pair<Folders::Kind, QString>>;
  // Three openings but two entries: the cancelled one adds nothing, while the missing file counts
  // because it was chosen.
  EXPECT_EQ(Fakes().folders.remembered,
            (Remembered{{Folders::Kind::Pictures, picture}, {Folders::Kind::Pictures, missing}}));
}

TEST_F(Intake, AWaitCursorShowsWhileAPictureDecodesAndGoesAfterwards) {
  std::vector<Qt::CursorShape> during;
  // An arrow stands in for "no override cursor", so a decode without the wait cursor shows up as a
  // wrong shape in the list.
  Fakes().decoder.onDecode = [&during](const QString&) {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    during.push_back(cursor != nullptr ? cursor->shape() : Qt::ArrowCursor);
  };
  int waitingAtMessages = 0;
  // Counts messages shown while an override cursor is still set; the user would otherwise face a
  // message box under a wait cursor.
  Fakes().messages.onShow = [&waitingAtMessages](const QString&) {
    if (QGuiApplication::overrideCursor() != nullptr) ++waitingAtMessages;
  };
  Open(WritePicture("q.bmp", Quadrants(), "bmp"));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(Fakes().messages.shown.empty());
  Open(dir.filePath("missing.bmp"));  // a failure restores it too, before its messages
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(Fakes().messages.shown.size(), 2u);
  EXPECT_EQ(waitingAtMessages, 0);
  // Two entries, so the decoder was also called for the missing file, and under the wait cursor as
  // well.
  EXPECT_EQ(during, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
}

TEST_F(Intake, TheFileNameCarriesOverBetweenDialogs) {
  const QString first = WritePicture("q.bmp", Quadrants(), "bmp");
  Open(first);
  Open(QString());  // cancelled: opened with the last name, and empties it
  Open(first);
  Dialog().CancelError = false;
  Dialog().Filter = QStringLiteral("Animal Crossing Simple file (*.acs)|*.acs|All files|*.*");
  // Called straight on the shared dialog, with a filter of its own, to show that the picture's
  // file name carries over into a save dialog too.
  Dialog().ShowSave();  // as the collection window does
  const auto& requests = Fakes().dialogs.requests;
  ASSERT_EQ(requests.size(), 4u);
  // The name starts empty, the second opening proposes the file taken before, and the cancel there
  // empties it for the third.
  EXPECT_TRUE(requests[0].fileName.isEmpty());
  EXPECT_EQ(requests[1].fileName, first);
  EXPECT_TRUE(requests[2].fileName.isEmpty());
  EXPECT_EQ(requests[3].fileName, first);
  EXPECT_EQ(requests[3].kind, FileDialogRequest::Kind::Save);
}

}  // namespace
}  // namespace tessilo
