#include "media/games/new_leaf/qr_read.h"

#include <zbar.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tessilo::new_leaf {

namespace {

struct ScannerFree {
  void operator()(zbar::zbar_image_scanner_t* scanner) const {
    zbar::zbar_image_scanner_destroy(scanner);
  }
};
struct ImageFree {
  void operator()(zbar::zbar_image_t* image) const { zbar::zbar_image_destroy(image); }
};

struct Found {
  CodeReading reading;
  int top = 0, bottom = 0, left = 0;
};

// The corners zbar found of a code (of a sequence: of its first code).
Found Placed(CodeReading reading, const zbar::zbar_symbol_t* symbol) {
  Found f{std::move(reading)};
  const unsigned corners = zbar::zbar_symbol_get_loc_size(symbol);
  for (unsigned i = 0; i < corners; ++i) {
    const int x = zbar::zbar_symbol_get_loc_x(symbol, i);
    const int y = zbar::zbar_symbol_get_loc_y(symbol, i);
    f.top = i == 0 ? y : std::min(f.top, y);
    f.bottom = i == 0 ? y : std::max(f.bottom, y);
    f.left = i == 0 ? x : std::min(f.left, x);
  }
  return f;
}

CodeReading ReadingOf(const char* data, unsigned length, bool sequence) {
  if (sequence && length != kProDesignBytes) {
    return Failure{FailureKind::CutShort,
                   "only some of the QR codes that belong together are in the picture; a pro "
                   "design needs all four of its codes in one picture"};
  }
  if (length != kNormalDesignBytes && length != kProDesignBytes) {
    return Failure{FailureKind::Invalid,
                   "this QR code holds no design: " + std::to_string(length) +
                       " bytes, where a design's code holds 620 (a pro design's four codes 540 "
                       "each)"};
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
  return ReadDesign(std::span<const std::uint8_t>(bytes, length));
}

}  // namespace

std::vector<CodeReading> ReadDesignCodes(const QImage& picture) {
  using namespace zbar;  // its C interface, which the header puts there for C++
  if (picture.isNull()) return {};
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  // zbar wants the rows without padding.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(grey.width()) * grey.height());
  for (int y = 0; y < grey.height(); ++y) {
    std::copy_n(grey.constScanLine(y), grey.width(),
                pixels.begin() + std::ptrdiff_t{y} * grey.width());
  }
  const std::unique_ptr<zbar_image_scanner_t, ScannerFree> scanner(zbar_image_scanner_create());
  zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
  // The bytes as they stand, not guessed into text.
  zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
  const std::unique_ptr<zbar_image_t, ImageFree> image(zbar_image_create());
  zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(image.get(), static_cast<unsigned>(grey.width()),
                      static_cast<unsigned>(grey.height()));
  zbar_image_set_data(image.get(), pixels.data(), pixels.size(), nullptr);
  zbar_scan_image(scanner.get(), image.get());

  std::vector<Found> found;
  // Only QR codes are searched for; a sequence some of whose codes are missing comes as a
  // symbol of its own type (partial), and is kept to say so.
  for (const zbar_symbol_t* s = zbar_image_first_symbol(image.get()); s; s = zbar_symbol_next(s)) {
    // A joined sequence carries the codes it was joined from.
    const bool sequence = zbar_symbol_get_components(s) != nullptr;
    found.push_back(
        Placed(ReadingOf(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s), sequence), s));
  }
  // Rows of codes, top to bottom: a code starts a new row when it lies wholly below the codes
  // of the row before; in a row, left to right.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.top < b.top; });
  std::vector<int> row(found.size(), 0);
  int rowBottom = found.empty() ? 0 : found[0].bottom;
  for (std::size_t i = 1; i < found.size(); ++i) {
    row[i] = row[i - 1] + (found[i].top > rowBottom ? 1 : 0);
    rowBottom = row[i] == row[i - 1] ? std::max(rowBottom, found[i].bottom) : found[i].bottom;
  }
  std::vector<std::size_t> order(found.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return row[a] != row[b] ? row[a] < row[b] : found[a].left < found[b].left;
  });
  std::vector<CodeReading> readings;
  for (const std::size_t i : order) readings.push_back(std::move(found[i].reading));
  return readings;
}

}  // namespace tessilo::new_leaf
