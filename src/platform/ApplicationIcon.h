#pragma once

#include <string>
#include <vector>

namespace platform {

// The sizes at which the application's icon is offered, in pixels.
std::vector<int> ApplicationIconSizes();

// Gives every window of the application the picture in the file as its
// icon, scaled to each of those sizes. False when the file is unreadable.
bool SetApplicationIcon(const std::string& file);

}  // namespace platform
