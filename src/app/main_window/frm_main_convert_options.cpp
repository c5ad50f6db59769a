// The Convert menu's options, which every conversion after them runs with: at most N colours a
// palette, and the tidy of lone cells in every result. Changing one converts nothing: the
// results stay until the next conversion. Both are remembered, and the next start begins with
// them (RememberedOptions).
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <algorithm>

#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/named.h"

namespace tessilo {

void frmMain::BuildConvertOptions() {
  mnuConvert->addSeparator();
  mnuConvert->setToolTipsVisible(true);
  mnuColourCap = Named(mnuConvert->addMenu(QStringLiteral("At &Most N Colours")), "mnuColourCap");
  mnuColourCap->setToolTipsVisible(true);
  mnuColourCaps = Named(new QActionGroup(this), "mnuColourCaps");
  for (int most = kNoColourCap; most >= 1; --most) {
    QAction* item = mnuColourCap->addAction(
        most == kNoColourCap ? QStringLiteral("All 15") : QStringLiteral("At Most %1").arg(most));
    item->setCheckable(true);
    item->setToolTip(
        most == kNoColourCap
            ? QStringLiteral("Every usable colour of each palette, as the conversion chooses")
            : QStringLiteral("Each palette's result uses the %1 colours that fit the picture "
                             "best: fewer colours to switch between when copying")
                  .arg(most));
    mnuColourCaps->addAction(item);
    connect(item, &QAction::triggered, this, [this, most] {
      SetColourCap(most);
      services_.options.KeepColourCap(most);
    });
    mnuAtMost[static_cast<std::size_t>(most)] = Named(item, "mnuAtMost", most);
  }
  mnuTidy = Named(mnuConvert->addAction(QStringLiteral("&Tidy Lone Cells")), "mnuTidy");
  mnuTidy->setCheckable(true);
  mnuTidy->setToolTip(
      QStringLiteral("After converting, repaint every cell that shares its colour with none of "
                     "its four neighbours in the colour most of them have"));
  mnuTidy->setChecked(services_.options.TidyLoneCells().value_or(false));
  connect(mnuTidy, &QAction::toggled, this,
          [this](bool tidy) { services_.options.KeepTidyLoneCells(tidy); });
  SetColourCap(services_.options.ColourCap().value_or(kNoColourCap));
}

void frmMain::SetColourCap(int most) {
  colourCap_ = std::clamp(most, 1, kNoColourCap);
  mnuAtMost[static_cast<std::size_t>(colourCap_)]->setChecked(true);
}

ConversionOptions frmMain::CurrentConversionOptions() const {
  return {colourCap_, mnuTidy->isChecked()};
}

}  // namespace tessilo
