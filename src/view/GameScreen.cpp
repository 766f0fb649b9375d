/*
 * Paints one frame of the whole view. Draw hands the about, highscore and statistics modes to
 * their own screens. Otherwise it clears to black, sizes the header text from the surface, and
 * lets HeaderBar draw the bar. It then splits the rest into a square board with a selector row
 * beneath it, and each part gets a clipped Graphics whose origin is its own corner. The places and
 * sizes worked out on the way are stored in ScreenLayout. While the game is paused the pause
 * screen takes the place of board and selector.
 */
#include "view/GameScreen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/GameInstance.h"
#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "view/AboutScreen.h"
#include "view/HeaderBar.h"
#include "view/HighscoreScreen.h"
#include "view/StatisticsScreen.h"
#include "view/ImagePlayEffectsLibrary.h"
#include "view/PictureAssets.h"
#include "view/ToPixels.h"

namespace GameScreen {
namespace {

// Maps a shape code to its picture asset. Any code outside the seven listed gives null, which
// DrawPictureAt then skips.
platform::Picture* PiecePicture(int32_t piece) {
  switch (piece) {
    case ShapeCode::Unknown: return PictureAssets::PieceUnknown();
    case ShapeCode::Empty: return PictureAssets::PieceEmpty();
    case ShapeCode::Square: return PictureAssets::PieceSquare();
    case ShapeCode::Circle: return PictureAssets::PieceCircle();
    case ShapeCode::Triangle: return PictureAssets::PieceTriangle();
    case ShapeCode::Diamond: return PictureAssets::PieceDiamond();
    case ShapeCode::Octagon: return PictureAssets::PieceOctagon();
    default: return nullptr;
  }
}

// One piece picture at each of the places: k = size / its width, and the
// top square alone unless fullHeight.
void DrawPictureAt(platform::Graphics& g, const platform::Picture* picture, const std::vector<platform::Place>& places,
                   int size, bool fullHeight) {
  if (!picture) return;
  const int pw = picture->Width();
  const int ph = picture->Height();
  // k scales the picture's width to size, and the height uses the same k so the aspect holds. With
  // fullHeight false only a pw by pw square from the top of the source is taken. For example, a
  // 40x80 picture at size 20 is drawn 20x20 from its top 40x40.
  const double k = double(size) / pw;
  const int width = ToPixels(k * pw);
  const int sourceHeight = fullHeight ? ph : pw;
  const int height = ToPixels(k * sourceHeight);
  g.DrawPictureAt(*picture, places, width, height, 0, 0, pw, sourceHeight);
}

// A piece with no cell to fill is not loaded: the first frame waits for
// the decoding of only the pieces it shows.
void DrawPieceAt(platform::Graphics& g, int32_t piece, const std::vector<platform::Place>& places, int size,
                 bool fullHeight) {
  if (size > 0 && !places.empty()) DrawPictureAt(g, PiecePicture(piece), places, size, fullHeight);
}

void DrawPauseScreen(ScreenPictures& pictures, platform::Graphics& g, int side) {
  const int W = g.Width();
  const int H = g.Height();
  const double size = PausedWordSize(g, side);
  g.SetTextSize(size);

  const std::string word = PausedWordText();
  const double width = g.StringWidth(word);
  const double textHeight = g.TextHeight();
  const double ascent = g.TextAscent();
  const int x = ToPixels(W / 2.0 - width / 2);
  // The word is centred on the whole surface, not on the board; side only chooses its size. y is a
  // baseline: half the text height above the centre plus the ascent centres the text's box
  // vertically.
  const int y = ToPixels(H / 2.0 - textHeight / 2 + ascent);
  g.SetForeColor(0xFFFFFF);
  g.DrawString(word, x, y);

  pictures.ShadeTitle(g, x, y, width);

  g.SetForeColor(pictures.Style().ResumeLine);
  // The resume line is 0.3 of the word's size, never below 9, and sits one text height below the
  // word's baseline.
  g.SetTextSize(std::max(9.0, size * 0.3));
  const std::string resume = ResumeLineText();
  // A longer translation is drawn smaller where it would not fit.
  if (g.StringWidth(resume) > W - 4) g.SetTextSize(std::max(5, g.LargestSizeFitting(resume, W - 4, 5, int(g.TextSize()))));
  // Width and text height are read again after any shrink, so they match what is drawn.
  g.DrawString(resume, ToPixels(W / 2.0 - g.StringWidth(resume) / 2), ToPixels(y + g.TextHeight()));
}

}  // namespace

std::string PausedWordText() { return platform::Translate("GameScreen", PausedWord); }

std::string ResumeLineText() { return platform::Translate("GameScreen", ResumeLine); }

double PausedWordSize(platform::Graphics& g, int side) {
  // The font is set first because the widths measured in the fit depend on it.
  g.SetTextFont(FontName);
  return std::max(11, g.LargestSizeFitting(PausedWordText(), side, 12, MaxPausedWordSize));
}

void Draw(const GameInstance& game, const HighscoreManager& table, int32_t keyboardHint, ScreenLayout& layout,
          ScreenPictures& pictures, platform::Graphics& g, const std::optional<HistoryStatistics>& statistics) {
  const int W = g.Width();
  const int H = g.Height();
  // Reset before the mode dispatch, so the about and statistics screens start from zero and the
  // highscore screen sets its own. Only the game path below sets it from the header text.
  layout.HeaderHeight = 0;
  if (game.ViewMode == ViewModes::About) return AboutScreen::DrawAbout(layout, pictures, g);
  if (game.ViewMode == ViewModes::Highscore) return HighscoreScreen::DrawHighscore(table, layout, pictures, g);
  if (game.ViewMode == ViewModes::Statistics) return StatisticsScreen::DrawStatistics(statistics, layout, pictures, g);
  // Reached only on the game path, once every other screen has returned.
  pictures.ScreenCache.Forget();
  g.SetForeColor(0x000000);
  g.FillRect(0, 0, W, H);

  g.SetTextFont(FontName);
  const bool paused = game.IsPaused();
  // Header text grows with the surface at 1.5% of W+H, at least 11; for example, 800x600 gives 21.
  // HeaderHeight is that text's height plus 4.
  g.SetTextSize(std::max(11.0, (W + H) * 0.015));
  layout.HeaderHeight = ToPixels(g.TextHeight() + 4);
  HeaderBar::Draw(game, layout, pictures, g);

  const int selectorHeight = ToPixels(H / 4.0);
  // The selector takes a quarter of the height, and the board side is the smaller of the width and
  // the band left between header and selector. For example, 800x600 with a 30 header gives
  // selector 150 and side min(800, 420) = 420.
  const int side = ToPixels(std::min<double>(W, H - selectorHeight - layout.HeaderHeight));
  // Returns before the board and selector fields are written, so they keep the values from the
  // last unpaused frame.
  if (paused) return DrawPauseScreen(pictures, g, side);
  // A surface too short for any board shows the header alone.
  if (side <= 0) return;

  layout.SelectorY = H - selectorHeight;
  layout.SelectorX = ToPixels(W / 2.0 - side / 2.0);
  layout.SelectorMaxX = layout.SelectorX + side;
  platform::Graphics selector = g.Clip(layout.SelectorX, layout.SelectorY, side, selectorHeight);
  DrawSelector(game, keyboardHint, pictures, selector);

  layout.BoardX = ToPixels(W / 2.0 - side / 2.0);
  // 4 is added to the band before halving, which puts the board 2 pixels below the band's centre.
  // For example, band 420 and side 420 give BoardY = HeaderHeight + 2.
  layout.BoardY = ToPixels((H - selectorHeight - layout.HeaderHeight + 4) / 2.0 - side / 2.0 + layout.HeaderHeight);
  layout.BoardWidth = layout.BoardHeight = side;
  platform::Graphics board = g.Clip(layout.BoardX, layout.BoardY, side, side);
  DrawBoard(game, pictures, board);
}

void DrawBoard(const GameInstance& game, ScreenPictures& pictures, platform::Graphics& g) {
  const int32_t N = game.BoardSize;
  if (N <= 0) return;
  // The cells share the width less 6 pixels, and offset centres them, giving 3 pixels on each
  // side. The same offset is used for rows. For example, width 420 and N = 6 give cell 69 and
  // offset 3.
  const double cell = (g.Width() - 6) / double(N);
  const double offset = (g.Width() - cell * N) / 2;
  // During blankout the shapes are hidden and every cell but the target shows empty. At game over
  // the shapes return, and the target is still marked.
  const bool showShapes = !game.DoingBlankout || game.IsGameOver;
  const bool marking = game.DoingBlankout || game.IsGameOver;
  const int size = ToPixels(cell);
  // The cells are gathered by piece and each piece is drawn at all of its
  // cells in one go. Cells never overlap, so the only order that matters is
  // the unknown piece over the marked cell, drawn last.
  std::array<std::vector<platform::Place>, ShapeCode::Octagon - ShapeCode::Unknown + 1> byPiece;
  std::vector<platform::Place> marked;
  // There is one list per code from Unknown to Octagon, indexed by code minus Unknown. Codes
  // outside that range are dropped.
  const auto add = [&](int32_t piece, int x, int y) {
    if (piece >= ShapeCode::Unknown && piece <= ShapeCode::Octagon)
      byPiece[static_cast<size_t>(piece - ShapeCode::Unknown)].push_back({x, y});
  };
  // Rows and columns count from 1, as GridPosToIndex takes them; pixel positions use r-1 and c-1.
  for (int32_t r = 1; r <= N; ++r) {
    const int y = ToPixels(offset + cell * (r - 1));
    for (int32_t c = 1; c <= N; ++c) {
      const int32_t index = game.GridPosToIndex(c, r);
      const int x = ToPixels(offset + cell * (c - 1));
      if (showShapes) {
        // An index past the end of Shape draws nothing for that cell.
        if (index < static_cast<int32_t>(game.Shape.size())) add(game.Shape[static_cast<size_t>(index)], x, y);
      } else if (index != game.BlankoutTargetPiece) {
        add(ShapeCode::Empty, x, y);
      }
      // During blankout the target gets no empty piece, so the Unknown picture alone fills it. At
      // game over its own shape is drawn first, with the Unknown picture over it.
      if (marking && index == game.BlankoutTargetPiece) marked.push_back({x, y});
    }
  }
  // The empty cells as the style has them; the other pieces as they are.
  for (size_t i = 0; i < byPiece.size(); ++i) {
    const int32_t piece = static_cast<int32_t>(i) + ShapeCode::Unknown;
    if (piece == ShapeCode::Empty) {
      // This branch bypasses DrawPieceAt, so it makes the same size and empty-list check itself.
      if (size > 0 && !byPiece[i].empty()) DrawPictureAt(g, pictures.EmptyCell(), byPiece[i], size, false);
    } else {
      DrawPieceAt(g, piece, byPiece[i], size, false);
    }
  }
  // Drawn after the loop, so it lies over whatever that cell already shows.
  DrawPieceAt(g, ShapeCode::Unknown, marked, size, false);
}

void DrawPiece(platform::Graphics& g, int32_t piece, int x, int y, int size, bool fullHeight) {
  DrawPieceAt(g, piece, {{x, y}}, size, fullHeight);
}

void DrawSelector(const GameInstance& game, int32_t keyboardHint, const ScreenPictures& pictures,
                  platform::Graphics& g) {
  const int gw = g.Width();
  const int gh = g.Height();
  const auto n = static_cast<int>(game.AllowedShapes.size());
  if (n > 0) {
    // Each allowed shape gets an equal slot. Integer division leaves any remainder unused at the
    // right.
    const int slot = gw / n;
    const int pieceSize = ToPixels(std::min(double(slot), gh / 1.3));
    // The piece is at most a slot wide, and 1.3 times its size fits the row, leaving room below it
    // for the digit. For example, a 420x150 row with 5 shapes gives slot 84, pieceSize min(84,
    // 115) = 84 and a top of about 41.
    const int pieceTop = ToPixels(gh - pieceSize * 1.3);
    const bool digits = keyboardHint <= 1;
    if (digits) {
      // KeyHintFirst is used when keyboardHint is 0, and KeyHintSecond otherwise.
      g.SetForeColor(keyboardHint == 0 ? pictures.Style().KeyHintFirst : pictures.Style().KeyHintSecond);
      g.SetTextSize(std::max(11.0, pieceSize * 0.2));
    }
    for (int i = 0; i < n; ++i) {
      const int left = i * slot;
      DrawPiece(g, game.AllowedShapes[static_cast<size_t>(i)], ToPixels(left + slot / 2.0 - pieceSize / 2.0), pieceTop,
                pieceSize, true);
      if (digits) {
        const std::string digit = std::to_string(i + 1);
        // Each digit is centred in its slot, with its baseline 2 pixels above the row's bottom.
        g.DrawString(digit, ToPixels(left + slot / 2.0 - g.StringWidth(digit) / 2), gh - 2);
      }
    }
  }
  // Outside blankout the whole row is dimmed by stretching the overlay's 1x1 source corner across
  // it.
  if (!game.DoingBlankout && pictures.pDarkOverlay) g.DrawPicture(*pictures.pDarkOverlay, 0, 0, gw, gh, 0, 0, 1, 1);
}

}  // namespace GameScreen
