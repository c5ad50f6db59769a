// The 3DS game's codes on paper: the chart page of a normal design carries its code, and the
// sheet of several designs' codes, each read back by a second decoder (ZXing-C++).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "core/games/new_leaf/design_entries.h"
#include "media/chart/chart_painter.h"
#include "media/chart/code_sheet.h"
#include "media/chart/design_charts.h"
#include "media/games/new_leaf/qr_read.h"
#include "media/games/new_leaf/qr_write.h"
#include "support/new_leaf_design.h"
#include "support/zxing_decode.h"

namespace tessilo {
namespace {

using new_leaf::SampleDesign;
using testing::ZxingBytes;

TEST(NewLeafChart, ANormalDesignsChartPrintsItsCodeWhereTheLittleImageStood) {
  const new_leaf::Design design = SampleDesign(1, 41);
  const ChartContent chart = ChartOfNewLeafDesign(design);
  EXPECT_EQ(chart.codeSide, 17 + 4 * new_leaf::kNormalVersion);
  EXPECT_EQ(chart.paletteLabel, "15 colours of its own");
  // The page as a PNG is exported and as a printer at 300 dpi: the code reads back exactly.
  for (const int dpi : {kChartImageDpi, 300}) {
    EXPECT_EQ(ZxingBytes(ChartImage(chart, kA4Paper, dpi)), new_leaf::WriteDesign(design).Value())
        << dpi << " dpi";
  }
  // A pro design's part has none: its four codes are too many for the page.
  const new_leaf::Design pro = SampleDesign(new_leaf::kProParts, 42);
  EXPECT_EQ(ChartOfNewLeafDesign(pro, 2).codeSide, 0);
  const std::vector<DesignEntry> parts = new_leaf::EntriesOfDesign(pro);
  const ChartContent part = ChartOfNewLeafEntry(parts[2], new_leaf::Player{});
  EXPECT_EQ(part.codeSide, 0);
  EXPECT_EQ(part.paletteLabel, "Part 3 of 4, 15 colours of its own");
  // An entry's code carries the user's names.
  const new_leaf::Player mia{"Mia", 7, "Oak", 9};
  const ChartContent entry = ChartOfNewLeafEntry(new_leaf::EntriesOfDesign(design)[0], mia);
  const std::vector<new_leaf::CodeReading> read =
      new_leaf::ReadDesignCodes(ChartImage(entry, kA4Paper, 300));
  ASSERT_EQ(read.size(), 1u);
  ASSERT_TRUE(read[0]) << read[0].Error().reason;
  EXPECT_EQ(read[0].Value().creatorName, "Mia");
  EXPECT_EQ(read[0].Value().townId, 9);
  EXPECT_EQ(read[0].Value().parts, design.parts);
}

TEST(CodeSheet, EveryCodeIsLabelledSixAPageAndReadsBack) {
  const new_leaf::Design normal = SampleDesign(1, 43), pro = SampleDesign(new_leaf::kProParts, 44);
  std::vector<SheetCode> codes = SheetCodesOf(normal).Value();
  const std::vector<SheetCode> proCodes = SheetCodesOf(pro).Value();
  ASSERT_EQ(proCodes.size(), 4u);
  EXPECT_EQ(codes[0].label, QStringLiteral("Tessilo"));
  EXPECT_EQ(proCodes[1].label, QStringLiteral("Tessilo, code 2 of 4"));
  codes.insert(codes.end(), proCodes.begin(), proCodes.end());
  for (const unsigned seed : {45u, 46u}) {  // 7 codes: two pages
    codes.push_back(SheetCodesOf(SampleDesign(1, seed)).Value()[0]);
  }
  EXPECT_EQ(CodeSheetTitle(3), QStringLiteral("QR codes of 3 designs"));
  const Result<QByteArray> pdf = CodeSheetPdf(codes, kA4Paper, CodeSheetTitle(3));
  ASSERT_TRUE(pdf);
  EXPECT_EQ(pdf.Value().count("/Type /Page") - pdf.Value().count("/Type /Pages"), 2);
  // A page as the printer gets it: its six codes, the first the normal design's.
  const QImage page = PageImage(kA4Paper, 300, [&](QPainter& painter, double dotsPerMm) {
    PaintCodeSheetPage(painter, codes, 0, kA4Paper, dotsPerMm);
  });
  const std::vector<testing::Decoded> onPage = testing::ZxingDecode(page);
  ASSERT_EQ(onPage.size(), 6u);
  const std::vector<std::uint8_t> normalBytes = new_leaf::WriteDesign(normal).Value();
  EXPECT_EQ(std::count_if(onPage.begin(), onPage.end(),
                          [&](const testing::Decoded& d) { return d.bytes == normalBytes; }),
            1);
  const std::vector<new_leaf::CodeReading> read = new_leaf::ReadDesignCodes(CodeSheetImage(codes));
  ASSERT_EQ(read.size(), 4u);
  int pros = 0;
  for (const new_leaf::CodeReading& r : read) {
    ASSERT_TRUE(r) << r.Error().reason;
    pros += new_leaf::IsPro(r.Value());
  }
  EXPECT_EQ(pros, 1);
}

}  // namespace
}  // namespace tessilo
