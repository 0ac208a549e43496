/*
 * Turns bitmaps into picture file bytes and back, passing those bytes through the stream
 * interfaces. On saving, Dx9Saver copies the bitmap into a platform image, EncodePicture picks the
 * DDS or TGA encoder, and the finished buffer goes out in a single Write. On loading, Dx9Loader
 * gathers the rest of the stream for the platform decoder, while TGALoadRaw parses its one TGA
 * layout itself. Both loaders free the bitmap before they read, so no old picture survives a
 * failed load.
 */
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

// A size of 0 succeeds without calling Write; otherwise a count other than the full size is a
// failure.
bool WriteAll(IStreamOut& stream, const void* data, size_t size) {
    return size == 0 || stream.Write(data, static_cast<int>(size)) == static_cast<int>(size);
}

// Stores the low 16 bits, low byte first, as a TGA header needs: 800 (0x0320) becomes 0x20, 0x03.
// Higher bits are dropped, so EncodeTga checks the range first.
void Put16(uint8_t* at, int value) {
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

int Get16(const uint8_t* at) { return at[0] | (at[1] << 8); }

// The TGA file's bytes: header and rows.
bool EncodeTga(int width, int height, const uint32_t* pixels, bool swapRedBlue, std::vector<uint8_t>& bytes) {
    // Put16 would store 65536 as 0, so a side past 65535 is refused before `bytes` is touched.
    if (width > 0xFFFF || height > 0xFFFF) return false;
    uint8_t header[kTgaHeaderSize] = {};
    header[2] = 2;
    Put16(header + 12, width);
    Put16(header + 14, height);
    header[16] = 32;
    header[17] = 40;
    const size_t pixelBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    const auto* first = reinterpret_cast<const uint8_t*>(pixels);
    bytes.assign(header, header + kTgaHeaderSize);
    bytes.insert(bytes.end(), first, first + pixelBytes);
    // The exchange runs on the copy and starts behind the header: the first pixel's blue at byte
    // 18 trades with its red at 20, while green at 19 and alpha at 21 stay.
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

bool EncodePicture(const xPlatform::eImage& image, D3DXIMAGE_FILEFORMAT fileFormat, D3DFORMAT pixelFormat,
                   std::vector<uint8_t>& bytes, std::string& error) {
    const bool full = pixelFormat == D3DFMT_A8R8G8B8 || pixelFormat == D3DFMT_X8R8G8B8;
    if (fileFormat == D3DXIFF_DDS && (full || pixelFormat == D3DFMT_DXT1))
        return xPlatform::EncodeDds(image, full ? xPlatform::eDdsFormat::A8R8G8B8 : xPlatform::eDdsFormat::DXT1, bytes, error);
    if (fileFormat == D3DXIFF_TGA && full) {
        // EncodeTga copies width × height pixels from a bare pointer, so the vector must hold just
        // that many or the copy would run past its end.
        if (image.width < 1 || image.height < 1 ||
            image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
            error = "an empty picture or pixels that do not match its size";
            return false;
        }
        if (EncodeTga(image.width, image.height, image.pixels.data(), false, bytes)) return true;
        error = "a side larger than a TGA holds";
        return false;
    }
    // DXT1 asked for in a TGA ends here, as "file format 2 with pixel format 827611204 is not
    // written".
    error = "file format " + std::to_string(fileFormat) + " with pixel format " + std::to_string(pixelFormat) + " is not written";
    return false;
}

bool Dx9Loader::Load(IStreamIn& stream, RAWBitmap& bitmap) {
    bitmap.Free();
    // Counts from the current position, so a stream already read in part gives its remainder. At
    // the end the size is 0, ReadBuf is skipped and the decoder gets an empty vector.
    const int size = std::max(0, stream.GetSize() - stream.GetPos());
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const int read = size > 0 ? stream.ReadBuf(bytes.data(), size) : 0;
    // Drops the tail that a short read left unfilled, so the decoder does not take its zeros for
    // file data; a negative count becomes an empty buffer.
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
    // Text for the log; the Direct3D calls named in these strings are not made.
    static constexpr const char* kSaveCall = "D3DXSaveTextureToFileInMemory(&buff, fileFormat, pResult, NULL)";
    if (bitmap.Empty()) {
        __RenderDXAssert(D3DERR_INVALIDCALL,
                         "device->CreateTexture(info.width, info.height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &pTexture, NULL)",
                         __FILE__, __LINE__);
        return false;
    }
    std::vector<uint8_t> bytes;
    xPlatform::eImage image;
    ToImage(bitmap, image);
    std::string error;
    // Encoding is complete before the stream is touched, so a refused format writes nothing. The
    // encoder's reason and the failed-call report are two separate log entries.
    if (!EncodePicture(image, m_fileFormat, m_pixelFormat, bytes, error)) {
        ErrorStream() << LOG_PREFIX("StdLibrary") << error << '\n';
        __RenderDXAssert(E_INVALIDARG, kSaveCall, __FILE__, __LINE__);
        return false;
    }
    if (!WriteAll(stream, bytes.data(), bytes.size())) {
        __RenderDXAssert(E_FAIL, kSaveCall, __FILE__, __LINE__);
        return false;
    }
    return true;
}

// TGALoadRaw exchanges red and blue on every load, so a picture meant to be read back by it has to
// be saved with swapRedBlue set.
bool TGASaveRaw(IStreamOut& stream, const RAWBitmap& bitmap, bool swapRedBlue) {
    std::vector<uint8_t> bytes;
    return EncodeTga(bitmap.Width(), bitmap.Height(), bitmap.Pixels(), swapRedBlue, bytes) &&
           WriteAll(stream, bytes.data(), bytes.size());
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
    // Needs 64 bits: 65535 × 65535 × 4 is 17179344900. The stream's remainder is an int, so
    // passing the test below also proves that the later cast to int loses nothing.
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
    // A 100 × 50 picture wanted as 40 × 200 is first shrunk to 40 × 50, then enlarged to 40 × 200.
    // An axis that keeps its size goes to Shrink, because Enlarge answers false when nothing
    // changed and would make the whole conversion fail.
    const bool first = width <= surface.width ? bitmap.Shrink(midWidth, midHeight) : bitmap.Enlarge(midWidth, midHeight);
    const bool second = height <= midHeight ? bitmap.Shrink(width, height) : bitmap.Enlarge(width, height);
    return first && second;
}

}  // namespace StdLib
