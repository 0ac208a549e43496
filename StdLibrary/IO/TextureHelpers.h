#pragma once
// The helpers that convert the stand-in's pictures between pixel formats and save them as picture
// files, named as the Direct3D helpers the game was written against. A surface is one picture
// (xPlatform::eImage, A8R8G8B8 pixels); a texture is a picture in a pixel format with its levels,
// level 0 the largest and each next one half the size of the one before (at least 1 × 1). No
// device is involved: a device argument is taken and ignored.
//
// A conversion resamples the source to the size asked (as CopyToBitmap does) and leaves in each
// pixel what the pixel format keeps: A8R8G8B8 every bit, X8R8G8B8 an opaque alpha, DXT1 what its
// 4 × 4 blocks code (DdsWriter.h). A null pointer where the call needs one fails its assertion
// ("pSrc", "pSurf", "ppResult", "ppPacked", "*ppPacked") and the call answers false; a size below
// 1, an empty source, a format the helpers do not know or a picture that cannot be saved is
// reported as a failed call (RenderDXAssert.h) and gives false, the result left as it was.
//
//     StdLib::SaveSurfaceToFile("shot.dds", StdLib::D3DXIFF_DDS, 256, 256, StdLib::D3DFMT_DXT1, picture, nullptr);
#include <vector>

#include "StdLibrary/IO/RAWCodecs.h"
#include "engine/platform/Image.h"

namespace StdLib {

struct Texture {
    D3DFORMAT format = D3DFMT_A8R8G8B8;
    std::vector<xPlatform::eImage> levels;
};

// The texture form: the source's level 0 into a new texture of that size, format and number of
// levels (at least one) in `ppResult`.
bool ChangeSurfaceFormat(const Texture* pSrc, IDirect3DDevice9* device, Texture* ppResult, int width, int height,
                         D3DFORMAT format, int mipCount);
// The surface form: one level.
bool ChangeSurfaceFormat(IDirect3DDevice9* device, Texture* ppResult, const xPlatform::eImage* pSurf, int width, int height,
                         D3DFORMAT format);
// Converts the texture in place: a new one made from it takes its place.
bool PackerChangeFormat(IDirect3DDevice9* device, Texture* ppPacked, int width, int height, D3DFORMAT format, int mipCount);
// Converts the texture's level 0 or the surface (ChangeSurfaceFormat) and writes it as a file of
// the file format at a disk path, whole or not at all (an old file is then left as it was).
bool SaveTextureToFile(const char* path, D3DXIMAGE_FILEFORMAT fileFormat, int width, int height, D3DFORMAT format,
                       const Texture& texture, IDirect3DDevice9* device);
bool SaveSurfaceToFile(const char* path, D3DXIMAGE_FILEFORMAT fileFormat, int width, int height, D3DFORMAT format,
                       const xPlatform::eImage& surface, IDirect3DDevice9* device);

}  // namespace StdLib
