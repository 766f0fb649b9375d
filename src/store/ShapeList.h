#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A list of shape codes (1 square to 5 octagon) as the history stores it:
// the decimal digits of the codes in order, so circle, square, octagon is
// 215. Codes outside 1 to 9 are left out.
namespace ShapeList {

int64_t Encode(const std::vector<int32_t>& codes);
std::vector<int32_t> Decode(int64_t digits);
// The English name of a shape code ("square"), or its number when unknown.
std::string Name(int32_t code);
// The names of the shapes in the list, separated by spaces.
std::string Names(int64_t digits);

}  // namespace ShapeList
