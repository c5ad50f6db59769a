#pragma once
// The picture a drop or the clipboard holds.

#include <QImage>

class QMimeData;

namespace tessilo {

class PictureDecoder;

// Encoded picture bytes (image/png first, then any other image/ format in the order offered) go
// through `decoder`, as a file does, with its bounds: asked for the image, Qt would decode them
// with its own readers, whose PNG reader buffers every chunk whole, whatever length it claims.
// The first that decodes is the picture, opaque, in Format_RGB32; but a PNG or GIF with a
// transparent pixel comes as its readers give it, in Format_ARGB32 not laid on white (decoded a
// second time), for the 3DS game's transparent cells (HoldPictureData). Without encoded bytes, a
// picture held as an image object (put there inside the program) is taken as it is, in its own
// format. A null image when there is none, or when none decodes.
QImage PictureOfMimeData(const QMimeData& data, const PictureDecoder& decoder);

}  // namespace tessilo
