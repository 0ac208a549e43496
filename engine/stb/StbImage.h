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

// stb's info call, with the size its loader will decode: a BMP stored from the top gives its height
// negative in the header, which the info call passes on as it is while the loader takes the rows
// in either order. False (stbi_failure_reason says why) when stb reads no picture there.
bool PictureInfo(const stbi_uc* data, int size, int& width, int& height, int& channels);

// stb's loader (`wanted` channels) over the bytes, handed to it through its reading calls: besides
// stb's own result, `cutShort` says whether the decoder asked for bytes past their end. Several of
// stb's readers (a TGA's rows among them) go on over a read that came short, with what their buffer
// held before; a picture whose data ends before its header's size does is known by this whatever
// its format.
stbi_uc* PictureLoad(const stbi_uc* data, int size, int& width, int& height, int& channels, int wanted, bool& cutShort);

}  // namespace xPlatform
