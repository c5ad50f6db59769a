#pragma once
// The one way in to every conversion, for the menu and the command line: a method and the
// name the command line gives it.

#include <optional>
#include <string_view>

#include "core/convert/conversion.h"
#include "core/model/random_source.h"
#include "core/model/workspace.h"

namespace tessilo {

enum class ConversionMethod { Closest, SemiRandom, Perceptual, Diffusion };

// Runs one conversion of the source into all 16 palettes: writes CandidateDesigns and
// PaletteError and calls paletteDone after each palette, exactly as the method's own function
// does (ConvertClosest, ConvertSemiRandom, ConvertPerceptual, ConvertDiffusion with the
// program's error space). `random` is drawn from by SemiRandom only. The ranking of the result
// is RankPalettes(ws.PaletteError) for every method.
void RunConversion(ConversionMethod method, const PackedPicture& source, Workspace& ws,
                   RandomSource& random, const PaletteDone& paletteDone = nullptr);

// "closest", "semi-random", "perceptual", "diffusion"; nothing for any other text.
std::optional<ConversionMethod> ParseConversionMethod(std::string_view name);
std::string_view ConversionMethodName(ConversionMethod method);

}  // namespace tessilo
