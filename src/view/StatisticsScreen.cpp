/*
 * Draws the statistics screen. DrawStatistics hands the screen cache a key built from the shown
 * figures, together with a callback that paints the whole screen into the cache's own graphics.
 * DrawScreen paints black, then the back bar, then one of three things: a single centred message
 * when there are no statistics or no game, or else a summary line over a two-by-two grid of
 * panels. The four panels are recent games, levels reached, shape confusions and answer times.
 * They share the helpers that split a panel into caption, plot and foot line, that place bars and
 * label the foot line, and that build translated counts, percentages and seconds.
 */
#include "view/StatisticsScreen.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <string>

#include "game/GameInstance.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Translation.h"
#include "store/HistoryStatistics.h"
#include "view/GameScreen.h"
#include "view/HeaderBar.h"
#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"
#include "view/ToPixels.h"

namespace StatisticsScreen {
namespace {

// The game's own colours: white and near-white text, the highscore
// screen's grey rules and its pale green for what stands out.
constexpr uint32_t Black = 0x000000;
// Used both for plain text and, as Average, for the day-average line and median marker.
constexpr uint32_t Text = 0xEEEEEE;
constexpr uint32_t CaptionGrey = 0x9F9F9F;
constexpr uint32_t Rule = 0x3F3F3F;
constexpr uint32_t Bar = 0x5F5F5F;
constexpr uint32_t Average = 0xEEEEEE;
constexpr uint32_t Best = 0xD6FFD3;
// Shades the confusion table's diagonal cells, where the shape answered is the one that stood
// there.
constexpr uint32_t Diagonal = 0x202020;

// A rectangle in whole pixels: left, top, width and height. Panels, plots and text lines are
// passed as these.
struct Box {
  int x, y, w, h;
};

// The count that picks a text's form (a language may have several for
// counts above one).
int Form(long long n) { return static_cast<int>(std::clamp<long long>(n, 0, 1 << 30)); }

// The text for one, or the count's form with "%1" the count in the
// player's digits: English has a text of its own for one.
std::string Counted(long long n, const std::string& one, const std::string& many) {
  // Only exactly one takes the singular text; zero and negatives take the counted form.
  return n == 1 ? one : platform::WithArgs(many, {platform::LocalNumber(n)});
}

std::string With(const std::string& text, std::initializer_list<std::string> values) {
  return platform::WithArgs(text, values);
}

// Rounded half to even, as the screen has always rounded.
std::string Whole(double value) { return platform::LocalNumber(static_cast<long long>(std::nearbyint(value))); }

// The share is taken from 0 to 1 and shown times 100. For example, 0.125 gives 12.5, which rounds
// to "12%".
std::string Percent(double share) { return With(platform::Translate("StatisticsScreen", "%1%", "a share in percent"), {Whole(share * 100)}); }

// Shown with one decimal, so 1500 ms reads "1.5 s".
std::string Seconds(double ms) { return With(platform::Translate("StatisticsScreen", "%1 s", "seconds"), {platform::LocalNumber(ms / 1000, 1)}); }

std::string Days(int32_t days) {
  // Form only picks the plural form; the number shown is the unclamped count.
  return Counted(days, platform::Translate("StatisticsScreen", "1 day"),
                 platform::Translate("StatisticsScreen", "%1 days", nullptr, Form(days)));
}

std::string Level(long long level) { return With(platform::Translate("StatisticsScreen", "level %1"), {platform::LocalNumber(level)}); }

// Lines and bars are rectangles a whole number of pixels thick, so that
// they stay crisp at every size; thickness grows with the view.
int Thickness(const Box& box) { return std::max(1, ToPixels(std::min(box.w, box.h) / 150.0)); }

// Negative sizes are drawn as nothing. This covers a bar whose gap exceeds its pixel width and a
// bar with no height.
void Fill(platform::Graphics& g, uint32_t colour, int x, int y, int w, int h) {
  g.SetForeColor(colour);
  g.FillRect(x, y, std::max(0, w), std::max(0, h));
}

void DrawCaption(platform::Graphics& g, const std::string& text, const Box& box, double size) {
  g.SetTextFont(GameScreen::FontName);
  g.SetTextSize(size);
  g.SetForeColor(CaptionGrey);
  // The baseline sits one ascent below the box top, so the text's top lines up with the box top.
  g.DrawStringInBox(text, box.x, box.y + g.TextAscent(), box.w);
}

// The part of a panel below its caption, and the axis along its foot.
Box PlotArea(platform::Graphics& g, const Box& panel, double size) {
  g.SetTextSize(size);
  // Leaves 1.3 text heights above the plot for the caption and 1.2 below for the foot labels. With
  // panel y 100, height 300 and text height 20, the plot runs from 126 and is 250 high.
  const int top = panel.y + ToPixels(g.TextHeight() * 1.3);
  const Box plot{panel.x, top, panel.w, panel.y + panel.h - top - ToPixels(g.TextHeight() * 1.2)};
  // The axis rule lies just below the plot's foot, outside its height.
  Fill(g, Rule, plot.x, plot.y + plot.h, plot.w, Thickness(panel));
  return plot;
}

int YFor(const Box& plot, double value, double top) {
  // The share is clamped to 0–1, so a value above top pins to the plot's top edge. Callers keep
  // top at least 1, so the division is never by zero. With plot y 126, height 250, value 5 and top
  // 10, y is 251.
  return plot.y + plot.h - ToPixels(plot.h * std::clamp(value / top, 0.0, 1.0));
}

// A step line across the games of each day: its value for the day.
template <class ValueOf>
void DrawDayLine(platform::Graphics& g, const std::vector<HistoryStatistics::RecentGame>& games, const Box& plot,
                 double slot, double top, uint32_t colour, ValueOf valueOf) {
  const int t = Thickness(plot);
  int lastY = -1;
  for (size_t i = 0; i < games.size(); ++i) {
    const int y = YFor(plot, valueOf(games[i]), top);
    const int x = plot.x + ToPixels(slot * double(i));
    const int next = plot.x + ToPixels(slot * double(i + 1));
    // A horizontal segment t thick across the game's slot, centred on its value.
    Fill(g, colour, x, y - t / 2, next - x, t);
    // Where the value changes from the previous slot, a vertical joint t wide at the slot's left
    // edge spans both heights. The extra t lets the corners meet. A lastY of -1 marks the first
    // game, which has no joint.
    if (lastY >= 0 && lastY != y) Fill(g, colour, x - t / 2, std::min(lastY, y) - t / 2, t, std::abs(lastY - y) + t);
    lastY = y;
  }
}

// The size for a panel's foot line: as wished, or smaller where its first
// item in a long translation would not fit the line's width.
void FitFootSize(platform::Graphics& g, const std::string& first, double width, double wished) {
  g.SetTextSize(wished);
  // Only the first label is measured. The size is never set below 6 nor above the wished size, and
  // the caller must have chosen the font first.
  if (g.StringWidth(first) > width) g.SetTextSize(std::max(6, g.LargestSizeFitting(first, width, 6, int(wished))));
}

// The labels under a plot: from its left end on, and one at its right end,
// or, mirrored (a legend in a language written from right to left), from
// the right end on and one at the left; a label that would run into
// another, in a narrow panel, is left out. An axis's labels stay where the
// axis puts them.
struct FootLine {
  platform::Graphics& g;
  const Box& plot;
  double baseline;
  bool mirrored;
  double used = 0;  // from the leading end, the gap after each label included

  void Left(const std::string& label, uint32_t colour) {
    const double w = g.StringWidth(label);
    // A label that would pass the plot's width is skipped, and the position of later labels is
    // unchanged.
    if (used + w > plot.w) return;
    g.SetForeColor(colour);
    g.DrawString(label, mirrored ? plot.x + plot.w - used - w : plot.x + used, baseline);
    // The advance includes two spaces, which gives the gap before the next label.
    used += g.StringWidth(label + "  ");
  }
  void Right(const std::string& label, uint32_t colour) {
    const double w = g.StringWidth(label);
    // Drawn only where it fits beside what the Left labels used. It does not add to used, so a
    // line holds one Right label.
    if (plot.w - w < used) return;
    g.SetForeColor(colour);
    g.DrawString(label, mirrored ? plot.x : plot.x + plot.w - w, baseline);
  }
};

void DrawRecentGames(platform::Graphics& g, const HistoryStatistics& s, const Box& panel, double size) {
  const auto& games = s.recentGames;
  // The caption counts the games shown, which picks "the last game" or "the last %1 games".
  const auto n = static_cast<long long>(games.size());
  DrawCaption(g,
              Counted(n, platform::Translate("StatisticsScreen", "Level of the last game"),
                      platform::Translate("StatisticsScreen", "Level of the last %1 games", nullptr, Form(n))),
              panel, size);
  const Box plot = PlotArea(g, panel, size);
  // The scale's top is the highest level shown, never below 1.
  int32_t top = 1;
  for (const auto& game : games) top = std::max(top, game.level);
  // Each game gets an equal share of the width. With no game the divisor is 1, so nothing is
  // divided by zero.
  const double slot = plot.w / double(std::max<size_t>(games.size(), 1));
  // Bars are a fifth of a slot apart when a slot is at least 4 pixels, and touch otherwise. With a
  // plot 400 wide and 20 games, the slot is 20, the gap 4 and each bar 16 wide.
  const int gap = slot >= 4 ? std::max(1, ToPixels(slot / 5)) : 0;
  for (size_t i = 0; i < games.size(); ++i) {
    const int x = plot.x + ToPixels(slot * double(i));
    const int y = YFor(plot, games[i].level, top);
    // The width comes from the difference of the two cut edges, so bars tile the plot without
    // drifting. A bar drawn at full value starts at the plot's top.
    Fill(g, Bar, x, y, ToPixels(slot * double(i + 1)) - ToPixels(slot * double(i)) - gap, plot.y + plot.h - y);
  }
  // Both day lines share the bars' scale. A day's values lie within its games' levels, so they
  // stay on the plot.
  DrawDayLine(g, games, plot, slot, top, Average, [](const auto& game) { return game.dayAverage; });
  DrawDayLine(g, games, plot, slot, top, Best, [](const auto& game) { return double(game.dayBest); });
  g.SetTextFont("System");
  FitFootSize(g, platform::Translate("StatisticsScreen", "best of the day"), plot.w, size * 0.85);
  // The foot's baseline lies one ascent and one line thickness below the axis.
  const double foot = plot.y + plot.h + g.TextAscent() + Thickness(panel);
  FootLine line{g, plot, foot, platform::RightToLeft()};
  line.Left(platform::Translate("StatisticsScreen", "best of the day"), Best);
  line.Left(platform::Translate("StatisticsScreen", "average of the day"), Average);
  line.Right(With(platform::Translate("StatisticsScreen", "up to level %1"), {platform::LocalNumber(top)}), CaptionGrey);
}

// A marker across the histogram at a level, with its name at its top
// unless the name would run into the span taken: the span its name takes.
struct Span {
  // The horizontal extent of a drawn label. The empty default overlaps no label placed inside the
  // plot.
  double left = 0, right = 0;
};
Span DrawLevelMarker(platform::Graphics& g, const Box& plot, double slot, double level, uint32_t colour,
                     const std::string& label, bool labelLeft, Span taken = {}) {
  const int t = Thickness(plot);
  // Level L is centred in slot L−1, so with a slot of 10, level 3 falls at 25 pixels from the
  // plot's left.
  const int x = plot.x + ToPixels(slot * (level - 0.5));
  Fill(g, colour, x - t / 2, plot.y, t, plot.h);
  g.SetForeColor(colour);
  const double w = g.StringWidth(label);
  // The label stands two thicknesses to the chosen side of the line, shifted back inside the plot
  // where it would stick out.
  const double lx = std::clamp(labelLeft ? x - w - 2 * t : x + 2.0 * t, double(plot.x), plot.x + plot.w - w);
  // On overlap the line is still drawn but its label is not, and an empty span is returned.
  if (lx < taken.right && taken.left < lx + w) return {};
  g.DrawString(label, lx, plot.y + g.TextAscent());
  return {lx, lx + w};
}

void DrawLevels(platform::Graphics& g, const HistoryStatistics& s, const Box& panel, double size) {
  DrawCaption(g, platform::Translate("StatisticsScreen", "Levels reached in all games"), panel, size);
  const Box plot = PlotArea(g, panel, size);
  // Entry i holds the count of games that reached level i+1, matching the "level 1" foot label and
  // the markers.
  const auto& counts = s.gamesAtLevel;
  int64_t most = 1;
  for (const int64_t n : counts) most = std::max(most, n);
  const double slot = plot.w / double(std::max<size_t>(counts.size(), 1));
  // Histogram bars keep a sixth of their slot apart.
  const int gap = slot >= 4 ? std::max(1, ToPixels(slot / 6)) : 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    const int x = plot.x + ToPixels(slot * double(i));
    const int y = YFor(plot, double(counts[i]), double(most));
    Fill(g, Bar, x, y, ToPixels(slot * double(i + 1)) - ToPixels(slot * double(i)) - gap, plot.y + plot.h - y);
  }
  g.SetTextFont("System");
  g.SetTextSize(size * 0.85);
  // The median may lie between levels. Its line is placed at the exact value while its label is
  // rounded. Its label goes left of the line and the best's to the right, and the best's label is
  // dropped if it would cover the median's.
  const Span median = DrawLevelMarker(g, plot, slot, s.medianLevel, Average,
                                     With(platform::Translate("StatisticsScreen", "median %1"), {Whole(s.medianLevel)}), true);
  DrawLevelMarker(g, plot, slot, s.bestLevel, Best,
                  With(platform::Translate("StatisticsScreen", "best %1"), {platform::LocalNumber(s.bestLevel)}), false,
                  median);
  const double foot = plot.y + plot.h + g.TextAscent() + Thickness(panel);
  FootLine line{g, plot, foot, false};
  line.Left(Level(1), CaptionGrey);
  line.Right(Level(static_cast<long long>(counts.size())), CaptionGrey);
}

// Rows: the shape that stood in the asked cell; columns: the shape answered;
// the last column: how often that shape was answered wrongly.
void DrawShapes(platform::Graphics& g, const HistoryStatistics& s, const Box& panel, double size) {
  DrawCaption(g, platform::Translate("StatisticsScreen", "Shape that stood there, and the shape answered"), panel, size);
  g.SetTextSize(size);
  // The table starts below the caption, at the same height a PlotArea would.
  const int top = panel.y + ToPixels(g.TextHeight() * 1.3);
  constexpr int N = HistoryStatistics::Shapes;
  // A cell is sized so that N+1 rows fit the height under the caption and N+2.6 columns fit the
  // width. The 2.6 columns are the header column plus room for the wrong-answer rate.
  const double cell = std::min((panel.h - (top - panel.y)) / double(N + 1), panel.w / (N + 2.6));
  const int piece = ToPixels(cell * 0.7);
  // The table stands in the middle of its panel, under the caption.
  const Box box{panel.x + ToPixels((panel.w - cell * (N + 2.6)) / 2), panel.y, panel.w, panel.h};
  g.SetTextFont("System");
  // Cell numbers scale with the cell but are never smaller than 8.
  g.SetTextSize(std::max(8.0, cell * 0.32));
  for (int i = 0; i < N; ++i) {
    const int column = box.x + ToPixels(cell * (i + 1));
    const int row = top + ToPixels(cell * (i + 1));
    // Shapes are numbered from 1. Each is drawn once as a column header along the top and once as
    // a row header down the left side.
    GameScreen::DrawPiece(g, i + 1, column + ToPixels((cell - piece) / 2), top + ToPixels((cell - piece) / 2), piece,
                          false);
    GameScreen::DrawPiece(g, i + 1, box.x + ToPixels((cell - piece) / 2), row + ToPixels((cell - piece) / 2), piece,
                          false);
  }
  const int ruleWidth = ToPixels(cell * (N + 1));
  g.SetForeColor(CaptionGrey);
  const std::string wrong = platform::Translate("StatisticsScreen", "wrong", "the share of wrong answers");
  // The rate column starts 0.2 cells after the last shape column.
  g.DrawString(wrong, box.x + ToPixels(cell * (N + 1.2)), top + ToPixels(cell / 2 + g.TextAscent() / 2));
  for (int shown = 0; shown < N; ++shown) {
    const int row = top + ToPixels(cell * (shown + 1));
    // A one-pixel rule above each row runs across the whole table, rate column included.
    Fill(g, Rule, box.x, row, ToPixels(cell * (N + 2.6)), 1);
    for (int answered = 0; answered < N; ++answered) {
      const int x = box.x + ToPixels(cell * (answered + 1));
      // Inset by a pixel so the rules on its top and left stay visible.
      if (shown == answered) Fill(g, Diagonal, x + 1, row + 1, ToPixels(cell) - 1, ToPixels(cell) - 1);
      const int64_t count = s.confusion[size_t(shown)][size_t(answered)];
      const std::string n = platform::LocalNumber(count);
      // Zero counts are drawn in the rule's grey.
      g.SetForeColor(count == 0 ? Rule : Text);
      g.DrawString(n, x + (cell - g.StringWidth(n)) / 2, row + cell / 2 + g.TextAscent() / 2 - 1, cell, true);
    }
    // A shape never shown shows a dash instead of a rate.
    const bool asked = s.AnswersShown(shown + 1) > 0;
    g.SetForeColor(asked ? Best : Rule);
    g.DrawString(asked ? Percent(s.ErrorRate(shown + 1)) : "-", box.x + ToPixels(cell * (N + 1.2)),
                 row + cell / 2 + g.TextAscent() / 2 - 1);
  }
  // A vertical rule after the header column, N+1 cells long from the table's top.
  Fill(g, Rule, box.x + ToPixels(cell), top, 1, ruleWidth);
}

void DrawAnswerTimes(platform::Graphics& g, const HistoryStatistics& s, const Box& panel, double size) {
  DrawCaption(g, platform::Translate("StatisticsScreen", "Average answer time by level"), panel, size);
  const Box plot = PlotArea(g, panel, size);
  const auto& times = s.answerTimes;
  int32_t lastLevel = 1;
  // Both scales start at least at 1: level 1 and 1 ms.
  double longest = 1;
  for (const auto& t : times) {
    lastLevel = std::max(lastLevel, t.level);
    longest = std::max(longest, t.averageMs);
  }
  // One slot per level up to the highest level listed. A level missing from the list leaves its
  // slot empty.
  const double slot = plot.w / double(lastLevel);
  const int gap = slot >= 4 ? std::max(1, ToPixels(slot / 6)) : 0;
  for (const auto& t : times) {
    // Level L takes slot L−1, as in the levels histogram.
    const int x = plot.x + ToPixels(slot * (t.level - 1));
    const int y = YFor(plot, t.averageMs, longest);
    Fill(g, Bar, x, y, ToPixels(slot * t.level) - ToPixels(slot * (t.level - 1)) - gap, plot.y + plot.h - y);
  }
  g.SetTextFont("System");
  g.SetTextSize(size * 0.85);
  const double foot = plot.y + plot.h + g.TextAscent() + Thickness(panel);
  FootLine line{g, plot, foot, false};
  line.Left(Level(1), CaptionGrey);
  line.Right(Level(lastLevel), CaptionGrey);
  g.SetForeColor(Average);
  const std::string slowest = With(platform::Translate("StatisticsScreen", "up to %1", "the longest average answer time"), {Seconds(longest)});
  // The scale's top value is written at the plot's top right, over the tallest bars' area.
  g.DrawString(slowest, plot.x + plot.w - g.StringWidth(slowest), plot.y + g.TextAscent());
}

void DrawSummary(platform::Graphics& g, const HistoryStatistics& s, const Box& line, double size) {
  g.SetTextFont("System");
  g.SetTextSize(size);
  g.SetForeColor(Text);
  g.DrawStringInBox(Summary(s), line.x, line.y + g.TextAscent(), line.w);
}

// One friendly line in the middle of the screen.
void DrawMessage(platform::Graphics& g, const std::string& text, int W, int top, int H, double size) {
  g.SetTextFont(GameScreen::FontName);
  g.SetTextSize(size);
  g.SetForeColor(Text);
  // The text is kept within 4 pixels of the screen's width and centred there, halfway down the
  // area below the header.
  const double w = std::min<double>(g.StringWidth(text), W - 4);
  g.DrawString(text, (W - w) / 2, top + (H - top) / 2.0, W - 4, true);
}

void DrawPanels(platform::Graphics& g, const HistoryStatistics& s, int W, int H, int HH, double size) {
  // The margin grows with the text size but is never under 4 pixels.
  const int margin = ToPixels(std::max(4.0, size * 0.8));
  g.SetTextFont("System");
  g.SetTextSize(size);
  // The summary line takes 1.6 text heights under the header.
  const int summary = ToPixels(g.TextHeight() * 1.6);
  DrawSummary(g, s, {margin, HH + margin / 2, W - 2 * margin, summary}, size);
  const int top = HH + margin / 2 + summary;
  // Two columns share the width left by three margins. With W 1000 and margin 12, each panel is
  // 482 wide.
  const int pw = (W - 3 * margin) / 2;
  // Two rows share the height below the summary, with one margin between them and one at the foot.
  const int ph = (H - top - 2 * margin) / 2;
  const double captionSize = size * 0.9;
  DrawRecentGames(g, s, {margin, top, pw, ph}, captionSize);
  DrawLevels(g, s, {2 * margin + pw, top, pw, ph}, captionSize);
  DrawShapes(g, s, {margin, top + ph + margin, pw, ph}, captionSize);
  DrawAnswerTimes(g, s, {2 * margin + pw, top + ph + margin, pw, ph}, captionSize);
}

void DrawScreen(const std::optional<HistoryStatistics>& statistics, ScreenPictures& pictures, platform::Graphics& g) {
  const int W = g.Width();
  const int H = g.Height();
  Fill(g, Black, 0, 0, W, H);
  // With W+H of 1600 this gives 24. The same formula in DrawStatistics keeps the recorded header
  // height equal to the one drawn.
  const double size = std::max(11.0, (W + H) * 0.015);
  const int HH = HeaderBar::BackBarHeight(g, size);
  HeaderBar::DrawBackBar(pictures, g, W, HH, Title());
  // The panels' text is smaller: 13.6 for W+H of 1600, never below 9.
  const double textSize = std::max(9.0, (W + H) * 0.0085);
  // No statistics means the history could not be read. Both messages show at 1.3 times the panel
  // text size instead of the panels.
  if (!statistics) return DrawMessage(g, Unreadable(), W, HH, H, textSize * 1.3);
  if (statistics->Empty()) return DrawMessage(g, NoGameYet(), W, HH, H, textSize * 1.3);
  DrawPanels(g, *statistics, W, H, HH, textSize);
}

// Everything the screen shows, so that the kept picture is drawn anew
// when any of it changes.
std::string ContentKey(const std::optional<HistoryStatistics>& s) {
  // Unreadable statistics get a key of their own.
  if (!s) return "statistics\nunreadable";
  std::string key = "statistics\n" + std::to_string(s->gamesPlayed) + " " + std::to_string(s->playedMs) + " " +
                    std::to_string(s->currentRun) + " " + std::to_string(s->longestRun) + " " +
                    std::to_string(s->daysPlayed);
  // Games are listed as id:level, and answer times as level=ms, each after a space.
  for (const auto& game : s->recentGames) key += " " + std::to_string(game.id) + ":" + std::to_string(game.level);
  for (const auto& row : s->confusion)
    for (const int64_t n : row) key += " " + std::to_string(n);
  for (const auto& t : s->answerTimes) key += " " + std::to_string(t.level) + "=" + std::to_string(t.averageMs);
  return key;
}

}  // namespace

std::string Title() { return platform::Translate("StatisticsScreen", "Statistics"); }

std::string Summary(const HistoryStatistics& s) {
  // The four values fill the counted games, the play time and the current and longest runs of
  // days.
  return With(platform::Translate("StatisticsScreen", "%1 played in %2  \u00b7  days in a row: %3 now, %4 at most"),
              {Counted(s.gamesPlayed, platform::Translate("StatisticsScreen", "1 game"),
                       platform::Translate("StatisticsScreen", "%1 games", nullptr, Form(s.gamesPlayed))),
               PlayTime(s.playedMs), Days(s.currentRun),
               Days(s.longestRun)});
}

std::string Unreadable() { return platform::Translate("StatisticsScreen", "Your history cannot be read just now."); }

std::string NoGameYet() { return platform::Translate("StatisticsScreen", "No game yet: play one, and your progress shows here."); }

std::string PlayTime(int64_t milliseconds) {
  // Cut to whole seconds, and negative lengths read as zero.
  const int64_t seconds = std::max<int64_t>(0, milliseconds / 1000);
  const int64_t hours = seconds / 3600;
  const int64_t minutes = seconds / 60 % 60;
  // Minutes under ten get a leading zero in the player's digits. This padded form is used only
  // next to hours.
  const std::string m = (minutes < 10 ? platform::LocalNumber(0LL) : "") + platform::LocalNumber(minutes);
  // For example, 11,220,000 ms is 11220 s, which is 3 h and 7 min, read as "3 h 07 min". 90,000 ms
  // gives "1 min" and 40,500 ms gives "40 s".
  if (hours > 0) return With(platform::Translate("StatisticsScreen", "%1 h %2 min", "hours and minutes"), {platform::LocalNumber(hours), m});
  if (minutes > 0) return With(platform::Translate("StatisticsScreen", "%1 min", "minutes"), {platform::LocalNumber(minutes)});
  return With(platform::Translate("StatisticsScreen", "%1 s", "seconds"), {platform::LocalNumber(seconds)});
}

void DrawStatistics(const std::optional<HistoryStatistics>& statistics, ScreenLayout& layout,
                    ScreenPictures& pictures, platform::Graphics& g) {
  // Set outside the cache's drawing callback, so it is updated on every call, with the same size
  // formula DrawScreen uses.
  layout.HeaderHeight = HeaderBar::BackBarHeight(g, std::max(11.0, (g.Width() + g.Height()) * 0.015));
  pictures.ScreenCache.Draw(g, ContentKey(statistics), [&](platform::Graphics& own) { DrawScreen(statistics, pictures, own); });
}

}  // namespace StatisticsScreen
