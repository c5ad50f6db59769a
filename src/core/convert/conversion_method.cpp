#include "core/convert/conversion_method.h"

#include <array>

#include "core/convert/diffusion.h"
#include "core/convert/perceptual.h"
#include "core/model/named_values.h"

namespace tessilo {

namespace {
constexpr std::array<NamedValue<ConversionMethod>, 4> kNames = {{
    {ConversionMethod::Closest, "closest"},
    {ConversionMethod::SemiRandom, "semi-random"},
    {ConversionMethod::Perceptual, "perceptual"},
    {ConversionMethod::Diffusion, "diffusion"},
}};
}  // namespace

void RunConversion(ConversionMethod method, const PackedPicture& source, Workspace& ws,
                   RandomSource& random, const PaletteDone& paletteDone) {
  switch (method) {
    case ConversionMethod::Closest:
      ConvertClosest(source, ws, paletteDone);
      return;
    case ConversionMethod::SemiRandom:
      ConvertSemiRandom(source, ws, random, paletteDone);
      return;
    case ConversionMethod::Perceptual:
      ConvertPerceptual(source, ws, paletteDone);
      return;
    case ConversionMethod::Diffusion:
      ConvertDiffusion(source, ws, kDiffusionSpace, paletteDone);
      return;
  }
}

std::optional<ConversionMethod> ParseConversionMethod(std::string_view name) {
  return ValueNamed(kNames, name);
}

std::string_view ConversionMethodName(ConversionMethod method) {
  return NameOfValue(kNames, method);
}

}  // namespace tessilo
