#pragma once
// The 16 palettes of a conversion do not depend on each other (for the perceptual and the
// diffusion conversions: the semi-random one carries its candidates and its draws from palette
// to palette, and the closest one is done before a thread would start). Worked out on several
// threads, each into a result of its own, they give exactly the serial results in a fraction of
// the time; the conversion's result is put together on the calling thread only, palette 1
// first.
//
// Cost: one thread made per worker and run, some tens of microseconds each; nothing is kept
// between runs.

#include <array>
#include <functional>

#include "core/convert/conversion.h"
#include "core/model/cell_address.h"
#include "core/model/tables.h"

namespace tessilo {

// One palette's result, worked out on its own.
struct alignas(64) PaletteResult {
  // The colour numbers by cell; before the work, the palette's designs before, so that a cell
  // with no usable colour keeps its own.
  CellArray<short> cells{};
  double error = 0.0;  // errors(p)
};

// Works out palette p (1..16) into `result`. It may read its const inputs, which do not change
// while the run lasts, and writes nothing shared: it runs on any thread, several at once.
using ConvertOnePalette = std::function<void(int palette, PaletteResult& result)>;

// Threads for the conversions: the cores this process may run on (its CPU affinity, so that
// `taskset -c 0,1` gives 2), at most 16, at least 1.
int ConversionThreads();

// Runs `convert` for palettes 1..16 on `threads` worker threads (0: ConversionThreads(); more
// than 16 are 16), each palette starting from its designs before; copies each palette's result
// into designs(., ., p) and errors(p) of the result it returns and calls paletteDone(p, result)
// on the calling thread in the order 1..16, each as soon as palette p and those before it are
// done: the results show one after the other while later ones are still being worked out. With
// 1 thread, everything runs on the calling thread, one palette after the other, and no thread
// is made. The results do not depend on the number of threads. A failure thrown by convert or
// paletteDone ends the run once the workers have stopped, and is thrown on.
ConversionResult ConvertPalettes(const CandidateTable& designsBefore, int threads,
                                 const ConvertOnePalette& convert, const PaletteDone& paletteDone);

}  // namespace tessilo
