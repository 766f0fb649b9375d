#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/GameListener.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "view/CapturePictureCache.h"

struct ScreenLayout;

// Shows a change of the screen as a transition: the view is captured
// before the change and after it, and frames between the two are shown.
class TransitionPlayer {
 public:
  // Captures the view before a change; a capture already held is kept.
  void Setup(platform::Canvas& view);
  // Captures the view after the change; false when there is nothing to
  // play (no capture from before the change).
  bool CaptureEnd(platform::Canvas& view);
  // Plays the frames between the two captures: top is where a view slide
  // begins; the board slide moves the board square of the layout.
  void PlayFrames(platform::Canvas& view, Transition transition, bool reverse, const ScreenLayout& layout, int top);
  // Shows the change as one cut instead: the last frame of the transition
  // alone, the new screen in the same region of the view.
  void PlayCut(platform::Canvas& view, Transition transition, bool reverse, const ScreenLayout& layout, int top);
  // Repaints the view and keeps the captures for the next change.
  void Finish(platform::Canvas& view);

  // The screen before and after a change, while a transition runs.
  std::unique_ptr<platform::Picture> pAnimStart, pAnimEnd;
  // The two captures, kept between transitions to be drawn into again.
  CapturePictureCache AnimPictures;

 private:
  // Where a board slide frame put the old and the new board.
  struct BoardPlaces {
    int oldX, newX;
  };
  std::unique_ptr<platform::Picture> Capture(platform::Canvas& view);
  // One frame of the transition with left of its time left, from 1 to 0;
  // fading: the parts a fade changes, or null to hand over the whole view.
  void Frame(platform::Canvas& view, Transition transition, bool reverse, const ScreenLayout& layout, int top,
             double left, const std::vector<platform::Canvas::Rect>* fading, std::optional<BoardPlaces>& boards);
  static void FadeFrame(platform::Canvas& view, const platform::Picture& first, platform::Picture& second, double r,
                        const std::vector<platform::Canvas::Rect>* changed);
  static void BoardSlideFrame(platform::Canvas& view, const ScreenLayout& layout, const platform::Picture& first,
                              const platform::Picture& second, double e, std::optional<BoardPlaces>& shown);
  static void ViewSlideFrame(platform::Canvas& view, int top, const platform::Picture& first,
                             const platform::Picture& second, double e);
};
