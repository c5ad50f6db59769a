/*
 * Encodes a QImage into PNG bytes held in memory. WritePng gives libpng one heap-held state, which
 * comes back as the error pointer in OnError and as the io pointer in WriteBytes, so the message
 * and the growing bytes land where WritePng can read them. The calls keep libpng's order: header
 * fields, png_write_info, pixel transformations, rows, png_write_end. Each way out after the
 * structs are created destroys them.
 */
#include "media/picture/png_writer.h"

#include <png.h>

#include <QtGlobal>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <string>

namespace tessilo {

namespace {

// What the encode writes, on the heap: libpng reports a failure by calling OnError, which
// jumps back to WritePng's setjmp past libpng's frames.
struct Png {
  png_structp png = nullptr;
  png_infop info = nullptr;
  char text[256] = {};
  QByteArray bytes;
};

void OnError(png_structp png, png_const_charp message) {
  auto& state = *static_cast<Png*>(png_get_error_ptr(png));
  // Copying at most 255 bytes leaves the last zero that text was initialised with, so a longer
  // message is cut but still terminated.
  std::strncpy(state.text, message, sizeof state.text - 1);
  png_longjmp(png, 1);
}

Failure NotEncoded(const char* detail) {
  return {FailureKind::Unwritable,
          std::string("the picture could not be encoded (") + detail + ")"};
}

void OnWarning(png_structp, png_const_charp) {}

void WriteBytes(png_structp png, png_bytep data, std::size_t length) {
  auto& state = *static_cast<Png*>(png_get_io_ptr(png));
  state.bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void Flush(png_structp) {}

}  // namespace

Result<QByteArray> WritePng(const QImage& picture) {
  if (picture.isNull()) return Failure{FailureKind::Invalid, "there is no picture to encode"};
  const QImage image = picture.format() == QImage::Format_RGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
  const auto owner = std::make_unique<Png>();
  Png& state = *owner;
  state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (state.png != nullptr) state.info = png_create_info_struct(state.png);
  if (state.info == nullptr) {
    png_destroy_write_struct(&state.png, nullptr);
    return NotEncoded("out of memory");
  }
  // Set before the writing calls, since OnError needs a place to jump to. The state is built
  // earlier still, so its text is there to read after the jump.
  if (setjmp(png_jmpbuf(state.png)) != 0) {
    png_destroy_write_struct(&state.png, &state.info);
    return NotEncoded(state.text);
  }
  // Only a first guess to spare reallocations: 1000 x 800 pixels take 3,200,000 bytes, so 400,000
  // are reserved, and append grows past that when needed.
  state.bytes.reserve(static_cast<qsizetype>(image.sizeInBytes() / 8));
  png_set_write_fn(state.png, &state, WriteBytes, Flush);
  png_set_IHDR(state.png, state.info, static_cast<png_uint_32>(image.width()),
               static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
    png_set_pHYs(state.png, state.info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                 static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
  }
  png_set_filter(state.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(state.png, 1);
  png_write_info(state.png, state.info);
  // Format_RGB32 is the word 0xffRRGGBB: in memory B, G, R, 0xff on a little-endian machine,
  // 0xff, R, G, B on a big-endian one. Each row goes out as R, G, B.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_bgr(state.png);
  // On writing, a filler makes libpng drop that byte of each four. It is set after png_write_info,
  // once the file's three channels are fixed.
  png_set_filler(state.png, 0, PNG_FILLER_AFTER);
#else
  png_set_filler(state.png, 0, PNG_FILLER_BEFORE);
#endif
  for (int y = 0; y < image.height(); ++y) {
    png_write_row(state.png, const_cast<png_bytep>(image.constScanLine(y)));
  }
  png_write_end(state.png, state.info);
  png_destroy_write_struct(&state.png, &state.info);
  return std::move(state.bytes);
}

}  // namespace tessilo
