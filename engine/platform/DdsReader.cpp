#include "engine/platform/DdsReader.h"

#include <squish.h>

namespace xPlatform {

namespace {

constexpr size_t HEADER_BYTES = 128;  // the magic and the 124-byte header
constexpr uint32_t DDPF_ALPHAPIXELS = 0x1;
constexpr uint32_t DDPF_FOURCC = 0x4;
constexpr uint32_t DDPF_RGB = 0x40;
constexpr uint32_t DDSD_PITCH = 0x8;
constexpr int MAX_SIZE = 16384;

uint32_t Word(std::span<const uint8_t> b, size_t offset) {
    return static_cast<uint32_t>(b[offset]) | static_cast<uint32_t>(b[offset + 1]) << 8 |
           static_cast<uint32_t>(b[offset + 2]) << 16 | static_cast<uint32_t>(b[offset + 3]) << 24;
}

constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) | static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

bool Refuse(const std::string& name, const std::string& what, std::string& error) {
    error = name + ": " + what;
    return false;
}

// Bytes of a row of an uncompressed first level.
size_t RowBytes(std::span<const uint8_t> b, int width) {
    const size_t tight = static_cast<size_t>(width) * 4;
    const uint32_t flags = Word(b, 8);
    const uint32_t pitch = Word(b, 20);
    // A writer's pitch is used when it is the row or a padded row (at most 4 more bytes).
    return (flags & DDSD_PITCH) && pitch >= tight && pitch <= tight + 4 ? pitch : tight;
}

}  // namespace

bool ReadDdsInfo(std::span<const uint8_t> b, const std::string& name, eDdsInfo& info, std::string& error) {
    if (b.size() < HEADER_BYTES) return Refuse(name, "not a DDS file: shorter than its header", error);
    if (Word(b, 0) != FourCC('D', 'D', 'S', ' ')) return Refuse(name, "not a DDS file: no \"DDS \" magic", error);
    if (Word(b, 4) != 124) return Refuse(name, "bad DDS header size " + std::to_string(Word(b, 4)), error);
    if (Word(b, 76) != 32) return Refuse(name, "bad DDS pixel format size " + std::to_string(Word(b, 76)), error);
    const uint32_t height = Word(b, 12);
    const uint32_t width = Word(b, 16);
    if (width == 0 || height == 0 || width > MAX_SIZE || height > MAX_SIZE)
        return Refuse(name, "image size " + std::to_string(width) + " x " + std::to_string(height) + " out of range", error);
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    const uint32_t mips = Word(b, 28);
    info.mipLevels = mips == 0 ? 1 : static_cast<int>(mips > 32 ? 32 : mips);

    const uint32_t pf = Word(b, 80);
    const size_t blocks = static_cast<size_t>((width + 3) / 4) * static_cast<size_t>((height + 3) / 4);
    if (pf & DDPF_FOURCC) {
        const uint32_t code = Word(b, 84);
        if (code == FourCC('D', 'X', 'T', '1')) {
            info.format = eDdsFormat::DXT1;
            info.levelBytes = blocks * 8;
        } else if (code == FourCC('D', 'X', 'T', '3')) {
            info.format = eDdsFormat::DXT3;
            info.levelBytes = blocks * 16;
        } else if (code == FourCC('D', 'X', 'T', '5')) {
            info.format = eDdsFormat::DXT5;
            info.levelBytes = blocks * 16;
        } else {
            return Refuse(name, "unsupported DDS compression", error);
        }
    } else if ((pf & DDPF_RGB) && Word(b, 88) == 32 && Word(b, 92) == 0x00FF0000u && Word(b, 96) == 0x0000FF00u &&
               Word(b, 100) == 0x000000FFu) {
        const bool alpha = (pf & DDPF_ALPHAPIXELS) && Word(b, 104) == 0xFF000000u;
        if ((pf & DDPF_ALPHAPIXELS) && !alpha) return Refuse(name, "unsupported DDS alpha mask", error);
        info.format = alpha ? eDdsFormat::A8R8G8B8 : eDdsFormat::X8R8G8B8;
        info.levelBytes = RowBytes(b, info.width) * static_cast<size_t>(height);
    } else {
        return Refuse(name, "unsupported DDS pixel format", error);
    }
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
    eImage out;
    out.width = info.width;
    out.height = info.height;
    out.pixels.assign(static_cast<size_t>(info.width) * static_cast<size_t>(info.height), 0);

    if (info.format == eDdsFormat::A8R8G8B8 || info.format == eDdsFormat::X8R8G8B8) {
        const size_t row = RowBytes(b, info.width);
        const uint32_t alpha = info.format == eDdsFormat::X8R8G8B8 ? 0xFF000000u : 0u;
        for (int y = 0; y < info.height; ++y) {
            for (int x = 0; x < info.width; ++x) {
                const uint32_t v = Word(data, static_cast<size_t>(y) * row + static_cast<size_t>(x) * 4);
                out.pixels[static_cast<size_t>(y) * static_cast<size_t>(info.width) + static_cast<size_t>(x)] = v | alpha;
            }
        }
    } else {
        const int flags = info.format == eDdsFormat::DXT1 ? squish::kDxt1
                          : info.format == eDdsFormat::DXT3 ? squish::kDxt3
                                                            : squish::kDxt5;
        const size_t blockBytes = info.format == eDdsFormat::DXT1 ? 8 : 16;
        const int bx = (info.width + 3) / 4;
        const int by = (info.height + 3) / 4;
        squish::u8 rgba[64];
        for (int j = 0; j < by; ++j) {
            for (int i = 0; i < bx; ++i) {
                const size_t offset = (static_cast<size_t>(j) * static_cast<size_t>(bx) + static_cast<size_t>(i)) * blockBytes;
                squish::Decompress(rgba, data.data() + offset, flags);
                for (int py = 0; py < 4; ++py) {
                    for (int px = 0; px < 4; ++px) {
                        const int x = i * 4 + px;
                        const int y = j * 4 + py;
                        if (x >= info.width || y >= info.height) continue;
                        const squish::u8* p = rgba + (py * 4 + px) * 4;
                        out.pixels[static_cast<size_t>(y) * static_cast<size_t>(info.width) + static_cast<size_t>(x)] =
                            static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                            static_cast<uint32_t>(p[1]) << 8 | p[2];
                    }
                }
            }
        }
    }
    image = std::move(out);
    return true;
}

}  // namespace xPlatform
