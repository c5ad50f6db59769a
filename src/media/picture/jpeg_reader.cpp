// JPEG through libjpeg-turbo with the same settings as Qt's reader (accurate integer DCT,
// smooth chroma upsampling), so a whole file gives the same pixels; the difference is that its
// warnings about missing or damaged data end the decode.
#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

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

boolean FillInput(j_decompress_ptr info) {
  Jpeg& jpeg = Of(reinterpret_cast<j_common_ptr>(info));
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

}  // namespace

// Every failure comes back through the setjmp. Only `jpeg`, on the heap, is written after it
// (jpeg_destroy_decompress is safe on a struct never created).
Result<QImage> ReadJpeg(QIODevice& device, qint64 maxPixels) {
  const auto owner = std::make_unique<Jpeg>();
  Jpeg& jpeg = *owner;
  jpeg.device = &device;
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
  jpeg_start_decompress(&info);
  jpeg.image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                      QImage::Format_RGB32);
  if (jpeg.image.isNull()) {
    jpeg_destroy_decompress(&info);
    return NoMemoryFailure(info.output_width, info.output_height);
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[16];
    const JDIMENSION first = info.output_scanline;
    const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - first);
    for (JDIMENSION i = 0; i < count; ++i) rows[i] = jpeg.image.scanLine(int(first + i));
    const JDIMENSION read = jpeg_read_scanlines(&info, rows, count);
    if (read == 0) ERREXIT(&info, JERR_FILE_READ);  // the source never suspends
    if (cmyk) {
      for (JDIMENSION i = 0; i < read; ++i) CmykToRgb32(rows[i], info.output_width);
    }
  }
  jpeg_finish_decompress(&info);  // reads on to the end marker
  jpeg_destroy_decompress(&info);
  return std::move(jpeg.image);
}

}  // namespace tessilo
