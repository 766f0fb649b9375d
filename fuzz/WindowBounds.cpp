// The window-bounds text: any text reads without harm, and the text written
// for the table it gave reads back into the same table.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "store/WindowManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WindowManager read;
  read.WindowBoundsFromString(std::string(reinterpret_cast<const char*>(data), size));
  const std::string written = read.WindowBoundsString();
  WindowManager reread;
  reread.WindowBoundsFromString(written);
  FUZZ_CHECK(reread.sKey == read.sKey);
  FUZZ_CHECK(reread.iLeft == read.iLeft && reread.iTop == read.iTop && reread.iWidth == read.iWidth &&
             reread.iHeight == read.iHeight);
  return 0;
}
