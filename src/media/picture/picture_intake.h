#pragma once
// Picture intake shared by the main window and the command line, so that both take a picture
// in exactly alike: the same decoder and the same reduction to the 32 x 32 source picture.

#include <QImage>
#include <QRect>
#include <QString>

#include "core/intake/picture_fit.h"
#include "core/model/failure.h"
#include "core/model/packed_colour.h"
#include "core/mural/mural.h"
#include "media/picture/picture_decoder.h"

namespace tessilo {

// Decodes a picture file: on success the picture, opaque, in Format_RGB32; on failure the
// decoder's Failure, with a reason that is never empty.
Result<QImage> DecodePictureFile(PictureDecoder& decoder, const QString& path);

// The picture (any size, Format_RGB32) reduced to the source picture: averaged when it is
// larger than 32 x 32 or `stretch` is set ("Stretch it"), else centred on white ("Center it").
// A picture larger than 32 x 32 is fitted first (ReduceFitted: the whole picture, the centred
// square or `chosen`). The picture is read where it lies, never copied.
PackedPicture ReduceTakenPicture(const QImage& picture, bool stretch,
                                 PictureFit fit = PictureFit::Stretch,
                                 const PictureRect& chosen = {});
// The same picture fitted to a mural's shape (ReduceToMural): the whole picture stretched, or the
// centred rectangle of the mural's proportions; read where it lies.
MuralPicture MuralOfTakenPicture(const QImage& picture, const MuralShape& shape, bool stretch,
                                 PictureFit fit, const PictureRect& chosen = {});
// A square chosen on the screen (Choose Square) as the reduction takes it.
PictureRect ToPictureRect(const QRect& rect);

// The file's picture reduced: what DecodePictureFile, then ReduceTakenPicture give, failures
// included. A JPEG, PNG or GIF has only the rows the reduction reads kept (RowsReaderFor), so
// taking in a large photo costs a few megabytes whatever its size, and a JPEG none of its other
// rows' inverse DCT; any other picture is decoded whole.
Result<PackedPicture> ReducePictureFile(PictureDecoder& decoder, const QString& path, bool stretch,
                                        PictureFit fit = PictureFit::Stretch,
                                        const PictureRect& chosen = {});

}  // namespace tessilo
