#include <QLabel>
#include <QPushButton>

#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "core/convert/conversion_method.h"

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

PackedPicture ReadSource(const PixelSurface& surface) {
  PackedPicture source{};
  ForEachCell([&](CellAddress cell) { source(cell) = surface.Pixel(cell.X(), cell.Y()); });
  return source;
}

}  // namespace

void frmMain::ShowResultNow(int p, const CandidateTable& designs) {
  DrawResult(p, designs);
  // The handler holds the event loop until all 16 are done: paint this one now, so that the
  // results appear one after the other.
  picTureD[p]->repaint();
}

void frmMain::Convert(ConversionMethod method) {
  Workspace& ws = ws_;
  const PackedPicture source = ReadSource(*picTureD[0]);
  const ConversionResult result = RunConversionWith(
      method, CurrentConversionOptions(), InputsOf(ws, source), services_.random,
      [&](int p, const ConversionResult& soFar) { ShowResultNow(p, soFar.designs); });
  ws.CandidateDesigns = result.designs;
  ws.PaletteError = result.errors;
  ws.ConversionDone = true;
  ShowBest(RankPalettes(ws.PaletteError));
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
