// The QR Code window with a real code of the 3DS game, shown on the display until the process
// is ended: what scripts/screenshot-qr-window photographs under Xvfb for the README. Not a
// test. Usage: qr_window_shot PICTURE_OF_A_CODE
#include <QApplication>
#include <cstdio>

#include "app/composition/qr_flow.h"
#include "app/composition/window_hub.h"
#include "app/desktop/remembered_options.h"
#include "app/qr_code/frm_qr_code.h"
#include "media/games/new_leaf/qr_read.h"
#include "testing/desktop/fakes.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: qr_window_shot PICTURE_OF_A_CODE\n");
    return 2;
  }
  const std::vector<tessilo::new_leaf::CodeReading> read =
      tessilo::new_leaf::ReadDesignCodes(QImage(QString::fromLocal8Bit(argv[1])));
  if (read.empty() || !read[0]) {
    std::fprintf(stderr, "qr_window_shot: %s holds no design\n", argv[1]);
    return 1;
  }
  const tessilo::new_leaf::Design& design = read[0].Value();
  tessilo::FakeServices fakes;
  // The names the code was made with, as if the user had given them.
  fakes.options.KeepNewLeafPlayer(
      {design.creatorName, design.creatorId, design.townName, design.townId});
  tessilo::Workspace ws;
  tessilo::WindowHub hub(ws, fakes.Get());
  tessilo::ShowQrCode(hub, tessilo::new_leaf::EntriesOfDesign(design));
  return application.exec();
}
