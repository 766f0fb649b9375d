#include "store/Preferences.h"

#include <limits>

#include "store/WindowManager.h"
#include "platform/Files.h"
#include "platform/SafeSave.h"
#include "store/HighscoreManager.h"
#include "store/KeyList.h"

namespace {

Variant LoadItem(KeyList& list, const std::string& key, const Variant& defaultValue);

// The child folder `name` of folder, made when create is set; nothing when
// it is not a folder afterwards.
std::optional<std::string> childFolder(const std::string& folder, const std::string& name, bool create) {
  const std::string path = folder + "/" + name;
  if (!platform::IsFolder(path) && create) platform::CreateFolder(path);
  if (!platform::IsFolder(path)) return std::nullopt;
  return path;
}

// Far above any real preferences file (a table of twenty names of 40,000
// characters each takes under 1 MB). A larger file is read as if it were
// cut here: the items before the cut keep their values.
constexpr int64_t LargestFile = 64 << 20;

// The motion choice as the file keeps it; following the desktop is kept
// as no item at all.
constexpr const char* MotionKey = "Motion";
constexpr const char* ReduceText = "reduce";
constexpr const char* FullText = "full";

MotionChoice motionFrom(const std::string& text) {
  if (text == ReduceText) return MotionChoice::Reduce;
  if (text == FullText) return MotionChoice::Full;
  return MotionChoice::FollowDesktop;
}

int32_t oneMore(int32_t count) {
  return count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
}

}  // namespace

Preferences::Preferences(HighscoreManager& highscores, WindowManager& windows)
    : highscores(highscores), windows(windows) {}

void Preferences::Load() {
  KeyList list;
  list.BinaryFormat = true;
  if (const std::optional<std::string> file = GetPrefFile(false)) {
    platform::RemoveStaleTemporaries(*file, launchedAt);
    const platform::FileContents contents = platform::ReadRegularFile(*file, LargestFile);
    fileRefused = contents.found == platform::FileContents::Found::Refused;
    if (!contents.bytes.empty()) list.AddData(contents.bytes);
  }
  LaunchCount = oneMore(LoadItem(list, "LaunchCount", 0).IntegerValue());
  Fullscreen = LoadItem(list, "Fullscreen", true).BooleanValue();
  KeyboardHint = LoadItem(list, "KeyboardHint", 0).IntegerValue();
  UserName = LoadItem(list, "UserName", "").StringValue();
  SoundMute = LoadItem(list, "SoundMute", "").BooleanValue();
  GameData = LoadItem(list, "GameData", "").StringValue();
  windows.WindowBoundsFromString(LoadItem(list, "WindowBounds", "").StringValue());
  highscores.LoadScores(LoadItem(list, "Scores", "").StringValue());
  Motion = motionFrom(LoadItem(list, MotionKey, "").StringValue());
}

void Preferences::Save() const {
  if (fileRefused) return;
  KeyList list;
  list.BinaryFormat = true;
  list.OptimizeBinaryLengthData = true;
  list.AddItem("LaunchCount", LaunchCount);
  list.AddItem("Fullscreen", Fullscreen);
  list.AddItem("KeyboardHint", KeyboardHint);
  list.AddItem("UserName", UserName);
  list.AddItem("SoundMute", SoundMute);
  list.AddItem("GameData", GameData);
  list.AddItem("WindowBounds", windows.WindowBoundsString());
  list.AddItem("Scores", highscores.GetScores());
  if (Motion != MotionChoice::FollowDesktop)
    list.AddItem(MotionKey, Motion == MotionChoice::Reduce ? ReduceText : FullText);
  const std::optional<std::string> file = GetPrefFile(true);
  if (file) platform::WriteFileAtomically(*file, list.GetData());
}

std::optional<std::string> Preferences::GetPrefFile(bool create) {
  const std::string library = platform::LibraryFolder();
  if (library.empty()) return std::nullopt;
  // Unlike a Mac's Library folder, ~/.local/share may not exist yet.
  if (create && !platform::IsFolder(library)) platform::CreateFolder(library);
  const auto support = childFolder(library, "Application Support", create);
  if (!support) return std::nullopt;
  const auto own = childFolder(*support, "com.larkfen.pemola", create);
  if (!own) return std::nullopt;
  return *own + "/preferences";
}

namespace {

// A record that has only begun to arrive counts as present but holds no
// content yet; it takes the default like a missing one.
Variant LoadItem(KeyList& list, const std::string& key, const Variant& defaultValue) {
  if (!list.HasItem(key)) return defaultValue;
  bool found = false;
  const std::string content = list.GetItem(key, found);
  return found ? Variant(content) : defaultValue;
}

}  // namespace
