#include "media/picture/picture_intake.h"

#include "core/mural/mural_fit.h"
#include "media/picture/picture_decoder.h"

namespace tessilo {

Result<QImage> DecodePictureFile(PictureDecoder& decoder, const QString& path) {
  Result<QImage> decoded = decoder.Decode(path);
  const char* const notAPicture = "The file is not a picture.";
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

}  // namespace tessilo
