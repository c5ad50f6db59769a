/*
 * Gives the four conversions one entry point and one form of input. A caller gathers tables into a
 * ConversionInputs, either from a live workspace or from start-up tables built out of a colour
 * set, then hands it with a method to RunConversion, which picks the matching function and returns
 * its result unchanged. A separate name table translates between methods and their text.
 */
#include "core/convert/conversion_method.h"

#include <array>

#include "core/convert/diffusion.h"
#include "core/convert/perceptual.h"
#include "core/model/named_values.h"

namespace tessilo {

namespace {
// Read in both directions, by parsing and by naming, so a method added to the enum needs its entry
// here too.
constexpr std::array<NamedValue<ConversionMethod>, 4> kNames = {{
    {ConversionMethod::Closest, "closest"},
    {ConversionMethod::SemiRandom, "semi-random"},
    {ConversionMethod::Perceptual, "perceptual"},
    {ConversionMethod::Diffusion, "diffusion"},
}};
}  // namespace

ConversionInputs InputsOf(const Workspace& ws, const PackedPicture& source) {
  // Filled by position: red, green and blue share one type, so a swapped pair would still compile
  // and only show as wrong colours.
  return {source,         ws.PaletteColor, ws.PaletteRed,      ws.PaletteGreen,
          ws.PaletteBlue, ws.ColorValid,   ws.CandidateDesigns};
}

StartUpTables StartUpTablesOf(ColourSet set) {
  return StartUpTablesOf(ColourSetTable(set));
}

StartUpTables StartUpTablesOf(const SetTable& table) {
  StartUpTables tables{TablesOfSetTable(table), {}, {}};
  tables.usable.Fill(kUsable);
  // A cell for which no colour qualifies keeps this number through the conversion.
  tables.designsBefore.Fill(kStartColour);
  return tables;
}

ConversionInputs InputsOf(const StartUpTables& tables, const PackedPicture& source) {
  const ColourTables& colours = tables.colours;
  return {source,
          colours.PaletteColor,
          colours.PaletteRed,
          colours.PaletteGreen,
          colours.PaletteBlue,
          tables.usable,
          tables.designsBefore};
}

ConversionResult RunConversion(ConversionMethod method, const ConversionInputs& inputs,
                               RandomSource& random, const PaletteDone& paletteDone) {
  const ComponentTables components{inputs.PaletteRed, inputs.PaletteGreen, inputs.PaletteBlue};
  switch (method) {
    case ConversionMethod::Closest:
      return ConvertClosest(inputs.source, components, inputs.ColorValid, inputs.designsBefore,
                            paletteDone);
    case ConversionMethod::SemiRandom:
      return ConvertSemiRandom(inputs.source, components, inputs.ColorValid, inputs.designsBefore,
                               random, paletteDone);
    case ConversionMethod::Perceptual:
      return ConvertPerceptual(inputs.source, inputs.PaletteColor, inputs.ColorValid,
                               inputs.designsBefore, paletteDone);
    case ConversionMethod::Diffusion:
      // Leaves the switch for the call below it, so that every path through the function ends in a
      // return.
      break;
  }
  return ConvertDiffusion(inputs.source, inputs.PaletteColor, inputs.ColorValid,
                          inputs.designsBefore, kDiffusionSpace, paletteDone);
}

std::optional<ConversionMethod> ParseConversionMethod(std::string_view name) {
  return ValueNamed(kNames, name);
}

std::string_view ConversionMethodName(ConversionMethod method) {
  return NameOfValue(kNames, method);
}

}  // namespace tessilo
