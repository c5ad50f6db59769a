// GIF through giflib: the first image laid on its logical screen, as Qt's reader shows it, and
// the rest of the file (later frames, extensions) read on to the trailer without decoding, so a
// file cut anywhere is refused.
//
// Memory: the screen's pixels, and giflib's own small buffers (an extension or data sub-block
// holds at most 255 bytes). The screen is made transparent row by row as the image's rows are
// drawn, and the rest of it only once the image is whole, so a file that declares a large image
// and then ends has touched only the rows it held.
#include <gif_lib.h>
#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <vector>

#include "media/picture/picture_readers.h"

namespace tessilo {

namespace {

struct Source {
  QIODevice* device = nullptr;
  bool cutShort = false;
};

int ReadBytes(GifFileType* gif, GifByteType* data, int length) {
  auto& source = *static_cast<Source*>(gif->UserData);
  const qint64 got = source.device->read(reinterpret_cast<char*>(data), length);
  if (got < length) source.cutShort = got >= 0;
  return got < 0 ? 0 : int(got);
}

class GifFile {
 public:
  explicit GifFile(Source& source) : gif_(DGifOpen(&source, ReadBytes, &openError_)) {}
  ~GifFile() {
    if (gif_ != nullptr) DGifCloseFile(gif_, nullptr);
  }
  GifFile(const GifFile&) = delete;
  GifFile& operator=(const GifFile&) = delete;
  GifFileType* operator->() const { return gif_; }
  GifFileType* get() const { return gif_; }
  int Error() const { return gif_ != nullptr ? gif_->Error : openError_; }

 private:
  int openError_ = 0;
  GifFileType* gif_;
};

constexpr QRgb kTransparent = 0;

// What the first image is drawn onto: the whole screen, or with `wanted` only its rows it names.
struct Screen {
  const RowsWanted* wanted = nullptr;
  int width = 0;
  int height = 0;
  QImage image;
  HeldRows held;
  std::vector<std::uint32_t*> rowOf;

  bool Made() const { return width > 0; }
  // Room for a width x height screen; false when there is no memory for it.
  bool Make(int screenWidth, int screenHeight) {
    if (wanted != nullptr) {
      HoldRows(held, *wanted, screenWidth, screenHeight, rowOf);
    } else {
      image = QImage(screenWidth, screenHeight, QImage::Format_ARGB32);
      if (image.isNull()) return false;
    }
    width = screenWidth;
    height = screenHeight;
    return true;
  }
  // Row y, or null when it is not held.
  QRgb* Row(int y) {
    if (wanted != nullptr) return rowOf[std::size_t(y)];
    return reinterpret_cast<QRgb*>(image.scanLine(y));
  }
  void ClearRows(int from, int to) {
    for (int y = from; y < to; ++y) {
      if (QRgb* row = Row(y)) std::fill_n(row, width, kTransparent);
    }
  }
};

// The image just described, drawn at its place onto the screen, each of whose rows it crosses it
// makes transparent first (every row is decoded, held or not).
bool DrawImage(GifFileType* gif, int transparent, Screen& screen) {
  const GifImageDesc& desc = gif->Image;
  const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
  // Indexes beyond the colour table are black.
  QRgb colours[256];
  for (int i = 0; i < 256; ++i) {
    const bool known = map != nullptr && i < map->ColorCount;
    colours[i] =
        known ? qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue) : qRgb(0, 0, 0);
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
  // Interlaced images come in four passes of rows.
  static constexpr int kStart[] = {0, 4, 2, 1};
  static constexpr int kStep[] = {8, 8, 4, 2};
  const int passes = desc.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const int step = desc.Interlace ? kStep[pass] : 1;
    for (int row = desc.Interlace ? kStart[pass] : 0; row < desc.Height; row += step) {
      if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return false;
      QRgb* screenRow = screen.Row(desc.Top + row);
      if (screenRow == nullptr) continue;
      screen.ClearRows(desc.Top + row, desc.Top + row + 1);
      QRgb* out = screenRow + desc.Left;
      for (int x = 0; x < desc.Width; ++x) {
        const GifPixelType index = line[std::size_t(x)];
        if (index != transparent) out[x] = colours[index];
      }
    }
  }
  return true;
}

bool SkipImage(GifFileType* gif) {
  int codeSize = 0;
  GifByteType* block = nullptr;
  if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR) return false;
  while (block != nullptr) {
    if (DGifGetCodeNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

Result<void> Decode(QIODevice& device, qint64 maxPixels, Screen& screen) {
  Source source{&device};
  GifFile gif(source);
  int transparent = NO_TRANSPARENT_COLOR;
  const auto failed = [&source, &gif]() -> Failure {
    if (source.cutShort) return CutShortFailure();
    return CorruptFailure(QString::fromLatin1(GifErrorString(gif.Error())));
  };
  if (gif.get() == nullptr) return failed();
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  do {
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return failed();
    if (record == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return failed();
      if (screen.Made()) {
        if (!SkipImage(gif.get())) return failed();
        continue;
      }
      const GifImageDesc& desc = gif->Image;
      // A screen too small for its image is widened to hold it.
      const qint64 width = std::max<qint64>(gif->SWidth, qint64(desc.Left) + desc.Width);
      const qint64 height = std::max<qint64>(gif->SHeight, qint64(desc.Top) + desc.Height);
      if (width == 0 || height == 0) return CorruptFailure(QStringLiteral("an image of no pixels"));
      if (!FitsBound(width, height, maxPixels)) return TooLargeFailure(width, height, maxPixels);
      if (!screen.Make(int(width), int(height))) return NoMemoryFailure(width, height);
      if (!DrawImage(gif.get(), transparent, screen)) return failed();
      screen.ClearRows(0, desc.Top);
      screen.ClearRows(desc.Top + desc.Height, screen.height);
    } else if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return failed();
      // The transparent colour of the first image is in the control block before it.
      if (!screen.Made() && code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
        GraphicsControlBlock control{};
        DGifExtensionToGCB(block[0], block + 1, &control);
        transparent = control.TransparentColor;
      }
      while (block != nullptr) {
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return failed();
      }
    }
  } while (record != TERMINATE_RECORD_TYPE);
  if (!screen.Made()) return CorruptFailure(QStringLiteral("the file holds no image"));
  return {};
}

}  // namespace

Result<QImage> ReadGif(QIODevice& device, qint64 maxPixels) {
  Screen screen;
  if (Result<void> decoded = Decode(device, maxPixels, screen); !decoded) return decoded.Error();
  return std::move(screen.image);
}

Result<HeldRows> ReadGifRows(QIODevice& device, qint64 maxPixels, const RowsWanted& wanted) {
  Screen screen;
  screen.wanted = &wanted;
  if (Result<void> decoded = Decode(device, maxPixels, screen); !decoded) return decoded.Error();
  for (std::uint32_t* row : screen.rowOf) {
    if (row != nullptr) LayOnWhite(row, screen.width);
  }
  return std::move(screen.held);
}

Result<HeldRows> ReadGifRowsWithAlpha(QIODevice& device, qint64 maxPixels,
                                      const RowsWanted& wanted) {
  Screen screen;
  screen.wanted = &wanted;
  if (Result<void> decoded = Decode(device, maxPixels, screen); !decoded) return decoded.Error();
  return std::move(screen.held);
}

}  // namespace tessilo
