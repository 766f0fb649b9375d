#pragma once

#include <string>
#include <vector>

// The pieces of a stored text between separators, empty pieces included:
// "a,,b" gives "a", "" and "b"; the empty text gives one empty piece.
std::vector<std::string> SplitText(const std::string& text, char separator);
