#pragma once

// Drawing places and sizes are cut toward zero to whole pixels, as the
// layout has always been worked out.
inline int ToPixels(double v) { return static_cast<int>(v); }
