#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/thumbnail_frame.h"
#include "app/widgets/pixel_surface.h"
#include "core/convert/conversion_method.h"
#include "core/convert/picture_design.h"

namespace tessilo {

namespace {

// Paints a button's face pure blue and shows it at once; the destructor gives the button back
// its own palette (the system's button colour), also when the conversion fails.
class BlueFaceWhileWorking {
 public:
  explicit BlueFaceWhileWorking(QPushButton* button)
      : button_(button), ownPalette_(button->palette()) {
    QPalette blue = ownPalette_;
    blue.setColor(QPalette::Button, QColor(0, 0, 255));
    button_->setPalette(blue);
    button_->repaint();
  }
  ~BlueFaceWhileWorking() { button_->setPalette(ownPalette_); }
  BlueFaceWhileWorking(const BlueFaceWhileWorking&) = delete;
  BlueFaceWhileWorking& operator=(const BlueFaceWhileWorking&) = delete;

 private:
  QPushButton* button_;
  QPalette ownPalette_;
};

}  // namespace

void frmMain::ShowResultNow(int p, const CandidateTable& designs) {
  DrawResult(p, designs);
  // The handler holds the event loop until all 16 are done: paint this one now, so that the
  // results appear one after the other.
  picTureD[p]->repaint();
}

void frmMain::Convert(ConversionMethod method) {
  if (ws_.GameInUse == DesignGame::NewLeaf) return ConvertNewLeaf(method);
  Workspace& ws = ws_;
  const PackedPicture source = source_;
  const PictureConversion conversion = ConvertPicture(
      method, CurrentConversionOptions(), InputsOf(ws, source), services_.random,
      [&](int p, const ConversionResult& soFar) { ShowResultNow(p, soFar.designs); });
  ws.CandidateDesigns = conversion.result.designs;
  ws.PaletteError = conversion.result.errors;
  ws.ConversionDone = true;
  ShowBest(conversion.ranking);
  convertedSource_ = source;
  convertedPictureFile_ = heldPictureFile_;
  shownMethod_ = method;
  ShowWhoseResults();
}

namespace {

constexpr std::array kMenuConversions = {ConversionMethod::Closest, ConversionMethod::SemiRandom,
                                         ConversionMethod::Perceptual, ConversionMethod::Diffusion};

}  // namespace

void frmMain::MakeConversionItemsCheckable() {
  // Checks, not an exclusive group's dots: an item runs a conversion, it chooses no mode.
  for (const ConversionMethod method : kMenuConversions) ConversionItem(method)->setCheckable(true);
}

QAction* frmMain::ConversionItem(ConversionMethod method) const {
  switch (method) {
    case ConversionMethod::Closest:
      return mnuClosest;
    case ConversionMethod::SemiRandom:
      return mnuClosestTwo;
    case ConversionMethod::Perceptual:
      return mnuPerceptual;
    case ConversionMethod::Diffusion:
      break;
  }
  return mnuDiffusion;
}

bool frmMain::ResultsOfOtherPicture() const {
  if (!convertedSource_) return false;
  // The 3DS game's places have the picture's transparent cells too.
  return *convertedSource_ != source_ ||
         (ws_.GameInUse == DesignGame::NewLeaf && convertedTransparent_ != sourceTransparent_);
}

void frmMain::ShowWhoseResults() {
  const bool other = ResultsOfOtherPicture();
  for (int p = 1; p <= kPalettes; ++p) {
    picTureD[p]->SetDimmed(other);
    Frames[p]->SetDimmed(other);
  }
  lblOtherPicture->setVisible(other);
  QPalette caption = lblBest->palette();
  caption.setColor(
      QPalette::WindowText,
      palette().color(other ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
  lblBest->setPalette(caption);
  // Setting a check is no trigger: it converts nothing. A triggered item checked itself.
  for (const ConversionMethod method : kMenuConversions) {
    ConversionItem(method)->setChecked(method == shownMethod_);
  }
}

void frmMain::cmdClosest_Click() {
  const BlueFaceWhileWorking face(cmdClosest);
  Convert(ConversionMethod::Closest);
}

void frmMain::cmdClosestTwo_Click() {
  const BlueFaceWhileWorking face(cmdClosestTwo);
  Convert(ConversionMethod::SemiRandom);
}

}  // namespace tessilo
