#pragma once
// Reading and writing RAWBitmaps as picture files. The loader and saver keep the names of the
// Direct3D-based pair the game was written against; here no device is involved: pictures are
// decoded by the platform layer (DDS, PNG, JPEG, BMP, TGA) and written as DDS (A8R8G8B8 or DXT1)
// or TGA (A8R8G8B8). A device argument is taken and ignored.
#include <cstdint>
#include <string>
#include <vector>

#include "StdLibrary/IO/RAWBitmap.h"

struct IDirect3DDevice9;

namespace xPlatform {
struct eImage;
}

namespace StdLib {

// The file formats of the saver (the values of the Direct3D extension's enumeration).
enum D3DXIMAGE_FILEFORMAT : int { D3DXIFF_BMP = 0, D3DXIFF_JPG = 1, D3DXIFF_TGA = 2, D3DXIFF_PNG = 3, D3DXIFF_DDS = 4 };
// The pixel formats the saver knows.
enum D3DFORMAT : uint32_t { D3DFMT_A8R8G8B8 = 21, D3DFMT_X8R8G8B8 = 22, D3DFMT_DXT1 = 0x31545844u };

class Dx9Loader : public IRAWLoader {
public:
    explicit Dx9Loader(IDirect3DDevice9* device = nullptr) : m_device(device) {}
    // Reads the rest of the stream and decodes it. A picture the platform cannot decode (or that
    // is too large) is reported to the error log ("Cannot create D3DFMT_A8R8G8B8 DX9 texture!"
    // and why) and gives false, the bitmap empty.
    bool Load(IStreamIn& stream, RAWBitmap& bitmap) override;

private:
    IDirect3DDevice9* m_device;
};

class Dx9Saver : public IRAWSaver {
public:
    Dx9Saver(D3DXIMAGE_FILEFORMAT fileFormat, D3DFORMAT pixelFormat, IDirect3DDevice9* device = nullptr)
        : m_device(device), m_fileFormat(fileFormat), m_pixelFormat(pixelFormat) {}
    // Encodes the bitmap and writes the file's bytes in one Write. A combination that is not
    // written (another file format, DXT1 outside DDS), an empty bitmap or a short write is
    // reported like a failed Direct3D call and gives false.
    bool Save(IStreamOut& stream, const RAWBitmap& bitmap) override;

private:
    IDirect3DDevice9* m_device;
    D3DXIMAGE_FILEFORMAT m_fileFormat;
    D3DFORMAT m_pixelFormat;
};

// An uncompressed 32-bit TGA: the 18-byte header (image type 2, 32 bits, descriptor 40: top-left
// origin, 8 alpha bits), then the rows as stored, or with red and blue exchanged (the bitmap is
// not changed). False for a side that 16 bits cannot hold or a short write.
bool TGASaveRaw(IStreamOut& stream, const RAWBitmap& bitmap, bool swapRedBlue);
// Reads such a TGA, then exchanges red and blue. A header that is refused (short, another type or
// a colour map, an id field, a non-zero x origin, a side of 0) or pixels missing from the stream
// give false and an empty bitmap; the stream's size is checked before any pixel memory is taken.
bool TGALoadRaw(IStreamIn& stream, RAWBitmap& bitmap);

// The picture converted into a bitmap of width × height: copied when the sizes agree, else
// resampled (Shrink or Enlarge on each axis). False for a size below 1 or an empty picture.
bool CopyToBitmap(RAWBitmap& bitmap, IDirect3DDevice9* device, const xPlatform::eImage& surface, int width, int height);

// The bitmap as the platform's picture type (for the DDS writer).
void ToImage(const RAWBitmap& bitmap, xPlatform::eImage& image);

// A picture's file bytes in a file format and pixel format the saver writes: DDS in A8R8G8B8,
// X8R8G8B8 (written as A8R8G8B8) or DXT1, TGA in A8R8G8B8 or X8R8G8B8 (the alpha as it is).
// False, with `error` saying why, for another combination or a picture that cannot be encoded.
bool EncodePicture(const xPlatform::eImage& image, D3DXIMAGE_FILEFORMAT fileFormat, D3DFORMAT pixelFormat,
                   std::vector<uint8_t>& bytes, std::string& error);

}  // namespace StdLib
