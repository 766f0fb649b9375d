/*
 * Packs a list of shape codes into one decimal number, unpacks it again, and names the codes, with
 * Names decoding the number and joining each code's name with spaces.
 */
#include "store/ShapeList.h"

#include <algorithm>

namespace ShapeList {

int64_t Encode(const std::vector<int32_t>& codes) {
  int64_t digits = 0;
  for (const int32_t code : codes)
    if (code >= 1 && code <= 9 && digits < INT64_MAX / 100) digits = digits * 10 + code;
  return digits;
}

std::vector<int32_t> Decode(int64_t digits) {
  std::vector<int32_t> codes;
  for (; digits > 0; digits /= 10) codes.push_back(static_cast<int32_t>(digits % 10));
  std::reverse(codes.begin(), codes.end());
  return codes;
}

std::string Name(int32_t code) {
  static const char* const names[] = {"square", "circle", "triangle", "diamond", "octagon"};
  if (code >= 1 && code <= 5) return names[code - 1];
  return std::to_string(code);
}

std::string Names(int64_t digits) {
  std::string text;
  for (const int32_t code : Decode(digits)) {
    if (!text.empty()) text += ' ';
    text += Name(code);
  }
  return text;
}

}  // namespace ShapeList
