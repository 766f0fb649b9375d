/*
 * Draws the header bar in layers. The gradient comes first, then the Help and Highscore icons from
 * the left, then New at the far right with Reload just left of it. The centred title is squeezed
 * between them, and gloss and noise go on top. Each button's edge is written into ScreenLayout as
 * it is drawn, in left-to-right terms, and later buttons and the title's room read the earlier
 * edges. Side mirrors each drawn position for right-to-left languages. Icons, the gradient strip
 * and the noise tile are made on first need and kept in ScreenPictures.
 */
#include "view/HeaderBar.h"

#include <algorithm>
#include <string>

#include "game/GameInstance.h"
#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Translation.h"
#include "view/GameScreen.h"
#include "view/ImagePlayEffectsLibrary.h"
#include "view/PictureAssets.h"
#include "view/ToPixels.h"

namespace HeaderBar {
namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t EdgeGrey = 0x3F3F3F;
constexpr uint32_t HeaderBottom = 0x3F3F3F;

// " ➀ " to " ➄ " while the countdown runs, nothing otherwise.
std::string CountdownMark(int32_t countDown) {
  static const char* const marks[] = {" \u2780 ", " \u2781 ", " \u2782 ", " \u2783 ", " \u2784 "};
  // Any count outside 1 to 5 gives an empty mark, so the title then has no marks on either side.
  return countDown >= 1 && countDown <= 5 ? marks[countDown - 1] : "";
}

void EnsureIcon(std::unique_ptr<platform::Picture>& icon, platform::Picture* glyph) {
  // Tints once and keeps the result. A missing glyph leaves icon null, so the tint is tried again
  // on each draw and the button shows no picture.
  if (!icon && glyph) icon = PictureAssets::TintedIcon(*glyph, White);
}

// Where the bar's parts go: as laid out from the left, or mirrored for a
// language written from right to left, so the button groups change sides.
struct Side {
  int width;
  bool mirrored;
  // Mirrors the left edge of a w-wide part. For example, width 800, x 10 and w 30 give 760, which
  // puts the part's right edge 10 from the right.
  int X(int x, int w) const { return mirrored ? width - x - w : x; }
};

void DrawScaled(platform::Graphics& g, const Side& side, const platform::Picture* picture, int x, int y, int w, int h) {
  if (picture) g.DrawPicture(*picture, side.X(x, w), y, w, h, 0, 0, picture->Width(), picture->Height());
}

void DrawPressed(const ScreenPictures& pictures, platform::Graphics& g, const Side& side, int x, int w, int h) {
  // Stretches the overlay's 1x1 source corner over the button to show it pressed.
  if (pictures.pDarkGlossOverlay) g.DrawPicture(*pictures.pDarkGlossOverlay, side.X(x, w), 0, w, h, 0, 0, 1, 1);
}

void DrawEdge(platform::Graphics& g, const Side& side, int x, int h) {
  g.SetForeColor(EdgeGrey);
  // Width 1 makes the mirrored one-pixel line land on the matching column.
  g.DrawLine(side.X(x, 1), 0, side.X(x, 1), h);
}

void DrawShadowedText(platform::Graphics& g, const std::string& text, int x, int y, uint32_t colour) {
  g.SetForeColor(Black);
  // The black copy one pixel lower goes first, so the coloured text lies over it as a shadow.
  g.DrawString(text, x, y + 1);
  g.SetForeColor(colour);
  g.DrawString(text, x, y);
}

// The circled digits come from a fallback face with hairline rings; traced
// as wide as the style says (a share of the text size), in the title's
// colour, they are as heavy as the bold title.
void DrawShadowedTitle(platform::Graphics& g, const std::string& title, int x, int y, uint32_t colour,
                       double markStroke) {
  const double stroke = g.TextSize() * markStroke;
  g.SetForeColor(Black);
  g.DrawStringTracingFallback(title, x, y + 1, stroke);
  g.SetForeColor(colour);
  g.DrawStringTracingFallback(title, x, y, stroke);
}

void DrawHelpButton(ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g, const Side& side, int HH) {
  EnsureIcon(pictures.pHelpIcon, PictureAssets::LargeHelp());
  int w = 0;
  int ix = 0;
  if (const platform::Picture* icon = pictures.pHelpIcon.get()) {
    // The icon is fitted into 80% of HH on both axes, keeping its aspect. ix centres it in an
    // HH-wide square, so the button spans w plus one margin on each side.
    const double s = std::min(HH * 0.8 / icon->Width(), HH * 0.8 / icon->Height());
    w = ToPixels(s * icon->Width());
    const int h = ToPixels(s * icon->Height());
    ix = ToPixels((HH - w) / 2.0);
    DrawScaled(g, side, icon, ix, ToPixels(HH / 2.0 - h / 2.0), w, h);
  }
  // With no icon, w and ix stay 0 and the Help button has no width, so Highscore starts at the
  // bar's edge.
  layout.ButtonHelpX = w + 2 * ix;
  if (layout.iButtonDown == HeaderButton::Help) DrawPressed(pictures, g, side, 0, layout.ButtonHelpX, HH);
  DrawEdge(g, side, layout.ButtonHelpX, HH);
}

void DrawHighscoreButton(ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g, const Side& side, int HH) {
  EnsureIcon(pictures.pHighscoreIcon, PictureAssets::LargeHighscore());
  const int S = ToPixels(HH * 0.8);
  const int margin = ToPixels((HH - S) / 2.0);
  DrawScaled(g, side, pictures.pHighscoreIcon.get(), layout.ButtonHelpX + margin, ToPixels(HH / 2.0 - S / 2.0), S, S);
  // The icon is forced to a square 80% of HH, one margin past the Help edge. For example, HH 30
  // gives S 24 and margin 3, so ButtonHighscoreX is the Help edge plus 30.
  layout.ButtonHighscoreX = layout.ButtonHelpX + S + 2 * margin;
  if (layout.iButtonDown == HeaderButton::Highscore)
    DrawPressed(pictures, g, side, layout.ButtonHelpX, layout.ButtonHighscoreX - layout.ButtonHelpX, HH);
  DrawEdge(g, side, layout.ButtonHighscoreX, HH);
}

void DrawNewButton(ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g, const Side& side, int W,
                   int HH, int ty) {
  const std::string label = " " + NewLabelText() + " ";
  const double width = g.StringWidth(label);
  const int x = ToPixels(W - width - 1);
  // DrawShadowedText takes raw coordinates rather than going through Side, so the label is flipped
  // by hand when mirrored. ButtonNewX lies 4 pixels left of the unmirrored label start.
  DrawShadowedText(g, label, side.mirrored ? ToPixels(W - x - width) : x, ty, White);
  layout.ButtonNewX = x - 4;
  DrawEdge(g, side, layout.ButtonNewX, HH);
  // Drawn after the edge, so the pressed shading lies over the edge line.
  if (layout.iButtonDown == HeaderButton::New) DrawPressed(pictures, g, side, layout.ButtonNewX, W - layout.ButtonNewX, HH);
}

void DrawReloadButton(ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g, const Side& side, int HH) {
  EnsureIcon(pictures.pReloadIcon, PictureAssets::LargeReloadImage());
  const int S = ToPixels(HH * 0.9);
  const int margin = ToPixels((HH - S) / 2.0);
  // Reload is one header height wide and ends at New's left edge. Its pressed area is HH-1 wide,
  // stopping one pixel short of New's edge.
  layout.ButtonReloadX = layout.ButtonNewX - HH;
  DrawScaled(g, side, pictures.pReloadIcon.get(), layout.ButtonReloadX + margin, ToPixels(HH / 2.0 - S / 2.0), S, S);
  DrawEdge(g, side, layout.ButtonReloadX, HH);
  if (layout.iButtonDown == HeaderButton::Reload) DrawPressed(pictures, g, side, layout.ButtonReloadX, HH - 1, HH);
}

}  // namespace

std::string TitleText(int level) {
  // %1 is replaced by the level as formatted by LocalNumber.
  return platform::WithArgs(platform::Translate("HeaderBar", "Level %1"), {platform::LocalNumber(level)});
}

void Draw(const GameInstance& game, ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g) {
  const int HH = layout.HeaderHeight;
  const int W = g.Width();
  DrawBackground(pictures, g, W, HH);

  // The baseline centres the text in the bar's top HH-1 rows, using the font and size the caller
  // set.
  const int ty = ToPixels((HH - 1) / 2.0 - g.TextHeight() / 2 + g.TextAscent());
  const Side side{W, platform::RightToLeft()};
  layout.HeaderMirrored = side.mirrored;
  layout.HeaderWidth = W;
  // Order matters: Highscore starts at ButtonHelpX, and Reload is placed from ButtonNewX.
  DrawHelpButton(layout, pictures, g, side, HH);
  DrawHighscoreButton(layout, pictures, g, side, HH);
  DrawNewButton(layout, pictures, g, side, W, HH, ty);
  DrawReloadButton(layout, pictures, g, side, HH);

  // Centred, and smaller where a longer translation would reach the buttons.
  const std::string mark = CountdownMark(game.CountDown);
  // The title shows Score + 1, so a score of 2 reads as level 3.
  const std::string title = mark + TitleText(game.Score + 1) + mark;
  // room is twice the nearer gap from the centre to Highscore's edge or to Reload's edge, less 2,
  // so a centred title clears both. For example, W 800, ButtonHighscoreX 60 and ButtonReloadX 680
  // give min(340, 280) = 280 and room 558.
  const int room = 2 * std::min(W / 2 - layout.ButtonHighscoreX, layout.ButtonReloadX - W / 2) - 2;
  int titleY = ty;
  if (g.StringWidth(title) > room) {
    g.SetTextSize(std::max(5, g.LargestSizeFitting(title, room, 5, int(g.TextSize()))));
    // The baseline is worked out again because the smaller size changes text height and ascent.
    // The smaller size stays set on g after Draw returns.
    titleY = ToPixels((HH - 1) / 2.0 - g.TextHeight() / 2 + g.TextAscent());
  }
  DrawShadowedTitle(g, title, ToPixels(W / 2.0 - g.StringWidth(title) / 2), titleY,
                    game.IsPaused() ? pictures.Style().PausedTitle : White, pictures.Style().MarkStroke);
  DrawGlossAndNoise(pictures, g, W, HH);
}

void DrawBackground(ScreenPictures& pictures, platform::Graphics& g, int width, int height) {
  // The strip is one pixel wide and is rebuilt only when missing or shorter than needed. A taller
  // one is reused and scaled down to the requested height.
  if (!pictures.pHeader || pictures.pHeader->Height() < height)
    pictures.pHeader = ImagePlayEffectsLibrary::GradientWipe(1, height, true, {pictures.Style().HeaderTop, HeaderBottom});
  if (pictures.pHeader) DrawScaled(g, Side{width, false}, pictures.pHeader.get(), 0, 0, width, height);
}

int BackBarHeight(platform::Graphics& g, double size) {
  // Leaves the System font and this size set on g. DrawBackBar then switches the font but keeps
  // the size.
  g.SetTextFont("System");
  g.SetTextSize(size);
  return ToPixels(g.TextHeight() + 4);
}

void DrawBackBar(ScreenPictures& pictures, platform::Graphics& g, int width, int height, const std::string& title) {
  DrawBackground(pictures, g, width, height);
  g.SetTextFont(GameScreen::FontName);
  const int x = ToPixels(width / 2.0 - g.StringWidth(title) / 2);
  const int ty = ToPixels((height - 1) / 2.0 - g.TextHeight() / 2 + g.TextAscent());
  DrawShadowedText(g, title, x, ty, White);
  if (!pictures.pBackArrow && PictureAssets::LargeArrowLeft())
    pictures.pBackArrow = PictureAssets::TintedIcon(*PictureAssets::LargeArrowLeft(), White);
  // The arrow is a square height-8 wide, at least 9, and the divider sits at 1.4 of that. For
  // example, height 30 gives A 22, a line at about x 31 and the arrow at about x 4.
  const int A = ToPixels(std::max(9, height - 8));
  g.SetForeColor(EdgeGrey);
  g.DrawLine(ToPixels(A * 1.4), 0, ToPixels(A * 1.4), height - 4);
  if (const platform::Picture* arrow = pictures.pBackArrow.get())
    g.DrawPicture(*arrow, ToPixels(A * 0.2), ToPixels(height / 2.0 - A / 2.0), A, A, 0, 0, arrow->Width(),
                  arrow->Height());
  DrawGlossAndNoise(pictures, g, width, height);
}

void DrawGlossAndNoise(ScreenPictures& pictures, platform::Graphics& g, int width, int height) {
  if (pictures.pDarkGlossOverlay)
    g.DrawPicture(*pictures.pDarkGlossOverlay, 0, ToPixels(height / 2.0), width, ToPixels(height / 2.0), 0, 0, 1, 1);
  DrawHeaderNoise(pictures, g, 0, 0, width, height);
}

void DrawHeaderNoise(ScreenPictures& pictures, platform::Graphics& g, int x, int y, int w, int h) {
  // Builds a kept copy of the noise asset with its whole mask filled in one fixed colour. If the
  // asset or the copy is missing, nothing is drawn and the build is tried again on the next call.
  if (!pictures.pHeaderNoise) {
    const platform::Picture* noise = PictureAssets::HeaderNoise();
    if (!noise) return;
    pictures.pHeaderNoise = platform::Picture::Create(noise->Width(), noise->Height());
    if (!pictures.pHeaderNoise) return;
    pictures.pHeaderNoise->Graphics().DrawPicture(*noise, 0, 0);
    platform::Graphics& mask = pictures.pHeaderNoise->MaskGraphics();
    mask.SetForeColor(0xFEFEFD);
    mask.FillRect(0, 0, noise->Width(), noise->Height());
  }
  // The tile is laid at steps of its own size, 64 pixels, from the corner.
  g.Clip(x, y, w, h).DrawPictureTiled(*pictures.pHeaderNoise, 0, 0, w, h);
}

std::string NewLabelText() { return platform::Translate("HeaderBar", NewLabel); }

}  // namespace HeaderBar
