#include "media/picture/picture_intake.h"

#include "media/picture/picture_decoder.h"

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

PackedPicture ReduceTakenPicture(const QImage& picture, bool stretch, PictureFit fit,
                                 const PictureRect& chosen) {
  // constBits() of a const image never detaches.
  const PixelView view{picture.width(), picture.height(),
                       reinterpret_cast<const std::uint32_t*>(picture.constBits()),
                       picture.bytesPerLine() / 4};
  return ReduceFitted(view, fit, stretch, chosen);
}

PictureRect ToPictureRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace tessilo
