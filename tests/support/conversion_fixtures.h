#pragma once
// What the conversion tests of the core and of the main window share: a workspace's tables as
// a conversion's inputs and its result kept there as the main window keeps it, usable colours
// set by hand, and an oracle of the nearest colours.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/convert/conversion.h"
#include "core/model/packed_colour.h"
#include "core/model/workspace.h"

namespace tessilo::testing {

// The colour table's components, as the closest and semi-random conversions read them.
inline ComponentTables Components(const Workspace& ws) {
  return {ws.PaletteRed, ws.PaletteGreen, ws.PaletteBlue};
}

// The result in CandidateDesigns and PaletteError.
inline void Keep(Workspace& ws, const ConversionResult& result) {
  ws.CandidateDesigns = result.designs;
  ws.PaletteError = result.errors;
}

// Only the listed colours of palette p stay usable.
inline void OnlyUsable(Workspace& ws, int p, std::initializer_list<int> colours) {
  for (int k = 1; k <= kColours; ++k) ws.ColorValid(k, p) = 0;
  for (int k : colours) ws.ColorValid(k, p) = -1;
}

// Colour k of palette p set by hand, in both the component tables and the packed one.
inline void SetColour(Workspace& ws, int k, int p, Rgb rgb) {
  ws.PaletteRed(k, p) = rgb.Red;
  ws.PaletteGreen(k, p) = rgb.Green;
  ws.PaletteBlue(k, p) = rgb.Blue;
  ws.PaletteColor(k, p) = PackRgb(rgb.Red, rgb.Green, rgb.Blue);
}

// The colours of palette p, usable only, nearest first; ties by lower number. An oracle written
// differently from the cores: squared integer distances and a stable sort.
inline std::vector<int> ByDistance(const Workspace& ws, int p, std::int32_t pixel) {
  const Rgb px = SplitColour(pixel);
  std::vector<int> order;
  for (int k = 1; k <= kColours; ++k) {
    if (ws.ColorValid(k, p) == -1) order.push_back(k);
  }
  const auto squared = [&](int k) {
    const int dr = px.Red - ws.PaletteRed(k, p);
    const int dg = px.Green - ws.PaletteGreen(k, p);
    const int db = px.Blue - ws.PaletteBlue(k, p);
    return dr * dr + dg * dg + db * db;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return squared(a) < squared(b); });
  return order;
}

}  // namespace tessilo::testing
