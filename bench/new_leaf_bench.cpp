// The 3DS game's designs: the main window's 16 places (four conversions at four colour counts,
// each palette chosen for the picture from the 159 colours), on one thread and on every core,
// from a photograph-like picture of 1024 distinct colours, the worst case of the choice's
// search; making a design's QR code picture (normal and pro); reading the codes of a
// 12-megapixel photograph (a made code, scaled up smoothly and turned a little, on a shaded
// ground). The "frames" counter is one run as a fraction of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench_pictures.h"
#include "frame_counter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "core/games/new_leaf/palette_choice.h"
#include "core/model/random_source.h"
#include "media/games/new_leaf/qr_read.h"
#include "media/games/new_leaf/qr_write.h"

namespace tessilo {
namespace {

void BM_NewLeafSixteenPlaces(benchmark::State& state) {
  const PackedPicture source = ManyColoursPicture();
  const new_leaf::UsableGameColours usable;
  const int threads = static_cast<int>(state.range(0));
  const FrameCounter frames(state);
  for (auto _ : state) {
    ClockSeededRandom random(1);
    const new_leaf::NewLeafPlaces places =
        new_leaf::ConvertForNewLeaf(source, usable, random, threads);
    benchmark::DoNotOptimize(places[0].error);
  }
}
// 0: one thread per core; 1: the calling thread alone.
BENCHMARK(BM_NewLeafSixteenPlaces)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

new_leaf::Design BenchDesign(int parts) {
  new_leaf::Design design;
  design.title = "Benchmark";
  design.creatorName = "Tessilo";
  design.kind = parts == 1 ? new_leaf::kNormalKind : 0x00;
  for (int e = 0; e < new_leaf::kPaletteEntries; ++e) {
    design.palette[e] = new_leaf::kGameColourTable[e * 10].index;
  }
  design.parts.assign(static_cast<std::size_t>(parts), new_leaf::Cells{});
  for (new_leaf::Cells& cells : design.parts) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells[i] = static_cast<std::uint8_t>((i * 7 + i / 32) % 16);
    }
  }
  return design;
}

void BM_NewLeafQrCode(benchmark::State& state) {
  const new_leaf::Design design = BenchDesign(static_cast<int>(state.range(0)));
  const FrameCounter frames(state);
  for (auto _ : state) {
    const Result<QImage> picture = new_leaf::DesignCodePicture(design);
    benchmark::DoNotOptimize(picture.Value().constBits());
  }
}
// 1: a normal design's one code; 4: a pro design's four.
BENCHMARK(BM_NewLeafQrCode)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 4000 x 3000 photograph of the design's codes: a shaded ground, the codes' picture scaled
// up smoothly to 2000 pixels and turned by 4 degrees.
QImage TwelveMegapixels(const new_leaf::Design& design) {
  QImage photo(4000, 3000, QImage::Format_RGB32);
  QPainter painter(&photo);
  QLinearGradient ground(0, 0, 4000, 3000);
  ground.setColorAt(0, QColor(90, 80, 70));
  ground.setColorAt(1, QColor(200, 190, 180));
  painter.fillRect(photo.rect(), ground);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(2000, 1500);
  painter.rotate(4);
  painter.drawImage(QRect(-1000, -1000, 2000, 2000), new_leaf::DesignCodePicture(design).Value());
  painter.end();
  return photo;
}

void BM_NewLeafReadCodes12Mp(benchmark::State& state) {
  const new_leaf::Design design = BenchDesign(static_cast<int>(state.range(0)));
  const QImage photo = TwelveMegapixels(design);
  if (new_leaf::ReadDesignCodes(photo).size() != 1 || !new_leaf::ReadDesignCodes(photo)[0].Ok()) {
    state.SkipWithError("the photograph's code is not read");
    return;
  }
  const FrameCounter frames(state);
  for (auto _ : state) {
    const std::vector<new_leaf::CodeReading> readings = new_leaf::ReadDesignCodes(photo);
    benchmark::DoNotOptimize(readings.data());
  }
}
BENCHMARK(BM_NewLeafReadCodes12Mp)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tessilo
