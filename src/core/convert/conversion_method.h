#pragma once
// The one way in to every conversion, for the menu and the command line: a method, what every
// conversion may read, and the name the command line gives a method.

#include <optional>
#include <string_view>

#include "core/colour/colour_sets.h"
#include "core/convert/conversion.h"
#include "core/model/random_source.h"
#include "core/model/workspace.h"

namespace tessilo {

enum class ConversionMethod { Closest, SemiRandom, Perceptual, Diffusion };

// Everything a conversion may read, none of which it changes; it must not change while the
// conversion runs. Each method reads its part: the colour table's components (closest,
// semi-random) or its packed colours (perceptual, diffusion), and all read the source, the
// usable colours and the designs before. References only: what they name must outlive the
// inputs (make them from named tables, not from temporaries).
struct ConversionInputs {
  const PackedPicture& source;
  const ColourTable<std::int32_t>& PaletteColor;
  const ColourTable<int>& PaletteRed;
  const ColourTable<int>& PaletteGreen;
  const ColourTable<int>& PaletteBlue;
  const UsableColours& ColorValid;
  const CandidateTable& designsBefore;
};

// The workspace's tables and a source as a conversion's inputs: the main window's run, where
// the designs before are the results it shows.
ConversionInputs InputsOf(const Workspace& ws, const PackedPicture& source);

// What a conversion right after start-up reads, without a window: a colour set's table, every
// colour usable and every cell kStartColour. The command line converts from these.
struct StartUpTables {
  ColourTables colours;
  UsableColours usable;
  CandidateTable designsBefore;
};
StartUpTables StartUpTablesOf(ColourSet set);
StartUpTables StartUpTablesOf(const SetTable& table);
ConversionInputs InputsOf(const StartUpTables& tables, const PackedPicture& source);

// Runs one conversion of the source into all 16 palettes and returns its result, calling
// paletteDone after each palette, exactly as the method's own function does (ConvertClosest,
// ConvertSemiRandom, ConvertPerceptual, ConvertDiffusion with the program's error space).
// `random` is drawn from by SemiRandom only. The ranking of the result is
// RankPalettes(result.errors) for every method.
ConversionResult RunConversion(ConversionMethod method, const ConversionInputs& inputs,
                               RandomSource& random, const PaletteDone& paletteDone = nullptr);

// "closest", "semi-random", "perceptual", "diffusion"; nothing for any other text.
std::optional<ConversionMethod> ParseConversionMethod(std::string_view name);
std::string_view ConversionMethodName(ConversionMethod method);

}  // namespace tessilo
