#include "media/picture/picture_intake.h"

#include <QFile>
#include <numeric>
#include <vector>

#include "core/mural/mural_fit.h"
#include "media/file/read_file.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_readers.h"

namespace tessilo {

Result<QImage> DecodePictureFile(PictureDecoder& decoder, const QString& path) {
  Result<QImage> decoded = decoder.Decode(path);
  const char* const notAPicture = "the file is not a picture";
  if (!decoded) {
    if (!decoded.Error().reason.empty()) return decoded;
    return Failure{decoded.Error().kind, notAPicture};
  }
  if (decoded.Value().isNull()) return Failure{FailureKind::Invalid, notAPicture};
  return OpaqueRgb32(std::move(decoded).Value());
}

namespace {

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
                                 PictureFit fit) {
  const PictureFit muralFit = fit == PictureFit::Stretch ? fit : PictureFit::CropToSquare;
  return ReduceToMural(ViewOf(picture), shape, muralFit, stretch);
}

PictureRect ToPictureRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

Result<PackedPicture> ReducePictureFile(PictureDecoder& decoder, const QString& path, bool stretch,
                                        PictureFit fit, const PictureRect& chosen) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  if (const RowsReader reader = RowsReaderFor(file); reader != nullptr) {
    const RowsWanted wanted = [&](int width, int height) {
      return RowsReduced(width, height, fit, stretch, chosen);
    };
    const Result<HeldRows> held = reader(file, QtPictureDecoder::kMaxPixels, wanted);
    if (!held) return held.Error();
    return ReduceFitted(held.Value().View(), fit, stretch, chosen);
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
  const RowsReader reader = RowsReaderWithAlphaFor(file);
  if (reader == nullptr) {
    file.close();
    Result<PackedPicture> opaque = ReducePictureFile(decoder, path, stretch, fit, chosen);
    if (!opaque) return opaque.Error();
    return PictureWithTransparency{opaque.Value(), {}};
  }
  const RowsWanted wanted = [&](int width, int height) {
    return RowsReduced(width, height, fit, stretch, chosen);
  };
  Result<HeldRows> held = reader(file, QtPictureDecoder::kMaxPixels, wanted);
  if (!held) return held.Error();
  HeldRows& rows = held.Value();
  PictureWithTransparency reduced;
  reduced.transparent = TransparentCellsFitted(rows.View(), fit, stretch, chosen);
  // Every held row lies in `pixels`, one after another: laid on white all at once.
  LayOnWhite(rows.pixels.data(), static_cast<int>(rows.pixels.size()));
  reduced.picture = ReduceFitted(rows.View(), fit, stretch, chosen);
  return reduced;
}

MuralTransparency MuralTransparencyOfFile(const QString& path, const MuralShape& shape,
                                          PictureFit fit) {
  MuralTransparency none(shape, 0);
  QFile file;
  if (!OpenRegularFile(path, file)) return none;
  const RowsReader reader = RowsReaderWithAlphaFor(file);
  if (reader == nullptr) return none;
  const RowsWanted every = [](int, int height) {
    std::vector<int> rows(static_cast<std::size_t>(height));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
  };
  const Result<HeldRows> held = reader(file, QtPictureDecoder::kMaxPixels, every);
  if (!held) return none;
  return TransparentMuralCells(held.Value().View(), shape, fit, /*stretch=*/false);
}

}  // namespace tessilo
