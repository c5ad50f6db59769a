// Files and pictures from outside the dialogs: what the command line names, what a drop holds,
// and that a dropped or named file (a picture, a collection, a game save) goes the way of the
// same file chosen in its dialog. Drops are synthetic drag-and-drop events on the real main
// window; files are real, in a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "app/collection/frm_acs.h"
#include "app/game_save/frm_game_save.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/open_files.h"
#include "app/widgets/pixel_surface.h"
#include "core/collection/entries.h"
#include "media/picture/picture_decoder.h"
#include "support/test_support.h"
#include "testing/core/game_save_builder.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::Program;

// 6 x 3: red, green and blue columns of two.
QImage Stripes() {
  QImage image(6, 3, QImage::Format_RGB32);
  const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
  for (int y = 0; y < 3; ++y) {
    // Integer division picks the colour: x = 0 and 1 give index 0 (red), 2 and 3 give 1 (green), 4
    // and 5 give 2 (blue). The width must stay at twice the number of colours, or the index runs
    // past the array.
    for (int x = 0; x < 6; ++x) image.setPixelColor(x, y, colours[x / 2]);
  }
  return image;
}

// The leading program name is left out, and so is an argument that starts with a dash, until a
// bare "--" ends the options. After it a dash means nothing: in the last row the first "--" is
// swallowed, while "-odd name.png" and the second "--" both come back as files.
TEST(FilesNamed, EveryArgumentButOptionsAndTheProgramsName) {
  const struct {
    QStringList arguments;
    QStringList files;
  } cases[] = {
      {{"tessilo"}, {}},
      {{"tessilo", "cat.png"}, {"cat.png"}},
      {{"tessilo", "/home/me/My Designs.acs", "dog.jpg"}, {"/home/me/My Designs.acs", "dog.jpg"}},
      {{"tessilo", "-reverse", "cat.png"}, {"cat.png"}},
      {{"tessilo", "--", "-odd name.png", "--"}, {"-odd name.png", "--"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FilesNamed(c.arguments), c.files) << c.arguments.join(' ').toStdString();
}

TEST(IsCollectionFileName, ByTheEndingInAnyCase) {
  // The name ".acs" with nothing before the dot still counts as a collection.
  for (const char* name : {"a.acs", "/x/B.ACS", "c.Acs", ".acs"}) {
    EXPECT_TRUE(IsCollectionFileName(QString::fromUtf8(name))) << name;
  }
  // The near misses pin the rule down: the ending must be the last one, must be whole and must
  // have its dot, so "a.acs.png", "a.acsx" and a plain "acs" all fail.
  for (const char* name : {"a.acs.png", "acs", "a.acsx", "a_acs", "picture.jpg"}) {
    EXPECT_FALSE(IsCollectionFileName(QString::fromUtf8(name))) << name;
  }
}

// The rows fix an order of preference. A local file wins even when picture data comes with it, a
// web address is skipped in favour of a later file, and picture data counts when no local file is
// there. With two files the first is reported, whatever its kind.
TEST(WhatIsDropped, TheFirstLocalFileElsePictureDataElseNothing) {
  const QImage picture = Stripes();
  const QUrl web(QStringLiteral("https://example.org/cat.png"));
  const struct {
    const char* name;
    QList<QUrl> urls;
    bool withPicture;
    Dropped::Kind kind;
    QString path;
  } cases[] = {
      {"one file", {QUrl::fromLocalFile("/p/cat.png")}, false, Dropped::Kind::File, "/p/cat.png"},
      {"two files",
       {QUrl::fromLocalFile("/p/a.acs"), QUrl::fromLocalFile("/p/b.png")},
       false,
       Dropped::Kind::File,
       "/p/a.acs"},
      {"a web address, then a file",
       {web, QUrl::fromLocalFile("/p/b.png")},
       false,
       Dropped::Kind::File,
       "/p/b.png"},
      {"a file and its picture",
       {QUrl::fromLocalFile("/p/c.png")},
       true,
       Dropped::Kind::File,
       "/p/c.png"},
      {"a web page's picture", {web}, true, Dropped::Kind::Picture, ""},
      {"picture data alone", {}, true, Dropped::Kind::Picture, ""},
      {"a web address alone", {web}, false, Dropped::Kind::Nothing, ""},
      {"nothing", {}, false, Dropped::Kind::Nothing, ""},
  };
  const QtPictureDecoder decoder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QMimeData data;
    // The address list is left unset when the row has none, so that the data lacks that format
    // altogether instead of offering an empty list.
    if (!c.urls.isEmpty()) data.setUrls(c.urls);
    if (c.withPicture) data.setImageData(picture);
    // Text goes along in each row, so the row called "nothing" is really a drop of text alone and
    // shows that text does not count as something to take.
    data.setText(QStringLiteral("some text"));
    const Dropped dropped = WhatIsDropped(data, decoder);
    EXPECT_EQ(dropped.kind, c.kind);
    EXPECT_EQ(dropped.path, c.path);
    // The picture is compared just for rows that expect one; the row with both a file and picture
    // data makes no claim about this field.
    if (c.kind == Dropped::Kind::Picture) {
      EXPECT_EQ(dropped.picture, picture);
    }
  }
}

// Fixture for drops on the real window. Expected results are not written out by hand: ByTheDialog
// sends the same path through the dialog of a second, fresh program, and the tests compare
// pictures and messages with what that gives.
class Outside : public testing::MainWindowTest {
 protected:
  // Drags `data` over the middle of the area and drops it, as the desktop delivers a drop;
  // true when the window took it. What it holds is taken in once the drop has returned.
  bool Drop(std::unique_ptr<QMimeData> data, QWidget* on = nullptr) {
    if (on == nullptr) on = &Main();
    const QPoint at = on->rect().center();
    // The events borrow the data, which is destroyed when Drop returns. As the contents are taken
    // in later, the window has to read out what it needs while it handles the drop event.
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &enter);
    // A refused enter ends the drag, so no drop event follows and the caller sees false, just as
    // for a drop that is refused itself.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &drop);
    return drop.isAccepted();
  }
  static std::unique_ptr<QMimeData> Files(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
  }
  // What the left press takes in from the open dialog answering `path`, on a fresh program.
  static std::pair<PackedPicture, std::vector<QString>> ByTheDialog(const QString& path) {
    Program other;
    // The answer has to be queued before the click, because the click is what opens the dialog
    // that uses it up.
    other.fakes.dialogs.answers.push_back(path);
    QTest::mouseClick(testing::ByName<PixelSurface>(other.Main(), "picTureD", 0), Qt::LeftButton);
    // Read straight after the click with no waiting, unlike a drop. Both values are copied out,
    // since the program ends with this function.
    return {testing::Pixels(*testing::ByName<PixelSurface>(other.Main(), "picTureD", 0)),
            other.fakes.messages.shown};
  }
};

TEST_F(Outside, ADroppedPictureFileIsTakenInAsTheDialogsPicture) {
  const QString path = WritePicture(QStringLiteral("stripes.png"), Stripes());
  const PackedPicture before = Source();
  ASSERT_TRUE(Drop(Files({path})));
  EXPECT_EQ(Source(), before);  // not inside the drop
  // Runs the event loop until the picture changes, because the window takes the file in after the
  // drop event has returned.
  QTRY_VERIFY(Source() != before);
  EXPECT_EQ(Source(), ByTheDialog(path).first);
  EXPECT_TRUE(Fakes().messages.shown.empty());
  EXPECT_TRUE(Fakes().dialogs.requests.empty());

  // Dropped on a control of the area, it reaches the window all the same.
  const QString second = WritePicture(QStringLiteral("again.png"), Stripes());
  // Both files hold the same stripes, so without blanking the surface the check below would
  // already be true before the second drop had done anything.
  testing::ByName<PixelSurface>(Main(), "picTureD", 0)->FillAll(0);
  ASSERT_TRUE(Drop(Files({second}), testing::ByName<PixelSurface>(Main(), "picTureD", 7)));
  QTRY_VERIFY(Source() == ByTheDialog(second).first);
}

// The drop itself is accepted even for a file that does not exist; the failure comes later, as
// messages, when the file is read.
TEST_F(Outside, AFileThatIsNoPictureFailsAsInTheDialog) {
  const struct {
    const char* name;
    QString path;
  } cases[] = {
      {"not a picture",
       testing::WriteFile(dir, QStringLiteral("noise.png"), QByteArray(300, '\x5a'))},
      {"missing", dir.filePath(QStringLiteral("gone.jpg"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each row, as the wait below counts exactly two messages and those of the row
    // before would spoil it.
    Fakes().messages.shown.clear();
    const PackedPicture before = Source();
    ASSERT_TRUE(Drop(Files({c.path})));
    QTRY_COMPARE(Fakes().messages.shown.size(), 2u);
    // The dialog is given the same path, so messages that name the file can be compared word for
    // word.
    EXPECT_EQ(Fakes().messages.shown, ByTheDialog(c.path).second);
    EXPECT_EQ(Source(), before);
  }
}

// The expected picture comes from a second program whose fake clipboard holds the same stripes and
// whose first surface gets a right press.
TEST_F(Outside, DroppedPictureDataIsTakenInAsTheClipboardsPicture) {
  auto data = std::make_unique<QMimeData>();
  data->setImageData(Stripes());
  ASSERT_TRUE(Drop(std::move(data)));
  Program other;
  other.fakes.clipboard.image = Stripes();
  QTest::mouseClick(testing::ByName<PixelSurface>(other.Main(), "picTureD", 0), Qt::RightButton);
  QTRY_VERIFY(Source() ==
              testing::Pixels(*testing::ByName<PixelSurface>(other.Main(), "picTureD", 0)));
  EXPECT_TRUE(Fakes().messages.shown.empty());
}

TEST_F(Outside, ADropOfNothingTakeableIsRefused) {
  auto text = std::make_unique<QMimeData>();
  text->setText(QStringLiteral("just words"));
  EXPECT_FALSE(Drop(std::move(text)));
  auto web = std::make_unique<QMimeData>();
  web->setUrls({QUrl(QStringLiteral("https://example.org/cat.png"))});
  EXPECT_FALSE(Drop(std::move(web)));
  // Gives anything wrongly queued by the refused drops a chance to run, so that a late message
  // would be caught by the check below.
  QApplication::processEvents();
  EXPECT_TRUE(Fakes().messages.shown.empty());
}

TEST_F(Outside, ADroppedCollectionFileIsLoadedAsLoadAcsLoadsIt) {
  std::vector<DesignEntry> entries(3);
  for (int i = 0; i < 3; ++i) {
    entries[static_cast<std::size_t>(i)].Name = PaddedName("drop " + std::to_string(i));
    // Names and palettes (1, 2, 3) differ from entry to entry, so entries loaded in the wrong
    // order would not compare equal.
    entries[static_cast<std::size_t>(i)].Palette = static_cast<std::int16_t>(i + 1);
  }
  const QString path =
      testing::WriteFile(dir, QStringLiteral("three.acs"), testing::FileBytes(entries));
  ASSERT_TRUE(Drop(Files({path})));
  QTRY_COMPARE(program.ws.Collection.Count(), 3);
  const auto held = program.ws.Collection.Entries().first(3);
  EXPECT_TRUE(std::equal(held.begin(), held.end(), entries.begin()));
  ASSERT_TRUE(program.hub->Collection);
  EXPECT_TRUE(program.hub->Collection->isVisible());
  EXPECT_EQ(testing::ByName<QListView>(program.hub->Collection, "lstNames")->model()->rowCount(),
            3);

  // A file that is no collection: the load's own message, and the collection stays.
  const QString bad = testing::WriteFile(dir, QStringLiteral("bad.acs"), QByteArray(100, '\1'));
  ASSERT_TRUE(Drop(Files({bad})));
  // Waiting for the message first makes the count below meaningful: by then the load has been
  // tried and has failed.
  QTRY_COMPARE(Fakes().messages.shown.size(), 1u);
  EXPECT_EQ(Fakes().messages.shown[0], kNotValidMessage);
  EXPECT_EQ(program.ws.Collection.Count(), 3);
  EXPECT_TRUE(Fakes().dialogs.requests.empty());
}

TEST_F(Outside, OpenFilesTakesTheFirstCollectionThenTheFirstPicture) {
  const QString first = WritePicture(QStringLiteral("first.png"), Stripes());
  QImage other(4, 4, QImage::Format_RGB32);
  other.fill(Qt::yellow);
  const QString second = WritePicture(QStringLiteral("second.png"), other);
  std::vector<DesignEntry> one(1);
  one[0].Name = PaddedName("named");
  one[0].Palette = 5;
  const QString collection =
      testing::WriteFile(dir, QStringLiteral("one.acs"), testing::FileBytes(one));
  // Called directly, not through a drop, so the results are checked at once. The kinds are mixed
  // on purpose: the collection comes after a picture, and "second.png" and "more.acs" are to be
  // passed over. The latter is never written to disk.
  OpenFiles(*program.hub, {first, collection, second, dir.filePath("more.acs")});
  EXPECT_EQ(Source(), ByTheDialog(first).first);
  EXPECT_EQ(program.ws.Collection.Count(), 1);
  EXPECT_EQ(program.ws.Collection.Entry(0), one[0]);
  EXPECT_TRUE(Fakes().messages.shown.empty());
}

TEST_F(Outside, ADroppedGameSaveOpensInTheGameSaveWindowAndAPictureNeverDoes) {
  const std::vector<std::uint8_t> gci = GciOf(MakeEntry(), MakeTownData());
  const QString save = testing::WriteFile(
      dir, QStringLiteral("town.gci"),
      QByteArray(reinterpret_cast<const char*>(gci.data()), static_cast<qsizetype>(gci.size())));
  ASSERT_TRUE(Drop(Files({save})));
  QTRY_VERIFY(program.hub->GameSave);
  EXPECT_EQ(program.hub->GameSave->lblTown->text(), QStringLiteral("Testtown"));
  EXPECT_TRUE(program.hub->GameSave->isVisible());
  EXPECT_TRUE(Fakes().messages.shown.empty());
  EXPECT_TRUE(Fakes().dialogs.requests.empty());
  // Closes the window by deleting it. The hub's pointer must read as null afterwards, since the
  // checks below use it to tell that no new game save window was opened.
  delete program.hub->GameSave.data();

  // A picture under a save's ending is a picture, taken in as the dialog's.
  const QString picture = WritePicture(QStringLiteral("stripes.png"), Stripes());
  const QString named = dir.filePath(QStringLiteral("stripes.gci"));
  // Copied rather than written anew, so the bytes stay those of the picture and nothing but the
  // name changes. The content decides, not the ending.
  ASSERT_TRUE(QFile::copy(picture, named));
  EXPECT_FALSE(IsGameSaveFile(named));
  EXPECT_TRUE(IsGameSaveFile(save));
  const PackedPicture before = Source();
  ASSERT_TRUE(Drop(Files({named})));
  QTRY_VERIFY(Source() != before);
  EXPECT_EQ(Source(), ByTheDialog(picture).first);
  EXPECT_FALSE(program.hub->GameSave);

  // A save that cannot be used gets the save's message, not the picture's.
  QByteArray japanese = testing::ReadBytes(save);
  // One byte is all that differs from the save that opened above, so the refusal can come from
  // nothing else.
  japanese[3] = 'J';
  const QString refused = testing::WriteFile(dir, QStringLiteral("japanese.gci"), japanese);
  ASSERT_TRUE(Drop(Files({refused})));
  QTRY_COMPARE(Fakes().messages.shown.size(), 1u);
  // The start of the message is enough to tell the save's refusal from the picture's; the reason
  // after the colon is left open.
  EXPECT_TRUE(Fakes().messages.shown[0].startsWith(
      QStringLiteral("The file \"%1\" cannot be opened as a game save: ").arg(refused)));
  EXPECT_FALSE(program.hub->GameSave);
}

TEST_F(Outside, OpenFilesOpensTheFirstGameSaveBesideThePicture) {
  const QString picture = WritePicture(QStringLiteral("first.png"), Stripes());
  MadeUpTown second;
  second.townName = "Second";
  // Writes a save for the given town. An empty {} gives the default town, which shows as
  // "Testtown", so the label tells which of the two saves was opened.
  const auto write = [this](const QString& name, const MadeUpTown& town) {
    const std::vector<std::uint8_t> gci = GciOf(MakeEntry(), MakeTownData(town));
    return testing::WriteFile(
        dir, name,
        QByteArray(reinterpret_cast<const char*>(gci.data()), static_cast<qsizetype>(gci.size())));
  };
  OpenFiles(*program.hub,
            {write(QStringLiteral("a.gci"), {}), picture, write(QStringLiteral("b.gci"), second)});
  EXPECT_EQ(Source(), ByTheDialog(picture).first);
  ASSERT_TRUE(program.hub->GameSave);
  EXPECT_EQ(program.hub->GameSave->lblTown->text(), QStringLiteral("Testtown"));
  EXPECT_TRUE(Fakes().messages.shown.empty());
}

}  // namespace
}  // namespace tessilo
