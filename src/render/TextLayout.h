#pragma once

#include <functional>
#include <string>
#include <vector>

namespace render {

// Laying out text in lines, for any measure of a string's width: no font,
// no toolkit. Texts are UTF-8 and are cut only between code points.
namespace TextLayout {

// The width of a string as it would be drawn.
using Measure = std::function<double(const std::string&)>;

// The lines of the text: one per line end ("\r\n", "\r" or "\n"); with a
// wrap width above 0, also broken between words (at spaces) to fit it, and
// a word wider than the whole line broken where it must be.
std::vector<std::string> WrapLines(const std::string& text, double wrapWidth, const Measure& width);

// The text as it fits in width on one line: whole when it fits, else the
// longest start that fits with an ellipsis after it (trailing spaces
// dropped), or nothing when not even the ellipsis fits.
std::string Condensed(const std::string& text, double width, const Measure& measure);

}  // namespace TextLayout
}  // namespace render
