#include "view/TransitionPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Ticks.h"
#include "view/ScreenLayout.h"

// Repaints still pending are carried out first, so that the window shows
// the capture: later frames hand it only what changes.
void TransitionPlayer::Setup(platform::Canvas& view) {
  if (pAnimStart) return;
  view.UpdateNow();
  pAnimStart = Capture(view);
}

bool TransitionPlayer::CaptureEnd(platform::Canvas& view) {
  if (!pAnimStart) return false;
  pAnimEnd = Capture(view);
  return pAnimEnd != nullptr;
}

void TransitionPlayer::Finish(platform::Canvas& view) {
  view.Refresh();
  AnimPictures.Give(std::move(pAnimEnd));
  AnimPictures.Give(std::move(pAnimStart));
}

std::unique_ptr<platform::Picture> TransitionPlayer::Capture(platform::Canvas& view) {
  auto picture = AnimPictures.Take(view.Width(), view.Height(), view.DevicePixelRatio());
  if (picture) view.Paint(picture->Graphics());
  return picture;
}

// Frames are drawn as fast as they come, each placed by the time left, so
// a transition lasts the same on any machine; a frame is shown only when
// the clock has moved on.
void TransitionPlayer::PlayFrames(platform::Canvas& view, Transition transition, bool reverse,
                                  const ScreenLayout& layout, int top) {
  const bool fade = transition == Transition::Fade;
  const platform::Picture& first = reverse ? *pAnimEnd : *pAnimStart;
  const platform::Picture& second = reverse ? *pAnimStart : *pAnimEnd;
  // Worked out before the clock starts, so that the first frames keep their time.
  const std::vector<platform::Canvas::Rect> fading = fade ? second.PartsDifferingFrom(first)
                                                          : std::vector<platform::Canvas::Rect>{};
  std::optional<BoardPlaces> boards;
  // The window shows the first capture: a fade hands it only the parts
  // that change, from its first frame on. A board slide first hands over
  // its whole band, whose margins it paints black, and then only the
  // columns the boards leave and enter; that frame shows nothing new, so
  // the clock starts once it is shown. A view slide paints its whole area
  // at every frame.
  if (transition == Transition::BoardSlide) Frame(view, transition, reverse, layout, top, 1, nullptr, boards);
  const int64_t length = fade ? 10 : 15;
  int64_t shown = platform::Ticks();  // when what the window shows was drawn
  const int64_t end = shown + length;
  int64_t now = platform::Ticks();
  do {
    if (now != shown) {
      // The one frame drawn when the clock is already past the end shows the end.
      const double left = std::max(0.0, double(end - now) / double(length));
      Frame(view, transition, reverse, layout, top, left, &fading, boards);
      shown = now;
    } else {
      platform::SleepBriefly();
    }
    now = platform::Ticks();
  } while (now < end);
}

void TransitionPlayer::PlayCut(platform::Canvas& view, Transition transition, bool reverse,
                               const ScreenLayout& layout, int top) {
  std::optional<BoardPlaces> boards;
  Frame(view, transition, reverse, layout, top, 0, nullptr, boards);
}

void TransitionPlayer::Frame(platform::Canvas& view, Transition transition, bool reverse, const ScreenLayout& layout,
                             int top, double left, const std::vector<platform::Canvas::Rect>* fading,
                             std::optional<BoardPlaces>& boards) {
  platform::Picture& first = reverse ? *pAnimEnd : *pAnimStart;
  platform::Picture& second = reverse ? *pAnimStart : *pAnimEnd;
  if (transition == Transition::Fade) {
    FadeFrame(view, first, second, reverse ? 1 - left : left, fading);
  } else if (transition == Transition::BoardSlide) {
    BoardSlideFrame(view, layout, first, second, reverse ? left : 1 - left, boards);
  } else {
    ViewSlideFrame(view, top, first, second, reverse ? left : 1 - left);
  }
}

// Each frame hands the window only the parts where the two screens differ;
// changed null: the whole view, as a cut does.
void TransitionPlayer::FadeFrame(platform::Canvas& view, const platform::Picture& first, platform::Picture& second,
                                 double r, const std::vector<platform::Canvas::Rect>* changed) {
  const int level = static_cast<int>(r * 255);
  platform::Graphics& mask = second.MaskGraphics();
  mask.SetForeColor(uint32_t(level) * 0x010101);
  mask.FillRect(0, 0, second.Width(), second.Height());
  const auto frame = [&](platform::Graphics& g) {
    g.DrawPicture(first, 0, 0);
    g.DrawPicture(second, 0, 0);
  };
  if (changed)
    view.PaintFrameParts(0, 0, view.Width(), view.Height(), *changed, frame);
  else
    view.PaintFrame(0, 0, view.Width(), view.Height(), frame);
}

// The first frame covers the whole band; each later one hands the window
// only the columns the two boards left and entered.
void TransitionPlayer::BoardSlideFrame(platform::Canvas& view, const ScreenLayout& layout,
                                       const platform::Picture& first, const platform::Picture& second, double e,
                                       std::optional<BoardPlaces>& shown) {
  const int W = view.Width();
  const int x = layout.BoardX, y = layout.BoardY, w = layout.BoardWidth, h = layout.BoardHeight;
  const int oldX = static_cast<int>(x * (1 - e) + e * -w);
  const int newX = static_cast<int>((1 - e) * W + e * x);
  const auto frame = [&](platform::Graphics& g) {
    g.SetForeColor(0x000000);
    g.FillRect(0, y, W, h);
    g.DrawPicture(first, oldX, y, w, h, x, y, w, h);
    g.DrawPicture(second, newX, y, w, h, x, y, w, h);
  };
  if (!shown) {
    view.PaintFrame(0, y, W, h, frame);
  } else {
    const auto moved = [&](int from, int to) {
      return platform::Canvas::Rect{std::min(from, to), y, std::abs(to - from) + w, h};
    };
    view.PaintFrameParts(0, y, W, h, {moved(shown->oldX, oldX), moved(shown->newX, newX)}, frame);
  }
  shown = BoardPlaces{oldX, newX};
}

void TransitionPlayer::ViewSlideFrame(platform::Canvas& view, int top, const platform::Picture& first,
                                      const platform::Picture& second, double e) {
  const int W = view.Width();
  const int below = view.Height() - top;
  const int oldX = static_cast<int>(-W * e);
  const int newX = static_cast<int>(W - e * W);
  view.PaintFrame(0, top, W, below, [&](platform::Graphics& g) {
    g.DrawPicture(first, oldX, top, W, below, 0, top, W, below);
    g.DrawPicture(second, newX, top, W, below, 0, top, W, below);
  });
}
