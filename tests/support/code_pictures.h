#pragma once
// Pictures of QR codes for the tests of reading them: codes side by side, and a code of text
// that is no design. Header-only; a test binary that includes it links PkgConfig::QRENCODE.

#include <qrencode.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "media/games/new_leaf/qr_write.h"

namespace tessilo::testing {

// `pictures` side by side on white, with a margin.
inline QImage SideBySide(const std::vector<QImage>& pictures) {
  int width = 40, height = 0;
  for (const QImage& p : pictures) {
    width += p.width() + 40;
    height = std::max(height, p.height());
  }
  QImage sheet(width, height + 80, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  int x = 40;
  for (const QImage& p : pictures) {
    painter.drawImage(x, 40, p);
    x += p.width() + 40;
  }
  return sheet;
}

// A QR code of `text`, which is no design.
inline QImage TextCode(const char* text) {
  QRcode* code = QRcode_encodeString8bit(text, 0, QR_ECLEVEL_M);
  new_leaf::QrModules modules{code->version, code->width, {}};
  for (int i = 0; i < code->width * code->width; ++i) modules.dark.push_back(code->data[i] & 1);
  QRcode_free(code);
  return new_leaf::CodePicture(modules);
}

}  // namespace tessilo::testing
