// The options kept between runs: the store on its settings file, and the windows that start
// with what an earlier run (a Program on the same file) left, while what the start sets stays
// as the start sets it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/design_view/frm_template.h"
#include "app/desktop/remembered_options.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "media/picture/picture_intake.h"
#include "support/test_support.h"

namespace tessilo {
namespace {

using testing::Program;

class Remembered : public ::testing::Test {
 protected:
  QString SettingsFile() const { return dir.filePath(QStringLiteral("Tessilo.conf")); }
  QTemporaryDir dir;
};

TEST_F(Remembered, TheStoreReadsWhatItWroteAndNothingElse) {
  {
    RememberedOptions fresh(SettingsFile());
    EXPECT_FALSE(fresh.Fit().has_value());
    EXPECT_FALSE(fresh.ChartInColour().has_value());
  }
  for (const PictureFit fit :
       {PictureFit::CropToSquare, PictureFit::ChooseSquare, PictureFit::Stretch}) {
    RememberedOptions(SettingsFile()).KeepFit(fit);
    EXPECT_EQ(RememberedOptions(SettingsFile()).Fit(), fit) << "read by the next run";
  }
  for (const bool inColour : {true, false}) {
    RememberedOptions(SettingsFile()).KeepChartInColour(inColour);
    EXPECT_EQ(RememberedOptions(SettingsFile()).ChartInColour(), inColour);
  }
  // Values this program did not write: another version's, or edited by hand.
  {
    QSettings other(SettingsFile(), QSettings::IniFormat);
    other.setValue(QStringLiteral("Options/PictureFit"), QStringLiteral("sideways"));
    other.setValue(QStringLiteral("Options/ChartInColour"), 1);
  }
  RememberedOptions edited(SettingsFile());
  EXPECT_FALSE(edited.Fit().has_value());
  EXPECT_FALSE(edited.ChartInColour().has_value());
}

// A picture whose fits reduce to different sources.
QImage Wide() {
  QImage image(300, 100, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y * 2, 255 - x / 2));
  }
  return image;
}

// What the start sets, whatever an earlier run left.
void ExpectTheStartsOwn(frmMain& main) {
  EXPECT_TRUE(main.optBrasswickNew->isChecked());
  EXPECT_TRUE(main.optCenter->isChecked());
  EXPECT_TRUE(main.optSolo->isChecked());
  EXPECT_EQ(main.txtCellSide->text(), QStringLiteral("12"));
  EXPECT_TRUE(main.chkNumbers->isChecked());
  EXPECT_FALSE(main.chkPrinterFriendly->isChecked());
}

TEST_F(Remembered, ThePictureFitComesBackAtTheNextStart) {
  {
    Program first(SettingsFile());
    EXPECT_TRUE(first.Main().mnuStretch->isChecked()) << "the first run starts with Stretch";
    first.Main().mnuCropToSquare->trigger();
    // What the start sets is not kept: changed here, it starts as ever next time.
    first.Main().optFernhollow->click();
    first.Main().optStretch->setChecked(true);
    first.Main().txtCellSide->setText(QStringLiteral("20"));
  }
  {
    Program next(SettingsFile());
    frmMain& main = next.Main();
    EXPECT_TRUE(main.mnuCropToSquare->isChecked());
    ExpectTheStartsOwn(main);
    next.fakes.clipboard.image = Wide();
    main.mnuPastePicture->trigger();
    EXPECT_EQ(testing::Pixels(*main.picTureD[0]),
              ReduceTakenPicture(Wide(), false, PictureFit::CropToSquare, {}));
    // Choose Square is kept as well; without a picture to crop it is checked but greyed.
    RememberedOptions(SettingsFile()).KeepFit(PictureFit::ChooseSquare);
  }
  Program last(SettingsFile());
  frmMain& main = last.Main();
  EXPECT_TRUE(main.mnuChooseSquare->isChecked());
  EXPECT_FALSE(main.mnuChooseSquare->isEnabled());
  // The first large picture asks for its square; Escape there takes nothing in.
  int asked = 0;
  QTimer::singleShot(0, [&asked] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++asked;
      dialog->reject();
    }
  });
  const PackedPicture before = testing::Pixels(*main.picTureD[0]);
  last.fakes.clipboard.image = Wide();
  main.mnuPastePicture->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(testing::Pixels(*main.picTureD[0]), before);
}

TEST_F(Remembered, TheChartsInColourComesBackInTheDesignViewAndAtTheNextStart) {
  const auto openResult = [](Program& program) -> frmTemplate& {
    program.Main().cmdClosest->click();
    QTest::mouseClick(program.Main().picTureD[3], Qt::LeftButton);
    EXPECT_TRUE(program.hub->DesignView);
    return *program.hub->DesignView;
  };
  {
    Program first(SettingsFile());
    frmTemplate& view = openResult(first);
    EXPECT_FALSE(view.chkChartColour->isChecked()) << "printer-friendly for paper at first";
    QTest::mouseClick(view.chkChartColour, Qt::LeftButton);
    ASSERT_TRUE(view.chkChartColour->isChecked());
    // The window made anew in the same run keeps it too.
    delete first.hub->DesignView.data();
    EXPECT_TRUE(openResult(first).chkChartColour->isChecked());
  }
  {
    Program next(SettingsFile());
    ExpectTheStartsOwn(next.Main());
    frmTemplate& view = openResult(next);
    EXPECT_TRUE(view.chkChartColour->isChecked());
    EXPECT_EQ(view.ChosenChartLook(), ChartLook::Colour);
    view.chkChartColour->setChecked(false);  // by the keyboard, say
  }
  Program last(SettingsFile());
  EXPECT_FALSE(openResult(last).chkChartColour->isChecked());
}

}  // namespace
}  // namespace tessilo
