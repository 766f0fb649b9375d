#pragma once

#include <cstdint>

namespace render {

// Our own blend, one pass over the two pictures, for the fade frame, the
// costliest frame of all; BM_FadeFrame and BM_FadeBlit (bench/DrawBench.cpp)
// measure it against the plain copy, BM_OpaqueBlit.
//
// The 8-bit weight that the toolkit's painter gives a picture drawn at an
// opacity from 0 to 1: the opacity in 256ths, cut down to 255ths.
int FadeAlpha(double opacity);

// One row of a cross-fade of 32-bit pixels: every channel of over weighted
// by alpha / 255 and of under by (255 - alpha) / 255, rounded as the
// painter rounds when it draws an opaque picture at an opacity. dst may be
// under itself.
void FadeRow(uint32_t* dst, const uint32_t* under, const uint32_t* over, int count, int alpha);

}  // namespace render
