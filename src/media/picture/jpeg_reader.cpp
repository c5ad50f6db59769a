// JPEG through libjpeg-turbo with the same settings as Qt's reader (accurate integer DCT,
// smooth chroma upsampling), so a whole file gives the same pixels; the difference is that its
// warnings about missing or damaged data end the decode.
//
// Memory: what the frame header's size needs, never what a length field says. Markers are
// skipped through the 64 KiB input buffer and never saved (no jpeg_save_markers). libjpeg's
// own memory is row buffers and, for a file of several scans (progressive), the whole
// picture's coefficients, 128 bytes an 8 x 8 block of each component, touched only as the scans
// reach them. Nothing in libjpeg-turbo 2.1 avoids that: max_memory_to_use only makes it page
// them out to a backing store, which Debian's build lacks ("Backing store not supported");
// buffered-image mode and a reduced scale keep the same coefficients; and a refinement scan
// reads every block's earlier coefficients to parse its bits, so none can be dropped.
#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "media/file/failure_text.h"
#include "media/picture/picture_readers.h"

// jpeglib.h needs <cstdio> before it and jerror.h after it.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace tessilo {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Format_RGB32 in memory order, with the fourth byte 0xFF.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_ARGB;
#endif

enum class Problem { None, CutShort, Corrupt, Library };

// Everything libjpeg touches, on the heap and never moved. libjpeg reports failures by calling
// back; the callbacks jump back to ReadJpeg's setjmp, so nothing between them owns resources.
struct Jpeg {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_source_mgr source{};
  std::jmp_buf jump{};
  Problem problem = Problem::None;
  char text[JMSG_LENGTH_MAX] = {};
  QIODevice* device = nullptr;
  JOCTET buffer[kChunk] = {};
  QImage image;
  // Only the rows these name are decoded, into `held`.
  const RowsWanted* wanted = nullptr;
  HeldRows held;
  std::vector<std::uint32_t*> rowOf;
  std::vector<std::uint32_t> spare;  // rows decoded but not kept
  // With leastWidth set, the whole picture at the smallest of libjpeg's scales 1/2, 1/4, 1/8
  // that is at least leastWidth x leastHeight (ReadJpegScaled).
  int leastWidth = 0;
  int leastHeight = 0;
};

Jpeg& Of(j_common_ptr info) {
  return *static_cast<Jpeg*>(info->client_data);
}

[[noreturn]] void Fail(j_common_ptr info, Problem problem) {
  Jpeg& jpeg = Of(info);
  jpeg.problem = problem;
  if (problem == Problem::Library) info->err->format_message(info, jpeg.text);
  std::longjmp(jpeg.jump, 1);
}

void OnError(j_common_ptr info) {
  Fail(info, Problem::Library);
}

// Warnings (level -1) that mean the pixels would be partly made up end the decode; the others
// (an unknown JFIF revision, an unknown Adobe transform) and trace messages are dropped.
void OnMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
      Fail(info, Problem::CutShort);
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_TOO_MUCH_DATA:
      Fail(info, Problem::Corrupt);
    default:
      return;
  }
}

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

// A picture held in memory (a QBuffer) is read where it lies, in one piece, rather than copied
// into the input buffer a chunk at a time; false for any other device, or at its end.
bool FillFromMemory(j_decompress_ptr info, QIODevice& device) {
  auto* const buffer = qobject_cast<QBuffer*>(&device);
  if (buffer == nullptr || buffer->pos() >= buffer->size()) return false;
  const qint64 at = buffer->pos();
  info->src->next_input_byte = reinterpret_cast<const JOCTET*>(buffer->data().constData()) + at;
  info->src->bytes_in_buffer = static_cast<std::size_t>(buffer->size() - at);
  buffer->seek(buffer->size());
  return true;
}

boolean FillInput(j_decompress_ptr info) {
  Jpeg& jpeg = Of(reinterpret_cast<j_common_ptr>(info));
  if (FillFromMemory(info, *jpeg.device)) return TRUE;
  const qint64 got = jpeg.device->read(reinterpret_cast<char*>(jpeg.buffer), kChunk);
  if (got < 0) ERREXIT(info, JERR_FILE_READ);
  if (got == 0) WARNMS(info, JWRN_JPEG_EOF);  // ends the decode: see OnMessage
  info->src->next_input_byte = jpeg.buffer;
  info->src->bytes_in_buffer = static_cast<std::size_t>(got);
  return TRUE;
}

void SkipInput(j_decompress_ptr info, long count) {
  jpeg_source_mgr& source = *info->src;
  while (count > static_cast<long>(source.bytes_in_buffer)) {
    count -= static_cast<long>(source.bytes_in_buffer);
    FillInput(info);
  }
  if (count <= 0) return;
  source.next_input_byte += count;
  source.bytes_in_buffer -= static_cast<std::size_t>(count);
}

// Adobe CMYK as Qt reads it (stored inverted): each of C, M, Y scaled by K, in place.
void CmykToRgb32(uchar* line, JDIMENSION width) {
  auto* out = reinterpret_cast<QRgb*>(line);
  for (JDIMENSION x = 0; x < width; ++x) {
    const uchar* in = line + 4 * x;
    const int k = in[3];
    out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
  }
}

// Whether the rows after a jpeg_skip_scanlines come out as a whole decode gives them.
// libjpeg-turbo 2.1's do not when a component is stretched to more rows without its fancy
// filter (chroma 2 samples wide or less, or other factors than 2), which makes two rows of one:
// after a skip of an odd count the row comes from the wrong pair.
bool SkipsExactly(j_decompress_ptr info) {
  for (int c = 0; c < info->num_components; ++c) {
    const jpeg_component_info& component = info->comp_info[c];
    const int down = info->max_v_samp_factor / component.v_samp_factor;
    const int across = info->max_h_samp_factor / component.h_samp_factor;
    if (down == 1) continue;
    const bool fancy =
        down == 2 && (across == 1 || (across == 2 && component.downsampled_width > 2));
    if (!fancy) return false;
  }
  return true;
}

// The smallest scale 1/8, 1/4 or 1/2 (or none) at which the picture is at least
// leastWidth x leastHeight; libjpeg then does the inverse DCT at that size.
void ScaleDown(j_decompress_ptr info, int leastWidth, int leastHeight) {
  for (const unsigned denominator : {8u, 4u, 2u}) {
    const auto scaled = [denominator](JDIMENSION side) {
      return (side + denominator - 1) / denominator;
    };
    if (scaled(info->image_width) >= JDIMENSION(leastWidth) &&
        scaled(info->image_height) >= JDIMENSION(leastHeight)) {
      info->scale_num = 1;
      info->scale_denom = denominator;
      return;
    }
  }
}

// Reads row `row` into `out`, 4 bytes a pixel in Format_RGB32, skipping the rows before it, or
// where that would not be exact, decoding them into `spare`.
void ReadRow(j_decompress_ptr info, JDIMENSION row, JSAMPROW out, bool cmyk, bool skip,
             JSAMPROW spare) {
  if (skip && info->output_scanline < row) {
    jpeg_skip_scanlines(info, row - info->output_scanline);
  }
  while (info->output_scanline <= row) {
    JSAMPROW into = info->output_scanline == row ? out : spare;
    if (jpeg_read_scanlines(info, &into, 1) != 1) ERREXIT(info, JERR_FILE_READ);  // no suspending
  }
  if (cmyk) CmykToRgb32(out, info->output_width);
}

// Every row into jpeg.image, or with jpeg.wanted only the rows it names into jpeg.held.
// Every failure comes back through the setjmp. Only `jpeg`, on the heap, is written after it
// (jpeg_destroy_decompress is safe on a struct never created).
Result<void> Decode(Jpeg& jpeg, qint64 maxPixels) {
  jpeg_decompress_struct& info = jpeg.info;
  if (setjmp(jpeg.jump) != 0) {
    jpeg_destroy_decompress(&info);
    jpeg.image = QImage();
    switch (jpeg.problem) {
      case Problem::CutShort:
        return CutShortFailure();
      case Problem::Corrupt:
        return CorruptFailure();
      default:
        return FailureOf(FailureKind::Corrupt, QStringLiteral("the file could not be decoded (%1)")
                                                   .arg(QString::fromLocal8Bit(jpeg.text)));
    }
  }
  info.err = jpeg_std_error(&jpeg.errors);
  jpeg.errors.error_exit = OnError;
  jpeg.errors.emit_message = OnMessage;
  info.client_data = &jpeg;
  jpeg_create_decompress(&info);
  jpeg_source_mgr& source = jpeg.source;
  source.init_source = InitSource;
  source.fill_input_buffer = FillInput;
  source.skip_input_data = SkipInput;
  source.resync_to_restart = jpeg_resync_to_restart;
  source.term_source = TermSource;
  info.src = &source;
  jpeg_read_header(&info, TRUE);
  if (!FitsBound(info.image_width, info.image_height, maxPixels)) {
    jpeg_destroy_decompress(&info);
    return TooLargeFailure(info.image_width, info.image_height, maxPixels);
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : kRgb32Space;
  if (jpeg.leastWidth > 0) ScaleDown(&info, jpeg.leastWidth, jpeg.leastHeight);
  jpeg_start_decompress(&info);
  const JDIMENSION width = info.output_width;
  const JDIMENSION height = info.output_height;
  if (jpeg.wanted != nullptr) {
    HoldRows(jpeg.held, *jpeg.wanted, int(width), int(height), jpeg.rowOf);
    jpeg.spare.resize(std::size_t(width));
    const auto spare = reinterpret_cast<JSAMPROW>(jpeg.spare.data());
    const bool skip = SkipsExactly(&info);
    for (JDIMENSION y = 0; y < height; ++y) {
      if (jpeg.rowOf[y] != nullptr) {
        ReadRow(&info, y, reinterpret_cast<JSAMPROW>(jpeg.rowOf[y]), cmyk, skip, spare);
      }
    }
    // The last row is read, never skipped: libjpeg-turbo takes a skip to the end for the end of
    // the data without reading it, which would let a file cut after the last wanted row in.
    if (info.output_scanline < height) ReadRow(&info, height - 1, spare, cmyk, skip, spare);
  } else {
    jpeg.image = QImage(int(width), int(height), QImage::Format_RGB32);
    if (jpeg.image.isNull()) {
      jpeg_destroy_decompress(&info);
      return NoMemoryFailure(width, height);
    }
    while (info.output_scanline < height) {
      JSAMPROW rows[16];
      const JDIMENSION first = info.output_scanline;
      const JDIMENSION count = std::min<JDIMENSION>(16, height - first);
      for (JDIMENSION i = 0; i < count; ++i) rows[i] = jpeg.image.scanLine(int(first + i));
      const JDIMENSION read = jpeg_read_scanlines(&info, rows, count);
      if (read == 0) ERREXIT(&info, JERR_FILE_READ);  // the source never suspends
      if (cmyk) {
        for (JDIMENSION i = 0; i < read; ++i) CmykToRgb32(rows[i], width);
      }
    }
  }
  jpeg_finish_decompress(&info);  // reads on to the end marker
  jpeg_destroy_decompress(&info);
  return {};
}

}  // namespace

Result<QImage> ReadJpeg(QIODevice& device, qint64 maxPixels) {
  const auto jpeg = std::make_unique<Jpeg>();
  jpeg->device = &device;
  if (Result<void> decoded = Decode(*jpeg, maxPixels); !decoded) return decoded.Error();
  return std::move(jpeg->image);
}

Result<QImage> ReadJpegScaled(QIODevice& device, qint64 maxPixels, int leastWidth,
                              int leastHeight) {
  const auto jpeg = std::make_unique<Jpeg>();
  jpeg->device = &device;
  jpeg->leastWidth = std::max(1, leastWidth);
  jpeg->leastHeight = std::max(1, leastHeight);
  if (Result<void> decoded = Decode(*jpeg, maxPixels); !decoded) return decoded.Error();
  return std::move(jpeg->image);
}

Result<HeldRows> ReadJpegRows(QIODevice& device, qint64 maxPixels, const RowsWanted& wanted) {
  const auto jpeg = std::make_unique<Jpeg>();
  jpeg->device = &device;
  jpeg->wanted = &wanted;
  if (Result<void> decoded = Decode(*jpeg, maxPixels); !decoded) return decoded.Error();
  return std::move(jpeg->held);
}

}  // namespace tessilo
