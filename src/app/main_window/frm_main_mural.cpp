// The main window's Make Mural…: the order asked, the held picture fitted to the mural and
// converted as a whole (core/mural/mural_convert.h) by the same conversion and options as the
// results. The mural is handed on by MuralMade; nothing of it enters the Workspace.
#include <QCheckBox>
#include <QRadioButton>

#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/wait_cursor.h"
#include "core/model/workspace.h"
#include "media/file/failure_text.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

namespace {

const QString kNoPictureForMural = QStringLiteral(
    "There is no picture to make a mural of yet. Take a picture in first (File > Open "
    "Picture…), then choose Picture > Make Mural… again.");

}  // namespace

void frmMain::MakeMural() {
  // A mural's tiles share the palettes of a set; the 3DS game's designs have colours of their own.
  if (ws_.GameInUse == DesignGame::NewLeaf) {
    services_.messages.Show(kNoMuralInNewLeaf);
    return;
  }
  if (heldPicture_.IsNull()) {
    services_.messages.Show(kNoPictureForMural);
    return;
  }
  if (!MuralOfPicture) return;
  MuralOrder start = lastMural_.value_or(MuralOrder{});
  if (!lastMural_) start.fit = fit_ == PictureFit::Stretch ? fit_ : PictureFit::CropToSquare;
  const std::optional<MuralOrder> order = MuralOfPicture(this, start);
  if (!order) return;
  lastMural_ = order;
  PictureRect chosen;
  if (order->fit == PictureFit::ChooseSquare) {
    // The rectangle chosen last starts the next while it lies in the picture (the dialog makes
    // it the mural's proportions).
    const QRect from = chosenMuralRectangle_.isValid() &&
                               chosenMuralRectangle_.right() < heldPicture_.size.width() &&
                               chosenMuralRectangle_.bottom() < heldPicture_.size.height()
                           ? chosenMuralRectangle_
                           : QRect();
    const Result<std::optional<QRect>> rectangle =
        RectangleOfPicture ? RectangleOfPicture(this, heldPicture_, from, order->shape)
                           : std::optional<QRect>();
    if (!rectangle) {
      services_.messages.Show(Sentence(rectangle.Error()));
      return;
    }
    if (!rectangle.Value()) return;
    chosenMuralRectangle_ = *rectangle.Value();
    chosen = ToPictureRect(*rectangle.Value());
  }
  MadeMural made;
  made.order = *order;
  made.method = shownMethod_.value_or(ConversionMethod::Perceptual);
  {
    const WaitCursor wait;
    Result<MuralPicture> source =
        MuralOfHeldPicture(heldPicture_, order->shape, optStretch->isChecked(), order->fit, chosen);
    if (!source) {
      services_.messages.Show(Sentence(source.Error()));
      return;
    }
    made.source = std::move(source).Value();
    MuralSettings settings;
    settings.method = made.method;
    settings.options = CurrentConversionOptions();
    settings.choice = order->choice;
    made.conversion = ConvertMural(MuralInputsOf(ws_, made.source), settings, services_.random);
  }
  emit MuralMade(made);
}

}  // namespace tessilo
