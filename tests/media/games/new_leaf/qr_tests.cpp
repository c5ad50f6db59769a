#include <gtest/gtest.h>
#include <qrencode.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <functional>
#include <map>

#include "core/games/new_leaf/colours.h"
#include "media/games/new_leaf/qr_read.h"
#include "media/games/new_leaf/qr_write.h"
#include "media/picture/png_writer.h"
#include "support/code_pictures.h"
#include "support/new_leaf_design.h"
#include "support/zxing_decode.h"

namespace tessilo::new_leaf {
namespace {

const std::filesystem::path kData = TESSILO_NEWLEAF_DATA;
using Bytes = std::vector<std::uint8_t>;

using testing::Decoded;
using testing::SideBySide;
using testing::TextCode;
using testing::ZxingDecode;

TEST(NewLeafQrWrite, ANormalDesignIsOneCodeOfVersion19ThatZxingReadsToItsBytes) {
  const Design design = SampleDesign(1, 1);
  const Bytes bytes = WriteDesign(design).Value();
  const Result<std::vector<QrModules>> codes = DesignCodes(bytes);
  ASSERT_TRUE(codes) << codes.Error().reason;
  ASSERT_EQ(codes.Value().size(), 1u);
  EXPECT_EQ(codes.Value()[0].version, kNormalVersion);
  const QImage picture = CodePicture(codes.Value()[0]);
  EXPECT_GE(picture.width(), kCameraPixels);
  EXPECT_EQ(picture.width(), picture.height());
  // The quiet zone: four modules of white round the code, the code's corner dark.
  const int module = picture.width() / (codes.Value()[0].side + 2 * kQuietModules);
  for (int i = 0; i < kQuietModules * module; ++i) {
    EXPECT_EQ(qGray(picture.pixel(i, picture.height() / 2)), 255) << i;
    EXPECT_EQ(qGray(picture.pixel(picture.width() / 2, picture.height() - 1 - i)), 255) << i;
  }
  EXPECT_EQ(qGray(picture.pixel(kQuietModules * module, kQuietModules * module)), 0);
  const std::vector<Decoded> decoded = ZxingDecode(picture);
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_EQ(decoded[0].bytes, bytes);
  EXPECT_EQ(decoded[0].index, -1);  // no structured append
  EXPECT_EQ(decoded[0].level, "M");
  EXPECT_EQ(DesignCodePicture(design).Value(), picture);
  // Saved as a PNG by the program's writer, it reads back the same.
  const Result<QByteArray> png = WritePng(picture);
  ASSERT_TRUE(png);
  const std::vector<Decoded> fromPng = ZxingDecode(QImage::fromData(png.Value(), "PNG"));
  ASSERT_EQ(fromPng.size(), 1u);
  EXPECT_EQ(fromPng[0].bytes, bytes);
}

TEST(NewLeafQrWrite, AProDesignIsFourCodesOfVersion18ThatZxingReadsToTheirBytes) {
  const Design design = SampleDesign(kProParts, 2);
  const Bytes bytes = WriteDesign(design).Value();
  const Result<std::vector<QrModules>> codes = DesignCodes(bytes);
  ASSERT_TRUE(codes) << codes.Error().reason;
  ASSERT_EQ(codes.Value().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(codes.Value()[i].version, kProVersion);
    const QImage picture = CodePicture(codes.Value()[i]);
    EXPECT_GE(picture.width(), kCameraPixels);
    const std::vector<Decoded> decoded = ZxingDecode(picture);
    ASSERT_EQ(decoded.size(), 1u) << i;
    EXPECT_EQ(decoded[0].bytes,
              Bytes(bytes.begin() + i * kProCodeBytes, bytes.begin() + (i + 1) * kProCodeBytes))
        << i;
    EXPECT_EQ(decoded[0].index, i);
    EXPECT_EQ(decoded[0].size, 4);
    EXPECT_EQ(decoded[0].level, "M");
  }
  // All four in one picture, one sequence: the parity of all 2160 bytes, shared.
  const std::vector<Decoded> sheet = ZxingDecode(DesignCodePicture(design).Value());
  ASSERT_EQ(sheet.size(), 4u);
  std::uint8_t parity = 0;
  for (const std::uint8_t b : bytes) parity ^= b;
  Bytes joined;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sheet[i].index, i);
    EXPECT_EQ(sheet[i].id, std::to_string(parity));
    joined.insert(joined.end(), sheet[i].bytes.begin(), sheet[i].bytes.end());
  }
  EXPECT_EQ(joined, bytes);
}

TEST(NewLeafQrWrite, RefusesWhatIsNoDesign) {
  const Result<std::vector<QrModules>> codes = DesignCodes(Bytes(100, 1));
  ASSERT_FALSE(codes);
  EXPECT_EQ(codes.Error().kind, FailureKind::Invalid);
  Design design = SampleDesign(1, 3);
  design.title = std::string(21, 'x');
  const Result<QImage> picture = DesignCodePicture(design);
  ASSERT_FALSE(picture);
  EXPECT_EQ(picture.Error().reason, "the title can hold at most 20 characters; it has 21");
}

TEST(NewLeafQrRead, SeveralCodesInOnePictureGiveSeveralDesignsAndOtherCodesSaySo) {
  const Design normal = SampleDesign(1, 4);
  const Design pro = SampleDesign(kProParts, 5);
  // The pro design's codes out of their order: 2, 0, 3, 1.
  const std::vector<QrModules> proCodes = DesignCodes(WriteDesign(pro).Value()).Value();
  const QImage picture =
      SideBySide({DesignCodePicture(normal).Value(), TextCode("hello"), CodePicture(proCodes[2]),
                  CodePicture(proCodes[0]), CodePicture(proCodes[3]), CodePicture(proCodes[1])});
  const std::vector<CodeReading> readings = ReadDesignCodes(picture);
  ASSERT_EQ(readings.size(), 3u);
  ASSERT_TRUE(readings[0]) << readings[0].Error().reason;
  EXPECT_EQ(readings[0].Value().parts, normal.parts);
  EXPECT_EQ(readings[0].Value().title, normal.title);
  ASSERT_FALSE(readings[1]);
  EXPECT_EQ(readings[1].Error().reason,
            "this QR code holds no design: 5 bytes, where a design's code holds 620 (a pro "
            "design's four codes 540 each)");
  ASSERT_TRUE(readings[2]) << readings[2].Error().reason;
  EXPECT_EQ(readings[2].Value().parts, pro.parts);  // in their order
  EXPECT_EQ(readings[2].Value().palette, pro.palette);
  EXPECT_TRUE(ReadDesignCodes(QImage()).empty());
}

TEST(NewLeafQrRead, AProDesignWithACodeMissingSaysSo) {
  const Design pro = SampleDesign(kProParts, 6);
  const std::vector<QrModules> codes = DesignCodes(WriteDesign(pro).Value()).Value();
  const std::vector<CodeReading> readings = ReadDesignCodes(
      SideBySide({CodePicture(codes[3]), CodePicture(codes[0]), CodePicture(codes[2])}));
  ASSERT_EQ(readings.size(), 1u);
  ASSERT_FALSE(readings[0]);
  EXPECT_EQ(readings[0].Error().kind, FailureKind::CutShort);
  EXPECT_EQ(readings[0].Error().reason,
            "only some of the QR codes that belong together are in the picture; a pro design "
            "needs all four of its codes in one picture");
}

// Where a pro design's picture by the other tool shows the cell of a part: a 64 x 64 sheet
// with part 1 at the top left and part 0 at the top right, then the 32 x 16 halves of parts
// 3 and 2 in two rows: 3's lower half, 3's upper half; 2's upper half, 2's lower half.
QPoint ProSheetPixel(int part, CellAddress cell) {
  const int x = cell.X(), y = cell.Y(), half = kSide / 2;
  switch (part) {
    case 0:
      return {kSide + x, y};
    case 1:
      return {x, y};
    case 2:
      return y < half ? QPoint(x, 3 * half + y) : QPoint(kSide + x, 2 * half + y);
    default:
      return y < half ? QPoint(kSide + x, 2 * half + y) : QPoint(x, half + y);
  }
}

// The cells of the design that break the likeness with a picture of it drawn by another tool
// in a colour table of its own: the cells of one palette entry (or the transparent ones) must
// be those of one colour of the picture, each entry of its own colour.
int UnlikeCells(const Design& design, const QImage& picture,
                const std::function<QPoint(int part, CellAddress cell)>& pixelOf) {
  std::map<int, QRgb> colourOf;
  std::map<QRgb, int> entryOf;
  int unlike = 0;
  for (int part = 0; part < static_cast<int>(design.parts.size()); ++part) {
    ForEachCell([&](CellAddress cell) {
      const int entry = design.parts[part](cell);
      const QRgb pixel = picture.pixel(pixelOf(part, cell));
      const auto c = colourOf.emplace(entry, pixel).first;
      const auto e = entryOf.emplace(pixel, entry).first;
      if (c->second != pixel || e->second != entry) ++unlike;
    });
  }
  return colourOf.size() > 2 ? unlike : kCells;  // a picture of something, not of one colour
}

TEST(NewLeafQrRead, TheRealCodesReadToTheDesignsOfTheirPictures) {
  if (!std::filesystem::exists(kData / "audie-normal-qr.png")) {
    GTEST_SKIP() << kData << " is missing: the game's data is not beside the project";
  }
  const auto load = [](const char* name) { return QImage(QString::fromStdString(kData / name)); };
  const std::vector<CodeReading> normal = ReadDesignCodes(load("audie-normal-qr.png"));
  ASSERT_EQ(normal.size(), 1u);
  ASSERT_TRUE(normal[0]) << normal[0].Error().reason;
  const Design& audie = normal[0].Value();
  EXPECT_EQ(audie.title, "Audie");
  EXPECT_EQ(audie.creatorName, "Lotte");
  EXPECT_EQ(audie.townName, "Kareraisu");
  EXPECT_FALSE(IsPro(audie));
  EXPECT_EQ(UnlikeCells(audie, load("audie-normal-expected.png"),
                        [](int, CellAddress cell) { return QPoint(cell.X(), cell.Y()); }),
            0);

  const std::vector<CodeReading> pro = ReadDesignCodes(load("audie-pro-qr.png"));
  ASSERT_EQ(pro.size(), 1u);
  ASSERT_TRUE(pro[0]) << pro[0].Error().reason;
  ASSERT_TRUE(IsPro(pro[0].Value()));
  EXPECT_EQ(pro[0].Value().title, "Audie");
  EXPECT_EQ(pro[0].Value().kind, 0x01);
  EXPECT_EQ(UnlikeCells(pro[0].Value(), load("audie-pro-expected.png"), ProSheetPixel), 0);
  for (const char* card : {"card-yawn-qr.png", "card-irises-qr.png"}) {
    const std::vector<CodeReading> read = ReadDesignCodes(load(card));
    ASSERT_EQ(read.size(), 1u) << card;
    ASSERT_TRUE(read[0]) << card << ": " << read[0].Error().reason;
    EXPECT_FALSE(read[0].Value().title.empty()) << card;
  }
}

}  // namespace
}  // namespace tessilo::new_leaf
