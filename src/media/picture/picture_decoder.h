#pragma once
// The picture decoder the windows and the command line read pictures through, and the real one
// over Qt's readers and the libraries of picture_readers.h.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "core/model/failure.h"

class QFile;
class QIODevice;

namespace tessilo {

// A picture file left on disk: its path and what tells its content from another's, its size,
// its modification time and a hash of its first and last kEndBytes (reading 128 KiB, however
// large it is). A file rewritten with another picture changes at least one of them; one
// rewritten byte for byte as it was, in the same millisecond, is taken as the same.
struct HeldFile {
  static constexpr qint64 kEndBytes = 64 * 1024;
  QString path;
  qint64 bytes = 0;
  qint64 modifiedMs = 0;  // since the epoch
  QByteArray ends;        // SHA-1 of the first and the last kEndBytes
  bool IsNull() const { return path.isEmpty(); }
  friend bool operator==(const HeldFile&, const HeldFile&) = default;
};

// What identifies the content of `file`, open from `path`, now; reads its first and last
// kEndBytes and leaves it at its start. Unreadable with the system's words.
Result<HeldFile> IdentifyFile(const QString& path, QFile& file);

// A picture taken in and held for what needs it whole later (another fit, the picture reduced
// again, Choose Square, a mural): a JPEG, PNG or GIF file as its bytes on disk, read again
// through the row readers each time, so that holding a 50-megapixel photo costs its file's size
// rather than 200 MB of pixels; such a file larger than the decoder's bound as its path and
// identity alone (`file`), read again from disk and refused when it is no longer what was held;
// any other picture (another format, a picture given as data) as its pixels. Copies share their
// bytes or pixels.
struct HeldPicture {
  QByteArray bytes;  // a JPEG, PNG or GIF file as it is on disk
  QImage pixels;     // otherwise: Format_RGB32, opaque
  // A picture given as data with a transparent pixel (alpha below kTransparentBelow): its own
  // pixels besides, Format_ARGB32 not laid on white, for the 3DS game's transparent cells;
  // otherwise null. It doubles what such a picture holds.
  QImage alpha;
  QSize size;     // the picture's; empty while none is held
  HeldFile file;  // a JPEG, PNG or GIF file too large to hold as its bytes
  bool IsNull() const { return size.isEmpty(); }
  // Read again through the row readers (its bytes or its file), not held as pixels.
  bool IsFile() const { return !bytes.isEmpty() || !file.IsNull(); }
};

class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  // The picture in Format_RGB32, or the Failure that says why not.
  virtual Result<QImage> Decode(const QString& path) = 0;
  // The same from an open device at its start: picture bytes from a drop or the clipboard.
  virtual Result<QImage> Read(QIODevice& device) const = 0;
  // The picture file at `path` held for later reductions (HoldPictureFile, picture_intake.h):
  // a JPEG, PNG or GIF as its bytes, read whole, with the size its header gives (its data is
  // not checked yet), or as its HeldFile when it is larger than the decoder's bound; any other
  // format decoded whole, as Decode does. Decode's failures, and TooLarge when there is no
  // memory for the bytes.
  virtual Result<HeldPicture> Hold(const QString& path) = 0;
  // The file name extensions of every format it reads, lower case, without the dot.
  virtual QStringList Extensions() const = 0;
};

// Decodes every format Qt reads (JPEG, BMP, GIF, ICO, PNG, PBM/PGM/PPM, XBM, XPM), told by the
// file's content whatever its extension, into Format_RGB32. Transparent pixels are laid on
// white. JPEG, PNG and GIF go through their own libraries (picture_readers.h), which refuse a
// file cut short or with corrupt data; the other formats through QImageReader.
//
// Decode refuses anything but a regular file (a folder, a pipe, a device, a socket) before it
// opens it, and opens without blocking, so a path that turned into a pipe in between cannot
// hang the window either (OpenRegularFile's failures). Then the readers' failures: CutShort,
// Corrupt, TooLarge (over the bound, or no memory for the pixels), or Invalid with Qt's reason
// for a file Qt's readers refuse ("Unsupported image format"). A reason is never empty.
//
// Bound: pictures of up to kMaxPixels pixels are taken in (an 8160 x 6120 phone photo is 50
// million); decoded they take 4 bytes a pixel, at most about 400 MB. A larger picture whose
// header gives its size is refused before any pixel memory is taken, with a message that
// gives the size; Qt's allocation limit stops any other one.
class QtPictureDecoder final : public PictureDecoder {
 public:
  static constexpr qint64 kMaxPixels = 100'000'000;
  // A JPEG, PNG or GIF file up to this size is held as its bytes (Hold); a larger one is read
  // again from disk for each reduction, so that holding a picture never costs more than this.
  static constexpr qint64 kMaxHeldBytes = 16 * 1024 * 1024;
  // Qt's reader allocation limit in MiB: room for maxPixels at 4 bytes a pixel. It is
  // process-wide: the constructor sets it, so the one decoder made at start-up sets it once.
  static constexpr int AllocationLimitMiB(qint64 maxPixels) {
    return int((maxPixels * 4 + (1 << 20) - 1) >> 20);
  }
  // A smaller bound than kMaxPixels is for the fuzz target, which keeps to quick decodes; a
  // smaller maxHeldBytes for tests of files left on disk.
  explicit QtPictureDecoder(qint64 maxPixels = kMaxPixels, qint64 maxHeldBytes = kMaxHeldBytes);
  Result<QImage> Decode(const QString& path) override;
  // Those of Qt's readers (and so of any image plugin installed) and of the three above.
  QStringList Extensions() const override;
  Result<QImage> Read(QIODevice& device) const override;
  Result<HeldPicture> Hold(const QString& path) override;

 private:
  qint64 maxPixels_;
  qint64 maxHeldBytes_;
};

// The picture in Format_RGB32 with any transparency laid on white; converts in place where the
// pixel size allows, so a large picture is not held twice.
QImage OpaqueRgb32(QImage image);

}  // namespace tessilo
