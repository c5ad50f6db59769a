// PNG through libpng, read on to IEND so that a file cut anywhere is refused, with pixels as
// Qt's reader gives them (no gamma correction; 16-bit channels rounded to 8).
//
// Memory: only what the pixels need. libpng keeps an ancillary chunk (text, ICC profile,
// Exif, ...) in a buffer the size its length field declares, and zeroes that buffer before
// reading into it, so a file of a few hundred bytes whose tEXt claims 2 GB took and touched
// 2 GB. None of them changes the pixels, so every chunk but IHDR, PLTE, tRNS, IDAT and IEND is
// read past in small pieces and never stored.
#include <png.h>
#include <QIODevice>
#include <QImage>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

#include "media/picture/picture_readers.h"

namespace tessilo {

namespace {

// How much a chunk that libpng keeps may take, and how many it keeps: none is kept (Decode
// skips them all), so these only stand behind that.
constexpr png_alloc_size_t kMaxChunkBytes = 64 * 1024;
constexpr png_uint_32 kMaxCachedChunks = 16;

// Everything the decode writes, on the heap: libpng reports a failure by calling OnError,
// which jumps back to Decode's setjmp past libpng's frames and ours.
struct Png {
  png_structp png = nullptr;
  png_infop info = nullptr;
  QIODevice* device = nullptr;
  bool cutShort = false;
  char text[256] = {};
  QImage image;
  // Only the rows these name are kept, into `held`, at rowOf (null for the others).
  const RowsWanted* wanted = nullptr;
  bool keepAlpha = false;  // the held rows left in Format_ARGB32, not laid on white
  HeldRows held;
  std::vector<std::uint32_t*> rowOf;
  std::vector<std::uint32_t> spare;
  // Over 1 (and with wanted null): every step-th row and column into `image`, a preview.
  int step = 1;
};

void OnError(png_structp png, png_const_charp message) {
  auto& state = *static_cast<Png*>(png_get_error_ptr(png));
  std::strncpy(state.text, message, sizeof state.text - 1);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep data, std::size_t length) {
  auto& state = *static_cast<Png*>(png_get_io_ptr(png));
  const qint64 got = state.device->read(reinterpret_cast<char*>(data), qint64(length));
  if (got == qint64(length)) return;
  state.cutShort = got >= 0;
  png_error(png, got < 0 ? "read error" : "cut short");
}

// Every row into state.image, or with state.wanted only the rows it names into state.held.
Result<void> Decode(Png& state, qint64 maxPixels) {
  state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (state.png != nullptr) state.info = png_create_info_struct(state.png);
  if (state.info == nullptr) {
    png_destroy_read_struct(&state.png, nullptr, nullptr);
    return Failure{FailureKind::TooLarge, "there is not enough memory to read the picture"};
  }
  if (setjmp(png_jmpbuf(state.png)) != 0) {
    png_destroy_read_struct(&state.png, &state.info, nullptr);
    state.image = QImage();
    if (state.cutShort) return CutShortFailure();
    return CorruptFailure(QString::fromLatin1(state.text));
  }
  png_set_read_fn(state.png, &state, ReadBytes);
  // Our own bound decides; libpng's default refuses sides over 1,000,000 with its own words.
  png_set_user_limits(state.png, 0x7fffffff, 0x7fffffff);
  png_set_keep_unknown_chunks(state.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_chunk_malloc_max(state.png, kMaxChunkBytes);
  png_set_chunk_cache_max(state.png, kMaxCachedChunks);
  png_read_info(state.png, state.info);
  const png_uint_32 width = png_get_image_width(state.png, state.info);
  const png_uint_32 height = png_get_image_height(state.png, state.info);
  if (!FitsBound(width, height, maxPixels)) {
    png_destroy_read_struct(&state.png, &state.info, nullptr);
    return TooLargeFailure(width, height, maxPixels);
  }
  const bool alpha = (png_get_color_type(state.png, state.info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                     png_get_valid(state.png, state.info, PNG_INFO_tRNS) != 0;
  png_set_expand(state.png);  // palette and small greys to 8 bits, tRNS to alpha
  png_set_scale_16(state.png);
  png_set_gray_to_rgb(state.png);
  // Format_ARGB32 / Format_RGB32 in memory order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_bgr(state.png);
  if (!alpha) png_set_filler(state.png, 0xFF, PNG_FILLER_AFTER);
#else
  if (alpha) png_set_swap_alpha(state.png);
  if (!alpha) png_set_filler(state.png, 0xFF, PNG_FILLER_BEFORE);
#endif
  const int passes = png_set_interlace_handling(state.png);
  png_read_update_info(state.png, state.info);
  if (png_get_rowbytes(state.png, state.info) != std::size_t(width) * 4) {
    png_error(state.png, "unexpected pixel layout");  // the rows below hold 4 bytes a pixel
  }
  if (state.step > 1 && passes > 1) {
    png_destroy_read_struct(&state.png, &state.info, nullptr);
    return {};  // no image: ReadPngSampled keeps whole rows instead
  }
  if (state.step > 1) {
    // Each row inflated into the spare row, and its every step-th pixel kept: the preview
    // holds only what it shows.
    const std::size_t step = std::size_t(state.step);
    state.image = QImage(int((width + step - 1) / step), int((height + step - 1) / step),
                         QImage::Format_RGB32);
    if (state.image.isNull()) {
      png_destroy_read_struct(&state.png, &state.info, nullptr);
      return NoMemoryFailure(state.image.width(), state.image.height());
    }
    state.spare.resize(width);
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(state.png, reinterpret_cast<png_bytep>(state.spare.data()), nullptr);
      if (y % step != 0) continue;
      auto* out = reinterpret_cast<std::uint32_t*>(state.image.scanLine(int(y / step)));
      for (int x = 0; x < state.image.width(); ++x) out[x] = state.spare[std::size_t(x) * step];
      if (alpha) LayOnWhite(out, state.image.width());
    }
  } else if (state.wanted != nullptr) {
    // Every row is still inflated (into one spare row when it is not wanted), each pass of an
    // interlaced picture over the held rows of the one before.
    state.rowOf.assign(height, nullptr);
    HoldRows(state.held, *state.wanted, int(width), int(height), state.rowOf);
    state.spare.resize(width);
    for (int pass = 0; pass < passes; ++pass) {
      for (png_uint_32 y = 0; y < height; ++y) {
        std::uint32_t* row = state.rowOf[y] != nullptr ? state.rowOf[y] : state.spare.data();
        png_read_row(state.png, reinterpret_cast<png_bytep>(row), nullptr);
      }
    }
    if (alpha && !state.keepAlpha) {
      for (std::uint32_t* row : state.rowOf) {
        if (row != nullptr) LayOnWhite(row, int(width));
      }
    }
  } else {
    state.image =
        QImage(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (state.image.isNull()) {
      png_destroy_read_struct(&state.png, &state.info, nullptr);
      return NoMemoryFailure(width, height);
    }
    // Row by row, each pass of an interlaced picture over the rows of the one before.
    for (int pass = 0; pass < passes; ++pass) {
      for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(state.png, state.image.scanLine(int(y)), nullptr);
      }
    }
  }
  png_read_end(state.png, nullptr);  // on to IEND, checking the data's checksums
  png_destroy_read_struct(&state.png, &state.info, nullptr);
  return {};
}

}  // namespace

Result<QImage> ReadPng(QIODevice& device, qint64 maxPixels) {
  const auto state = std::make_unique<Png>();
  state->device = &device;
  if (Result<void> decoded = Decode(*state, maxPixels); !decoded) return decoded.Error();
  return std::move(state->image);
}

Result<HeldRows> ReadPngRows(QIODevice& device, qint64 maxPixels, const RowsWanted& wanted) {
  const auto state = std::make_unique<Png>();
  state->device = &device;
  state->wanted = &wanted;
  if (Result<void> decoded = Decode(*state, maxPixels); !decoded) return decoded.Error();
  return std::move(state->held);
}

Result<QImage> ReadPngSampled(QIODevice& device, qint64 maxPixels, int step) {
  const auto state = std::make_unique<Png>();
  state->device = &device;
  state->step = step;
  if (Result<void> decoded = Decode(*state, maxPixels); !decoded) return decoded.Error();
  if (!state->image.isNull()) return std::move(state->image);
  // Interlaced: each pass is laid over the rows of the one before, so whole rows are kept.
  device.seek(0);
  const Result<HeldRows> rows = ReadPngRows(device, maxPixels, EveryStepRows(step));
  if (!rows) return rows.Error();
  return SampledOfRows(rows.Value(), step);
}

Result<HeldRows> ReadPngRowsWithAlpha(QIODevice& device, qint64 maxPixels,
                                      const RowsWanted& wanted) {
  const auto state = std::make_unique<Png>();
  state->device = &device;
  state->wanted = &wanted;
  state->keepAlpha = true;
  if (Result<void> decoded = Decode(*state, maxPixels); !decoded) return decoded.Error();
  return std::move(state->held);
}

}  // namespace tessilo
