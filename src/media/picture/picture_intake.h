#pragma once
// Picture intake shared by the main window and the command line, so that both take a picture
// in exactly alike: the same decoder and the same reduction to the 32 x 32 source picture.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "core/intake/picture_fit.h"
#include "core/intake/transparency.h"
#include "core/model/failure.h"
#include "core/model/packed_colour.h"
#include "core/mural/mural.h"
#include "core/mural/new_leaf_mural.h"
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

// The file's picture reduced as ReducePictureFile reduces it (the same colours, laid on white),
// with its transparent cells (core/intake/transparency.h) for a game whose designs have them.
// A PNG's alpha and tRNS and a GIF's transparent colour are read through the row readers; any
// other picture (JPEG, BMP, ...) comes as ReducePictureFile gives it, with no transparent cell.
Result<PictureWithTransparency> ReducePictureFileWithAlpha(PictureDecoder& decoder,
                                                           const QString& path, bool stretch,
                                                           PictureFit fit = PictureFit::Stretch,
                                                           const PictureRect& chosen = {});

// The picture file at `path` held (the decoder's Hold), its failures with a reason that is
// never empty and its pixels, if any, opaque. The data past a JPEG's, PNG's or GIF's header is
// checked by its first reduction or preview, which refuse a file cut or damaged anywhere as
// DecodePictureFile does; take it in only after one of them has succeeded.
Result<HeldPicture> HoldPictureFile(PictureDecoder& decoder, const QString& path);
// The picture in Format_ARGB32 (not laid on white) when one of its pixels is transparent (alpha
// below kTransparentBelow); otherwise null. Reads every pixel of a picture with an alpha channel.
QImage TransparentOrNull(const QImage& picture);
// A picture given as data (the clipboard, a drop) held as its pixels, made opaque; with its
// own pixels besides when one of them is transparent (HeldPicture::alpha).
HeldPicture HoldPictureData(QImage picture);

// The held picture reduced: exactly ReduceTakenPicture of its whole decode, failures of its
// bytes included (a JPEG, PNG or GIF has only its sample rows decoded, as ReducePictureFile).
Result<PackedPicture> ReduceHeldPicture(const HeldPicture& held, bool stretch,
                                        PictureFit fit = PictureFit::Stretch,
                                        const PictureRect& chosen = {});
// The held picture reduced with its transparent cells: exactly what ReduceHeldPicture gives
// (the same colours, laid on white, and failures), with the transparent cells of
// ReducePictureFileWithAlpha: a PNG's or GIF's bytes read through the row readers that keep
// alpha, a picture given as data by its alpha (HeldPicture::alpha); none for any other.
Result<PictureWithTransparency> ReduceHeldPictureWithAlpha(const HeldPicture& held, bool stretch,
                                                           PictureFit fit = PictureFit::Stretch,
                                                           const PictureRect& chosen = {});
// The held picture fitted to a mural's shape: MuralOfTakenPicture of its whole decode, which a
// picture held as bytes has for as long as this runs.
Result<MuralPicture> MuralOfHeldPicture(const HeldPicture& held, const MuralShape& shape,
                                        bool stretch, PictureFit fit,
                                        const PictureRect& chosen = {});
// The held picture for the screen, at least `atLeast` (or whole, when it is smaller): a JPEG
// decoded at libjpeg's smallest scale (1/8, 1/4, 1/2) that is so large, a PNG or a GIF sampled
// every k-th row and column (every row still decoded; the rows kept take k times less than the
// picture), pixels held as they are. Only for showing: a square chosen on it is in the held
// picture's own pixels (held.size). The failures of the picture's bytes.
Result<QImage> PreviewOfHeldPicture(const HeldPicture& held, QSize atLeast);

// The transparent cells of the file's picture fitted to a mural's shape (TransparentMuralCells),
// for the 3DS game's murals: a PNG's alpha and tRNS, a GIF's transparent colour, read whole;
// all 0 for any other picture, or one that cannot be read (its colours' read says why).
MuralTransparency MuralTransparencyOfFile(const QString& path, const MuralShape& shape,
                                          PictureFit fit);
// The same of a held picture fitted as MuralOfHeldPicture fits it: its bytes' alpha read as
// above, a picture given as data by its alpha (HeldPicture::alpha). A chosen rectangle has none
// yet (all 0): TransparentMuralCells fits by the whole picture only.
MuralTransparency MuralTransparencyOfHeld(const HeldPicture& held, const MuralShape& shape,
                                          bool stretch, PictureFit fit,
                                          const PictureRect& chosen = {});

}  // namespace tessilo
