/*
 * Draws the about and help screen into a cached picture and supplies its translated texts.
 * DrawAbout hands DrawScreen to the screen cache under the key "about". DrawScreen paints the
 * black background, the scaled icon, the title with its version and maker line, and a rule whose
 * height it records in the layout. It then adds the close mark and the wrapped help paragraphs,
 * shrunk until they fit below the rule.
 */
#include "view/AboutScreen.h"

#include <algorithm>
#include <string>

#include "Version.h"
#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "view/GameScreen.h"
#include "view/ImagePlayEffectsLibrary.h"
#include "view/PictureAssets.h"
#include "view/ToPixels.h"

namespace AboutScreen {
namespace {

// The help text's paragraphs, an empty line between them.
std::string HowToPlayParagraphs() {
  std::string text;
  for (const std::string& paragraph : HowToPlayText()) text += (text.empty() ? "" : "\n\n") + paragraph;
  return text;
}

// A longer translation is drawn smaller where it would not fit: one line
// in width, wrapped text in height.
constexpr int SmallestSize = 6;

// Shrinks only a line that is too wide, to the largest size the graphics report as fitting, and
// never below SmallestSize.
void FitWidth(platform::Graphics& g, const std::string& line, double width) {
  if (g.StringWidth(line) > width)
    g.SetTextSize(std::max(SmallestSize, g.LargestSizeFitting(line, width, SmallestSize, int(g.TextSize()))));
}

void FitHeight(platform::Graphics& g, const std::string& text, double width, double height) {
  // Steps down one point at a time until the wrapped lines fit: starting from 14 it tries 14 down
  // to 7, then settles on 6 without checking.
  for (double size = g.TextSize(); size > SmallestSize; --size) {
    g.SetTextSize(size);
    if (double(g.WrapLines(text, width).size()) * g.TextHeight() <= height) return;
  }
  g.SetTextSize(SmallestSize);
}

void DrawScreen(ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g) {
  const int W = g.Width();
  const int H = g.Height();
  g.SetForeColor(0x000000);
  g.FillRect(0, 0, W, H);

  const platform::Picture* icon = PictureAssets::Icon();
  int IW = 0;
  int IH = 0;
  if (icon) {
    // The icon keeps its proportions within a third of each side and at most 512. A 1024-square
    // icon in a 1200 by 900 view gets a scale of 300/1024, so it is drawn 300 by 300.
    const double limW = std::min(512.0, W / 3.0);
    const double limH = std::min(512.0, H / 3.0);
    const double s = std::min(limW / icon->Width(), limH / icon->Height());
    IW = ToPixels(s * icon->Width());
    IH = ToPixels(s * icon->Height());
  }

  g.SetTextFont("System");
  // The maker line's size is set before the line is measured, because its width is used to center
  // icon and line together, at least 18 pixels from the left.
  g.SetTextSize(std::max(9.0, (IW + IH) * 0.05));
  const std::string maker = MakerLineText();
  const double cw = g.StringWidth(maker);
  const int ix = ToPixels(std::max(18.0, W / 2.0 - (IW + cw) / 2));
  if (icon) g.DrawPicture(*icon, ix, 0, IW, IH, 0, 0, icon->Width(), icon->Height());

  g.SetTextFont(GameScreen::FontName);
  g.SetForeColor(0xFFFFFF);
  const double size = std::max(11.0, (IW + IH) * 0.1);
  g.SetTextSize(size);
  const int tx = ix + IW;
  // The title's baseline sits at half the icon's height, just to the right of the icon.
  const int ty = ToPixels(IH / 2.0);
  g.DrawString(Title, tx, ty);
  const double titleWidth = g.StringWidth(Title);
  pictures.ShadeTitle(g, tx, ty, titleWidth);

  g.SetForeColor(pictures.Style().AboutDetail);
  g.SetTextSize(std::max(9.0, size / 2));
  g.DrawString(std::string("  ") + PEMOLA_VERSION, ToPixels(tx + titleWidth), ty);
  const double cy = ty + 2 * g.TextHeight() - g.TextAscent();
  FitWidth(g, maker, W - tx - 2);
  g.DrawString(maker, tx, cy);
  // The rule goes below the icon or the maker line, whichever is lower, and its height is kept in
  // the layout for the accessible description.
  const int lineY = ToPixels(std::max<double>(IH, cy + g.TextHeight()));
  layout.AboutRuleY = lineY;

  // The tinted close icon is made once and kept in pictures for later drawings.
  if (!pictures.pCloseIcon && PictureAssets::LargeClose())
    pictures.pCloseIcon = PictureAssets::TintedIcon(*PictureAssets::LargeClose(), 0xDDDDDD);
  if (const platform::Picture* close = pictures.pCloseIcon.get()) {
    const int ch = ToPixels(std::max(16.0, (W + H) * 0.015));
    // The width follows the picture's proportions at the chosen height.
    const int cw2 = ToPixels(close->Width() * (double(ch) / close->Height()));
    g.DrawPicture(*close, 2, 2, cw2, ch, 0, 0, close->Width(), close->Height());
  }

  const int margin = ToPixels(W * 0.1);
  g.SetForeColor(0x555555);
  g.DrawLine(margin, lineY, W - margin, lineY);

  g.SetTextSize(std::max(13.0, (W + H) * 0.015));
  const double th = g.TextHeight();
  g.SetForeColor(0xFFFFFF);
  const std::string heading = HowToPlayHeadingText();
  g.DrawString(heading, ToPixels(W / 2.0 - g.StringWidth(heading) / 2), lineY + th);

  g.SetForeColor(0xEEEEEE);
  const int bm = ToPixels((W + H) * 0.01);
  const std::string paragraphs = HowToPlayParagraphs();
  // The paragraphs start one and a half text heights below the heading's baseline.
  const int top = ToPixels(lineY + th + th + th / 2);
  // The size is fitted before drawing, so DrawString wraps the text at that size within the side
  // margins.
  FitHeight(g, paragraphs, W - 2 * bm, H - top + g.TextAscent());
  g.DrawString(paragraphs, bm, top, W - 2 * bm);
}

}  // namespace

// The text is translated on each call, so the player's current language applies.
std::string MakerLineText() { return platform::Translate("AboutScreen", MakerLine); }

std::string HowToPlayHeadingText() { return platform::Translate("AboutScreen", HowToPlayHeading); }

std::vector<std::string> HowToPlayText() {
  std::vector<std::string> paragraphs;
  for (const char* paragraph : HowToPlay) paragraphs.push_back(platform::Translate("AboutScreen", paragraph));
  return paragraphs;
}

// Nothing on the screen changes but with the view's size; the rule's place
// is kept from the drawing the copies come from.
void DrawAbout(ScreenLayout& layout, ScreenPictures& pictures, platform::Graphics& g) {
  // The about screen has no header bar, so the layout's header height is set to 0.
  layout.HeaderHeight = 0;
  pictures.ScreenCache.Draw(g, "about", [&](platform::Graphics& own) { DrawScreen(layout, pictures, own); });
}

}  // namespace AboutScreen
