#pragma once
// The box filter of the image conversions: a picture made smaller by whole factors, each pixel of
// the target the mean of the block of source pixels it covers (a 512 x 512 fog pattern into
// 256 x 256 takes the mean of each 2 x 2 block). Each of the four 8-bit channels is averaged on
// its own and rounded to the nearest value (halves up).
#include "engine/platform/Image.h"

namespace xPlatform {

// Fills `target`, whose width and height are set, from `source`. False, with the target
// untouched, when a size is not above 0, the pixel buffers do not match their sizes, or the
// source's width or height is not a whole multiple of the target's. Equal sizes copy.
bool BoxFilter(const eImage& source, eImage& target);

}  // namespace xPlatform
