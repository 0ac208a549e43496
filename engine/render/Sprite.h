#pragma once
// GUI sprites: pictures the interface draws, made from image resources (DDS, PNG, JPEG, BMP, TGA
// through the platform's decoders) or of a given size with a writable surface. A sprite keeps its
// picture as 32-bit 0xAARRGGBB pixels (PixelDepth 4) that the game may write, the texture region
// it shows (left, top, right, bottom in pixels; the whole picture at first), its material and
// sprite flags (kept), and a reference count: Create answers a sprite held once, AddRef holds it
// again, Release lets go and frees it at zero.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

namespace xRender {
class eSurface;
}

namespace xRender::xSprite {

class eSprite {
public:
    // From a repository resource (tried as given, then with ".dds" and ".png" added when it has no
    // extension). The format fields are what the game passes (1, 321, 48 ...): kept, no effect.
    // Null with an error naming the resource when it is missing or no picture; a picture refused
    // for what its file holds is said once a run, naming the file as it stands on the disk.
    static eSprite* Create(const std::string& resource, int format0 = 1, int format1 = 0, int format2 = 0);
    // A sprite of that size, every pixel 0 (sides 1..16384; null otherwise).
    static eSprite* Create(int width, int height);
    // A sprite over a render texture (the fog map) in a material of the given blend mode (0..7,
    // the top three bits of the 32-bit material flags). It shows the texture's pixels as they are
    // when it is made (the recording renderer draws nothing); null for an invalid texture.
    static eSprite* CreateWithMaterial(const eSurface& texture, int blendMode);
    // The blend mode of material flags: their top three bits.
    static int BlendMode(uint32_t flags) { return static_cast<int>(flags >> 29); }

    void AddRef() { ++m_references; }
    // Frees the sprite when the last reference goes; answers the references left.
    int Release();
    int References() const { return m_references; }

    const std::string& Name() const { return m_name; }
    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    int SurfaceWidth() const { return m_image.width; }
    int SurfaceHeight() const { return m_image.height; }
    int PixelDepth() const { return 4; }
    // Row by row from the top; writable.
    uint32_t* Pixels() { return m_image.pixels.data(); }
    const uint32_t* Pixels() const { return m_image.pixels.data(); }
    int Pitch() const { return m_image.width * 4; }
    const xPlatform::eImage& Image() const { return m_image; }

    struct eRegion {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    const eRegion& Region() const { return m_region; }
    // Kept inside the picture.
    void SetRegion(int left, int top, int right, int bottom);

    // An atlas: the picture cut into columns × rows frames of equal size, numbered row by row from
    // the top left (1 × 1 at first: the whole picture). FrameIndex chooses the frame InitVertices
    // maps; a frame outside the atlas maps nothing.
    void SetFrames(int columns, int rows);
    int FrameColumns() const { return m_columns; }
    int FrameRows() const { return m_rows; }
    void FrameIndex(int frame) { m_frame = frame; }
    int FrameIndex() const { return m_frame; }
    // Fills the texture coordinates of one quad (four vertices: lower left, upper left, upper
    // right, lower right) with the current frame. The time, timer and frame-rate arguments are
    // kept for animated sprites, which the engine does not have: a frame is a still picture.
    // False (nothing written) for a frame outside the atlas.
    template <typename V>
    bool InitVertices(uint32_t time, int, float timer, float, int frames, V* quad) const {
        float u0, v0, u1, v1;
        if (!FrameUV(u0, v0, u1, v1, time, timer, frames)) return false;
        quad[0].u = u0; quad[0].v = v1;
        quad[1].u = u0; quad[1].v = v0;
        quad[2].u = u1; quad[2].v = v0;
        quad[3].u = u1; quad[3].v = v1;
        return true;
    }

    // Material flags ((flags & 0x1FFF) | 0x6000 for GUI sprites, blend mode in the top three bits,
    // 0x80 filtering), sprite flags (0x40), the format fields: kept for the game, no effect.
    uint32_t materialFlags = 0x6000;
    uint32_t spriteFlags = 0;
    int format[3] = {0, 0, 0};
    // How opaque the sprite draws, 0..255: the renderer scales the picture's alpha by
    // visibility / 255 (the draw log shows it when below 255).
    int visibility = 255;

    // Sprites alive now (tests).
    static int Alive();
    // Forgets the refusals said (tests, which share one process): each is said again.
    static void ForgetRefusals();

private:
    eSprite() = default;
    ~eSprite();
    bool FrameUV(float& u0, float& v0, float& u1, float& v1, uint32_t, float, int) const;
    std::string m_name;
    xPlatform::eImage m_image;
    int m_columns = 1;
    int m_rows = 1;
    int m_frame = 0;
    eRegion m_region;
    int m_references = 1;
};

}  // namespace xRender::xSprite
