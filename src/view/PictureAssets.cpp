/*
 * Keeps one slot per asset in a static array, holding a decoded picture or a future for one being
 * decoded. Get takes a finished decoding's result first, then loads the file on the calling thread
 * if there is still no picture. LoadFirstScreenInBackground puts a fixed list of assets on a
 * shared queue worked by a few threads, each claiming the next index atomically; Forget waits for
 * those threads and any pending decodings before emptying the slots.
 */
#include "view/PictureAssets.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Resources.h"

namespace PictureAssets {
namespace {

// The order must match kFiles; kAssetCount sizes both arrays.
enum Asset {
  kPieceSquare,
  kPieceCircle,
  kPieceTriangle,
  kPieceDiamond,
  kPieceOctagon,
  kPieceEmpty,
  kPieceUnknown,
  kLargeHelp,
  kLargeHighscore,
  kLargeReloadImage,
  kLargeArrowLeft,
  kLargeClose,
  kHeaderNoise,
  kIcon,
  kAssetCount
};

// Indexed by Asset, so an entry's position names its asset.
constexpr std::array<const char*, kAssetCount> kFiles = {
    "PieceSquare.png",     "PieceCircle.png",      "PieceTriangle.png", "PieceDiamond.png",
    "PieceOctagon.png",    "PieceEmpty.png",       "PieceUnknown.png",  "LargeHelp.png",
    "LargeHighscore.png",  "LargeReloadImage.png", "LargeArrowLeft.png", "LargeClose.png",
    "HeaderNoise.bmp",     "Icon.png"};

// A picture kept for the run, or the decoding that will give it.
struct Kept {
  std::unique_ptr<platform::Picture> picture;
  // While valid, a background decoding is to supply this slot's picture.
  std::future<std::unique_ptr<platform::Picture>> decoding;
};

std::array<Kept, kAssetCount>& AllKept() {
  static std::array<Kept, kAssetCount> pictures;
  return pictures;
}

// Pictures to decode in turn, each promised to its accessor.
struct DecodeQueue {
  std::vector<std::pair<Asset, std::promise<std::unique_ptr<platform::Picture>>>> work;
  // Atomic, so each thread's post-increment claims a distinct index and no picture is decoded
  // twice.
  std::atomic<size_t> next = 0;
};

// The threads decoding, kept so that they end before the pictures do.
std::vector<std::future<void>>& Decoders() {
  static std::vector<std::future<void>> decoders;
  return decoders;
}

std::unique_ptr<platform::Picture> Load(Asset asset) {
  const std::string folder = platform::ResourcesFolder();
  // With no resources folder nothing is opened and the accessor returns nullptr.
  return folder.empty() ? nullptr : platform::Picture::Open(folder + "/" + kFiles[asset]);
}

platform::Picture* Get(Asset asset) {
  Kept& kept = AllKept()[asset];
  // get() makes the future invalid, so later calls go straight to the kept picture; a null result
  // falls through to a fresh load.
  if (kept.decoding.valid()) kept.picture = kept.decoding.get();
  if (!kept.picture) kept.picture = Load(asset);
  return kept.picture.get();
}

}  // namespace

platform::Picture* PieceSquare() { return Get(kPieceSquare); }
platform::Picture* PieceCircle() { return Get(kPieceCircle); }
platform::Picture* PieceTriangle() { return Get(kPieceTriangle); }
platform::Picture* PieceDiamond() { return Get(kPieceDiamond); }
platform::Picture* PieceOctagon() { return Get(kPieceOctagon); }
platform::Picture* PieceEmpty() { return Get(kPieceEmpty); }
platform::Picture* PieceUnknown() { return Get(kPieceUnknown); }
platform::Picture* LargeHelp() { return Get(kLargeHelp); }
platform::Picture* LargeHighscore() { return Get(kLargeHighscore); }
platform::Picture* LargeReloadImage() { return Get(kLargeReloadImage); }
platform::Picture* LargeArrowLeft() { return Get(kLargeArrowLeft); }
platform::Picture* LargeClose() { return Get(kLargeClose); }
platform::Picture* HeaderNoise() { return Get(kHeaderNoise); }
platform::Picture* Icon() { return Get(kIcon); }

std::unique_ptr<platform::Picture> TintedIcon(const platform::Picture& glyph, uint32_t tint) {
  const int w = glyph.Width();
  const int h = glyph.Height();
  // Same logical size and pixel ratio as the glyph, so the mask's pixels line up with the glyph's.
  auto icon = platform::Picture::Create(w, h, glyph.DevicePixelRatio());
  if (!icon) return nullptr;
  icon->Graphics().SetForeColor(tint);
  icon->Graphics().FillRect(0, 0, w, h);
  platform::Graphics& mask = icon->MaskGraphics();
  mask.SetForeColor(0xFFFFFF);
  mask.FillRect(0, 0, w, h);
  mask.DrawPicture(glyph, 0, 0);
  return icon;
}

// One thread fewer than the machine has cores, and at least one: the
// event thread, which makes the windows meanwhile, keeps a core of its own.
// With a thread for every picture it got a share of one core on two-core
// machines, and the first frame came later.
void LoadFirstScreenInBackground() {
  // Shared, so the queue lives while any thread still reads it, after this function returns.
  auto queue = std::make_shared<DecodeQueue>();
  for (const Asset asset : {kPieceCircle, kPieceSquare, kLargeHelp, kLargeHighscore, kLargeReloadImage, kHeaderNoise,
                            kPieceEmpty, kPieceUnknown}) {
    Kept& kept = AllKept()[asset];
    // An asset already loaded or already queued is skipped, so a second call queues nothing twice.
    if (kept.picture || kept.decoding.valid()) continue;
    std::promise<std::unique_ptr<platform::Picture>> promise;
    kept.decoding = promise.get_future();
    queue->work.emplace_back(asset, std::move(promise));
  }
  // hardware_concurrency may report 0; taking at least 2 keeps cores - 1 at least 1. E.g. 8 cores
  // and 8 queued pictures give 7 threads; 0 reported gives 1.
  const size_t cores = std::max(2u, std::thread::hardware_concurrency());
  // Never more threads than pictures; with nothing queued no thread starts.
  const size_t threads = std::min(cores - 1, queue->work.size());
  for (size_t k = 0; k < threads; ++k) {
    Decoders().push_back(std::async(std::launch::async, [queue] {
      for (size_t i; (i = queue->next++) < queue->work.size();)
        queue->work[i].second.set_value(Load(queue->work[i].first));
    }));
  }
}

void Forget() {
  // The threads are waited for first, so none still sets a promise while the slots are reset.
  for (std::future<void>& decoder : Decoders()) decoder.wait();
  Decoders().clear();
  for (Kept& kept : AllKept()) {
    if (kept.decoding.valid()) kept.decoding.wait();
    kept = Kept{};
  }
}

}  // namespace PictureAssets
