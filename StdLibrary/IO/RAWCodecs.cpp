#include "StdLibrary/IO/RAWCodecs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"
#include "StdLibrary/IO/IStreamOut.h"
#include "StdLibrary/IO/RenderDXAssert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/platform/DdsWriter.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageDecoder.h"

namespace StdLib {

namespace {

constexpr int kTgaHeaderSize = 18;

bool WriteAll(IStreamOut& stream, const void* data, size_t size) {
    return size == 0 || stream.Write(data, static_cast<int>(size)) == static_cast<int>(size);
}

void Put16(uint8_t* at, int value) {
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

int Get16(const uint8_t* at) { return at[0] | (at[1] << 8); }

// The TGA file's bytes: header and rows.
bool EncodeTga(const RAWBitmap& bitmap, bool swapRedBlue, std::vector<uint8_t>& bytes) {
    if (bitmap.Width() > 0xFFFF || bitmap.Height() > 0xFFFF) return false;
    uint8_t header[kTgaHeaderSize] = {};
    header[2] = 2;
    Put16(header + 12, bitmap.Width());
    Put16(header + 14, bitmap.Height());
    header[16] = 32;
    header[17] = 40;
    const size_t pixelBytes = static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height()) * 4;
    bytes.assign(header, header + kTgaHeaderSize);
    bytes.insert(bytes.end(), bitmap.Bytes(), bitmap.Bytes() + pixelBytes);
    if (swapRedBlue)
        for (size_t i = kTgaHeaderSize; i + 3 < bytes.size(); i += 4) std::swap(bytes[i], bytes[i + 2]);
    return true;
}

}  // namespace

void ToImage(const RAWBitmap& bitmap, xPlatform::eImage& image) {
    image.width = bitmap.Width();
    image.height = bitmap.Height();
    image.pixels.assign(bitmap.Pixels(), bitmap.Pixels() + static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height()));
}

bool Dx9Loader::Load(IStreamIn& stream, RAWBitmap& bitmap) {
    bitmap.Free();
    const int size = std::max(0, stream.GetSize() - stream.GetPos());
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const int read = size > 0 ? stream.ReadBuf(bytes.data(), size) : 0;
    bytes.resize(static_cast<size_t>(std::max(0, read)));
    xPlatform::eImage image;
    std::string error;
    if (!xPlatform::DecodeImage(bytes, stream.GetName(), image, error)) {
        ErrorStream() << LOG_PREFIX("StdLibrary") << "Cannot create D3DFMT_A8R8G8B8 DX9 texture! " << error << '\n';
        return false;
    }
    if (!bitmap.Create(image.width, image.height)) return false;
    std::copy(image.pixels.begin(), image.pixels.end(), bitmap.Pixels());
    return true;
}

bool Dx9Saver::Save(IStreamOut& stream, const RAWBitmap& bitmap) {
    static constexpr const char* kSaveCall = "D3DXSaveTextureToFileInMemory(&buff, fileFormat, pResult, NULL)";
    if (bitmap.Empty()) {
        __RenderDXAssert(D3DERR_INVALIDCALL,
                         "device->CreateTexture(info.width, info.height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &pTexture, NULL)",
                         __FILE__, __LINE__);
        return false;
    }
    std::vector<uint8_t> bytes;
    bool encoded = false;
    if (m_fileFormat == D3DXIFF_DDS && (m_pixelFormat == D3DFMT_A8R8G8B8 || m_pixelFormat == D3DFMT_DXT1)) {
        xPlatform::eImage image;
        ToImage(bitmap, image);
        std::string error;
        encoded = xPlatform::EncodeDds(
            image, m_pixelFormat == D3DFMT_DXT1 ? xPlatform::eDdsFormat::DXT1 : xPlatform::eDdsFormat::A8R8G8B8, bytes, error);
        if (!encoded) ErrorStream() << LOG_PREFIX("StdLibrary") << error << '\n';
    } else if (m_fileFormat == D3DXIFF_TGA && m_pixelFormat == D3DFMT_A8R8G8B8) {
        encoded = EncodeTga(bitmap, false, bytes);
    }
    if (!encoded) {
        __RenderDXAssert(E_INVALIDARG, kSaveCall, __FILE__, __LINE__);
        return false;
    }
    if (!WriteAll(stream, bytes.data(), bytes.size())) {
        __RenderDXAssert(E_FAIL, kSaveCall, __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool TGASaveRaw(IStreamOut& stream, const RAWBitmap& bitmap, bool swapRedBlue) {
    std::vector<uint8_t> bytes;
    return EncodeTga(bitmap, swapRedBlue, bytes) && WriteAll(stream, bytes.data(), bytes.size());
}

bool TGALoadRaw(IStreamIn& stream, RAWBitmap& bitmap) {
    bitmap.Free();
    uint8_t header[kTgaHeaderSize];
    if (stream.ReadBuf(header, kTgaHeaderSize) != kTgaHeaderSize) return false;
    if (header[0] != 0 || header[1] != 0 || header[2] != 2 || header[3] != 0 || header[5] != 0 || header[7] != 0 ||
        Get16(header + 8) != 0)
        return false;
    const int width = Get16(header + 12);
    const int height = Get16(header + 14);
    if (width == 0 || height == 0) return false;
    const int64_t needed = static_cast<int64_t>(width) * height * 4;
    if (stream.GetSize() - stream.GetPos() < needed || !bitmap.Create(width, height)) {
        bitmap.Free();
        return false;
    }
    if (stream.ReadBuf(bitmap.Bytes(), static_cast<int>(needed)) != needed) {
        bitmap.Free();
        return false;
    }
    SwapRedBlue(bitmap);
    return true;
}

bool CopyToBitmap(RAWBitmap& bitmap, IDirect3DDevice9*, const xPlatform::eImage& surface, int width, int height) {
    if (width < 1 || height < 1 || surface.width < 1 || surface.height < 1 ||
        surface.pixels.size() != static_cast<size_t>(surface.width) * static_cast<size_t>(surface.height))
        return false;
    if (!bitmap.Create(surface.width, surface.height)) return false;
    std::copy(surface.pixels.begin(), surface.pixels.end(), bitmap.Pixels());
    if (width == surface.width && height == surface.height) return true;
    // One axis at a time, each the way its size goes.
    const int midWidth = width;
    const int midHeight = surface.height;
    const bool first = width <= surface.width ? bitmap.Shrink(midWidth, midHeight) : bitmap.Enlarge(midWidth, midHeight);
    const bool second = height <= midHeight ? bitmap.Shrink(width, height) : bitmap.Enlarge(width, height);
    return first && second;
}

}  // namespace StdLib
