// The palettes worked out on several threads: the result put together on the calling thread,
// palette 1 first and each as soon as it is done, failures thrown on, and the perceptual and
// diffusion conversions exactly as on one thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/convert/diffusion.h"
#include "core/convert/palette_threads.h"
#include "core/convert/perceptual.h"
#include "core/model/packed_colour.h"
#include "support/conversion_fixtures.h"

namespace tessilo {
namespace {

using testing::Keep;

const std::vector<int> kInOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// A palette whose result says which it is: every cell and the error carry its number.
void Mark(int p, PaletteResult& result) {
  result.cells.fill(static_cast<short>(p));
  result.error = p * 10.0;
}

TEST(PaletteThreads, ResultsAreWrittenInOrderOnTheCallingThread) {
  for (const int threads : {1, 2, 5, 16, 40}) {
    SCOPED_TRACE(threads);
    CandidateTable before;
    before.Fill(15);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> done;
    const ConversionResult whole =
        ConvertPalettes(before, threads, Mark, [&](int p, const ConversionResult& result) {
          EXPECT_EQ(std::this_thread::get_id(), caller);
          // Written before it is announced; the later ones not yet.
          EXPECT_EQ(result.designs(32, 1, p), p);
          EXPECT_EQ(result.errors(p), p * 10.0);
          if (p < kPalettes) {
            EXPECT_EQ(result.designs(1, 1, p + 1), 15);
          }
          done.push_back(p);
        });
    EXPECT_EQ(done, kInOrder);
    EXPECT_EQ(whole.designs(32, 32, kPalettes), kPalettes);
    EXPECT_EQ(whole.errors(kPalettes), kPalettes * 10.0);
  }
}

TEST(PaletteThreads, OneThreadWorksOnTheCallingThreadAndCellsStartAsTheyWere) {
  CandidateTable before{};
  for (int p = 1; p <= kPalettes; ++p) before(3, 4, p) = static_cast<short>(p % 15 + 1);
  std::vector<std::thread::id> workers;
  const ConversionResult result = ConvertPalettes(
      before, 1,
      [&](int p, PaletteResult& palette) {
        workers.push_back(std::this_thread::get_id());
        EXPECT_EQ(palette.cells(CellAddress{3, 4}), p % 15 + 1);
        palette.cells(CellAddress{1, 1}) = 9;  // the rest left as it was
      },
      nullptr);
  EXPECT_EQ(workers, std::vector<std::thread::id>(kPalettes, std::this_thread::get_id()));
  for (int p = 1; p <= kPalettes; ++p) {
    EXPECT_EQ(result.designs(1, 1, p), 9);
    EXPECT_EQ(result.designs(3, 4, p), p % 15 + 1);
  }
}

// Palette 1 is shown while the others are still being worked out: every other palette waits
// until palette 1 has been announced (a run that announced only at the end would time out).
TEST(PaletteThreads, APaletteIsShownWhileLaterOnesAreWorkedOut) {
  for (const int threads : {2, 4}) {
    SCOPED_TRACE(threads);
    const CandidateTable before{};
    std::mutex mutex;
    std::condition_variable shown;
    bool firstShown = false;
    std::atomic<int> waitedInVain{0};
    ConvertPalettes(
        before, threads,
        [&](int p, PaletteResult& result) {
          Mark(p, result);
          if (p == 1) return;
          std::unique_lock lock(mutex);
          if (!shown.wait_for(lock, std::chrono::seconds(10), [&] { return firstShown; })) {
            ++waitedInVain;
          }
        },
        [&](int p, const ConversionResult&) {
          if (p != 1) return;
          const std::lock_guard lock(mutex);
          firstShown = true;
          shown.notify_all();
        });
    EXPECT_EQ(waitedInVain, 0);
  }
}

TEST(PaletteThreads, AFailureIsThrownOnAfterTheWorkersStop) {
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    const CandidateTable designsBefore{};
    std::vector<int> done;
    PaletteErrors lastShown{};
    const auto failAt5 = [](int p, PaletteResult& result) {
      if (p == 5) throw std::runtime_error("palette 5");
      Mark(p, result);
    };
    EXPECT_THROW(ConvertPalettes(designsBefore, threads, failAt5,
                                 [&](int p, const ConversionResult& result) {
                                   done.push_back(p);
                                   lastShown = result.errors;
                                 }),
                 std::runtime_error);
    // The palettes before it, in order; on several threads a run may stop before it shows all.
    const std::vector<int> before = {1, 2, 3, 4};
    if (threads == 1) {
      EXPECT_EQ(done, before);
    } else {
      ASSERT_LE(done.size(), before.size());
      EXPECT_TRUE(std::equal(done.begin(), done.end(), before.begin()));
    }
    EXPECT_EQ(lastShown(5), 0.0);
    // A failure of the caller's own work, too.
    EXPECT_THROW(ConvertPalettes(designsBefore, threads, Mark,
                                 [](int p, const ConversionResult&) {
                                   if (p == 2) throw std::runtime_error("shown");
                                 }),
                 std::runtime_error);
  }
  EXPECT_GE(ConversionThreads(), 1);
  EXPECT_LE(ConversionThreads(), kPalettes);
}

// Palettes made of the colour sets with some colours excluded, and a busy picture.
Workspace Loaded(ColourSet set) {
  Workspace ws;
  ws.ColorValid.Fill(kUsable);
  ws.CandidateDesigns.Fill(15);
  LoadColourSetTables(ws, set);
  for (int p = 1; p <= kPalettes; ++p) {
    for (int k = 1; k <= kColours; ++k) {
      if ((k * 7 + p * 3) % 5 == 0) ws.ColorValid(k, p) = kExcluded;
    }
  }
  for (int k = 1; k <= kColours; ++k) ws.ColorValid(k, 6) = kExcluded;  // none at all
  return ws;
}

PackedPicture Noise(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> component(0, 255);
  PackedPicture source{};
  for (auto& pixel : source) pixel = PackRgb(component(random), component(random), 40);
  return source;
}

TEST(PaletteThreads, PerceptualAndDiffusionGiveTheSerialResults) {
  using Convert = std::function<void(const PackedPicture&, Workspace&, const PaletteDone&, int)>;
  const struct {
    const char* name;
    Convert convert;
  } conversions[] = {
      {"perceptual",
       [](const PackedPicture& s, Workspace& ws, const PaletteDone& done, int threads) {
         Keep(ws, ConvertPerceptual(s, ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns, done,
                                    threads));
       }},
      {"diffusion in linear RGB",
       [](const PackedPicture& s, Workspace& ws, const PaletteDone& done, int threads) {
         Keep(ws, ConvertDiffusion(s, ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns,
                                   DiffusionSpace::LinearRgb, done, threads));
       }},
      {"diffusion in CIELAB",
       [](const PackedPicture& s, Workspace& ws, const PaletteDone& done, int threads) {
         Keep(ws, ConvertDiffusion(s, ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns,
                                   DiffusionSpace::Lab, done, threads));
       }},
  };
  for (const auto& conversion : conversions) {
    for (const ColourSet set : {ColourSet::BrasswickNew, ColourSet::Velkin}) {
      SCOPED_TRACE(conversion.name);
      const PackedPicture source = Noise(static_cast<unsigned>(set) + 4);
      Workspace serial = Loaded(set);
      conversion.convert(source, serial, nullptr, 1);
      for (const int threads : {0, 2, 3, 16}) {
        SCOPED_TRACE(threads);
        Workspace parallel = Loaded(set);
        std::vector<int> done;
        conversion.convert(
            source, parallel,
            [&](int p, const ConversionResult& result) {
              EXPECT_EQ(result.errors(p), serial.PaletteError(p));
              done.push_back(p);
            },
            threads);
        EXPECT_EQ(parallel.CandidateDesigns, serial.CandidateDesigns);
        EXPECT_EQ(parallel.PaletteError, serial.PaletteError);
        EXPECT_EQ(done, kInOrder);
      }
    }
  }
}

}  // namespace
}  // namespace tessilo
