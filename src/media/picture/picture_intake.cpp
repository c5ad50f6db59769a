#include "media/picture/picture_intake.h"

#include "media/picture/picture_decoder.h"

namespace tessilo {

DecodedPicture DecodePictureFile(PictureDecoder& decoder, const QString& path) {
  DecodedPicture decoded = decoder.Decode(path);
  if (decoded.image.isNull()) {
    if (decoded.error.isEmpty()) decoded.error = QStringLiteral("The file is not a picture.");
    return decoded;
  }
  decoded.image = OpaqueRgb32(std::move(decoded.image));
  return decoded;
}

PackedPicture ReduceTakenPicture(const QImage& picture, bool stretch, PictureFit fit,
                                 const PictureRect& chosen) {
  // constBits() of a const image never detaches.
  const PixelView view{picture.width(), picture.height(),
                       reinterpret_cast<const std::uint32_t*>(picture.constBits()),
                       picture.bytesPerLine() / 4};
  return ReduceFitted(view, fit, stretch, chosen);
}

}  // namespace tessilo
