// The main window's picture fit: how a picture larger than 32 x 32 becomes the 32 x 32 source.
// Choosing Stretch or Crop to Square reduces the held picture again at once, so that the
// source shows what the fit gives; Choose Square... first asks for the square, and Escape
// there leaves the fit and the source as they were. While Choose Square is the fit, every
// picture taken in asks for its square before it is held. The fit chosen is remembered, and
// the next start begins with it (RememberedOptions).
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <optional>

#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/named.h"
#include "app/widgets/wait_cursor.h"

namespace tessilo {

void frmMain::BuildFitMenu() {
  mnuPicture = Named(menuBar()->addMenu(QStringLiteral("P&icture")), "mnuPicture");
  mnuPicture->setToolTipsVisible(true);
  mnuFit = Named(new QActionGroup(this), "mnuFit");
  const auto add = [this](const QString& text, PictureFit fit) {
    QAction* action = mnuPicture->addAction(text);
    action->setCheckable(true);
    mnuFit->addAction(action);
    connect(action, &QAction::triggered, this, [this, fit] { ChooseFit(fit); });
    return action;
  };
  mnuStretch = Named(add(QStringLiteral("&Stretch"), PictureFit::Stretch), "mnuStretch");
  mnuCropToSquare =
      Named(add(QStringLiteral("&Crop to Square"), PictureFit::CropToSquare), "mnuCropToSquare");
  mnuChooseSquare = Named(add(QStringLiteral("C&hoose Square\u2026"), PictureFit::ChooseSquare),
                          "mnuChooseSquare");
  mnuStretch->setToolTip(QStringLiteral("The whole picture, squeezed to a square"));
  mnuCropToSquare->setToolTip(QStringLiteral("The largest square in the middle of the picture"));
  mnuChooseSquare->setToolTip(
      QStringLiteral("A square you move and resize on the picture; needs a picture larger than "
                     "32 \u00d7 32 pixels"));
  mnuPicture->addSeparator();
  mnuMakeMural = Named(mnuPicture->addAction(QStringLiteral("Make &Mural\u2026")), "mnuMakeMural");
  mnuMakeMural->setToolTip(
      QStringLiteral("One picture over several designs, converted as a whole"));
  connect(mnuMakeMural, &QAction::triggered, this, [this] { MakeMural(); });
  fit_ = services_.options.Fit().value_or(PictureFit::Stretch);
  ShowFit();
}

bool frmMain::HoldsLargePicture() const {
  return IsLargerThanDesign(heldPicture_.size.width(), heldPicture_.size.height());
}

Result<std::optional<QRect>> frmMain::AskSquare(const HeldPicture& picture, const QRect& start) {
  if (!SquareOfPicture) return std::optional<QRect>();
  return SquareOfPicture(this, picture, start);
}

void frmMain::ShowFit() {
  QAction* const checked[] = {mnuStretch, mnuCropToSquare, mnuChooseSquare};
  checked[static_cast<int>(fit_)]->setChecked(true);
  mnuChooseSquare->setEnabled(HoldsLargePicture());
}

void frmMain::ChooseFit(PictureFit fit) {
  Trapped([&]() -> Result<void> {
    QRect chosen = chosenSquare_;
    if (fit == PictureFit::ChooseSquare) {
      Result<std::optional<QRect>> square = std::optional<QRect>();
      if (HoldsLargePicture()) square = AskSquare(heldPicture_, chosenSquare_);
      if (!square || !square.Value()) {
        ShowFit();  // the item checked before comes back
        if (!square) return square.Error();
        return {};
      }
      chosen = *square.Value();
    }
    // Reduced before the fit is taken: a held file changed or gone since it was opened leaves
    // the fit, its square and the design as they were.
    std::optional<PictureWithTransparency> reduced;
    if (HoldsLargePicture()) {
      Result<PictureWithTransparency> again = ReducedHeldPicture(fit, chosen);
      if (!again) {
        ShowFit();
        return again.Error();
      }
      reduced = std::move(again).Value();
    }
    chosenSquare_ = chosen;
    fit_ = fit;
    services_.options.KeepFit(fit);
    ShowFit();
    if (reduced) {
      ShowSource(reduced->picture, reduced->transparent);
      ShowWhoseResults();
    }
    return {};
  });
}

Result<bool> frmMain::HoldPicture(HeldPicture picture) {
  QRect square;
  if (fit_ == PictureFit::ChooseSquare &&
      IsLargerThanDesign(picture.size.width(), picture.size.height())) {
    // A picture of the same size as the last one (the same camera) starts from its square.
    const QRect start = picture.size == heldPicture_.size ? chosenSquare_ : QRect();
    const Result<std::optional<QRect>> chosen = AskSquare(picture, start);
    if (!chosen) return chosen.Error();
    if (!chosen.Value()) return false;
    square = *chosen.Value();
  }
  const Result<PictureWithTransparency> reduced = [&] {
    const WaitCursor wait;  // a large photo takes a good part of a second
    return ReduceHeldPictureWithAlpha(picture, optStretch->isChecked(), fit_,
                                      ToPictureRect(square));
  }();
  if (!reduced) return reduced.Error();
  heldPicture_ = std::move(picture);
  chosenSquare_ = square;
  ShowFit();
  ShowSource(reduced.Value().picture, reduced.Value().transparent);
  ShowWhoseResults();
  return true;
}

}  // namespace tessilo
