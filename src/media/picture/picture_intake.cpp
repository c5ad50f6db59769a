/*
 * Reduces pictures to packed pictures, murals, previews and transparent cells, whether they come
 * as a path, an image or a HeldPicture. Pixels in memory are read through a borrowed PixelView; a
 * JPEG, PNG or GIF goes to a row reader, which asks back which rows the reduction needs and keeps
 * those. Both ways end in the same fitting functions, so colours do not depend on the route. A
 * held file is read through HeldSource, which checks its identity before and after. Readers are
 * picked by peeking, so the device is still at its start when it is read.
 */
#include "media/picture/picture_intake.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "core/mural/mural_fit.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/file/read_file.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_readers.h"

namespace tessilo {

namespace {

// Stands in where a failure comes with an empty reason, where a decode gives a null image, and
// where no reader knows the bytes.
const char* const kNotAPicture = "the file is not a picture";

Failure GoneFailure(const QString& path) {
  return FailureOf(FailureKind::Missing,
                   QStringLiteral("%1 is gone: the picture is no longer what was opened, so it "
                                  "is not read again")
                       .arg(QuotedPath(path)));
}

// Invalid rather than Missing: there is still a file to read, but its identity differs from the
// one held.
Failure ChangedFailure(const QString& path) {
  return FailureOf(FailureKind::Invalid,
                   QStringLiteral("%1 has changed since it was opened: the picture is no longer "
                                  "what was opened, so it is not read again")
                       .arg(QuotedPath(path)));
}

// A decoder's picture made opaque, or its failure with a reason that is never empty.
Result<QImage> OpaqueOrWhyNot(Result<QImage> decoded) {
  if (!decoded) {
    if (!decoded.Error().reason.empty()) return decoded;
    return Failure{decoded.Error().kind, kNotAPicture};
  }
  // A decode can succeed and still carry a null image; it is turned into a failure here so that
  // callers need not test for one.
  if (decoded.Value().isNull()) return Failure{FailureKind::Invalid, kNotAPicture};
  return OpaqueRgb32(std::move(decoded).Value());
}

}  // namespace

Result<QImage> DecodePictureFile(PictureDecoder& decoder, const QString& path) {
  return OpaqueOrWhyNot(decoder.Decode(path));
}

namespace {

// The stride is counted in pixels, so the picture must have 32 bits a pixel (Format_RGB32 or
// Format_ARGB32): a row of 100 pixels takes 400 bytes and gives 100. The view borrows the pixels,
// so `picture` must outlive it.
PixelView ViewOf(const QImage& picture) {
  // constBits() of a const image never detaches.
  return {picture.width(), picture.height(),
          reinterpret_cast<const std::uint32_t*>(picture.constBits()), picture.bytesPerLine() / 4};
}

}  // namespace

PackedPicture ReduceTakenPicture(const QImage& picture, bool stretch, PictureFit fit,
                                 const PictureRect& chosen) {
  return ReduceFitted(ViewOf(picture), fit, stretch, chosen);
}

MuralPicture MuralOfTakenPicture(const QImage& picture, const MuralShape& shape, bool stretch,
                                 PictureFit fit, const PictureRect& chosen) {
  // A chosen rectangle without one is the centred rectangle.
  const bool choose = fit == PictureFit::ChooseSquare && chosen.width > 0 && chosen.height > 0;
  // Stretch stays as it is, ChooseSquare needs a rectangle with an area, and the rest becomes
  // CropToSquare. ChooseSquare with the default `chosen`, 0 x 0, is therefore cropped to the
  // centre. MuralTransparencyOfHeld maps its fit the same way; change both together.
  const PictureFit muralFit = fit == PictureFit::Stretch ? fit
                              : choose                   ? PictureFit::ChooseSquare
                                                         : PictureFit::CropToSquare;
  return ReduceToMural(ViewOf(picture), shape, muralFit, stretch, chosen);
}

// Takes the width and height, not QRect's right() and bottom(), which lie one pixel short of x +
// width and y + height: for x 10 and width 5, right() is 14.
PictureRect ToPictureRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

namespace {

// The fitted reduction of the picture on `device` (at its start), through `reader`.
Result<PackedPicture> ReduceRows(QIODevice& device, RowsReader reader, bool stretch, PictureFit fit,
                                 const PictureRect& chosen) {
  // Called by the reader once it knows the picture's size. It must be given the same fit, stretch
  // and rectangle as ReduceFitted below: a row not asked for here has a null pointer in the held
  // rows.
  const RowsWanted wanted = [&](int width, int height) {
    return RowsReduced(width, height, fit, stretch, chosen);
  };
  const Result<HeldRows> held = reader(device, QtPictureDecoder::kMaxPixels, wanted);
  if (!held) return held.Error();
  // The view points into `held`, which therefore has to live until the reduction is done.
  return ReduceFitted(held.Value().View(), fit, stretch, chosen);
}

// The same with the transparent cells, through a reader that keeps alpha
// (RowsReaderWithAlphaFor): the rule reads the rows as they come, the colours laid on white.
Result<PictureWithTransparency> ReduceRowsWithAlpha(QIODevice& device, RowsReader reader,
                                                    bool stretch, PictureFit fit,
                                                    const PictureRect& chosen) {
  const RowsWanted wanted = [&](int width, int height) {
    return RowsReduced(width, height, fit, stretch, chosen);
  };
  Result<HeldRows> held = reader(device, QtPictureDecoder::kMaxPixels, wanted);
  if (!held) return held.Error();
  HeldRows& rows = held.Value();
  PictureWithTransparency reduced;
  // Must come before LayOnWhite, which makes each pixel opaque and so wipes out the alpha this
  // rule reads.
  reduced.transparent = TransparentCellsFitted(rows.View(), fit, stretch, chosen);
  // Every held row lies in `pixels`, one after another: laid on white all at once.
  LayOnWhite(rows.pixels.data(), static_cast<int>(rows.pixels.size()));
  reduced.picture = ReduceFitted(rows.View(), fit, stretch, chosen);
  return reduced;
}

// The held picture's bytes or file, read from the start. A file left on disk is opened only
// while it is still what was held, and checked again once read (Read), so that a reduction of
// a file changed or gone in between is refused rather than shown.
class HeldSource {
 public:
  // Keeps a reference to `held`, so it must not outlive it; the callers here use it as a temporary
  // within one expression. For a picture left on disk the bytes are empty and the buffer goes
  // unused.
  explicit HeldSource(const HeldPicture& held) : held_(held) {
    buffer_.setData(held.bytes);  // the buffer never writes them, so they are not copied
    buffer_.open(QIODevice::ReadOnly);
  }
  // What `read` gives of the device, or why the file is no longer the held one.
  template <typename Reader>
  auto Read(Reader read) -> decltype(read(std::declval<QIODevice&>())) {
    // Bytes in memory cannot change behind the reader, so they need no identity check. `read` has
    // to return a Result, since the checks below return a Failure in its place.
    if (held_.file.IsNull()) return read(buffer_);
    if (Result<void> same = StillHeld(); !same) return same.Error();
    auto result = read(file_);
    // Checked even when `read` failed: if the file was rewritten during the read, the caller is
    // told that it changed, not that its data is corrupt.
    if (Result<void> same = StillHeld(); !same) return same.Error();
    return result;
  }

 private:
  // The file open at its start with the identity held, or the failure that says it is not.
  Result<void> StillHeld() {
    const HeldFile& held = held_.file;
    // The first call opens the file; the second finds it open and identifies it again through the
    // same handle.
    if (!file_.isOpen()) {
      if (Result<void> opened = OpenRegularFile(held.path, file_); !opened) {
        // Only a missing file is reworded as gone; other failures to open, such as a path that is
        // now a folder, keep their own reason.
        if (opened.Error().kind == FailureKind::Missing) return GoneFailure(held.path);
        return opened.Error();
      }
    }
    // IdentifyFile also puts the file back at its start, where the reader needs it after the first
    // check.
    const Result<HeldFile> now = IdentifyFile(held.path, file_);
    if (!now) return now.Error();
    if (!(now.Value() == held)) return ChangedFailure(held.path);
    return {};
  }

  const HeldPicture& held_;
  QBuffer buffer_;
  QFile file_;
};

// The whole decode of a picture held as a file, opaque.
Result<QImage> WholeOfDevice(QIODevice& device) {
  const PictureReader reader = ReaderFor(device);
  if (reader == nullptr) return Failure{FailureKind::Invalid, kNotAPicture};
  Result<QImage> decoded = reader(device, QtPictureDecoder::kMaxPixels);
  if (!decoded) return decoded;
  return OpaqueRgb32(std::move(decoded).Value());
}

// A PNG's or GIF's picture sampled at every step-th row and column; a PNG's keeps only the
// pixels it shows (ReadPngSampled).
Result<QImage> SampledOfDevice(QIODevice& device, RowsReader reader, QSize size, int step) {
  // Rounded up, because column 0 and row 0 are always sampled: a width of 4000 at step 3 gives
  // 4002 / 3 = 1334 columns, 0 to 3999.
  const QSize sampledSize((size.width() + step - 1) / step, (size.height() + step - 1) / step);
  // At step 1 nothing is left out, so a PNG then takes the row path below like a GIF.
  if (reader == ReadPngRows && step > 1) {
    Result<QImage> sampled = ReadPngSampled(device, QtPictureDecoder::kMaxPixels, step);
    if (sampled && sampled.Value().size() != sampledSize) {
      return CorruptFailure();  // its header told another size
    }
    return sampled;
  }
  // The rows kept and the sampling in SampledOfRows must use the same step, or it would meet rows
  // that were not held.
  const Result<HeldRows> rows = reader(device, QtPictureDecoder::kMaxPixels, EveryStepRows(step));
  if (!rows) return rows.Error();
  const HeldRows& kept = rows.Value();
  // The step was worked out from `size`, and a square chosen on the preview is measured in it, so
  // a picture of another size cannot be shown in its place.
  if (kept.width != size.width() || kept.height != size.height()) {
    return CorruptFailure();  // its header told another size
  }
  return SampledOfRows(kept, step);
}

}  // namespace

Result<PackedPicture> ReducePictureFile(PictureDecoder& decoder, const QString& path, bool stretch,
                                        PictureFit fit, const PictureRect& chosen) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  // The file is opened here to tell its format and to feed the row readers. For other formats the
  // decoder starts again from the path.
  if (const RowsReader reader = RowsReaderFor(file); reader != nullptr) {
    return ReduceRows(file, reader, stretch, fit, chosen);
  }
  const Result<QImage> decoded = DecodePictureFile(decoder, path);
  if (!decoded) return decoded.Error();
  return ReduceTakenPicture(decoded.Value(), stretch, fit, chosen);
}

Result<PictureWithTransparency> ReducePictureFileWithAlpha(PictureDecoder& decoder,
                                                           const QString& path, bool stretch,
                                                           PictureFit fit,
                                                           const PictureRect& chosen) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  // Null for a JPEG too, which has no alpha; ReducePictureFile then finds its row reader, so it is
  // still not decoded whole.
  const RowsReader reader = RowsReaderWithAlphaFor(file);
  if (reader == nullptr) {
    // ReducePictureFile opens the path itself, so this handle is no longer needed.
    file.close();
    Result<PackedPicture> opaque = ReducePictureFile(decoder, path, stretch, fit, chosen);
    if (!opaque) return opaque.Error();
    return PictureWithTransparency{opaque.Value(), {}};
  }
  return ReduceRowsWithAlpha(file, reader, stretch, fit, chosen);
}

Result<HeldPicture> HoldPictureFile(PictureDecoder& decoder, const QString& path) {
  Result<HeldPicture> held = decoder.Hold(path);
  if (!held) {
    if (!held.Error().reason.empty()) return held;
    return Failure{held.Error().kind, kNotAPicture};
  }
  if (held.Value().IsFile()) {
    // Bytes or a file without a size are refused, since PreviewOfHeldPicture works out its step
    // from the size.
    if (held.Value().IsNull()) return Failure{FailureKind::Invalid, kNotAPicture};
    return held;
  }
  Result<QImage> pixels = OpaqueOrWhyNot(std::move(held.Value().pixels));
  if (!pixels) return pixels.Error();
  // These pixels are already Format_RGB32, without an alpha channel, so HeldPicture::alpha stays
  // null for a picture file held as pixels.
  return HoldPictureData(std::move(pixels).Value());
}

QImage TransparentOrNull(const QImage& picture) {
  if (!picture.hasAlphaChannel()) return {};
  QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      // Alpha is the top byte: 0x40FF0000 >> 24 gives 0x40, or 64. The first pixel below the limit
      // settles it and ends the scan.
      if ((row[x] >> 24) < kTransparentBelow) return argb;
    }
  }
  // An alpha channel with no pixel below the limit counts as none, which spares the held picture a
  // second set of pixels.
  return {};
}

HeldPicture HoldPictureData(QImage picture) {
  HeldPicture held;
  // Has to run before the next line, which moves the picture away and lays it on white. If both
  // images share pixels, Qt's copy on write keeps these as they were.
  held.alpha = TransparentOrNull(picture);
  held.pixels = OpaqueRgb32(std::move(picture));
  held.size = held.pixels.size();
  return held;
}

Result<PackedPicture> ReduceHeldPicture(const HeldPicture& held, bool stretch, PictureFit fit,
                                        const PictureRect& chosen) {
  if (!held.IsFile()) return ReduceTakenPicture(held.pixels, stretch, fit, chosen);
  // The return type is spelled out because the branches return a Failure and a Result, and
  // HeldSource::Read takes its own type from it.
  return HeldSource(held).Read([&](QIODevice& device) -> Result<PackedPicture> {
    const RowsReader reader = RowsReaderFor(device);
    if (reader == nullptr) return Failure{FailureKind::Invalid, kNotAPicture};
    return ReduceRows(device, reader, stretch, fit, chosen);
  });
}

Result<PictureWithTransparency> ReduceHeldPictureWithAlpha(const HeldPicture& held, bool stretch,
                                                           PictureFit fit,
                                                           const PictureRect& chosen) {
  if (!held.IsFile()) {
    PictureWithTransparency reduced{ReduceTakenPicture(held.pixels, stretch, fit, chosen), {}};
    if (!held.alpha.isNull()) {
      // Fitted with the same arguments as the colours above, so each transparent cell falls on the
      // cell it belongs to.
      reduced.transparent = TransparentCellsFitted(ViewOf(held.alpha), fit, stretch, chosen);
    }
    return reduced;
  }
  return HeldSource(held).Read([&](QIODevice& device) -> Result<PictureWithTransparency> {
    if (const RowsReader reader = RowsReaderWithAlphaFor(device); reader != nullptr) {
      return ReduceRowsWithAlpha(device, reader, stretch, fit, chosen);
    }
    // The first lookup only peeked, so the device can be tested again. What arrives here with a
    // reader is a JPEG: its colours are reduced and the transparency left empty.
    const RowsReader opaque = RowsReaderFor(device);
    if (opaque == nullptr) return Failure{FailureKind::Invalid, kNotAPicture};
    Result<PackedPicture> reduced = ReduceRows(device, opaque, stretch, fit, chosen);
    if (!reduced) return reduced.Error();
    return PictureWithTransparency{std::move(reduced).Value(), {}};
  });
}

Result<MuralPicture> MuralOfHeldPicture(const HeldPicture& held, const MuralShape& shape,
                                        bool stretch, PictureFit fit, const PictureRect& chosen) {
  if (!held.IsFile()) return MuralOfTakenPicture(held.pixels, shape, stretch, fit, chosen);
  const Result<QImage> whole = HeldSource(held).Read(WholeOfDevice);
  if (!whole) return whole.Error();
  return MuralOfTakenPicture(whole.Value(), shape, stretch, fit, chosen);
}

Result<QImage> PreviewOfHeldPicture(const HeldPicture& held, QSize atLeast) {
  if (!held.IsFile()) return held.pixels;
  return HeldSource(held).Read([&](QIODevice& device) -> Result<QImage> {
    const RowsReader reader = RowsReaderFor(device);
    // A JPEG is scaled by its own decoder, so it needs no step and leaves before one is computed.
    if (reader == ReadJpegRows) {
      return ReadJpegScaled(device, QtPictureDecoder::kMaxPixels, atLeast.width(),
                            atLeast.height());
    }
    if (reader == nullptr) return Failure{FailureKind::Invalid, kNotAPicture};
    // The smaller ratio wins, so that neither side falls below `atLeast`: 8160 x 6120 for 1000 x
    // 1000 gives min(8, 6) = 6, a preview of 1360 x 1020. A picture smaller than asked gives 0,
    // raised to 1; the inner max keeps an empty `atLeast` from dividing by zero.
    const int step = std::max(1, std::min(held.size.width() / std::max(1, atLeast.width()),
                                          held.size.height() / std::max(1, atLeast.height())));
    return SampledOfDevice(device, reader, held.size, step);
  });
}

namespace {

// The transparent cells of the picture `reader` reads off `device`, read whole; none when it
// cannot be read.
MuralTransparency MuralTransparencyOfRows(QIODevice& device, const RowsReader& reader,
                                          const MuralShape& shape, bool stretch, PictureFit fit) {
  // Asks for all rows from 0 to height - 1, since the cells are fitted from the whole picture; a
  // height of 3 gives 0, 1, 2.
  const RowsWanted every = [](int, int height) {
    std::vector<int> rows(static_cast<std::size_t>(height));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
  };
  const Result<HeldRows> held = reader(device, QtPictureDecoder::kMaxPixels, every);
  if (!held) return MuralTransparency(shape, 0);
  return TransparentMuralCells(held.Value().View(), shape, fit, stretch);
}

}  // namespace

MuralTransparency MuralTransparencyOfFile(const QString& path, const MuralShape& shape,
                                          PictureFit fit) {
  // The answer for each case without transparency or without a readable file, so callers get a
  // value of the mural's shape and no failure to handle.
  MuralTransparency none(shape, 0);
  QFile file;
  if (!OpenRegularFile(path, file)) return none;
  const RowsReader reader = RowsReaderWithAlphaFor(file);
  if (reader == nullptr) return none;
  return MuralTransparencyOfRows(file, reader, shape, /*stretch=*/false, fit);
}

MuralTransparency MuralTransparencyOfHeld(const HeldPicture& held, const MuralShape& shape,
                                          bool stretch, PictureFit fit, const PictureRect& chosen) {
  MuralTransparency none(shape, 0);
  // Settled before anything is opened or decoded.
  if (fit == PictureFit::ChooseSquare && chosen.width > 0 && chosen.height > 0) return none;
  const PictureFit muralFit =
      fit == PictureFit::Stretch ? PictureFit::Stretch : PictureFit::CropToSquare;
  if (!held.IsFile()) {
    if (held.alpha.isNull()) return none;
    return TransparentMuralCells(ViewOf(held.alpha), shape, muralFit, stretch);
  }
  // A held file changed or gone since gives no transparent cells: its colours' read says why.
  const Result<MuralTransparency> read =
      HeldSource(held).Read([&](QIODevice& device) -> Result<MuralTransparency> {
        const RowsReader reader = RowsReaderWithAlphaFor(device);
        if (reader == nullptr) return none;
        return MuralTransparencyOfRows(device, reader, shape, stretch, muralFit);
      });
  // Drops the reason on purpose: a failure here only means no transparent cells.
  return read ? read.Value() : none;
}

}  // namespace tessilo
