/*
 * Converts pictures into textures of a given size, format and number of levels, and saves such a
 * result as a file. The public calls check their pointers and lead to MakeTexture, which has
 * Convert resample each level and apply what the format does to the pixels. Levels stay plain
 * 32-bit pictures whatever the format; file bytes are made in SaveLevel, which writes the first
 * level alone.
 */
#include "StdLibrary/IO/TextureHelpers.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/IO/RenderDXAssert.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/platform/DdsReader.h"
#include "engine/platform/DdsWriter.h"

namespace StdLib {

namespace {

constexpr const char* kLoadCall = "D3DXLoadSurfaceFromSurface(pDst, NULL, NULL, pSrc, NULL, NULL, D3DX_FILTER_TRIANGLE, 0)";
constexpr const char* kSaveCall = "D3DXSaveTextureToFileInMemory(&buff, fileFormat, pResult, NULL)";

bool Known(D3DFORMAT format) { return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8 || format == D3DFMT_DXT1; }

// Later steps copy the whole pixel vector into a bitmap sized from width and height, so the two
// must agree.
bool Whole(const xPlatform::eImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

// The source resampled to width × height with what the format keeps of each pixel.
bool Convert(const xPlatform::eImage& source, int width, int height, D3DFORMAT format, xPlatform::eImage& level) {
    RAWBitmap bitmap;
    if (!CopyToBitmap(bitmap, nullptr, source, width, height)) return false;
    ToImage(bitmap, level);
    // The unused alpha is made opaque: 0x00123456 becomes 0xFF123456.
    if (format == D3DFMT_X8R8G8B8) {
        for (uint32_t& pixel : level.pixels) pixel |= 0xFF000000u;
    } else if (format == D3DFMT_DXT1) {
        // Encoding and reading back leaves in the level the colours that DXT1 can really hold, so
        // its losses show in the picture and pass on to the smaller levels made from it.
        std::vector<uint8_t> bytes;
        std::string error;
        xPlatform::eImage coded;
        if (!xPlatform::EncodeDds(level, xPlatform::eDdsFormat::DXT1, bytes, error) ||
            !xPlatform::ReadDds(bytes, "DXT1", coded, error)) {
            ErrorStream() << LOG_PREFIX("StdLibrary") << error << '\n';
            return false;
        }
        level = std::move(coded);
    }
    return true;
}

// The texture of `levels` levels made from the source picture; false (reported) for what cannot be made.
bool MakeTexture(const xPlatform::eImage& source, int width, int height, D3DFORMAT format, int levels, Texture& result) {
    Texture made;
    made.format = format;
    bool ok = Known(format) && Whole(source) && width > 0 && height > 0;
    // A count of 0 or less still makes one level. The upper bound keeps the shift below at 31 or
    // less, as shifting a 32-bit int by 32 is undefined.
    const int count = std::clamp(levels, 1, 32);
    // Sized once before the loop, because `from` refers to an element of this vector and growing
    // it would leave that reference dangling.
    made.levels.resize(static_cast<size_t>(count));
    for (int i = 0; ok && i < count; ++i) {
        const xPlatform::eImage& from = i == 0 ? source : made.levels[static_cast<size_t>(i - 1)];
        // Each side halves per level and stops at 1: 256 × 64 gives 128 × 32 at level 1 and 2 × 1
        // at level 7. The count is not cut when 1 × 1 is reached, so further levels repeat that
        // size.
        ok = Convert(from, std::max(1, width >> i), std::max(1, height >> i), format, made.levels[static_cast<size_t>(i)]);
    }
    if (!ok) {
        __RenderDXAssert(D3DERR_INVALIDCALL, kLoadCall, __FILE__, __LINE__);
        return false;
    }
    // Assigned only after every level succeeded, so a failure leaves the caller's texture as it
    // was.
    result = std::move(made);
    return true;
}

bool SaveLevel(const char* path, D3DXIMAGE_FILEFORMAT fileFormat, const Texture& converted) {
    std::vector<uint8_t> bytes;
    std::string error;
    // Encoding comes before the file is opened, so a refused combination such as DXT1 in a TGA
    // does not touch the path. front() relies on MakeTexture having made at least one level.
    if (!EncodePicture(converted.levels.front(), fileFormat, converted.format, bytes, error)) {
        ErrorStream() << LOG_PREFIX("StdLibrary") << error << '\n';
        __RenderDXAssert(E_INVALIDARG, kSaveCall, __FILE__, __LINE__);
        return false;
    }
    FileStreamOut file;
    if (!path || !*path || !file.Open(path)) return false;
    // A short write is discarded, not committed, so that a partial picture does not become the
    // file.
    if (file.Write(bytes.data(), static_cast<int>(bytes.size())) != static_cast<int>(bytes.size())) {
        file.Discard();
        return false;
    }
    return file.Commit();
}

}  // namespace

bool ChangeSurfaceFormat(const Texture* pSrc, IDirect3DDevice9*, Texture* ppResult, int width, int height, D3DFORMAT format,
                         int mipCount) {
    Assert(pSrc);
    Assert(ppResult);
    // Tested again after the assertions, so a null pointer gives false if Assert returns.
    if (!pSrc || !ppResult) return false;
    // Stands in for a texture without levels: it has no pixels, so Whole refuses it and
    // MakeTexture reports the failure in the usual way.
    static const xPlatform::eImage none;
    return MakeTexture(pSrc->levels.empty() ? none : pSrc->levels.front(), width, height, format, mipCount, *ppResult);
}

bool ChangeSurfaceFormat(IDirect3DDevice9*, Texture* ppResult, const xPlatform::eImage* pSurf, int width, int height,
                         D3DFORMAT format) {
    Assert(pSurf);
    Assert(ppResult);
    if (!pSurf || !ppResult) return false;
    return MakeTexture(*pSurf, width, height, format, 1, *ppResult);
}

bool PackerChangeFormat(IDirect3DDevice9* device, Texture* ppPacked, int width, int height, D3DFORMAT format, int mipCount) {
    Assert(ppPacked);
    if (!ppPacked) return false;
    Assert(!ppPacked->levels.empty());
    if (ppPacked->levels.empty()) return false;
    Texture packed;
    // Built in a local texture from the first level of the old one, which is replaced only on
    // success; its other levels are not carried over but made anew.
    if (!ChangeSurfaceFormat(ppPacked, device, &packed, width, height, format, mipCount)) return false;
    *ppPacked = std::move(packed);
    return true;
}

bool SaveTextureToFile(const char* path, D3DXIMAGE_FILEFORMAT fileFormat, int width, int height, D3DFORMAT format,
                       const Texture& texture, IDirect3DDevice9* device) {
    Texture converted;
    // The && keeps SaveLevel from running on a texture that was not made, whose level list would
    // be empty.
    return ChangeSurfaceFormat(&texture, device, &converted, width, height, format, 1) && SaveLevel(path, fileFormat, converted);
}

bool SaveSurfaceToFile(const char* path, D3DXIMAGE_FILEFORMAT fileFormat, int width, int height, D3DFORMAT format,
                       const xPlatform::eImage& surface, IDirect3DDevice9* device) {
    Texture converted;
    return ChangeSurfaceFormat(device, &converted, &surface, width, height, format) && SaveLevel(path, fileFormat, converted);
}

}  // namespace StdLib
