#pragma once

#include <QImage>

// The piece pictures: a glossy shape on a transparent square with a soft
// reflection below it that makes the picture 1.3 times as tall as wide.
// Also the application icon, which is made of pieces.
namespace PieceArt {

// The art is laid out on a square of kUnits and painted kSide pixels wide:
// the largest cell the game draws, level 1 on 3840 x 2160 device pixels (a
// 4K screen, or a 1920 x 1080 one at twice the density), is about 757
// pixels, so the game draws the pieces down, never up. Twice that would
// cost four times the memory and loading time for no visible gain.
constexpr int kUnits = 256;
constexpr int kSide = 768;
constexpr int kHeight = 998;  // kSide * 1.3, rounded

enum class Shape { Square, Circle, Triangle, Diamond, Octagon };

QImage Piece(Shape shape);
QImage Empty();
QImage Unknown();
QImage Icon();

}  // namespace PieceArt
