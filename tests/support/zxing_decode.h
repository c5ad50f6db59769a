#pragma once
// The second, independent decoder of the 3DS game's QR codes in the tests: ZXing-C++ (the
// program reads codes with zbar). Header-only; a test binary that includes it links
// PkgConfig::ZXING.

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tessilo::testing {

// Every QR code of the picture with its place in a structured append sequence (-1 for a code
// alone) and the sequence's id, in the sequence's order (codes alone in ZXing's).
struct Decoded {
  std::vector<std::uint8_t> bytes;
  int index = -1;
  int size = -1;
  std::string id;
  std::string level;  // of the error correction
};
inline std::vector<Decoded> ZxingDecode(const QImage& picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                              ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
  std::vector<Decoded> decoded;
  for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints)) {
    if (!r.isValid()) continue;
    decoded.push_back({std::vector<std::uint8_t>(r.bytes().begin(), r.bytes().end()),
                       r.sequenceIndex(), r.sequenceSize(), r.sequenceId(), r.ecLevel()});
  }
  std::stable_sort(decoded.begin(), decoded.end(),
                   [](const Decoded& a, const Decoded& b) { return a.index < b.index; });
  return decoded;
}

// The bytes of every code of the picture joined in their order: a normal design's 620, a pro
// design's 2160.
inline std::vector<std::uint8_t> ZxingBytes(const QImage& picture) {
  std::vector<std::uint8_t> bytes;
  for (const Decoded& code : ZxingDecode(picture)) {
    bytes.insert(bytes.end(), code.bytes.begin(), code.bytes.end());
  }
  return bytes;
}

}  // namespace tessilo::testing
