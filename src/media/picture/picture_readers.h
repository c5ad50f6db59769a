#pragma once
// Readers for the formats whose damage Qt's own readers let through: a JPEG cut inside its
// scan data or with corrupt entropy data, and a GIF cut inside its image data, come out of
// QImageReader as whole-size pictures, partly grey or transparent, with no error. These read
// through libjpeg-turbo, libpng and giflib and refuse a file that ends before its end marker
// (JPEG EOI, PNG IEND, GIF trailer) or whose data the library finds damaged, so a picture is
// taken in whole or not at all.
//
// Each reads from the device's current position, refuses a picture over maxPixels from its
// header before any pixel memory is taken, and returns Format_RGB32 or (PNG, GIF) Format_ARGB32
// that is not premultiplied, or the Failure: CutShort, Corrupt (with the library's words), or
// TooLarge (over the bound, or no memory for the pixels).

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/intake/reduction.h"
#include "core/model/failure.h"

class QIODevice;

namespace tessilo {

Result<QImage> ReadJpeg(QIODevice& device, qint64 maxPixels);
Result<QImage> ReadPng(QIODevice& device, qint64 maxPixels);
Result<QImage> ReadGif(QIODevice& device, qint64 maxPixels);

// A picture of which only some rows are held, in Format_RGB32: row y at rows[y], null for a
// row not held. Moving it keeps the rows where they are; it is not copied.
struct HeldRows {
  HeldRows() = default;
  HeldRows(HeldRows&&) = default;
  HeldRows& operator=(HeldRows&&) = default;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // the held rows, one after another
  std::vector<const std::uint32_t*> rows;
  PixelView View() const { return {width, height, nullptr, 0, rows.data()}; }
};

// The rows wanted of a width x height picture, ascending and each once (RowsReduced).
using RowsWanted = std::function<std::vector<int>(int width, int height)>;

// Sets `held` up for the rows `wanted` names of a width x height picture: room for each, and
// rowOf[y] (height entries) at row y's room, null for a row not wanted. Rows named twice are
// held once; rows outside the picture are dropped.
void HoldRows(HeldRows& held, const RowsWanted& wanted, int width, int height,
              std::vector<std::uint32_t*>& rowOf);

// A row of Format_ARGB32 (not premultiplied) laid on white, in place: Format_RGB32 as
// OpaqueRgb32 gives it.
void LayOnWhite(std::uint32_t* row, int width);

// A JPEG with only the rows `wanted` names decoded, each exactly as ReadJpeg gives it:
// libjpeg-turbo skips the others' inverse DCT, upsampling and colour conversion (it still reads
// their data, so a file cut or damaged anywhere is refused as by ReadJpeg); where its skip would
// not be exact (chroma only a few samples wide) they are decoded into a spare row. Memory: the
// rows held and libjpeg's row buffers, whatever the picture's height, except that a
// progressive file still has libjpeg hold the whole picture's coefficients.
Result<HeldRows> ReadJpegRows(QIODevice& device, qint64 maxPixels, const RowsWanted& wanted);
// The same for a PNG and a GIF: every row is still inflated or decoded, kept only if wanted.
Result<HeldRows> ReadPngRows(QIODevice& device, qint64 maxPixels, const RowsWanted& wanted);
Result<HeldRows> ReadGifRows(QIODevice& device, qint64 maxPixels, const RowsWanted& wanted);

// A JPEG's whole picture at the smallest of libjpeg's scales 1/8, 1/4, 1/2 (or whole) that is
// at least leastWidth x leastHeight: a preview, which costs the pixels of that scale and reads
// and checks the whole file as ReadJpeg does (a progressive file still holds every
// coefficient). Its pixels are libjpeg's reduced inverse DCT, close to the whole picture's
// scaled down but not equal to them.
Result<QImage> ReadJpegScaled(QIODevice& device, qint64 maxPixels, int leastWidth, int leastHeight);

// A PNG's picture at every step-th row and column (step > 1), opaque in Format_RGB32 as
// ReadPngRows gives its rows, for a preview: every row is inflated, and only the pixels shown
// are kept, except for an interlaced file, whose every step-th row is kept whole (each pass is
// laid over the one before) and which is read twice from the device's start.
Result<QImage> ReadPngSampled(QIODevice& device, qint64 maxPixels, int step);
// Rows 0, step, 2 step, ... of the picture.
RowsWanted EveryStepRows(int step);
// The held rows' every step-th row and column (all of those rows held), in Format_RGB32.
Result<QImage> SampledOfRows(const HeldRows& held, int step);

using RowsReader = Result<HeldRows> (*)(QIODevice& device, qint64 maxPixels,
                                        const RowsWanted& wanted);
// The reader of wanted rows for the file's first bytes, or nullptr for a format read whole.
RowsReader RowsReaderFor(QIODevice& device);

// The same for a picture whose transparency is kept (the 3DS game's transparent cells): the
// held rows in Format_ARGB32, not premultiplied and not laid on white (an opaque PNG's alpha
// is FF, a GIF's transparent pixels 00000000). Only PNG and GIF have such readers;
// RowsReaderWithAlphaFor gives nullptr for any other format.
Result<HeldRows> ReadPngRowsWithAlpha(QIODevice& device, qint64 maxPixels,
                                      const RowsWanted& wanted);
Result<HeldRows> ReadGifRowsWithAlpha(QIODevice& device, qint64 maxPixels,
                                      const RowsWanted& wanted);
RowsReader RowsReaderWithAlphaFor(QIODevice& device);

using PictureReader = Result<QImage> (*)(QIODevice& device, qint64 maxPixels);
// The reader above for the file's first bytes (whatever its name says), or nullptr for any
// other format; reads nothing off the device.
PictureReader ReaderFor(QIODevice& device);

// The failures the readers give.
Failure CutShortFailure();
Failure CorruptFailure(const QString& detail = {});  // detail: the library's own words
Failure TooLargeFailure(qint64 width, qint64 height, qint64 maxPixels);
Failure NoMemoryFailure(qint64 width, qint64 height);
bool FitsBound(qint64 width, qint64 height, qint64 maxPixels);

}  // namespace tessilo
