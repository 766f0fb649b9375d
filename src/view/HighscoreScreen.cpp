#include "view/HighscoreScreen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"
#include "platform/Date.h"
#include "platform/Graphics.h"
#include "platform/Translation.h"
#include "platform/Picture.h"
#include "store/HighscoreManager.h"
#include "view/GameScreen.h"
#include "view/HeaderBar.h"
#include "view/PictureAssets.h"
#include "view/ToPixels.h"

namespace HighscoreScreen {
namespace {

void DrawBar(ScreenPictures& pictures, platform::Graphics& g, int W, int HH) {
  HeaderBar::DrawBackground(pictures, g, W, HH);
  g.SetTextFont(GameScreen::FontName);
  const std::string title = TitleText();
  const int x = ToPixels(W / 2.0 - g.StringWidth(title) / 2);
  const int ty = ToPixels((HH - 1) / 2.0 - g.TextHeight() / 2 + g.TextAscent());
  g.SetForeColor(0x000000);
  g.DrawString(title, x, ty + 1);
  g.SetForeColor(0xFFFFFF);
  g.DrawString(title, x, ty);

  if (!pictures.pBackArrow && PictureAssets::LargeArrowLeft())
    pictures.pBackArrow = PictureAssets::TintedIcon(*PictureAssets::LargeArrowLeft(), 0xFFFFFF);
  const int A = ToPixels(std::max(9, HH - 8));
  g.SetForeColor(0x3F3F3F);
  g.DrawLine(ToPixels(A * 1.4), 0, ToPixels(A * 1.4), HH - 4);
  if (const platform::Picture* arrow = pictures.pBackArrow.get())
    g.DrawPicture(*arrow, ToPixels(A * 0.2), ToPixels(HH / 2.0 - A / 2.0), A, A, 0, 0, arrow->Width(), arrow->Height());
  HeaderBar::DrawGlossAndNoise(pictures, g, W, HH);
}

// Everything the table shows, each name preceded by its length.
std::string TableKey(const HighscoreManager& table) {
  std::string key;
  const auto& names = table.ScoreName;
  const auto& levels = table.ScoreLevel;
  const auto& dates = table.ScoreDate;
  const auto& fresh = table.ScoreNew;
  const size_t n = std::min({names.size(), levels.size(), dates.size(), fresh.size()});
  char number[64];
  for (size_t k = 0; k < n; ++k) {
    std::snprintf(number, sizeof number, "%zu:", names[k].size());
    key += number + names[k];
    std::snprintf(number, sizeof number, " %d %.17g %d\n", levels[k], dates[k], fresh[k] ? 1 : 0);
    key += number;
  }
  return key;
}

int BarHeight(platform::Graphics& g, double size) {
  g.SetTextFont("System");
  g.SetTextSize(size);
  return ToPixels(g.TextHeight() + 4);
}

void DrawScreen(const HighscoreManager& table, ScreenLayout& layout, ScreenPictures& pictures,
                platform::Graphics& g) {
  const int W = g.Width();
  const int H = g.Height();
  g.SetForeColor(0x000000);
  g.FillRect(0, 0, W, H);
  double size = std::max(11.0, (W + H) * 0.015);
  const int HH = BarHeight(g, size);
  DrawBar(pictures, g, W, HH);

  const auto& names = table.ScoreName;
  const auto& levels = table.ScoreLevel;
  const auto& dates = table.ScoreDate;
  const auto& fresh = table.ScoreNew;
  const size_t n = std::min({names.size(), levels.size(), dates.size(), fresh.size()});
  while (H - HH < g.TextHeight() * double(n) && size > 11) g.SetTextSize(--size);

  const double ascent = g.TextAscent();
  const double textHeight = g.TextHeight();
  layout.HighscoreRowHeight = textHeight;
  layout.HighscoreRowsDrawn = 0;
  // A cell's text, shortened to fit, from the cell's leading edge; the
  // columns, laid out from the left, are mirrored in a language written
  // from right to left, so the name comes first there too.
  const bool mirrored = platform::RightToLeft();
  const auto cell = [&g, W, mirrored](const std::string& text, int x, int w, double baseline) {
    if (!mirrored) return g.DrawString(text, x, baseline, w, true);
    g.DrawString(text, W - x - g.StringWidth(g.Condensed(text, w)), baseline, w, true);
  };
  double y = HH;
  for (size_t k = n; k-- > 0;) {
    y += ascent;
    if (y > H) break;
    ++layout.HighscoreRowsDrawn;
    if (fresh[k]) {
      g.SetForeColor(0x202020);
      g.FillRect(0, ToPixels(y - ascent + 1), W, ToPixels(textHeight - 1));
      g.SetForeColor(0xD6FFD3);
    } else {
      g.SetForeColor(0xEEEEEE);
    }
    cell(names[k], 2, ToPixels(W * 0.49), y);
    cell(platform::LocalNumber(levels[k]), ToPixels(W * 0.49), ToPixels(W / 4.0), y);
    if (dates[k] > 0) cell(DateText(dates[k]), ToPixels(W * 0.75), ToPixels(W / 4.0), y);
    g.SetForeColor(0x333333);
    y += textHeight - ascent;
    g.DrawLine(0, ToPixels(y), W, ToPixels(y));
  }
}

}  // namespace

// Drawn anew only when the table or the view's size changes: its dates are
// formatted then, not at every paint. The rows' places are kept from the
// drawing the copies come from.
void DrawHighscore(const HighscoreManager& table, ScreenLayout& layout, ScreenPictures& pictures,
                   platform::Graphics& g) {
  layout.HeaderHeight = BarHeight(g, std::max(11.0, (g.Width() + g.Height()) * 0.015));
  pictures.ScreenCache.Draw(g, "highscore\n" + TableKey(table),
                            [&](platform::Graphics& own) { DrawScreen(table, layout, pictures, own); });
}

std::string DateText(double totalSeconds) {
  const platform::Date date(totalSeconds);
  return date.ShortDate() + " " + date.ShortTime();
}

std::string TitleText() { return platform::Translate("HighscoreScreen", Title); }

}  // namespace HighscoreScreen
