// The main window's Make Mural…: the order asked, the held picture fitted to the mural and
// converted as a whole (core/mural/mural_convert.h) by the same conversion and options as the
// results; for the 3DS game in colours of its own (core/mural/new_leaf_mural.h, the command
// line's conversion too) by the conversion of the results, at the colour count asked, the
// picture's transparent cells kept. The mural is handed on by MuralMade;
// nothing of it enters the Workspace.
#include <QCheckBox>
#include <QRadioButton>

#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/wait_cursor.h"
#include "core/games/new_leaf/game.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/model/workspace.h"
#include "core/mural/new_leaf_mural.h"
#include "media/file/failure_text.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

namespace {

const QString kNoPictureForMural = QStringLiteral(
    "There is no picture to make a mural of yet. Take a picture in first (File > Open "
    "Picture…), then choose Picture > Make Mural… again.");

}  // namespace

MuralOrder OwnColoursOrder(MuralOrder order) {
  if (order.ownColours == 0) order.ownColours = new_leaf::kColourCounts.front();
  if (order.choice != TileChoice::EachBest) order.choice = TileChoice::OnePalette;
  return order;
}

MuralOrder PaletteOrder(MuralOrder order) {
  // From the 3DS game's default, to the default here.
  if (order.ownColours != 0 && order.choice == TileChoice::OnePalette) {
    order.choice = TileChoice::Joint;
  }
  order.ownColours = 0;
  return order;
}

void frmMain::MakeNewLeafMural(MadeMural& made, const MuralTransparency& transparent) {
  const OwnColourChoice choice = made.order.choice == TileChoice::EachBest
                                     ? OwnColourChoice::EachTile
                                     : OwnColourChoice::Shared;
  const NewLeafMural mural =
      ConvertNewLeafMural(made.source, transparent, made.method, choice, made.order.ownColours,
                          new_leaf::UsableOfTable(ws_.ColorValid), services_.random);
  made.conversion = {};
  made.conversion.mural = {mural.shape, mural.designs,
                           std::vector<int>(static_cast<std::size_t>(mural.shape.Tiles()), 0)};
  made.ownColours = mural.colours;
}

void frmMain::MakeMural() {
  if (heldPicture_.IsNull()) {
    services_.messages.Show(kNoPictureForMural);
    return;
  }
  if (!MuralOfPicture) return;
  MuralOrder start = lastMural_.value_or(MuralOrder{});
  if (!lastMural_) start.fit = fit_ == PictureFit::Stretch ? fit_ : PictureFit::CropToSquare;
  const bool ownColours = ws_.GameInUse == DesignGame::NewLeaf;
  start = ownColours ? OwnColoursOrder(start) : PaletteOrder(start);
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
    if (ownColours) {
      MakeNewLeafMural(made, MuralTransparencyOfHeld(heldPicture_, order->shape,
                                                     optStretch->isChecked(), order->fit, chosen));
      emit MuralMade(made);
      return;
    }
    MuralSettings settings;
    settings.method = made.method;
    settings.options = CurrentConversionOptions();
    settings.choice = order->choice;
    made.conversion = ConvertMural(MuralInputsOf(ws_, made.source), settings, services_.random);
  }
  emit MuralMade(made);
}

}  // namespace tessilo
