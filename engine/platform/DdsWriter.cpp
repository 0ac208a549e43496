/*
 * Turns an eImage into the bytes of a one-level DDS file and saves them. EncodeDds checks format,
 * size and pixel count, makes a zero-filled buffer for header and data, lets PutHeader fill the
 * front, then either stores the pixels word by word or walks the picture in DXT1 blocks. Each
 * block is tried as an exact two-colour block first and goes to libsquish only when that fails.
 * SaveDds runs the encoder before it opens a file, so a refused image never touches the disk.
 */
#include "engine/platform/DdsWriter.h"

#include <squish.h>

#include "engine/platform/AtomicFileWriter.h"

namespace xPlatform {

using namespace xDds;

namespace {

// Fields not written here keep the zeros of the caller's buffer, so b must come in zero-filled.
void PutHeader(std::span<std::uint8_t> b, const eImage& image, eDdsFormat format, std::size_t levelBytes) {
    const bool dxt = format == eDdsFormat::DXT1;
    PutWord(b, AT_MAGIC, MAGIC);
    PutWord(b, AT_SIZE, HEADER_SIZE);
    PutWord(b, AT_FLAGS, DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT | (dxt ? DDSD_LINEARSIZE : DDSD_PITCH));
    PutWord(b, AT_HEIGHT, static_cast<std::uint32_t>(image.height));
    PutWord(b, AT_WIDTH, static_cast<std::uint32_t>(image.width));
    // DXT1 states the bytes of the whole level, A8R8G8B8 those of one row: at 256 × 256 that is
    // 32,768 against 1,024. The flag chosen above has to agree with this choice.
    PutWord(b, AT_PITCH, static_cast<std::uint32_t>(dxt ? levelBytes : static_cast<std::size_t>(image.width) * 4));
    PutWord(b, AT_PF_SIZE, PIXEL_FORMAT_SIZE);
    if (dxt) {
        PutWord(b, AT_PF_FLAGS, DDPF_FOURCC);
        PutWord(b, AT_PF_FOURCC, DXT1);
    } else {
        PutWord(b, AT_PF_FLAGS, DDPF_RGB | DDPF_ALPHAPIXELS);
        PutWord(b, AT_PF_BITS, 32);
        PutWord(b, AT_PF_RED, MASK_RED);
        PutWord(b, AT_PF_GREEN, MASK_GREEN);
        PutWord(b, AT_PF_BLUE, MASK_BLUE);
        PutWord(b, AT_PF_ALPHA, MASK_ALPHA);
    }
    PutWord(b, AT_CAPS, DDSCAPS_TEXTURE);
}

// The 16-bit RGB565 form of a colour when that form expands back to the very colour (as the reader
// expands it); -1 otherwise.
int ExactRgb565(uint32_t pixel) {
    // The test widens 5 or 6 bits back to 8 by repeating the top bits. Red 0xFF becomes 31 and
    // returns as 255, which is exact; red 0x80 becomes 16 and returns as 132, so the colour is
    // refused.
    const uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    const uint32_t r5 = r >> 3, g6 = g >> 2, b5 = b >> 3;
    if (((r5 << 3) | (r5 >> 2)) != r || ((g6 << 2) | (g6 >> 4)) != g || ((b5 << 3) | (b5 >> 2)) != b) return -1;
    return static_cast<int>(r5 << 11 | g6 << 5 | b5);
}

// A block whose (enabled, opaque) pixels hold at most two colours, each one RGB565 holds exactly,
// coded with those colours as its end points, so it reads back exactly. libsquish's fits do not
// promise that: for some pairs their principal axis comes out across the two colours. False when
// the block is not such a block (libsquish codes it then).
bool TwoColourBlock(const uint32_t (&pixels)[16], int mask, uint8_t* block) {
    // -1 marks a free slot; it cannot clash with a colour, as those run from 0 to 65,535.
    int colour[2] = {-1, -1};
    int index[16] = {};
    for (int i = 0; i < 16; ++i) {
        // Pixels outside the mask may have any content; they keep index 0.
        if (!(mask & (1 << i))) continue;
        if ((pixels[i] >> 24) != 0xFF) return false;
        const int c = ExactRgb565(pixels[i]);
        if (c < 0) return false;
        if (colour[0] < 0 || colour[0] == c) colour[0] = c;
        else if (colour[1] < 0 || colour[1] == c) colour[1] = c, index[i] = 1;
        else return false;
    }
    // Reached without a colour only when the mask enables no pixel.
    if (colour[0] < 0) return false;
    if (colour[1] < 0) colour[1] = colour[0];
    // The first end point above the second selects the four-colour mode; equal ones, a single
    // colour, read as the three-colour mode's code 0 - opaque either way.
    const bool swap = colour[0] < colour[1];
    // With blue (0x001F) met first and red (0xF800) second, the two are swapped: red becomes c0,
    // and blue's index turns from 0 into 1 below.
    const int c0 = swap ? colour[1] : colour[0];
    const int c1 = swap ? colour[0] : colour[1];
    uint32_t indices = 0;
    // Two bits a pixel, pixel 0 in the lowest. Codes 0 and 1 name the end points themselves, so no
    // blended colour is ever used.
    for (int i = 0; i < 16; ++i) indices |= static_cast<uint32_t>(swap ? 1 - index[i] : index[i]) << (2 * i);
    if (c0 == c1) indices = 0;
    block[0] = static_cast<uint8_t>(c0), block[1] = static_cast<uint8_t>(c0 >> 8);
    block[2] = static_cast<uint8_t>(c1), block[3] = static_cast<uint8_t>(c1 >> 8);
    PutWord(std::span<uint8_t>(block, 8), 4, indices);
    return true;
}

// The blocks are written row by row from the top left; data must have room for all bx * by of
// them.
void EncodeDxt1(const eImage& image, std::span<uint8_t> data) {
    // Rounded up, so a width of 5 takes two blocks and a width of 1 still takes one.
    const int bx = (image.width + 3) / 4;
    const int by = (image.height + 3) / 4;
    const int flags = SquishFlags(eDdsFormat::DXT1);
    for (int j = 0; j < by; ++j) {
        for (int i = 0; i < bx; ++i) {
            uint32_t pixels[16] = {};
            uint8_t rgba[64] = {};
            int mask = 0;
            for (int p = 0; p < 16; ++p) {
                const int x = i * 4 + p % 4;
                const int y = j * 4 + p / 4;
                // Past the right or bottom edge the pixel stays zero and its mask bit clear, so
                // the padding does not influence the block's colours.
                if (x >= image.width || y >= image.height) continue;
                mask |= 1 << p;
                pixels[p] = image.At(x, y);
                PixelToRgba(pixels[p], rgba + p * 4);
            }
            // In a picture 64 blocks wide, block i = 1, j = 2 is number 129 and starts at byte
            // 1,032.
            uint8_t* block = data.data() + (static_cast<size_t>(j) * static_cast<size_t>(bx) + static_cast<size_t>(i)) * BlockBytes(eDdsFormat::DXT1);
            if (!TwoColourBlock(pixels, mask, block)) squish::CompressMasked(rgba, mask, block, flags);
        }
    }
}

}  // namespace

// On refusal bytes keeps what it held; it is replaced only once the whole file is built.
bool EncodeDds(const eImage& image, eDdsFormat format, std::vector<std::uint8_t>& bytes, std::string& error) {
    if (format != eDdsFormat::A8R8G8B8 && format != eDdsFormat::DXT1) {
        error = "only A8R8G8B8 and DXT1 are written";
        return false;
    }
    // Has to come before the casts to size_t, which would turn a negative side into a huge one.
    if (image.width <= 0 || image.height <= 0 || image.width > MAX_SIZE || image.height > MAX_SIZE) {
        error = "image size " + std::to_string(image.width) + " x " + std::to_string(image.height) + " out of range";
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // Both encoding paths index pixels by the stated size, so a shorter vector would be read past
    // its end.
    if (image.pixels.size() != count) {
        error = "the image holds " + std::to_string(image.pixels.size()) + " pixels, its size needs " + std::to_string(count);
        return false;
    }
    // A 5 × 3 image needs 60 bytes as A8R8G8B8 and two blocks, 16 bytes, as DXT1.
    const std::size_t levelBytes = format == eDdsFormat::DXT1 ? Blocks(image.width, image.height) * BlockBytes(format) : count * 4;
    std::vector<std::uint8_t> out(HEADER_BYTES + levelBytes, 0);
    PutHeader(out, image, format, levelBytes);
    const std::span<std::uint8_t> data = std::span<std::uint8_t>(out).subspan(HEADER_BYTES);
    if (format == eDdsFormat::DXT1) {
        EncodeDxt1(image, data);
    } else {
        for (std::size_t i = 0; i < count; ++i) PutWord(data, i * 4, image.pixels[i]);
    }
    bytes = std::move(out);
    return true;
}

bool SaveDds(const std::string& path, const eImage& image, eDdsFormat format, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!EncodeDds(image, format, bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    AtomicFileWriter file;
    // The order matters: Commit is reached only after every byte was taken, so a short write
    // leaves the old file in place.
    if (!file.Open(path) || file.Write(bytes.data(), bytes.size()) != bytes.size() || !file.Commit()) {
        error = path + ": " + file.ErrorText();
        return false;
    }
    return true;
}

}  // namespace xPlatform
