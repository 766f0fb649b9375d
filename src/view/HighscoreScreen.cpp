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
#include "view/ToPixels.h"

namespace HighscoreScreen {
namespace {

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

void DrawScreen(const HighscoreManager& table, ScreenLayout& layout, ScreenPictures& pictures,
                platform::Graphics& g) {
  const int W = g.Width();
  const int H = g.Height();
  g.SetForeColor(0x000000);
  g.FillRect(0, 0, W, H);
  double size = std::max(11.0, (W + H) * 0.015);
  const int HH = HeaderBar::BackBarHeight(g, size);
  HeaderBar::DrawBackBar(pictures, g, W, HH, TitleText());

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
  // The columns, laid out from the left, are mirrored in a language
  // written from right to left, so the name comes first there too.
  const bool mirrored = platform::RightToLeft();
  const auto cell = [&g, W, mirrored](const std::string& text, int x, int w, double baseline) {
    g.DrawStringInBox(text, mirrored ? W - x - w : x, baseline, w);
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
  layout.HeaderHeight = HeaderBar::BackBarHeight(g, std::max(11.0, (g.Width() + g.Height()) * 0.015));
  pictures.HighscoreCache.Draw(g, TableKey(table),
                               [&](platform::Graphics& own) { DrawScreen(table, layout, pictures, own); });
}

// Parts of about half a million device pixels: a few rows of the table.
bool DrawAhead(const HighscoreManager& table, ScreenLayout& layout, ScreenPictures& pictures,
               const ScreenPictureCache::Surface& surface) {
  constexpr double PartPixels = 1 << 19;
  const double rowPixels = std::max(1, surface.width) * surface.ratio * surface.ratio;
  const int rows = std::max(1, static_cast<int>(PartPixels / rowPixels));
  return pictures.HighscoreCache.DrawAhead(surface, TableKey(table), rows, [&](platform::Graphics& own) {
    DrawScreen(table, layout, pictures, own);
  });
}

std::string DateText(double totalSeconds) {
  const platform::Date date(totalSeconds);
  return date.ShortDate() + " " + date.ShortTime();
}

std::string TitleText() { return platform::Translate("HighscoreScreen", Title); }

}  // namespace HighscoreScreen
