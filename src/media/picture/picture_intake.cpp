#include "media/picture/picture_intake.h"

#include <QFile>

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
                                 PictureFit fit, const PictureRect& chosen) {
  // A chosen rectangle without one is the centred rectangle.
  const bool choose = fit == PictureFit::ChooseSquare && chosen.width > 0 && chosen.height > 0;
  const PictureFit muralFit = fit == PictureFit::Stretch ? fit
                              : choose                   ? PictureFit::ChooseSquare
                                                         : PictureFit::CropToSquare;
  return ReduceToMural(ViewOf(picture), shape, muralFit, stretch, chosen);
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

}  // namespace tessilo
