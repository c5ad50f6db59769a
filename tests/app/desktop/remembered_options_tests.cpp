// The options kept between runs: the store on its settings file, and the windows that start
// with what an earlier run (a Program on the same file) left, while what the start sets stays
// as the start sets it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/composition/window_hub.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/design_view/frm_template.h"
#include "app/desktop/remembered_options.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "core/convert/conversion_options.h"
#include "core/copy_guide/guide_look.h"
#include "media/picture/picture_intake.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::Program;

// Each test has a temporary folder of its own, and the path stays the same throughout it. A second
// store or Program made on that path therefore stands for the next run, with no trace of the
// user's own settings or of another test's.
class Remembered : public ::testing::Test {
 protected:
  QString SettingsFile() const { return dir.filePath(QStringLiteral("Tessilo.conf")); }
  QTemporaryDir dir;
};

TEST_F(Remembered, TheStoreReadsWhatItWroteAndNothingElse) {
  {
    // The file does not exist yet. Nothing kept must read as an empty optional, not as a default
    // value, so that the windows can tell it from a choice and start with their own.
    RememberedOptions fresh(SettingsFile());
    EXPECT_FALSE(fresh.Fit().has_value());
    EXPECT_FALSE(fresh.ColourCap().has_value());
    EXPECT_FALSE(fresh.TidyLoneCells().has_value());
    EXPECT_FALSE(fresh.ChartInColour().has_value());
    EXPECT_FALSE(fresh.GuideZoom().has_value());
  }
  for (const PictureFit fit :
       {PictureFit::CropToSquare, PictureFit::ChooseSquare, PictureFit::Stretch}) {
    // Writer and reader are separate temporaries, each gone at the end of its statement, so the
    // value has to pass through the settings and cannot come from a member of the object that took
    // it.
    RememberedOptions(SettingsFile()).KeepFit(fit);
    EXPECT_EQ(RememberedOptions(SettingsFile()).Fit(), fit) << "read by the next run";
  }
  // Both values matter: a kept false must come back as false, which differs from the empty
  // optional of a fresh file, and an empty one would fail the comparison.
  for (const bool on : {true, false}) {
    RememberedOptions(SettingsFile()).KeepChartInColour(on);
    EXPECT_EQ(RememberedOptions(SettingsFile()).ChartInColour(), on);
    RememberedOptions(SettingsFile()).KeepTidyLoneCells(on);
    EXPECT_EQ(RememberedOptions(SettingsFile()).TidyLoneCells(), on);
  }
  // The ends of the range and one value inside it; the edits further down show that 0 and 16 are
  // refused.
  for (const int most : {1, 7, kNoColourCap}) {
    RememberedOptions(SettingsFile()).KeepColourCap(most);
    EXPECT_EQ(RememberedOptions(SettingsFile()).ColourCap(), most);
  }
  for (const double zoom : {kGuideZooms.front(), 2.5, kGuideZooms.back()}) {
    RememberedOptions(SettingsFile()).KeepGuideZoom(zoom);
    EXPECT_EQ(RememberedOptions(SettingsFile()).GuideZoom(), zoom);
  }
  // Values this program did not write: another version's, or edited by hand.
  struct Edit {
    const char* key;
    // The ini format stores text, so the 1 comes back as "1". QVariant::toBool() would turn both
    // that and "yes" into true, so the store has to look at the text itself to refuse them.
    QVariant value;
  };
  const Edit edits[] = {
      {"PictureFit", QStringLiteral("sideways")},
      {"ChartInColour", 1},
      {"TidyLoneCells", QStringLiteral("yes")},
      {"ColourCap", 0},
      {"ColourCap", 16},
      {"ColourCap", QStringLiteral("few")},
      {"CopyGuideZoom", 0.5},
      {"CopyGuideZoom", 9},
      {"CopyGuideZoom", QStringLiteral("big")},
  };
  for (const Edit& edit : edits) {
    {
      // The inner block ends the life of this QSettings, which writes its change out, before the
      // store under test opens the same file.
      QSettings other(SettingsFile(), QSettings::IniFormat);
      other.clear();  // this one value alone
      other.setValue(QStringLiteral("Options/") + QLatin1String(edit.key), edit.value);
    }
    RememberedOptions edited(SettingsFile());
    // In this condition an optional counts by whether it holds something, not by what it holds, so
    // a value read as false would fail too. The other four are empty because the file was cleared.
    EXPECT_FALSE(edited.Fit() || edited.ChartInColour() || edited.TidyLoneCells() ||
                 edited.ColourCap() || edited.GuideZoom())
        << edit.key << " " << edit.value.toString().toStdString();
  }
}

// A picture whose fits reduce to different sources.
QImage Wide() {
  // Three times as wide as high, so stretching squeezes the whole width while cropping drops part
  // of it. The colours change along both axes, which makes the two results differ in their pixels.
  QImage image(300, 100, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    // Each channel stays within 0 to 255: red starts again after x = 255 and ends at 43, green
    // reaches 198 at y = 99, and blue falls from 255 to 106 at x = 299.
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y * 2, 255 - x / 2));
  }
  return image;
}

// What the start sets, whatever an earlier run left.
void ExpectTheStartsOwn(frmMain& main) {
  // EXPECT and not ASSERT throughout, so one control left over from an earlier run does not hide
  // the others.
  EXPECT_TRUE(testing::ByName<QRadioButton>(main, "optBrasswickNew")->isChecked());
  EXPECT_TRUE(testing::ByName<QRadioButton>(main, "optCenter")->isChecked());
  EXPECT_TRUE(testing::ByName<QRadioButton>(main, "optSolo")->isChecked());
  EXPECT_EQ(testing::ByName<QLineEdit>(main, "txtCellSide")->text(), QStringLiteral("12"));
  EXPECT_TRUE(testing::ByName<QCheckBox>(main, "chkNumbers")->isChecked());
  EXPECT_FALSE(testing::ByName<QCheckBox>(main, "chkPrinterFriendly")->isChecked());
}

TEST_F(Remembered, TheThreeDsNamesComeBackAsKeptAndANameTheGameCannotHoldAsNothing) {
  EXPECT_FALSE(RememberedOptions(SettingsFile()).NewLeafPlayer());
  // The ids 65535 and 0 are the two ends of what is accepted, as 65536 and -1 below are refused,
  // and the second name has a letter outside ASCII that must survive the file.
  const new_leaf::Player mia{"Mia", 65535, "\u00c5s", 0};
  RememberedOptions(SettingsFile()).KeepNewLeafPlayer(mia);
  EXPECT_EQ(RememberedOptions(SettingsFile()).NewLeafPlayer(), mia) << "read by the next run";
  for (const auto& [key, value] :
       {std::pair{"NewLeaf/Creator", "Bartholomew"}, std::pair{"NewLeaf/TownId", "65536"},
        std::pair{"NewLeaf/CreatorId", "-1"}}) {
    // A valid player is written before each edit, so exactly one value is wrong when it is read.
    // One bad value voids the whole player; the good ones are not returned without it.
    RememberedOptions(SettingsFile()).KeepNewLeafPlayer(mia);
    QSettings(SettingsFile(), QSettings::IniFormat).setValue(QLatin1String(key), value);
    EXPECT_FALSE(RememberedOptions(SettingsFile()).NewLeafPlayer()) << key << " " << value;
  }
}

TEST_F(Remembered, ThePictureFitComesBackAtTheNextStart) {
  {
    Program first(SettingsFile());
    EXPECT_TRUE(testing::ByName<QAction>(first.Main(), "mnuStretch")->isChecked())
        << "the first run starts with Stretch";
    testing::ByName<QAction>(first.Main(), "mnuCropToSquare")->trigger();
    // What the start sets is not kept: changed here, it starts as ever next time.
    testing::ByName<QRadioButton>(first.Main(), "optFernhollow")->click();
    // This radio button is not the menu's mnuStretch: it belongs with optCenter, which the next
    // run must find checked again, while the picture fit chosen in the menu is kept.
    testing::ByName<QRadioButton>(first.Main(), "optStretch")->setChecked(true);
    testing::ByName<QLineEdit>(first.Main(), "txtCellSide")->setText(QStringLiteral("20"));
  }
  {
    Program next(SettingsFile());
    frmMain& main = next.Main();
    EXPECT_TRUE(testing::ByName<QAction>(main, "mnuCropToSquare")->isChecked());
    ExpectTheStartsOwn(main);
    next.fakes.clipboard.image = Wide();
    testing::ByName<QAction>(main, "mnuPastePicture")->trigger();
    // The check mark alone would not show that the fit is used. A picture is pasted and its pixels
    // are compared with the same picture reduced by CropToSquare.
    EXPECT_EQ(testing::Pixels(*testing::ByName<PixelSurface>(main, "picTureD", 0)),
              ReduceTakenPicture(Wide(), false, PictureFit::CropToSquare, {}));
    // Choose Square is kept as well; without a picture to crop it is checked but greyed.
    RememberedOptions(SettingsFile()).KeepFit(PictureFit::ChooseSquare);
  }
  Program last(SettingsFile());
  frmMain& main = last.Main();
  EXPECT_TRUE(testing::ByName<QAction>(main, "mnuChooseSquare")->isChecked());
  EXPECT_FALSE(testing::ByName<QAction>(main, "mnuChooseSquare")->isEnabled());
  // The first large picture asks for its square; Escape there takes nothing in.
  int asked = 0;
  // Armed before the paste, because the dialog runs its own event loop and trigger() returns only
  // once it is closed. The timer fires inside that loop and rejects the dialog; if none comes up,
  // asked stays 0 and the check below fails.
  QTimer::singleShot(0, [&asked] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++asked;
      dialog->reject();
    }
  });
  // Taken before the paste, as the proof that a rejected dialog leaves the first picture exactly
  // as it was.
  const PackedPicture before = testing::Pixels(*testing::ByName<PixelSurface>(main, "picTureD", 0));
  last.fakes.clipboard.image = Wide();
  testing::ByName<QAction>(main, "mnuPastePicture")->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(testing::Pixels(*testing::ByName<PixelSurface>(main, "picTureD", 0)), before);
}

TEST_F(Remembered, TheConvertMenusOptionsComeBackAtTheNextStart) {
  {
    Program first(SettingsFile());
    frmMain& main = first.Main();
    EXPECT_EQ(main.ColourCap(), kNoColourCap) << "all 15 at first";
    EXPECT_FALSE(testing::ByName<QAction>(main, "mnuTidy")->isChecked());
    // The number picks one of several actions that share a name and is the cap itself, so item 5
    // gives a cap of 5 and item kNoColourCap lifts it again.
    testing::ByName<QAction>(main, "mnuAtMost", 5)->trigger();
    testing::ByName<QAction>(main, "mnuTidy")->trigger();
  }
  {
    Program next(SettingsFile());
    frmMain& main = next.Main();
    EXPECT_EQ(main.ColourCap(), 5);
    EXPECT_TRUE(testing::ByName<QAction>(main, "mnuAtMost", 5)->isChecked());
    EXPECT_TRUE(testing::ByName<QAction>(main, "mnuTidy")->isChecked());
    // Checked beside the menu marks because these are the options a conversion is given; a mark
    // restored without its value would pass the lines above.
    const ConversionOptions options = main.CurrentConversionOptions();
    EXPECT_EQ(options.mostColours, 5);
    EXPECT_TRUE(options.tidy);
    ExpectTheStartsOwn(main);
    testing::ByName<QAction>(main, "mnuAtMost", kNoColourCap)->trigger();
    // Triggering a checkable action switches it over, so this second trigger, one run after the
    // first, turns tidying off. The last run shows that going back is kept as well.
    testing::ByName<QAction>(main, "mnuTidy")->trigger();
  }
  Program last(SettingsFile());
  EXPECT_EQ(last.Main().ColourCap(), kNoColourCap);
  EXPECT_FALSE(testing::ByName<QAction>(last.Main(), "mnuTidy")->isChecked());
}

TEST_F(Remembered, TheChartsInColourComesBackInTheDesignViewAndAtTheNextStart) {
  // The conversion must come first, as the click on thumbnail 3 opens one of its results. The
  // reference returned is good only until that Design View is deleted.
  const auto openResult = [](Program& program) -> frmTemplate& {
    testing::ByName<QPushButton>(program.Main(), "cmdClosest")->click();
    QTest::mouseClick(testing::ByName<PixelSurface>(program.Main(), "picTureD", 3), Qt::LeftButton);
    EXPECT_TRUE(program.hub->DesignView);
    return *program.hub->DesignView;
  };
  {
    Program first(SettingsFile());
    frmTemplate& view = openResult(first);
    EXPECT_FALSE(testing::ByName<QCheckBox>(view, "chkChartColour")->isChecked())
        << "printer-friendly for paper at first";
    QTest::mouseClick(testing::ByName<QCheckBox>(view, "chkChartColour"), Qt::LeftButton);
    ASSERT_TRUE(testing::ByName<QCheckBox>(view, "chkChartColour")->isChecked());
    // The window made anew in the same run keeps it too.
    delete first.hub->DesignView.data();
    EXPECT_TRUE(testing::ByName<QCheckBox>(openResult(first), "chkChartColour")->isChecked());
  }
  {
    Program next(SettingsFile());
    ExpectTheStartsOwn(next.Main());
    frmTemplate& view = openResult(next);
    EXPECT_TRUE(testing::ByName<QCheckBox>(view, "chkChartColour")->isChecked());
    EXPECT_EQ(view.ChosenChartLook(), ChartLook::Colour);
    // setChecked() emits toggled() but not clicked(), unlike the mouse click of the first run, so
    // the choice has to be kept whichever way the box changes.
    testing::ByName<QCheckBox>(view, "chkChartColour")->setChecked(false);  // by the keyboard, say
  }
  Program last(SettingsFile());
  EXPECT_FALSE(testing::ByName<QCheckBox>(openResult(last), "chkChartColour")->isChecked());
}

TEST_F(Remembered, TheCopyGuidesZoomComesBackWhenItOpensAgainAndAtTheNextStart) {
  const auto openGuide = [](Program& program) -> frmCopyGuide& {
    // A design is opened only if none is there. After the guide alone is deleted, a second call in
    // the same run thus reuses the open Design View and makes just the guide anew.
    if (!program.hub->DesignView) {
      testing::ByName<QPushButton>(program.Main(), "cmdClosest")->click();
      QTest::mouseClick(testing::ByName<PixelSurface>(program.Main(), "picTureD", 9),
                        Qt::LeftButton);
    }
    ShowCopyGuideOfDesign(*program.hub);
    EXPECT_TRUE(program.hub->CopyGuide);
    return *program.hub->CopyGuide;
  };
  {
    Program first(SettingsFile());
    frmCopyGuide& guide = openGuide(first);
    EXPECT_EQ(guide.Zoom(), kGuideZooms.front()) << "the window fitted at first";
    QTest::mouseClick(testing::ByName<QPushButton>(guide, "cmdZoomIn"), Qt::LeftButton);
    QTest::mouseClick(testing::ByName<QPushButton>(guide, "cmdZoomIn"), Qt::LeftButton);
    // Two clicks go from step 0 to step 2, which the label in the next run gives as 150 %. The
    // doubles are compared exactly, so the zoom must come back as the very step and not as a value
    // near it.
    ASSERT_EQ(guide.Zoom(), kGuideZooms[2]);
    delete first.hub->CopyGuide.data();
    EXPECT_EQ(openGuide(first).Zoom(), kGuideZooms[2]) << "made anew in the same run";
  }
  {
    Program next(SettingsFile());
    frmCopyGuide& guide = openGuide(next);
    EXPECT_EQ(guide.Zoom(), kGuideZooms[2]);
    EXPECT_EQ(testing::ByName<QLabel>(guide, "lblZoom")->text(), QStringLiteral("Zoom 150 %"));
    // One step out leads to step 1, so the last run must find the newest zoom and not the one kept
    // first.
    QTest::mouseClick(testing::ByName<QPushButton>(guide, "cmdZoomOut"), Qt::LeftButton);
  }
  Program last(SettingsFile());
  EXPECT_EQ(openGuide(last).Zoom(), kGuideZooms[1]);
}

// "For the Game": off at a first start, which stays exactly the start of old (Brasswick's New, no
// conversion) and offers the option once in a notice; once turned on, each later start chooses
// Game Data and Perceptual Closest as the menus would, and the set in use shows under the frame.
TEST_F(Remembered, ForTheGameIsOfferedOnceOffAndOnceOnChosenAtEveryStart) {
  {
    Program first(SettingsFile());
    frmMain& main = first.Main();
    ASSERT_TRUE(testing::Shown(main));
    QAction* option = testing::ByName<QAction>(main, "mnuForTheGame");
    EXPECT_FALSE(option->isChecked());
    EXPECT_TRUE(option->isCheckable());
    EXPECT_EQ(main.CurrentColourSet(), ColourSet::BrasswickNew);
    EXPECT_TRUE(testing::ByName<QRadioButton>(main, "optBrasswickNew")->isChecked());
    EXPECT_FALSE(main.ShownMethod().has_value()) << "nothing converted";
    EXPECT_EQ(testing::ByName<QLabel>(main, "lblColourSetInUse")->text(),
              QStringLiteral("In use: Brasswick's New"));
    // Called by the test itself: making a Program does not bring the offer up, and each run here
    // has to ask for it.
    OfferForTheGame(*first.hub);
    const QLabel* notice = main.findChild<QLabel*>(QStringLiteral("lblNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), kForTheGameOffer);
  }
  {
    Program second(SettingsFile());
    OfferForTheGame(*second.hub);
    // The label is looked up in a new main window, where it does not exist until a notice is
    // shown, so a null pointer means that nothing was offered.
    EXPECT_EQ(second.Main().findChild<QLabel*>(QStringLiteral("lblNotice")), nullptr)
        << "offered once";
    EXPECT_EQ(second.Main().CurrentColourSet(), ColourSet::BrasswickNew) << "still off";
    testing::ByName<QAction>(second.Main(), "mnuForTheGame")->trigger();
    EXPECT_EQ(second.Main().CurrentColourSet(), ColourSet::BrasswickNew)
        << "chosen at the next start, not now";
  }
  // Two starts, because the first ends with another colour set clicked. The second must choose
  // Game Data again, which shows that the click neither switched the option off nor was kept in
  // its place.
  for (int start = 0; start < 2; ++start) {
    Program later(SettingsFile());
    frmMain& main = later.Main();
    EXPECT_TRUE(testing::ByName<QAction>(main, "mnuForTheGame")->isChecked());
    EXPECT_EQ(main.CurrentColourSet(), ColourSet::GameData);
    EXPECT_TRUE(testing::ByName<QAction>(main, "mnuGameData")->isChecked());
    // No conversion button is pressed in this run, so the method shown can only come from the
    // start itself.
    EXPECT_EQ(main.ShownMethod(), ConversionMethod::Perceptual);
    EXPECT_TRUE(main.ConversionItem(ConversionMethod::Perceptual)->isChecked());
    EXPECT_EQ(testing::ByName<QLabel>(main, "lblColourSetInUse")->text(),
              QStringLiteral("In use: Game Data"));
    // A button of the frame is still one choice among the rest.
    testing::ByName<QRadioButton>(main, "optVelkin")->click();
    EXPECT_EQ(testing::ByName<QLabel>(main, "lblColourSetInUse")->text(),
              QStringLiteral("In use: Velkin's"));
  }
  {
    Program off(SettingsFile());
    // Switched off in a run of its own; as with switching on, the effect is looked for at the
    // start that follows.
    testing::ByName<QAction>(off.Main(), "mnuForTheGame")->trigger();
  }
  Program again(SettingsFile());
  EXPECT_EQ(again.Main().CurrentColourSet(), ColourSet::BrasswickNew) << "off again";
  EXPECT_FALSE(again.Main().ShownMethod().has_value());
}

}  // namespace
}  // namespace tessilo
