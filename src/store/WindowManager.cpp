/*
 * Keeps a table of window bounds by key, writes it to one line of preferences text and reads it
 * back, and keeps windows on a screen. StoreBounds and WindowBoundsFromString fill the five
 * parallel lists. GetBounds puts an entry back onto a window, within the window's size limits, and
 * then passes it through CheckWindowBounds. CheckWindowBounds finds the window's screen with
 * GetScreenForWindow and fits the window into that screen's usable area. CheckDisplayChange
 * compares the screens with the iLast lists it keeps, and after a change it fits each open window
 * again, except fullscreen ones.
 */
#include "store/WindowManager.h"

#include <algorithm>

#include "platform/Screens.h"
#include "platform/Window.h"
#include "store/SplitText.h"
#include "store/Variant.h"

namespace {

// A field that the piece lacks reads as 0, so "main 10 20" gives a width and height of 0.
int32_t field(const std::vector<std::string>& fields, size_t index) {
  return index < fields.size() ? Variant::ReadInteger(fields[index]) : 0;
}

// Stored edges are brought within this distance of the origin before any
// arithmetic: a damaged file may hold any 32-bit number, and no screen
// reaches that far (it is Qt's largest widget size).
constexpr int32_t LargestCoordinate = 16'777'215;

int32_t coordinate(int32_t stored) { return std::clamp(stored, -LargestCoordinate, LargestCoordinate); }

// Room for the title bar above a window's content area.
constexpr int32_t TitleBarHeight = 22;

// Spaces become "_", so a key can never be split apart by the space-separated stored format.
std::string keyOf(std::string key) {
  std::replace(key.begin(), key.end(), ' ', '_');
  return key;
}

// Gives the length two spans share, never negative: spans 0+100 and 50+100 share 50, and spans
// that do not meet share 0.
int64_t overlap(int64_t start1, int64_t length1, int64_t start2, int64_t length2) {
  return std::max<int64_t>(0, std::min(start1 + length1, start2 + length2) - std::max(start1, start2));
}

}  // namespace

void WindowManager::appendEntry(const std::string& piece) {
  const std::vector<std::string> fields = SplitText(piece, ' ');
  // fields[0] always exists, because SplitText gives at least one piece, even for an empty piece.
  sKey.push_back(fields[0]);
  iLeft.push_back(field(fields, 1));
  iTop.push_back(field(fields, 2));
  iWidth.push_back(field(fields, 3));
  iHeight.push_back(field(fields, 4));
}

// The first entry with the key, or -1.
int WindowManager::findEntry(const std::string& key) const {
  // Only the first match counts, so a key that the stored text repeats is read and updated at its
  // first entry.
  const auto it = std::find(sKey.begin(), sKey.end(), key);
  return it == sKey.end() ? -1 : static_cast<int>(it - sKey.begin());
}

void WindowManager::StoreBounds(const platform::Window* window, const std::string& key) {
  if (!window) return;
  const std::string k = keyOf(key);
  // An unknown key adds a new entry, and a known key is overwritten in place.
  const int i = findEntry(k);
  if (i < 0) {
    sKey.push_back(k);
    iLeft.push_back(window->Left());
    iTop.push_back(window->Top());
    iWidth.push_back(window->Width());
    iHeight.push_back(window->Height());
    return;
  }
  iLeft[i] = window->Left();
  iTop[i] = window->Top();
  iWidth[i] = window->Width();
  iHeight[i] = window->Height();
}

void WindowManager::GetBounds(platform::Window* window, const std::string& key) const {
  if (!window) return;
  const int i = findEntry(keyOf(key));
  // Only the stored left and top are held within LargestCoordinate, and a key with no entry keeps
  // the window's current bounds.
  const int32_t left = i < 0 ? window->Left() : coordinate(iLeft[i]);
  const int32_t top = i < 0 ? window->Top() : coordinate(iTop[i]);
  int32_t width = i < 0 ? window->Width() : iWidth[i];
  int32_t height = i < 0 ? window->Height() : iHeight[i];
  // When the minimum is larger than the maximum, the maximum wins.
  width = std::min(std::max(width, window->MinWidth()), window->MaxWidth());
  height = std::min(std::max(height, window->MinHeight()), window->MaxHeight());
  window->SetLeft(left);
  window->SetTop(top);
  window->SetWidth(width);
  window->SetHeight(height);
  CheckWindowBounds(window);
}

std::string WindowManager::WindowBoundsString() const {
  std::string text;
  for (size_t i = 0; i < sKey.size(); ++i) {
    if (i > 0) text += ",";
    text += sKey[i] + " " + std::to_string(iLeft[i]) + " " + std::to_string(iTop[i]) + " " +
            std::to_string(iWidth[i]) + " " + std::to_string(iHeight[i]);
  }
  return text;
}

void WindowManager::WindowBoundsFromString(const std::string& text) {
  // Without this return, the empty text would split into one empty piece and add an entry with an
  // empty key.
  if (text.empty()) return;
  for (const std::string& piece : SplitText(text, ',')) appendEntry(piece);
}

void WindowManager::CheckWindowBounds(platform::Window* window) {
  if (!window) return;
  const std::vector<platform::Screen> screens = platform::Screens();
  if (screens.empty()) return;
  // The index is held between 0 and the last screen, so the lookup cannot run past the list.
  const int32_t s = std::max(0, GetScreenForWindow(window));
  const platform::Rect area = screens[static_cast<size_t>(std::min<int32_t>(s, int32_t(screens.size()) - 1))].Available;
  const int32_t L = area.Left, T = area.Top, W = area.Width, H = area.Height;
  // The order of these steps matters. The height is cut to H - TitleBarHeight before the last
  // step, so pulling the top up from the bottom edge never lifts it above T + TitleBarHeight. For
  // example, in an area of 0,0,1920,1080, a window with top 700 and height 600 ends with top 480.
  if (window->Left() < L) window->SetLeft(L);
  if (window->Top() < T + TitleBarHeight) window->SetTop(T + TitleBarHeight);
  if (window->Width() > W) window->SetWidth(W);
  if (window->Height() > H - TitleBarHeight) window->SetHeight(H - TitleBarHeight);
  if (window->Left() > L + W - window->Width()) window->SetLeft(L + W - window->Width());
  if (window->Top() > T + H - window->Height()) window->SetTop(T + H - window->Height());
}

bool WindowManager::CheckDisplayChange() {
  const std::vector<platform::Screen> screens = platform::Screens();
  const size_t n = screens.size();
  // A screen that goes away is a change too: windows on it are on no screen.
  bool changed = iLastX.size() != n;
  // New slots start at 0 and are filled by the loop below, and a screen that appears already
  // counts as a change through the size check.
  for (auto* list : {&iLastX, &iLastY, &iLastWidth, &iLastHeight}) list->resize(n, 0);
  for (size_t i = n; i-- > 0;) {
    const platform::Rect& a = screens[i].Available;
    if (a.Left != iLastX[i] || a.Top != iLastY[i] || a.Width != iLastWidth[i] || a.Height != iLastHeight[i]) {
      iLastX[i] = a.Left;
      iLastY[i] = a.Top;
      iLastWidth[i] = a.Width;
      iLastHeight[i] = a.Height;
      changed = true;
    }
  }
  // A fullscreen window is fitted to its screen again instead: kept within
  // the usable area first, it would be seen to jump aside and back.
  if (changed) {
    const std::vector<platform::Window*> windows = platform::Window::OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
      if (!(*it)->Fullscreen()) CheckWindowBounds(*it);
  }
  return changed;
}

int32_t WindowManager::GetScreenForWindow(const platform::Window* window) {
  if (!window) return -1;
  const std::vector<platform::Screen> screens = platform::Screens();
  // Because best starts at 0, a window that overlaps no screen leaves found at 0, and the strict >
  // keeps the lower index on a tie.
  int64_t best = 0;
  int32_t found = 0;
  for (size_t i = 0; i < screens.size(); ++i) {
    // The whole screen area is compared here, not the usable area that CheckWindowBounds fits the
    // window into.
    const platform::Rect& r = screens[i].Whole;
    const int64_t area = overlap(window->Left(), window->Width(), r.Left, r.Width) *
                         overlap(window->Top(), window->Height(), r.Top, r.Height);
    if (area > best) {
      best = area;
      found = static_cast<int32_t>(i);
    }
  }
  return found;
}
