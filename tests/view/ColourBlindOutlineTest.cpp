// The shapes stay apart for players who see colours otherwise: the board and
// the selector drawn with the shipped pieces, seen as with protanopia,
// deuteranopia and tritanopia and in grey, keep each shape's outline. The
// deficiencies are simulated with the matrices of Machado, Oliveira and
// Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency" (IEEE TVCG 15(6), 2009), at severity 1.0, applied to linear
// RGB; grey is the relative luminance. Only outlines are compared: where a
// piece stands out from the black behind it, not its colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/GameInstance.h"
#include "platform/Picture.h"
#include "support/ResourcesFolderScope.h"
#include "support/StoreObjects.h"
#include "view/GameScreen.h"
#include "view/ScreenLayout.h"
#include "view/ScreenPictures.h"
#include "view/ToPixels.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
  const char* name;
  Matrix m;
  bool grey;
};

const Vision Visions[] = {
    {"full colour", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, false},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
     false},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
     false},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
     false},
    {"grey", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, true},
};

double Linear(uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of a pixel as seen with the vision.
double SeenLuminance(uint32_t rgb, const Vision& v) {
  const double in[3] = {Linear((rgb >> 16) & 0xFF), Linear((rgb >> 8) & 0xFF), Linear(rgb & 0xFF)};
  double out[3];
  for (int i = 0; i < 3; ++i)
    out[i] = std::clamp(v.m[i][0] * in[0] + v.m[i][1] * in[1] + v.m[i][2] * in[2], 0.0, 1.0);
  return 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2];
}

// Where a square of the render stands out from the black: a ratio of 1.4
// or more against it (a relative luminance of 0.02).
using Outline = std::vector<bool>;
Outline OutlineOf(const platform::Picture& p, int x0, int y0, int side, const Vision& v) {
  Outline o(static_cast<size_t>(side * side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) o[static_cast<size_t>(y * side + x)] = SeenLuminance(p.Pixel(x0 + x, y0 + y), v) >= 0.02;
  return o;
}

// The share of the two outlines' union where they differ.
double Apart(const Outline& a, const Outline& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i];
    both += a[i] && b[i];
  }
  return either ? double(either - both) / either : 0;
}

// A 1000 x 800 view of a lost game: the board shows its shapes (each of the
// five five times, each row the one above moved by one) and the selector
// all five, undimmed, without digits; the marked cell is left out.
class ColourBlindOutlineTest : public testing::Test {
 protected:
  ColourBlindOutlineTest() {
    game.BoardSize = 5;
    game.Shape.clear();
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 5; ++c) game.Shape.push_back(1 + (r + c) % 5);
    game.AllowedShapes = {ShapeCode::Square, ShapeCode::Circle, ShapeCode::Triangle, ShapeCode::Diamond,
                          ShapeCode::Octagon};
    game.DoingBlankout = true;
    game.IsGameOver = true;
    game.BlankoutTargetPiece = 24;
  }

  // The top square of each shape's piece, at its first cell on the board
  // and in the selector: {x, y, side} by shape code.
  struct Square {
    int x, y, side;
  };
  std::array<Square, 6> BoardCells() const {
    std::array<Square, 6> cells{};
    const double cell = (layout.BoardWidth - 6) / 5.0;
    const double offset = (layout.BoardWidth - cell * 5) / 2;
    for (int c = 0; c < 5; ++c)
      cells[static_cast<size_t>(game.Shape[static_cast<size_t>(c)])] = {
          layout.BoardX + ToPixels(offset + cell * c), layout.BoardY + ToPixels(offset), ToPixels(cell)};
    return cells;
  }
  std::array<Square, 6> SelectorPieces() const {
    std::array<Square, 6> pieces{};
    const int side = layout.SelectorMaxX - layout.SelectorX;
    const int slot = side / 5;
    const int height = 800 - layout.SelectorY;
    const int size = ToPixels(std::min(double(slot), height / 1.3));
    const int top = ToPixels(height - size * 1.3);
    for (int i = 0; i < 5; ++i)
      pieces[static_cast<size_t>(game.AllowedShapes[static_cast<size_t>(i)])] = {
          layout.SelectorX + ToPixels(i * slot + slot / 2.0 - size / 2.0), layout.SelectorY + top, size};
    return pieces;
  }

  ResourcesFolderScope scope{PEMOLA_SOURCE_RESOURCES};
  StoreObjects store;
  GameInstance game;
  ScreenLayout layout;
  ScreenPictures pictures;
};

const char* const ShapeNames[] = {"", "square", "circle", "triangle", "diamond", "octagon"};

}  // namespace

// Each shape keeps its outline in every vision, and every two shapes
// differ by outline at least four fifths as much as in full colour, and
// by 3 % of their outlines at the least (the circle and the octagon, the
// closest pair, differ by about 4 %).
TEST_F(ColourBlindOutlineTest, EveryPairOfShapesDiffersByOutlineInEveryVision) {
  for (const ScreenStyle& style : {ScreenStyle::Standard(), ScreenStyle::HighContrast()}) {
    SCOPED_TRACE(style == ScreenStyle::Standard() ? "standard" : "high contrast");
    pictures.SetStyle(style);
    auto view = platform::Picture::Create(1000, 800);
    GameScreen::Draw(game, store.highscoreManager, 2, layout, pictures, view->Graphics());
    for (const auto& [where, squares] : {std::pair{"board", BoardCells()}, std::pair{"selector", SelectorPieces()}}) {
      SCOPED_TRACE(where);
      std::array<Outline, 6> full;
      for (int s = 1; s <= 5; ++s) {
        const Square& q = squares[static_cast<size_t>(s)];
        ASSERT_GT(q.side, 50);
        full[static_cast<size_t>(s)] = OutlineOf(*view, q.x, q.y, q.side, Visions[0]);
      }
      for (const Vision& v : Visions) {
        SCOPED_TRACE(v.name);
        std::array<Outline, 6> seen;
        for (int s = 1; s <= 5; ++s) {
          const Square& q = squares[static_cast<size_t>(s)];
          seen[static_cast<size_t>(s)] = OutlineOf(*view, q.x, q.y, q.side, v);
          EXPECT_LE(Apart(seen[static_cast<size_t>(s)], full[static_cast<size_t>(s)]), 0.05)
              << ShapeNames[s] << " loses its outline";
        }
        for (int a = 1; a <= 5; ++a) {
          for (int b = a + 1; b <= 5; ++b) {
            const double inColour = Apart(full[static_cast<size_t>(a)], full[static_cast<size_t>(b)]);
            const double asSeen = Apart(seen[static_cast<size_t>(a)], seen[static_cast<size_t>(b)]);
            EXPECT_GE(asSeen, std::max(0.03, 0.8 * inColour)) << ShapeNames[a] << " and " << ShapeNames[b];
          }
        }
      }
    }
  }
}
