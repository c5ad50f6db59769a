#pragma once
// The QR codes the 3DS game scans, made with libqrencode. A normal design is one code in byte
// mode at error correction level M holding exactly its 620 bytes (version 19); a pro design is
// four codes of version 18, level M, each holding 540 of its 2160 bytes in order, joined by
// structured append (sequence 0..3 of 4, one parity byte, the XOR of all 2160, shared by all
// four). The four inputs are made here, 540 bytes each, never split by the library.
//
// The pictures are black modules on white with the code's quiet zone of 4 modules, each
// module a whole number of pixels, at least kCameraPixels wide: what the console's camera
// reads off a screen or paper.
//
// Cost: some hundreds of microseconds a code (the encoding and its eight masks), and a picture
// of about 0.6 megapixels.

#include <QImage>
#include <cstdint>
#include <vector>

#include "core/games/new_leaf/design.h"
#include "core/model/failure.h"

namespace tessilo::new_leaf {

constexpr int kCameraPixels = 700;
constexpr int kQuietModules = 4;
constexpr int kNormalVersion = 19;
constexpr int kProVersion = 18;
constexpr int kProCodeBytes = 540;

// One code's modules, row by row: true for dark.
struct QrModules {
  int version = 0;
  int side = 0;  // modules a side, without the quiet zone
  std::vector<bool> dark;
};

// The codes of a design's bytes: one for 620 bytes, four for 2160. Fails Invalid for any
// other number of bytes, Unwritable with the library's words when it cannot encode them.
Result<std::vector<QrModules>> DesignCodes(const std::vector<std::uint8_t>& bytes);

// A code as a picture with its quiet zone, at least kCameraPixels a side.
QImage CodePicture(const QrModules& code);

// The design's codes in one picture: the one code, or the four in two rows (0 1 / 2 3), each
// at least kCameraPixels a side. Fails as WriteDesign fails for what the game cannot hold, and
// as DesignCodes.
Result<QImage> DesignCodePicture(const Design& design);

}  // namespace tessilo::new_leaf
