#pragma once

#include <QImage>
#include <QRegion>

namespace render {

// What a fade between two pictures has to redraw: at 3840 x 2160 each
// frame the window is handed costs the window system a copy of every pixel
// in it, so a frame goes out with only the parts that change. BM_FadeParts
// and BM_FadeFrameInParts (bench/DrawBench.cpp) measure finding them and
// a frame of them.
//
// The tiles, tile by tile device pixels (cut short at the right and bottom
// edges), in which two 32-bit images of the same size differ; the whole
// image when they are not such a pair.
QRegion ChangedTiles(const QImage& a, const QImage& b, int tile);

}  // namespace render
