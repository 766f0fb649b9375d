#include "view/HeaderBar.h"

#include <algorithm>
#include <string>

#include "game/GameInstance.h"
#include "view/ScreenState.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "view/ImagePlayEffectsLibrary.h"
#include "view/PictureAssets.h"
#include "view/ToPixels.h"

namespace HeaderBar {
namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t EdgeGrey = 0x3F3F3F;
constexpr uint32_t PausedTitle = 0xBFBFBF;

// " ➀ " to " ➄ " while the countdown runs, nothing otherwise.
std::string CountdownMark(int32_t countDown) {
  static const char* const marks[] = {" \u2780 ", " \u2781 ", " \u2782 ", " \u2783 ", " \u2784 "};
  return countDown >= 1 && countDown <= 5 ? marks[countDown - 1] : "";
}

void EnsureIcon(std::unique_ptr<platform::Picture>& icon, platform::Picture* glyph) {
  if (!icon && glyph) icon = PictureAssets::TintedIcon(*glyph, White);
}

void DrawScaled(platform::Graphics& g, const platform::Picture* picture, int x, int y, int w, int h) {
  if (picture) g.DrawPicture(*picture, x, y, w, h, 0, 0, picture->Width(), picture->Height());
}

void DrawPressed(ScreenState& screen, platform::Graphics& g, int x, int w, int h) {
  if (screen.pDarkGlossOverlay) g.DrawPicture(*screen.pDarkGlossOverlay, x, 0, w, h, 0, 0, 1, 1);
}

void DrawEdge(platform::Graphics& g, int x, int h) {
  g.SetForeColor(EdgeGrey);
  g.DrawLine(x, 0, x, h);
}

void DrawShadowedText(platform::Graphics& g, const std::string& text, int x, int y, uint32_t colour) {
  g.SetForeColor(Black);
  g.DrawString(text, x, y + 1);
  g.SetForeColor(colour);
  g.DrawString(text, x, y);
}

// The circled digits come from a fallback face with hairline rings; traced
// this wide, in the title's colour, they are as heavy as the bold title.
constexpr double MarkStroke = 0.035;  // of the text size

void DrawShadowedTitle(platform::Graphics& g, const std::string& title, int x, int y, uint32_t colour) {
  const double stroke = g.TextSize() * MarkStroke;
  g.SetForeColor(Black);
  g.DrawStringTracingFallback(title, x, y + 1, stroke);
  g.SetForeColor(colour);
  g.DrawStringTracingFallback(title, x, y, stroke);
}

void DrawHelpButton(ScreenState& screen, platform::Graphics& g, int HH) {
  EnsureIcon(screen.pHelpIcon, PictureAssets::LargeHelp());
  int w = 0;
  int ix = 0;
  if (const platform::Picture* icon = screen.pHelpIcon.get()) {
    const double s = std::min(HH * 0.8 / icon->Width(), HH * 0.8 / icon->Height());
    w = ToPixels(s * icon->Width());
    const int h = ToPixels(s * icon->Height());
    ix = ToPixels((HH - w) / 2.0);
    DrawScaled(g, icon, ix, ToPixels(HH / 2.0 - h / 2.0), w, h);
  }
  screen.ButtonHelpX = w + 2 * ix;
  if (screen.iButtonDown == HeaderButton::Help) DrawPressed(screen, g, 0, screen.ButtonHelpX, HH);
  DrawEdge(g, screen.ButtonHelpX, HH);
}

void DrawHighscoreButton(ScreenState& screen, platform::Graphics& g, int HH) {
  EnsureIcon(screen.pHighscoreIcon, PictureAssets::LargeHighscore());
  const int S = ToPixels(HH * 0.8);
  const int margin = ToPixels((HH - S) / 2.0);
  DrawScaled(g, screen.pHighscoreIcon.get(), screen.ButtonHelpX + margin, ToPixels(HH / 2.0 - S / 2.0), S, S);
  screen.ButtonHighscoreX = screen.ButtonHelpX + S + 2 * margin;
  if (screen.iButtonDown == HeaderButton::Highscore)
    DrawPressed(screen, g, screen.ButtonHelpX, screen.ButtonHighscoreX - screen.ButtonHelpX, HH);
  DrawEdge(g, screen.ButtonHighscoreX, HH);
}

void DrawNewButton(ScreenState& screen, platform::Graphics& g, int W, int HH, int ty) {
  const std::string label = " New ";
  const int x = ToPixels(W - g.StringWidth(label) - 1);
  DrawShadowedText(g, label, x, ty, White);
  screen.ButtonNewX = x - 4;
  DrawEdge(g, screen.ButtonNewX, HH);
  if (screen.iButtonDown == HeaderButton::New) DrawPressed(screen, g, screen.ButtonNewX, W - screen.ButtonNewX, HH);
}

void DrawReloadButton(ScreenState& screen, platform::Graphics& g, int HH) {
  EnsureIcon(screen.pReloadIcon, PictureAssets::LargeReloadImage());
  const int S = ToPixels(HH * 0.9);
  const int margin = ToPixels((HH - S) / 2.0);
  screen.ButtonReloadX = screen.ButtonNewX - HH;
  DrawScaled(g, screen.pReloadIcon.get(), screen.ButtonReloadX + margin, ToPixels(HH / 2.0 - S / 2.0), S, S);
  DrawEdge(g, screen.ButtonReloadX, HH);
  if (screen.iButtonDown == HeaderButton::Reload) DrawPressed(screen, g, screen.ButtonReloadX, HH - 1, HH);
}

}  // namespace

void Draw(const GameInstance& game, ScreenState& screen, platform::Graphics& g) {
  const int HH = screen.HeaderHeight;
  const int W = g.Width();
  DrawBackground(screen, g, W, HH);

  const int ty = ToPixels((HH - 1) / 2.0 - g.TextHeight() / 2 + g.TextAscent());
  const std::string mark = CountdownMark(game.CountDown);
  const std::string title = mark + "Level " + std::to_string(game.Score + 1) + mark;
  DrawShadowedTitle(g, title, ToPixels(W / 2.0 - g.StringWidth(title) / 2), ty,
                    game.IsPaused() ? PausedTitle : White);

  DrawHelpButton(screen, g, HH);
  DrawHighscoreButton(screen, g, HH);
  DrawNewButton(screen, g, W, HH, ty);
  DrawReloadButton(screen, g, HH);
  DrawGlossAndNoise(screen, g, W, HH);
}

void DrawBackground(ScreenState& screen, platform::Graphics& g, int width, int height) {
  if (!screen.pHeader || screen.pHeader->Height() < height)
    screen.pHeader = ImagePlayEffectsLibrary::GradientWipe(1, height, true, {0x979797, 0x3F3F3F});
  if (screen.pHeader) DrawScaled(g, screen.pHeader.get(), 0, 0, width, height);
}

void DrawGlossAndNoise(ScreenState& screen, platform::Graphics& g, int width, int height) {
  if (screen.pDarkGlossOverlay)
    g.DrawPicture(*screen.pDarkGlossOverlay, 0, ToPixels(height / 2.0), width, ToPixels(height / 2.0), 0, 0, 1, 1);
  DrawHeaderNoise(screen, g, 0, 0, width, height);
}

void DrawHeaderNoise(ScreenState& screen, platform::Graphics& g, int x, int y, int w, int h) {
  if (!screen.pHeaderNoise) {
    const platform::Picture* noise = PictureAssets::HeaderNoise();
    if (!noise) return;
    screen.pHeaderNoise = platform::Picture::Create(noise->Width(), noise->Height());
    if (!screen.pHeaderNoise) return;
    screen.pHeaderNoise->Graphics().DrawPicture(*noise, 0, 0);
    platform::Graphics& mask = screen.pHeaderNoise->MaskGraphics();
    mask.SetForeColor(0xFEFEFD);
    mask.FillRect(0, 0, noise->Width(), noise->Height());
  }
  // The tile is laid at steps of its own size, 64 pixels, from the corner.
  g.Clip(x, y, w, h).DrawPictureTiled(*screen.pHeaderNoise, 0, 0, w, h);
}

}  // namespace HeaderBar
