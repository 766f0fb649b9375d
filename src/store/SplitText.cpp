/*
 * Walks the text from separator to separator, taking one piece per gap, so a trailing separator
 * leaves an empty last piece.
 */
#include "store/SplitText.h"

std::vector<std::string> SplitText(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}
