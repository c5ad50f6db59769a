// The put dialog alone: the two designs side by side, the designs offered, and the name checked
// as it is typed (the game's 16 characters of its own set), which enables "Put Design" or says
// what the game lacks.
#include <QToolButton>

#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "game_save_fixture.h"
#include "media/picture/qt_colour.h"

namespace tessilo {
namespace {

// Runs NameProblem over a table of names, then drives dlgPutDesign through child widgets found by
// object name. The PutDialog fixture holds one design for the slot and two entries to offer, and
// each test builds its own dialogs from them. Picking an offer refills the name box, the palette
// text and the new picture. The text in the box then decides the check line and whether cmdPut is
// enabled, and ChosenOffer and ChosenName give the outcome back.
TEST(NameProblem, SaysWhatTheGameLacksOrNothing) {
  const struct {
    // Spaces around a name are dropped before it is judged or quoted, and "blank" is matched whole
    // and in either case, so "blanket" passes. Lacking characters are listed once each in the
    // order typed, and a length problem follows them. The last row has both: the sign, then 18
    // more characters, makes 19.
    const char* typed;
    const char* problem;
  } cases[] = {
      {"", "A design needs a name."},
      {"   ", "A design needs a name."},
      {"blank", "\"blank\" is how the game shows an empty slot; choose another name."},
      {" Blank ", "\"Blank\" is how the game shows an empty slot; choose another name."},
      {"blanket", ""},
      {"Bee", ""},
      {"Cr\xc3\xa8me \xe2\x99\xa5", ""},  // "Crème ♥": the game has both
      {"Cre\xcc\x80me", ""},              // the same, the accent combining
      {"16 characters ok", ""},
      {"17 characters, no", "The name has 17 characters; the game holds 16."},
      {"5 \xe2\x82\xac", "The game has no \"\xe2\x82\xac\"."},  // €
      {"\xe2\x82\xac and \xc2\xa9 and \xe2\x82\xac",
       "The game has no \"\xe2\x82\xac\" or \"\xc2\xa9\"."},
      {"\xe2\x82\xac \xc2\xa9 \xc2\xa4",
       "The game has no \"\xe2\x82\xac\", \"\xc2\xa9\" or \"\xc2\xa4\"."},
      {"\xe2\x82\xac and 14 more chars",
       "The game has no \"\xe2\x82\xac\". The name has 19 characters; the game holds 16."},
  };
  for (const auto& c : cases) {
    // Both sides are decoded from UTF-8 first because the limit counts characters, not bytes: the
    // euro sign is three bytes but one character.
    EXPECT_EQ(NameProblem(QString::fromUtf8(c.typed)), QString::fromUtf8(c.problem)) << c.typed;
  }
}

class PutDialog : public ::testing::Test {
 protected:
  // The three designs differ in palette and in both halves of the fill byte, so a picture drawn
  // from the wrong design or palette shows a wrong colour. Each byte holds two cells, the left one
  // in the high half: 0x12 gives colours 1, 2, 1, 2 along a row.
  PutDialog() {
    current.name = DesignNameReplacing("now");
    current.palette = 3;
    current.cells.fill(0x12);
    first.Name = PaddedName("first");
    first.Palette = 7;
    first.Data.fill(0x34);
    second.Name = PaddedName("\xa9 second");  // "©" in the code page
    second.Palette = 16;
    second.Data.fill(0xF1);
  }
  const ColourTables tables = TablesOfColourSet(ColourSet::GameData);
  SlotDesign current;
  DesignEntry first;
  DesignEntry second;
};

TEST_F(PutDialog, ShowsBothDesignsAndTheNameOfTheOneChosen) {
  dlgPutDesign dialog(tables.PaletteColor, QStringLiteral("sisters:2"), current,
                      {{QStringLiteral("one"), first}, {QStringLiteral("two"), second}});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Put Design into Slot sisters:2"));
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "lblCurrent")->text(),
            QStringLiteral("Now in slot sisters:2:"));
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "lblCurrentDesign")->text(),
            QStringLiteral("\"now\", palette 3"));
  const QImage now = testing::ByName<QLabel>(dialog, "picCurrent")->pixmap().toImage();
  // Fatal on purpose: the pixels read next would lie outside a picture that is missing or too
  // small.
  ASSERT_EQ(now.size(), QSize(kSide, kSide) * dlgPutDesign::kScale);
  EXPECT_EQ(now.pixel(0, 0), ToQRgb(tables.PaletteColor(1, 3)));
  // x = 4 falls in the second cell of the enlarged row, so this reads the low half of 0x12, which
  // is colour 2.
  EXPECT_EQ(now.pixel(4, 0), ToQRgb(tables.PaletteColor(2, 3)));
  EXPECT_TRUE(testing::ByName<QComboBox>(dialog, "cmbSource")->isEnabled());
  EXPECT_EQ(testing::ByName<QLineEdit>(dialog, "txtName")->text(), QStringLiteral("first"));
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "lblNewDesign")->text(), QStringLiteral("palette 7"));
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "picNew")->pixmap().toImage().pixel(4, 0),
            ToQRgb(tables.PaletteColor(4, 7)));
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "lblNameCheck")->text(),
            QStringLiteral("5 of 16 characters"));
  EXPECT_TRUE(testing::ByName<QPushButton>(dialog, "cmdPut")->isEnabled());

  // Setting the index from code signals the change just as a user's pick does, so the name,
  // palette and picture must all follow without a click.
  testing::ByName<QComboBox>(dialog, "cmbSource")->setCurrentIndex(1);
  EXPECT_EQ(dialog.ChosenOffer(), 1);
  // The name offered is already made fit for the game, with "?" in place of the sign it lacks, so
  // this entry can be put without retyping.
  EXPECT_EQ(testing::ByName<QLineEdit>(dialog, "txtName")->text(), QStringLiteral("? second"))
      << "the game has no \"\u00a9\"";
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "lblNewDesign")->text(), QStringLiteral("palette 16"));
  // The high half of 0xF1 is 15, so the first pixel is colour 15 of palette 16.
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "picNew")->pixmap().toImage().pixel(0, 0),
            ToQRgb(tables.PaletteColor(15, 16)));
  EXPECT_EQ(dialog.ChosenName(), DesignNameReplacing("? second"));

  // A blank slot says so; a single offer is no choice.
  dlgPutDesign blank(tables.PaletteColor, QStringLiteral("1:1"), BlankDesign(),
                     {{QStringLiteral("one"), first}});
  EXPECT_EQ(testing::ByName<QLabel>(blank, "lblCurrentDesign")->text(), QStringLiteral("blank"));
  EXPECT_FALSE(testing::ByName<QComboBox>(blank, "cmbSource")->isEnabled());
}

TEST_F(PutDialog, TheNameIsCheckedAsItIsTyped) {
  dlgPutDesign dialog(tables.PaletteColor, QStringLiteral("1:1"), current,
                      {{QStringLiteral("one"), first}});
  // clear() emits textChanged but not textEdited, so this also shows that the check doesn't hang
  // on typing alone.
  testing::ByName<QLineEdit>(dialog, "txtName")->clear();
  EXPECT_FALSE(testing::ByName<QPushButton>(dialog, "cmdPut")->isEnabled())
      << "an empty name is refused";
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "lblNameCheck")->text(),
            QStringLiteral("A design needs a name."));
  std::vector<std::pair<bool, QString>> seen;
  // One key at a time, with the button and message noted after each: seen[2] is the state after
  // "Bee", and the last is after the euro sign.
  for (const QChar character : QStringLiteral("Bee \u20ac")) {
    testing::TypeText(testing::ByName<QLineEdit>(dialog, "txtName"), QString(character));
    seen.emplace_back(testing::ByName<QPushButton>(dialog, "cmdPut")->isEnabled(),
                      testing::ByName<QLabel>(dialog, "lblNameCheck")->text());
  }
  EXPECT_EQ(seen.back(), std::make_pair(false, QStringLiteral("The game has no \"\u20ac\".")));
  EXPECT_EQ(seen[2], std::make_pair(true, QStringLiteral("3 of 16 characters")));
  // Removing the euro sign leaves "Bee " with its trailing space, four characters, and the name is
  // accepted again.
  QTest::keyClick(testing::ByName<QLineEdit>(dialog, "txtName"), Qt::Key_Backspace);
  EXPECT_TRUE(testing::ByName<QPushButton>(dialog, "cmdPut")->isEnabled());
  // Twelve more characters after those four fill the name exactly, so 16 is still allowed.
  testing::TypeText(testing::ByName<QLineEdit>(dialog, "txtName"),
                    QStringLiteral("\u2665\u266a and more!"));  // ♥♪: the game's
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "lblNameCheck")->text(),
            QStringLiteral("16 of 16 characters"));
  EXPECT_TRUE(testing::ByName<QPushButton>(dialog, "cmdPut")->isEnabled());
  EXPECT_EQ(dialog.ChosenName(), DesignNameFromText("Bee \u2665\u266a and more!").Value());
  // The box itself doesn't stop at 16: the 17th character goes in and is refused by the check.
  testing::TypeText(testing::ByName<QLineEdit>(dialog, "txtName"), QStringLiteral("?"));
  EXPECT_EQ(testing::ByName<QLabel>(dialog, "lblNameCheck")->text(),
            QStringLiteral("The name has 17 characters; the game holds 16."));
  EXPECT_FALSE(testing::ByName<QPushButton>(dialog, "cmdPut")->isEnabled());
  // Return does not put while the name is refused.
  QTest::keyClick(testing::ByName<QLineEdit>(dialog, "txtName"), Qt::Key_Return);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(PutDialog, OffersAPicturesNameAndTypesTheGamesSigns) {
  // Only the first offer carries a name of its own as a third member; it wins over the entry's
  // "first".
  dlgPutDesign dialog(
      tables.PaletteColor, QStringLiteral("1:1"), current,
      {{QStringLiteral("one"), first, PictureNameText(QStringLiteral("/p/cat.png"))},
       {QStringLiteral("two"), second}});
  QLineEdit* box = testing::ByName<QLineEdit>(dialog, "txtName");
  EXPECT_EQ(box->text(), QStringLiteral("cat.png")) << "as the command line names it";
  testing::ByName<QComboBox>(dialog, "cmbSource")->setCurrentIndex(1);
  EXPECT_EQ(box->text(), QStringLiteral("? second")) << "an entry keeps its own name";

  box->setText(QStringLiteral("I"));
  // The cursor goes to the end with nothing marked, so the signs land after the "I" in the order
  // clicked.
  box->end(false);
  for (const char* sign : {"cmdSign2B", "cmdSignB9", "cmdSign2F"}) {  // ♥ ★ ♪
    QTest::mouseClick(testing::ByName<QToolButton>(dialog, sign), Qt::LeftButton);
  }
  EXPECT_EQ(box->text(), QStringLiteral("I\u2665\u2605\u266a"));
  EXPECT_TRUE(testing::ByName<QPushButton>(dialog, "cmdPut")->isEnabled());
  EXPECT_EQ(dialog.ChosenName(), DesignNameFromText("I\u2665\u2605\u266a").Value());
}

}  // namespace
}  // namespace tessilo
