#pragma once
// PNG through libpng, made for speed: rows unfiltered, zlib at level 1. A chart page (2 million
// pixels of mostly flat colour) encodes in about half the time Qt's writer takes, which tries
// every filter on every row; the file is about half as large again (some 450 KB).

#include <QByteArray>
#include <QImage>

#include "core/model/failure.h"

namespace tessilo {

// The picture as an 8-bit RGB PNG that records its resolution (dots per metre). Alpha is not
// kept: the picture is written as opaque. Fails Invalid for a null picture, Unwritable with
// libpng's words when it cannot be encoded (memory, mostly).
Result<QByteArray> WritePng(const QImage& image);

}  // namespace tessilo
