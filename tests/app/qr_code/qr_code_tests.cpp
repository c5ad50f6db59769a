// The 3DS game's QR codes in the windows: the QR Code window (its code read back by a second
// decoder, copied, saved, printed), the names typed once and remembered, refused as typed,
// File > Open QR Code… on real codes and on a picture of several, and the collection window's
// code and sheet of codes.
#include <gtest/gtest.h>

#include <qrencode.h>

#include <QAction>
#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "app/collection/frm_acs.h"
#include "app/composition/qr_flow.h"
#include "app/composition/window_hub.h"
#include "app/design_view/frm_template.h"
#include "app/desktop/remembered_options.h"
#include "app/main_window/frm_main.h"
#include "app/qr_code/dlg_names.h"
#include "app/qr_code/frm_qr_code.h"
#include "app/widgets/pixel_surface.h"
#include "core/collection/entries.h"
#include "core/design/current_design.h"
#include "media/games/new_leaf/qr_read.h"
#include "media/games/new_leaf/qr_write.h"
#include "support/code_pictures.h"
#include "support/new_leaf_design.h"
#include "support/test_support.h"
#include "support/zxing_decode.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using new_leaf::Design;
using new_leaf::Player;
using new_leaf::SampleDesign;
using testing::ByName;
using testing::Program;
using testing::SideBySide;
using testing::TextCode;
using testing::ZxingBytes;

// The folder comes from the build as a macro. The test that reads the real codes skips itself when
// the folder's pictures are absent.
const std::filesystem::path kData = TESSILO_NEWLEAF_DATA;
// The ids are 258 and 772. The two bytes of each differ, so writing them in the wrong order would
// give another number, such as 513 for 258.
const Player kMia{"Mia", 0x0102, "Oakdale", 0x0304};

// The bytes a code must hold for this design once the user's names are in it. The design is taken
// by value, so the four name fields are replaced in a copy and the caller's design keeps its own.
std::vector<std::uint8_t> BytesOf(Design design, const Player& player) {
  design.creatorName = player.creatorName;
  design.creatorId = player.creatorId;
  design.townName = player.townName;
  design.townId = player.townId;
  return new_leaf::WriteDesign(design).Value();
}

QImage Shown(const QLabel* label) {
  return label->pixmap().toImage();
}

// A program whose user gave their names before (no names dialog comes up).
struct QrProgram {
  // The names are stored before a test shows any code, which is what keeps the names dialog from
  // opening.
  QrProgram() { program.fakes.options.KeepNewLeafPlayer(kMia); }
  WindowHub& Hub() { return *program.hub; }
  frmQrCode& Window() {
    EXPECT_TRUE(Hub().QrCode);
    return *Hub().QrCode;
  }
  Program program;
};

TEST(QrCodeWindow, ShowsTheCodeThatASecondDecoderReadsToTheDesignsExactBytes) {
  // Runs once with a normal design and once with a pro design, each time in a new program so that
  // no window or name is left over.
  for (const int parts : {1, new_leaf::kProParts}) {
    SCOPED_TRACE(parts);
    QrProgram qr;
    const Design design = SampleDesign(parts, 11);
    ShowQrCode(qr.Hub(), new_leaf::EntriesOfDesign(design));
    frmQrCode& window = qr.Window();
    ASSERT_TRUE(testing::Shown(window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QR Code: Tessilo"));
    const QImage code = Shown(ByName<QLabel>(window, "picCode"));
    // Large enough for the camera, each code with its white quiet zone.
    EXPECT_GE(code.width(), (parts == 1 ? 1 : 2) * new_leaf::kCameraPixels);
    // A pixel close to the corner lies in the quiet zone, the white margin a reader needs to find
    // the code.
    EXPECT_EQ(code.pixel(3, 3), qRgb(255, 255, 255));
    const std::vector<std::uint8_t> expected = BytesOf(design, kMia);
    // A normal design is one code of 620 bytes. A pro design is spread over four codes of 540
    // bytes, joined here to 4 * 540 = 2160.
    EXPECT_EQ(expected.size(), parts == 1 ? 620u : 2160u);
    EXPECT_EQ(ZxingBytes(code), expected);
    // 258 is kMia's id 0x0102 in decimal.
    EXPECT_TRUE(ByName<QLabel>(window, "lblDesign")->text().contains("Creator: Mia (id 258)"));
    // The design beside it, 8 pixels a cell, its transparent cells a checkerboard.
    const QImage shown = Shown(ByName<QLabel>(window, "picDesign"));
    // A pro design is drawn two parts wide, so its picture has twice the width of a normal one.
    ASSERT_EQ(shown.width(), (parts == 1 ? 1 : 2) * kSide * 8);
    int transparent = 0, checkered = 0;
    ForEachCell([&](CellAddress cell) {
      if (design.parts[0](cell) != new_leaf::kTransparentCell) return;
      ++transparent;
      // Within a cell of 8 pixels the checkerboard changes every 4: the top left pixel is white
      // and the one 4 to the right is grey. Only the first part is examined, which begins at the
      // picture's top left corner.
      checkered += shown.pixel(cell.X() * 8 + 4, cell.Y() * 8) == qRgb(204, 204, 204) &&
                   shown.pixel(cell.X() * 8, cell.Y() * 8) == qRgb(255, 255, 255);
    });
    // Without a transparent cell in the sample the comparison below would hold with nothing
    // tested.
    EXPECT_GT(transparent, 0);
    EXPECT_EQ(checkered, transparent);
    EXPECT_FALSE(qr.Hub().Names) << "the names were given before";
  }
}

TEST(QrCodeWindow, CopyPutsTheCodeOnTheClipboardAndSaveWritesAPngThatDecodes) {
  QrProgram qr;
  const Design design = SampleDesign(1, 12);
  ShowQrCode(qr.Hub(), new_leaf::EntriesOfDesign(design));
  frmQrCode& window = qr.Window();
  QTest::mouseClick(ByName<QPushButton>(window, "cmdCopy"), Qt::LeftButton);
  FakeServices& fakes = qr.program.fakes;
  // The reading is made from the clipboard's picture and not from the window, so a scaled or
  // cropped copy that no longer decodes would be noticed.
  EXPECT_EQ(ZxingBytes(fakes.clipboard.image), BytesOf(design, kMia));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("audie.png"));
  // The fake dialog takes its answers from this queue while the click is being handled, so the
  // path has to be there before the button is pressed.
  fakes.dialogs.answers.push_back(path);
  QTest::mouseClick(ByName<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  ASSERT_EQ(fakes.dialogs.requests.size(), 1u);
  EXPECT_EQ(fakes.dialogs.requests[0].fileName, QStringLiteral("Tessilo QR code.png"));
  EXPECT_EQ(ZxingBytes(QImage(path, "PNG")), BytesOf(design, kMia));
  EXPECT_TRUE(fakes.messages.shown.empty());

  // The folder does not exist, so the file cannot be written, and the failure has to reach the
  // user as exactly one message.
  fakes.dialogs.answers.push_back(dir.filePath(QStringLiteral("no/such/folder/a.png")));
  QTest::mouseClick(ByName<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_TRUE(fakes.messages.shown[0].startsWith(QStringLiteral("The QR code")))
      << fakes.messages.shown[0].toStdString();

  // The queued `true` is the answer to the printing question. The fake keeps what was printed, and
  // its first bytes show that it is a PDF.
  fakes.printing.answers.push_back(true);
  QTest::mouseClick(ByName<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
  ASSERT_EQ(fakes.printing.documentNames.size(), 1u);
  EXPECT_EQ(fakes.printing.documentNames[0], QStringLiteral("QR Code: Tessilo"));
  EXPECT_TRUE(fakes.printing.printed.startsWith("%PDF"));
}

TEST(QrCodeWindow, ThePartOfAProDesignShowsItsFourPartsCodesOrSaysWhy) {
  QrProgram qr;
  // Fills the collection in a known order, counted from 0: the normal design is entry 0, the pro
  // design's parts are entries 1 to 4, and the single part added last is entry 5.
  for (const DesignEntry& entry : new_leaf::EntriesOfDesign(SampleDesign(1, 1))) {
    qr.program.ws.Collection.Append(entry);
  }
  const Design pro = SampleDesign(new_leaf::kProParts, 2);
  const std::vector<DesignEntry> parts = new_leaf::EntriesOfDesign(pro);
  for (const DesignEntry& entry : parts) qr.program.ws.Collection.Append(entry);
  qr.program.ws.Collection.Append(parts[0]);  // a part alone
  // Entry 3 is only the third part, yet the code shown must hold the whole pro design, gathered
  // from the entries around it.
  ShowQrCodeOfEntry(qr.Hub(), 3);
  EXPECT_EQ(ZxingBytes(qr.Window().CodePicture()), BytesOf(pro, kMia));
  // Deleting the window sets the hub's pointer to null, so the check after the next call can tell
  // that no new window was opened.
  delete qr.Hub().QrCode.data();
  ShowQrCodeOfEntry(qr.Hub(), 5);
  EXPECT_FALSE(qr.Hub().QrCode);
  ASSERT_EQ(qr.program.fakes.messages.shown.size(), 1u);
  EXPECT_TRUE(qr.program.fakes.messages.shown[0].contains("one part of a pro design"));
}

TEST(QrCodeNames, AskedTheFirstTimeRefusedAsTypedSayingWhyAndRememberedBetweenRuns) {
  QTemporaryDir dir;
  // Both programs of this test use the same settings file. The first is destroyed at the end of
  // its block, before the second one starts and reads what was saved.
  const QString settings = dir.filePath(QStringLiteral("settings.ini"));
  const Design design = SampleDesign(1, 13);
  {
    Program program(settings);
    EXPECT_EQ(PlayerOf(program.fakes.Get()), Player{});  // "Tessilo", no town, ids 0
    ShowQrCode(*program.hub, new_leaf::EntriesOfDesign(design));
    ASSERT_TRUE(program.hub->QrCode);
    // The code does not wait for the dialog: while the names are still being asked for, it is
    // shown with the default player.
    EXPECT_EQ(ZxingBytes(program.hub->QrCode->CodePicture()), BytesOf(design, Player{}));
    ASSERT_TRUE(program.hub->Names) << "asked the first time a code is shown";
    dlgNames& names = *program.hub->Names;
    auto* creator = ByName<QLineEdit>(names, "txtCreator");
    auto* town = ByName<QLineEdit>(names, "txtTown");
    auto* why = ByName<QLabel>(names, "lblWhy");
    EXPECT_EQ(creator->text(), QStringLiteral("Tessilo"));
    creator->clear();
    // Typed key by key, so each letter is judged alone. The first nine, "Bartholom", fit; "e" and
    // "w" would each make ten and are refused, which is why the reason speaks of 10 and not 11.
    QTest::keyClicks(creator, QStringLiteral("Bartholomew"));  // 11 letters
    EXPECT_EQ(creator->text(), QStringLiteral("Bartholom"));
    EXPECT_EQ(why->text(), QStringLiteral("Your name can hold at most 9 characters; it has 10: "
                                          "that key is refused."));
    QTest::keyClicks(town, QStringLiteral("\u00c5s"));
    EXPECT_TRUE(why->text().isEmpty())
        << "a name the game holds clears the reason: " << why->text().toStdString() << " / "
        << town->text().toStdString();
    const struct {
      QString typed;
      const char* reason;
    } refused[] = {{QStringLiteral("a\tb"), "control character"},
                   {QString::fromUtf8("\xF0\x9F\x98\x80"), "which the game cannot hold"}};
    for (const auto& r : refused) {
      // insert() puts the text in at one go, as pasting does. One character that is not allowed
      // refuses all of it: of "a\tb" not even the "a" remains.
      town->insert(r.typed);
      EXPECT_EQ(town->text(), QStringLiteral("\u00c5s")) << r.reason;
      EXPECT_TRUE(why->text().contains(QLatin1String(r.reason))) << why->text().toStdString();
    }
    ByName<QSpinBox>(names, "spnCreatorId")->setValue(513);
    // 65535 is the largest number that fits the two bytes of an id; 513 is 0x0201, whose bytes
    // differ.
    ByName<QSpinBox>(names, "spnTownId")->setValue(65535);
    QTest::mouseClick(ByName<QPushButton>(names, "cmdOK"), Qt::LeftButton);
    const Player given{"Bartholom", 513, "\u00c5s", 65535};
    EXPECT_EQ(program.fakes.options.NewLeafPlayer(), given);
    // The open window's code carries them at once.
    EXPECT_EQ(ZxingBytes(program.hub->QrCode->CodePicture()), BytesOf(design, given));
  }
  Program again(settings);
  EXPECT_EQ(PlayerOf(again.fakes.Get()), (Player{"Bartholom", 513, "\u00c5s", 65535}));
  ShowQrCode(*again.hub, new_leaf::EntriesOfDesign(design));
  EXPECT_FALSE(again.hub->Names) << "typed once";
  // Game > Your Names… opens it again.
  ByName<QAction>(again.Main(), "mnuNames")->trigger();
  ASSERT_TRUE(again.hub->Names);
  EXPECT_EQ(ByName<QLineEdit>(*again.hub->Names, "txtCreator")->text(),
            QStringLiteral("Bartholom"));
}

// Encodes the picture in memory. The buffer writes into `bytes`, which is declared first and so
// outlives it.
QByteArray PngOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

struct OpenQrCodeTest : ::testing::Test {
  // With the 3DS game already in use, opening a code does not lead to the question about switching
  // games; the test that wants the question sets another game itself.
  void SetUp() override { program.ws.GameInUse = DesignGame::NewLeaf; }
  // File > Open QR Code… answered with `path`.
  void OpenByMenu(const QString& path) {
    // The answer goes into the queue before the menu item is triggered, because the file dialog is
    // asked during trigger().
    program.fakes.dialogs.answers.push_back(path);
    ByName<QAction>(program.Main(), "mnuOpenQrCode")->trigger();
  }
  QString Real(const char* name) const { return QString::fromStdString(kData / name); }
  // A view of the entries really held, cut to Count(). It owns nothing, so ask for it again after
  // the collection has changed.
  std::span<const DesignEntry> Held() const {
    return program.ws.Collection.Entries().first(
        static_cast<std::size_t>(program.ws.Collection.Count()));
  }
  Program program;
  QTemporaryDir dir;
};

TEST_F(OpenQrCodeTest, TheRealCodesComeInAsTheirDesignsAndAProDesignAsItsFourParts) {
  // This one file speaks for the folder: where it is missing, the test is reported as skipped and
  // not as failed.
  if (!std::filesystem::exists(kData / "audie-pro-qr.png")) {
    GTEST_SKIP() << kData << " is missing: the game's data is not beside the project";
  }
  OpenByMenu(Real("audie-normal-qr.png"));
  ASSERT_EQ(program.fakes.dialogs.requests.size(), 1u);
  EXPECT_EQ(program.fakes.dialogs.requests[0].title, QStringLiteral("Open QR Code"));
  EXPECT_TRUE(program.fakes.messages.shown.empty());
  ASSERT_TRUE(program.hub->DesignView) << "one design opens in the Design View";
  // The same picture is read directly by the reader, so the cells in the Design View are compared
  // with what the code itself holds.
  const std::vector<new_leaf::CodeReading> audie =
      new_leaf::ReadDesignCodes(QImage(Real("audie-normal-qr.png")));
  EXPECT_EQ(CurrentDesign(program.ws).AsEntry().Data,
            new_leaf::EntriesOfDesign(audie[0].Value())[0].Data);
  // A single design goes to the Design View alone and adds no entry to the collection.
  EXPECT_TRUE(program.ws.Collection.Empty());

  OpenByMenu(Real("audie-pro-qr.png"));
  ASSERT_EQ(program.ws.Collection.Count(), 4) << "a pro design's four parts";
  for (int part = 1; part <= 4; ++part) {
    // Parts are numbered from 1 and entries from 0, so part 1 is entry 0. The collection was empty
    // before, which makes these four the first.
    const DesignEntry& entry = Held()[static_cast<std::size_t>(part - 1)];
    EXPECT_EQ(entry.Game, DesignGame::NewLeaf);
    EXPECT_EQ(entry.Part, part);
    EXPECT_EQ(std::string(entry.Title.data()), "Audie part " + std::to_string(part));
  }
  ASSERT_TRUE(program.hub->Collection) << "the collection window shows them";
  // The last of the four added parts is the one selected.
  EXPECT_EQ(program.hub->Collection->SelectedIndex(), 3);

  for (const char* card : {"card-yawn-qr.png", "card-irises-qr.png"}) {
    OpenByMenu(Real(card));
    // The count stays at the four parts of the pro design, since each card holds a single design
    // and adds no entry.
    EXPECT_EQ(program.ws.Collection.Count(), 4) << card << " opens in the Design View";
  }
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST_F(OpenQrCodeTest, APictureOfTwoDesignsAndACodeOfNoDesignGivesTwoEntriesAndSaysWhy) {
  const Design first = SampleDesign(1, 21), second = SampleDesign(1, 22);
  const QString path = testing::WriteFile(
      dir, QStringLiteral("two.png"),
      PngOf(SideBySide({new_leaf::DesignCodePicture(first).Value(), TextCode("hello"),
                        new_leaf::DesignCodePicture(second).Value()})));
  OpenByMenu(path);
  // The text code in the middle is passed over and does not stop the reading: the designs on both
  // sides of it are kept, in their order from left to right.
  ASSERT_EQ(program.ws.Collection.Count(), 2);
  EXPECT_EQ(Held()[0], new_leaf::EntriesOfDesign(first)[0]);
  EXPECT_EQ(Held()[1], new_leaf::EntriesOfDesign(second)[0]);
  EXPECT_FALSE(program.hub->DesignView);
  ASSERT_EQ(program.fakes.messages.shown.size(), 1u);
  // The code is numbered by its place in the picture, counted from 1, and the 5 bytes are the
  // letters of "hello".
  EXPECT_EQ(program.fakes.messages.shown[0],
            QStringLiteral("Code 2 is no design: this QR code holds no design: 5 bytes, where a "
                           "design's code holds 620 (a pro design's four codes 540 each)."));
}

TEST_F(OpenQrCodeTest, APictureWithoutADesignSaysSoAndOpensNothing) {
  const struct {
    QImage picture;
    const char* says;
  } cases[] = {
      {SideBySide({TextCode("hello")}), "holds no design. Code 1 is no design: this QR code"},
      {SideBySide({}), "shows no QR code that could be read"}};
  for (const auto& c : cases) {
    // All cases share the fixture's one program, so the messages of the case before are cleared to
    // let the count of one hold.
    program.fakes.messages.shown.clear();
    OpenQrCodeFile(*program.hub,
                   testing::WriteFile(dir, QStringLiteral("p.png"), PngOf(c.picture)));
    ASSERT_EQ(program.fakes.messages.shown.size(), 1u) << c.says;
    EXPECT_TRUE(program.fakes.messages.shown[0].contains(QLatin1String(c.says)))
        << program.fakes.messages.shown[0].toStdString();
    EXPECT_TRUE(program.ws.Collection.Empty());
    EXPECT_FALSE(program.hub->DesignView);
  }
  // This file was not written, so the failure comes before any code is looked for. The last
  // message is examined because the one from the final case is still in the list.
  OpenQrCodeFile(*program.hub, dir.filePath(QStringLiteral("missing.png")));
  EXPECT_TRUE(program.fakes.messages.shown.back().contains("cannot be read as a picture"));
}

TEST_F(OpenQrCodeTest, WhileAnotherGameIsInUseItOffersToSwitchOrCancel) {
  // Replaces the game that SetUp chose, so that the 3DS designs do not fit the game in use.
  program.ws.GameInUse = DesignGame::GameCube;
  const QString path = testing::WriteFile(
      dir, QStringLiteral("two.png"),
      PngOf(SideBySide({new_leaf::DesignCodePicture(SampleDesign(1, 1)).Value(),
                        new_leaf::DesignCodePicture(SampleDesign(1, 2)).Value()})));
  // No answer has been queued, which the fake treats as closing the question.
  OpenQrCodeFile(*program.hub, path);  // the question is closed: Cancel
  ASSERT_EQ(program.fakes.messages.asked.size(), 1u);
  const auto& question = program.fakes.messages.asked[0];
  EXPECT_EQ(question.text, kNewLeafDesignsQuestion.arg(QStringLiteral("GameCube")));
  EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::Cancel);
  EXPECT_EQ(question.CaptionOf(QMessageBox::Yes), QStringLiteral("&Switch Games"));
  EXPECT_TRUE(program.ws.Collection.Empty());
  EXPECT_EQ(program.ws.GameInUse, DesignGame::GameCube);

  // "Switch Games": the designs come in once the 3DS game is in use, where the Game menu offers
  // it; where it does not yet, nothing is opened, saying so.
  bool offered = false;
  // Finds out from the hub's own list whether the 3DS game can be chosen, so that the test holds
  // in both situations.
  for (const Game* game : program.hub->Gaming.Games()) {
    offered = offered || game->Name() == DesignGameName(DesignGame::NewLeaf);
  }
  program.fakes.messages.answers.push_back(QMessageBox::Yes);
  OpenQrCodeFile(*program.hub, path);
  if (offered) {
    EXPECT_EQ(program.ws.GameInUse, DesignGame::NewLeaf);
    EXPECT_EQ(program.ws.Collection.Count(), 2);
  } else {
    EXPECT_EQ(program.ws.GameInUse, DesignGame::GameCube);
    EXPECT_TRUE(program.ws.Collection.Empty());
    // The earlier Cancel showed no message, so the only one in the list belongs to this refusal.
    ASSERT_EQ(program.fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(program.fakes.messages.shown[0].startsWith(
        QStringLiteral("The Game menu does not offer New Leaf (3DS QR codes) yet")));
  }
}

TEST(QrCollection, ItsButtonsShowTheSelectedDesignsCodeAndSaveASheetOfEveryCode) {
  QrProgram qr;
  ShowCollectionWindow(qr.Hub());
  frmACS& window = *qr.Hub().Collection;
  auto* code = ByName<QPushButton>(window, "cmdQrCode");
  auto* sheet = ByName<QPushButton>(window, "cmdQrSheet");
  // isVisibleTo asks whether the button would be seen if its window were shown, so the answer does
  // not depend on the window being on screen.
  EXPECT_FALSE(code->isVisibleTo(&window)) << "a collection without 3DS designs";
  EXPECT_FALSE(sheet->isVisibleTo(&window));
  Workspace& ws = qr.program.ws;
  // This entry also moves the others along: counted from 0, the normal design becomes entry 1 and
  // the pro design's parts entries 2 to 5.
  ws.Collection.Append(DesignEntry{});  // a GameCube design: on no sheet
  const Design normal = SampleDesign(1, 31), pro = SampleDesign(new_leaf::kProParts, 32);
  for (const Design* design : {&normal, &pro}) {
    for (const DesignEntry& entry : new_leaf::EntriesOfDesign(*design)) ws.Collection.Append(entry);
  }
  // The entries were added to the workspace behind the window's back, so its list and buttons have
  // to be brought up to date by hand.
  RefreshEntryList(qr.Hub());
  EXPECT_TRUE(code->isVisibleTo(&window));
  window.Select(1);
  QTest::mouseClick(code, Qt::LeftButton);
  EXPECT_EQ(ZxingBytes(qr.Window().CodePicture()), BytesOf(normal, kMia));

  QTemporaryDir dir;
  FakeServices& fakes = qr.program.fakes;
  // Two answers for two clicks on the sheet button: the first saves a picture, the second, further
  // down, a PDF.
  fakes.dialogs.answers = {dir.filePath(QStringLiteral("codes.png")),
                           dir.filePath(QStringLiteral("codes.pdf"))};
  QTest::mouseClick(sheet, Qt::LeftButton);
  // Every design's codes in the picture, each read back by the program's reader.
  const std::vector<new_leaf::CodeReading> read =
      new_leaf::ReadDesignCodes(QImage(dir.filePath(QStringLiteral("codes.png"))));
  ASSERT_EQ(read.size(), 2u);
  for (const auto& reading : read) ASSERT_TRUE(reading) << reading.Error().reason;
  // The reader may return the two designs in either order, so the pro design is looked for first
  // and the indices below are swapped to suit.
  const bool proFirst = new_leaf::IsPro(read[0].Value());  // zbar's order of the sequence
  EXPECT_EQ(read[proFirst ? 1 : 0].Value().parts, normal.parts);
  EXPECT_EQ(read[proFirst ? 0 : 1].Value().parts, pro.parts);
  EXPECT_EQ(read[0].Value().creatorName, "Mia");
  EXPECT_TRUE(fakes.messages.shown.empty());
  // A part whose others are not beside it is on no sheet, which says so.
  ws.Collection.Append(new_leaf::EntriesOfDesign(pro)[0]);
  QTest::mouseClick(sheet, Qt::LeftButton);
  EXPECT_TRUE(testing::ReadBytes(dir.filePath(QStringLiteral("codes.pdf"))).startsWith("%PDF"));
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  // The message counts entries from 1: the GameCube design is 1, the normal design 2, the four
  // parts 3 to 6, and the part just added 7.
  EXPECT_EQ(fakes.messages.shown[0],
            QStringLiteral("These have no code on the sheet: entry 7: this entry is one part of "
                           "a pro design, whose code holds all four."));
}

TEST(QrDesignView, FileQrCodeIsNotShownForAGameCubeDesign) {
  Program program;
  // The game is left at the entry's default, which the message at the end names as GameCube.
  DesignEntry entry;
  entry.Palette = 1;
  OpenDesignInDesignView(*program.hub, entry);
  ASSERT_TRUE(program.hub->DesignView);
  EXPECT_FALSE(ByName<QMenuBar>(program.hub->DesignView, "mnuDesign")
                   ->isVisibleTo(program.hub->DesignView.data()));
  // Asked for all the same, it says why there is none.
  ShowQrCodeOfDesignView(*program.hub);
  EXPECT_FALSE(program.hub->QrCode);
  ASSERT_EQ(program.fakes.messages.shown.size(), 1u);
  EXPECT_EQ(program.fakes.messages.shown[0],
            QStringLiteral("There is no QR code to show: a design of GameCube has no QR code; "
                           "only New Leaf (3DS QR codes) designs do."));
}

// The bytes a code of the design shown must hold, laid out here from the game's header: the
// names given, its own colours at 0x58, its cells two a byte (the left in the low half) from
// 0x6C, a transparent cell 15.
void ExpectDesignShownIn(const std::vector<std::uint8_t>& bytes, const Workspace& ws,
                         const Player& player) {
  // Stops this helper on a wrong size, before the fixed offsets below could reach past the end of
  // the bytes.
  ASSERT_EQ(bytes.size(), 620u);
  // Two-byte numbers are stored low byte first: the bytes 0x02 0x01 give 0x02 | 0x01 << 8 =
  // 0x0102. The shift binds tighter than the or.
  const auto u16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  EXPECT_EQ(u16(0x2A), player.creatorId);
  EXPECT_EQ(u16(0x40), player.townId);
  for (std::size_t i = 0; i < player.creatorName.size(); ++i) {
    // A letter takes two bytes and only the low one is compared, which suits plain ASCII names
    // such as "Mia".
    EXPECT_EQ(bytes[0x2C + 2 * i], static_cast<std::uint8_t>(player.creatorName[i]));
  }
  for (std::size_t k = 0; k < ws.DesignOwnColours.size(); ++k) {
    EXPECT_EQ(bytes[0x58 + k], ws.DesignOwnColours[k]) << "own colour " << k + 1;
  }
  int differing = 0;
  ForEachCell([&](CellAddress cell) {
    // Rows and columns count from 1, the index from 0. The cells fill the 620 - 0x6C = 512 bytes
    // at the end, two to a byte, which makes 1024 cells, or 32 by 32.
    const std::size_t i = static_cast<std::size_t>((cell.Row - 1) * kSide + cell.Column - 1);
    const std::uint8_t byte = bytes[0x6C + i / 2];
    // An even index takes the low half of its byte and an odd one the high half. Row 2, column 3
    // has index 32 + 2 = 34, the low half of byte 0x6C + 17.
    const int stored = i % 2 == 0 ? byte & 0x0F : byte >> 4;
    const int number = ws.DesignGrid(cell.Row, cell.Column);
    // The grid has 0 for transparent and 1 to 15 for colours, the code 15 for transparent and 0 to
    // 14 for colours. The 7 that a test below sets is stored as 6.
    differing += stored != (number == 0 ? 15 : number - 1);
  });
  // Mismatches are counted and reported once, not cell by cell, which could give a thousand
  // failures.
  EXPECT_EQ(differing, 0);
}

// File > QR Code… of the Design View, for a 3DS design opened from a place of the main window
// and again from the entry it was kept as: the QR Code window's code, read by the second
// decoder, is the design shown (an edit included) with the names Game > Your Names… gave.
TEST(QrDesignView, FileQrCodeShowsTheCodeOfThePlaceAndOfTheKeptEntryWithTheNamesGiven) {
  Program program;
  WindowHub& hub = *program.hub;
  ByName<QAction>(program.Main(), "mnuGame(new-leaf)")->trigger();
  ByName<QAction>(program.Main(), "mnuNames")->trigger();
  ASSERT_TRUE(hub.Names);
  ByName<QLineEdit>(*hub.Names, "txtCreator")->setText(QStringLiteral("Mia"));
  ByName<QLineEdit>(*hub.Names, "txtTown")->setText(QStringLiteral("Oakdale"));
  ByName<QSpinBox>(*hub.Names, "spnCreatorId")->setValue(kMia.creatorId);
  ByName<QSpinBox>(*hub.Names, "spnTownId")->setValue(kMia.townId);
  QTest::mouseClick(ByName<QPushButton>(*hub.Names, "cmdOK"), Qt::LeftButton);
  // The closed dialog is deleted by a posted event. Handling it here, without a running event
  // loop, clears the hub's pointer, so that a later check of hub.Names shows whether the dialog
  // came up again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(program.fakes.options.NewLeafPlayer(), kMia);

  ByName<QPushButton>(program.Main(), "cmdClosest")->click();
  // The thumbnails hold results only after the conversion, so the closest-colour button has to be
  // clicked before one is opened.
  program.Main().ThumbnailMouseDown(6, kLeftButton);
  ASSERT_TRUE(hub.DesignView);
  frmTemplate& view = *hub.DesignView;
  EXPECT_TRUE(ByName<QMenuBar>(&view, "mnuDesign")->isVisibleTo(&view));
  // A transparent cell and an edit, so that the code is of the design as it is now.
  program.ws.DesignGrid(1, 1) = 0;
  program.ws.DesignGrid(2, 3) = 7;
  QAction* item = ByName<QAction>(&view, "mnuQrCode");
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  ASSERT_TRUE(hub.QrCode);
  EXPECT_FALSE(hub.Names) << "the names were given before";
  const std::vector<std::uint8_t> ofPlace = ZxingBytes(hub.QrCode->CodePicture());
  // Checked in two ways: here against the byte layout written out in this file, then against the
  // program's own writer.
  ExpectDesignShownIn(ofPlace, program.ws, kMia);
  EXPECT_EQ(
      ofPlace,
      BytesOf(new_leaf::NormalDesignOfEntry(CurrentDesign(program.ws).AsEntry()).Value(), kMia));
  // With the first window gone, the code read later must come from a window opened for the kept
  // entry.
  delete hub.QrCode.data();

  ByName<QAction>(program.Main(), "mnuKeepDesign")->trigger();
  ASSERT_EQ(program.ws.Collection.Count(), 1);
  hub.DesignView->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The grid is emptied after the design was kept, so the second code can match only if the design
  // is loaded again from its entry.
  program.ws.DesignGrid = Grid{};
  ShowCollectionWindow(hub);
  hub.Collection->Select(0);
  ByName<QPushButton>(*hub.Collection, "cmdDesignView")->click();
  ASSERT_TRUE(hub.DesignView);
  EXPECT_EQ(CurrentDesign(program.ws).Entry(), 0);
  EXPECT_TRUE(ByName<QMenuBar>(hub.DesignView.data(), "mnuDesign")->isVisibleTo(hub.DesignView));
  ByName<QAction>(hub.DesignView.data(), "mnuQrCode")->trigger();
  ASSERT_TRUE(hub.QrCode);
  const std::vector<std::uint8_t> ofEntry = ZxingBytes(hub.QrCode->CodePicture());
  // The bytes are compared with the grid as it was filled again from entry 0, so the transparent
  // cell and the edit must both have been kept.
  ExpectDesignShownIn(ofEntry, program.ws, kMia);
  // The entry kept is the design shown; only the title it was kept under is its own.
  EXPECT_EQ(std::vector<std::uint8_t>(ofEntry.begin() + 0x2A, ofEntry.end()),
            std::vector<std::uint8_t>(ofPlace.begin() + 0x2A, ofPlace.end()));
  // The whole code is compared with the kept entry, title included. The comparison with the first
  // code had to begin at 0x2A, because the title lies before it.
  EXPECT_EQ(ofEntry,
            BytesOf(new_leaf::NormalDesignOfEntry(program.ws.Collection.Entry(0)).Value(), kMia));
}

// The menu stays hidden for the other games' designs: a DS place, and a GameCube one after a
// 3DS design was shown.
TEST(QrDesignView, FileQrCodeIsHiddenForTheOtherGamesDesigns) {
  for (const char* word : {"wild-world", "gamecube"}) {
    SCOPED_TRACE(word);
    Program program;
    // Starts with a 3DS design, for which the menu is shown, so that hiding it afterwards is a
    // real change and not just its state at the start.
    ByName<QAction>(program.Main(), "mnuGame(new-leaf)")->trigger();
    ByName<QPushButton>(program.Main(), "cmdClosest")->click();
    program.Main().ThumbnailMouseDown(1, kLeftButton);
    ASSERT_TRUE(program.hub->DesignView);
    EXPECT_TRUE(ByName<QMenuBar>(program.hub->DesignView.data(), "mnuDesign")
                    ->isVisibleTo(program.hub->DesignView));
    // Yes is queued several times because changing games may ask more than one question; how many
    // are used is not checked here.
    program.fakes.messages.answers = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes};
    ByName<QAction>(program.Main(), (std::string("mnuGame(") + word + ")").c_str())->trigger();
    // Without this a refused change would leave a 3DS design on screen, and the checks below would
    // fail for a misleading reason.
    ASSERT_NE(program.ws.GameInUse, DesignGame::NewLeaf);
    ByName<QPushButton>(program.Main(), "cmdClosest")->click();
    program.Main().ThumbnailMouseDown(3, kLeftButton);
    ASSERT_TRUE(program.hub->DesignView);
    // The view is fetched from the hub again, as the one opened before the change of game may have
    // been replaced.
    frmTemplate& view = *program.hub->DesignView;
    EXPECT_FALSE(ByName<QMenuBar>(&view, "mnuDesign")->isVisibleTo(&view));
    // The item itself is disabled as well as the menu hidden, so it cannot be triggered by a
    // shortcut either.
    EXPECT_FALSE(ByName<QAction>(&view, "mnuQrCode")->isEnabled());
  }
}

}  // namespace
}  // namespace tessilo
