#pragma once

#include <QImage>

// The header and screen glyphs: black shapes on a transparent square,
// which the game turns into tinted icons. Also the header's noise tile.
namespace GlyphArt {

// Laid out on a square of kUnits, painted kSide pixels wide.
constexpr int kUnits = 256;
constexpr int kSide = 256;

QImage Help();
QImage Highscore();
QImage Reload();
QImage ArrowLeft();
QImage Close();
QImage HeaderNoise();

}  // namespace GlyphArt
