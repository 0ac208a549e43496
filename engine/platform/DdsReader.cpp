/*
 * Reads the first level of a DDS file into 32-bit pixels. ReadDdsInfo checks the header and works
 * out the format and how many bytes the level takes; ReadDds calls it first and relies on those
 * checks for its unchecked reads. Uncompressed rows are copied word by word, DXT data is decoded
 * block by block through libsquish. Further mip levels are counted but not decoded.
 */
#include "engine/platform/DdsReader.h"

#include <squish.h>

#include "engine/platform/DdsHeader.h"

namespace xPlatform {

using namespace xDds;

namespace {

// Returns false so that a failed check can set the message and leave in one statement.
bool Refuse(const std::string& name, const std::string& what, std::string& error) {
    error = name + ": " + what;
    return false;
}

// Bytes of a row of an uncompressed first level.
size_t RowBytes(std::span<const uint8_t> b, int width) {
    const size_t tight = static_cast<size_t>(width) * 4;
    const uint32_t flags = Word(b, AT_FLAGS);
    // For a width of 3 the tight row is 12 bytes: a pitch of 12 to 16 is used, while 10 or 64 is
    // ignored and 12 taken.
    const uint32_t pitch = Word(b, AT_PITCH);
    // A writer's pitch is used when it is the row or a padded row (at most 4 more bytes).
    return (flags & DDSD_PITCH) && pitch >= tight && pitch <= tight + 4 ? pitch : tight;
}

}  // namespace

// The info is filled in as the checks pass, so after a false return it may be partly written and
// must not be used.
bool ReadDdsInfo(std::span<const uint8_t> b, const std::string& name, eDdsInfo& info, std::string& error) {
    // Must come first: Word does not check its offset, and the fields read below all lie within
    // these 128 bytes.
    if (b.size() < HEADER_BYTES) return Refuse(name, "not a DDS file: shorter than its header", error);
    if (Word(b, AT_MAGIC) != MAGIC) return Refuse(name, "not a DDS file: no \"DDS \" magic", error);
    if (Word(b, AT_SIZE) != HEADER_SIZE) return Refuse(name, "bad DDS header size " + std::to_string(Word(b, AT_SIZE)), error);
    if (Word(b, AT_PF_SIZE) != PIXEL_FORMAT_SIZE) return Refuse(name, "bad DDS pixel format size " + std::to_string(Word(b, AT_PF_SIZE)), error);
    const uint32_t height = Word(b, AT_HEIGHT);
    const uint32_t width = Word(b, AT_WIDTH);
    // Tested while still unsigned, so a huge value cannot turn negative in the casts below. The
    // limit also keeps the byte counts small: 16384 x 16384 pixels of 4 bytes are 2^30.
    if (width == 0 || height == 0 || width > static_cast<uint32_t>(MAX_SIZE) || height > static_cast<uint32_t>(MAX_SIZE))
        return Refuse(name, "image size " + std::to_string(width) + " x " + std::to_string(height) + " out of range", error);
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    const uint32_t mips = Word(b, AT_MIP_COUNT);
    // A count of 0 means that just the first level is there; the cap at 32 keeps the cast to int
    // in range.
    info.mipLevels = mips == 0 ? 1 : static_cast<int>(mips > 32 ? 32 : mips);

    const uint32_t pf = Word(b, AT_PF_FLAGS);
    const size_t blocks = Blocks(static_cast<int>(width), static_cast<int>(height));
    if (pf & DDPF_FOURCC) {
        const uint32_t code = Word(b, AT_PF_FOURCC);
        if (code == DXT1) {
            info.format = eDdsFormat::DXT1;
            // A 6 x 5 image in DXT1 has 2 * 2 blocks of 8 bytes, so 32 bytes.
            info.levelBytes = blocks * BlockBytes(info.format);
        } else if (code == DXT3) {
            info.format = eDdsFormat::DXT3;
            info.levelBytes = blocks * BlockBytes(info.format);
        } else if (code == DXT5) {
            info.format = eDdsFormat::DXT5;
            info.levelBytes = blocks * BlockBytes(info.format);
        } else {
            return Refuse(name, "unsupported DDS compression", error);
        }
    } else if ((pf & DDPF_RGB) && Word(b, AT_PF_BITS) == 32 && Word(b, AT_PF_RED) == MASK_RED &&
               Word(b, AT_PF_GREEN) == MASK_GREEN && Word(b, AT_PF_BLUE) == MASK_BLUE) {
        const bool alpha = (pf & DDPF_ALPHAPIXELS) && Word(b, AT_PF_ALPHA) == MASK_ALPHA;
        // Alpha in other bits is refused rather than dropped; only a file without the alpha flag
        // is read as X8R8G8B8.
        if ((pf & DDPF_ALPHAPIXELS) && !alpha) return Refuse(name, "unsupported DDS alpha mask", error);
        info.format = alpha ? eDdsFormat::A8R8G8B8 : eDdsFormat::X8R8G8B8;
        info.levelBytes = RowBytes(b, info.width) * static_cast<size_t>(height);
    } else {
        return Refuse(name, "unsupported DDS pixel format", error);
    }
    // The subtraction cannot wrap, as the size was checked at the top. Extra bytes, such as
    // further levels, are accepted.
    if (b.size() - HEADER_BYTES < info.levelBytes)
        return Refuse(name, "truncated DDS file: " + std::to_string(b.size() - HEADER_BYTES) + " bytes of image data, " +
                                std::to_string(info.levelBytes) + " needed",
                      error);
    return true;
}

bool ReadDds(std::span<const uint8_t> b, const std::string& name, eImage& image, std::string& error) {
    eDdsInfo info;
    if (!ReadDdsInfo(b, name, info, error)) return false;
    const std::span<const uint8_t> data = b.subspan(HEADER_BYTES, info.levelBytes);
    // Built apart from the caller's image, which stays as it was when the header is refused.
    eImage out;
    out.width = info.width;
    out.height = info.height;
    out.pixels.assign(static_cast<size_t>(info.width) * static_cast<size_t>(info.height), 0);

    if (info.format == eDdsFormat::A8R8G8B8 || info.format == eDdsFormat::X8R8G8B8) {
        // The same row length that levelBytes was computed from, so the last row still ends inside
        // the data.
        const size_t row = RowBytes(b, info.width);
        // X8R8G8B8 leaves its top byte without meaning, so it is forced to opaque: 0x00102030
        // becomes 0xFF102030. For A8R8G8B8 the OR with 0 changes nothing.
        const uint32_t alpha = info.format == eDdsFormat::X8R8G8B8 ? 0xFF000000u : 0u;
        for (int y = 0; y < info.height; ++y) {
            for (int x = 0; x < info.width; ++x) {
                const uint32_t v = Word(data, static_cast<size_t>(y) * row + static_cast<size_t>(x) * 4);
                out.pixels[static_cast<size_t>(y) * static_cast<size_t>(info.width) + static_cast<size_t>(x)] = v | alpha;
            }
        }
    } else {
        const int flags = SquishFlags(info.format);
        const size_t blockBytes = BlockBytes(info.format);
        const int bx = (info.width + 3) / 4;
        const int by = (info.height + 3) / 4;
        // One decoded block: 16 pixels of 4 bytes, R, G, B, A.
        squish::u8 rgba[64];
        for (int j = 0; j < by; ++j) {
            for (int i = 0; i < bx; ++i) {
                const size_t offset = (static_cast<size_t>(j) * static_cast<size_t>(bx) + static_cast<size_t>(i)) * blockBytes;
                squish::Decompress(rgba, data.data() + offset, flags);
                for (int py = 0; py < 4; ++py) {
                    for (int px = 0; px < 4; ++px) {
                        const int x = i * 4 + px;
                        const int y = j * 4 + py;
                        // Blocks at the right and bottom edges can reach past the image: at a
                        // width of 6 the second block covers columns 4 to 7, and 6 and 7 are
                        // dropped.
                        if (x >= info.width || y >= info.height) continue;
                        out.pixels[static_cast<size_t>(y) * static_cast<size_t>(info.width) + static_cast<size_t>(x)] =
                            PixelFromRgba(rgba + (py * 4 + px) * 4);
                    }
                }
            }
        }
    }
    image = std::move(out);
    return true;
}

}  // namespace xPlatform
