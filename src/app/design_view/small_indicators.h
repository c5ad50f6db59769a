#pragma once
// The program's style with smaller option and check indicators, for the Design View's buttons
// laid out 13 pixels high (the tool options, the colour column, the show/hide boxes): the
// style's own indicators are taller than that and would be cut off at the top and bottom.
// One instance for the whole run, made on first use as a child of the application object, so
// that it outlives every window that uses it. The widget does not own it.

class QStyle;

namespace tessilo {

// Side of the indicators, in pixels; leaves one pixel above and below in a 13-pixel button.
inline constexpr int kSmallIndicatorSide = 11;

QStyle* SmallIndicatorStyle();

}  // namespace tessilo
