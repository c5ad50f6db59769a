// Picture intake under arbitrary input, the two ways a picture can be bad:
//  - arbitrary bytes as a file: the real decoder (with a smaller size bound), then the
//    reduction of whatever it yields, with both "Stretch it" and "Center it";
//  - arbitrary picture sizes from 1 x 1 up to the decoder's bound: the reduction's sample
//    positions must stay inside the picture whatever single-precision rounding does.
// Every reduced pixel must be a packed colour 0..16777215.
// JPEG, PNG and GIF bytes reach the program's own readers over libjpeg-turbo, libpng and giflib;
// a JPEG or PNG also the readers of only the rows a reduction reads, which must agree with them,
// and the windows' way of holding a file as its bytes (its reduction again, its preview).
#include <QBuffer>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/intake/picture_fit.h"
#include "core/intake/reduction.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"
#include "media/picture/picture_readers.h"

namespace {

void CheckReduced(const tessilo::PackedPicture& picture) {
  for (const std::int32_t packed : picture) {
    if (packed < 0 || packed > 0xFFFFFF) std::abort();
  }
}

void ReduceBoth(const tessilo::PixelView& view) {
  CheckReduced(tessilo::ReducePicture(view, false));
  CheckReduced(tessilo::ReducePicture(view, true));
}

std::uint32_t Read32(const std::uint8_t* data) {
  return data[0] | (data[1] << 8) | (data[2] << 16) | (std::uint32_t(data[3]) << 24);
}

constexpr std::uint32_t kMaxWidth = 1u << 20;
constexpr qint64 kMaxDecodedPixels = 4'000'000;

// One row of varied pixels for every picture of the size mode, made once.
const std::vector<std::uint32_t>& WideRow() {
  static const std::vector<std::uint32_t> row = [] {
    std::vector<std::uint32_t> pixels(kMaxWidth);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      pixels[i] = 0xFF000000u | std::uint32_t(i * 2654435761u);
    }
    return pixels;
  }();
  return row;
}

const tessilo::QtPictureDecoder* g_decoder = nullptr;

tessilo::PixelView ViewOf(const QImage& image) {
  return {image.width(), image.height(), reinterpret_cast<const std::uint32_t*>(image.constBits()),
          image.bytesPerLine() / 4};
}

// A JPEG or PNG read keeping only the rows a reduction reads must give what the whole decode
// gives: the same refusal, or the same design for each fit.
void CompareRowsReader(QBuffer& buffer, const tessilo::Result<QImage>& decoded) {
  buffer.seek(0);
  const tessilo::RowsReader reader = tessilo::RowsReaderFor(buffer);
  if (reader == nullptr) return;
  for (const tessilo::PictureFit fit :
       {tessilo::PictureFit::Stretch, tessilo::PictureFit::CropToSquare}) {
    const tessilo::RowsWanted wanted = [fit](int width, int height) {
      return tessilo::RowsReduced(width, height, fit, false);
    };
    buffer.seek(0);
    const tessilo::Result<tessilo::HeldRows> held = reader(buffer, kMaxDecodedPixels, wanted);
    if (bool(held) != bool(decoded)) std::abort();
    if (!held) {
      if (held.Error().reason != decoded.Error().reason) std::abort();
      continue;
    }
    if (tessilo::ReduceFitted(held.Value().View(), fit, false) !=
        tessilo::ReduceFitted(ViewOf(decoded.Value()), fit, false)) {
      std::abort();
    }
  }
}

// A picture the decoder took, held as the windows hold a file (its bytes), must give the whole
// decode's design again and a preview; one it refused is never held (the windows reduce or
// preview it first).
void CompareHeldPicture(const QByteArray& bytes, const tessilo::Result<QImage>& decoded) {
  if (!decoded) return;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  if (tessilo::RowsReaderFor(buffer) == nullptr) return;
  tessilo::HeldPicture held;
  held.bytes = bytes;
  held.size = decoded.Value().size();
  const tessilo::Result<tessilo::PackedPicture> reduced =
      tessilo::ReduceHeldPicture(held, false, tessilo::PictureFit::CropToSquare);
  if (!reduced ||
      reduced.Value() != tessilo::ReduceFitted(ViewOf(decoded.Value()),
                                               tessilo::PictureFit::CropToSquare, false)) {
    std::abort();
  }
  const tessilo::Result<QImage> preview = tessilo::PreviewOfHeldPicture(held, QSize(40, 30));
  if (!preview || preview.Value().isNull()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  // A few bytes can claim a picture of up to 100 megapixels, which the decoder then fills in
  // for seconds; such sizes are the size mode's business, so the bytes mode keeps to pictures
  // that decode quickly: its decoder's bound is kMaxDecodedPixels, over which the header's size
  // is refused as over any bound, and Qt's allocation limit is set from it as at start-up.
  // (Asking Qt's reader for the size instead would miss a GIF's screen widened to hold its
  // image, and has Qt's PNG reader buffer whole every chunk before the pixels, whatever length
  // it claims.)
  static const tessilo::QtPictureDecoder decoder(kMaxDecodedPixels);
  g_decoder = &decoder;
  WideRow();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Mode byte: 0x01 = a picture of a chosen size (no picture format starts so: "odd" would
  // send JPEG, PNG and GIF files, which start with 0xFF, 0x89 and 'G', to this mode); anything
  // else = the bytes are a file.
  if (size >= 9 && data[0] == 0x01) {
    // Stride 0 makes every row the same row, so even a 1,000,000 x 100 picture needs only one
    // row of memory; the reduction cannot tell.
    const std::int64_t maxPixels = tessilo::QtPictureDecoder::kMaxPixels;
    const int width = 1 + static_cast<int>(Read32(data + 1) % kMaxWidth);
    const int height = 1 + static_cast<int>(Read32(data + 5) % std::uint32_t(maxPixels / width));
    ReduceBoth({width, height, WideRow().data(), 0});
    return 0;
  }
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  const tessilo::Result<QImage> decoded = g_decoder->Read(buffer);
  if (!decoded) {
    if (decoded.Error().reason.empty()) std::abort();  // every failure must say why
  } else {
    const QImage& image = decoded.Value();
    if (image.isNull()) std::abort();  // a success holds a picture
    if (image.format() != QImage::Format_RGB32) std::abort();
    ReduceBoth(ViewOf(image));
  }
  CompareRowsReader(buffer, decoded);
  CompareHeldPicture(bytes, decoded);
  return 0;
}
