#pragma once
// Debian's stb_image (libstb-dev) for PNG, JPEG, BMP and TGA, compiled in StbImage.cpp with its
// allocations counted against a budget the caller sets: stb grows its inflate buffer and its
// compressed-data buffer by what a picture's stream and chunk headers claim, so a picture of a few
// bytes could otherwise ask for gigabytes. An allocation that would take the decoding past the
// budget fails, and stb gives up on the picture.
#include <cstddef>

#include <stb/stb_image.h>

namespace xPlatform {

struct PictureBudget {
    std::size_t limit = 0;
    // What the decoding holds now.
    std::size_t held = 0;
    // The first request refused (what the decoding would have held with it), 0 while none was.
    std::size_t refused = 0;
};

// The budget the calling thread's stb allocations are counted against from now on (none: not
// counted).
void SetPictureBudget(PictureBudget* budget);

}  // namespace xPlatform
