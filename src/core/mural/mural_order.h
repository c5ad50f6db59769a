#pragma once
// What the user asks for when a mural is made (the Make Mural dialog, the command line): its
// shape, the tiles' palette choice, how the picture is fitted and the name its tiles are kept
// under ("Cat" gives "Cat 1-2"), and what comes of it: the conversion with the source picture it
// was made from. Values only.

#include <string>

#include "core/convert/conversion_method.h"
#include "core/intake/picture_fit.h"
#include "core/mural/mural.h"
#include "core/mural/mural_convert.h"
#include "core/mural/tile_choice.h"

namespace tessilo {

inline constexpr const char* kDefaultMuralName = "Mural";

struct MuralOrder {
  MuralShape shape{2, 2};
  TileChoice choice = TileChoice::Joint;
  // Stretch, the centred rectangle, or (ChooseSquare) a rectangle of the mural's proportions
  // the user chooses after the dialog.
  PictureFit fit = PictureFit::CropToSquare;
  std::string name = kDefaultMuralName;  // UTF-8
  friend bool operator==(const MuralOrder&, const MuralOrder&) = default;
};

struct MadeMural {
  MuralOrder order;
  ConversionMethod method = ConversionMethod::Perceptual;
  MuralPicture source;
  MuralConversion conversion;
};

}  // namespace tessilo
