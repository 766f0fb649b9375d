#pragma once

#include <QImage>

// The piece pictures: a glossy shape on a transparent square with a soft
// reflection below it that makes the picture 1.3 times as tall as wide.
// Also the application icon, which is made of pieces.
namespace PieceArt {

// The art is laid out on a square of kUnits and painted kSide pixels wide:
// a level-1 cell at 3840 x 2160 is about 757 pixels, so even at twice that
// density the game draws the pieces down, never up.
constexpr int kUnits = 256;
constexpr int kSide = 1536;
constexpr int kHeight = 1997;  // kSide * 1.3, rounded

enum class Shape { Square, Circle, Triangle, Diamond, Octagon };

QImage Piece(Shape shape);
QImage Empty();
QImage Unknown();
QImage Icon();

}  // namespace PieceArt
