#pragma once
// The render device's calls, recorded: each goes to the draw log as one line "dev <call> <args>"
// in the order made, and the device keeps the state the callers read back (render states, the
// textures of stages 0..7, the scissor rectangle and test). Nothing is drawn.
//
//     xRender::dev.SetRenderState(xRender::RS_ZENABLE, 0);      // "dev SetRenderState 7 0"
//     xRender::dev.SetScissorRect(10, 20, 100, 50);               // "dev SetScissorRect 10 20 100 50"
//     xRender::dev.DrawSprite(sprite, 10, 20);                    // "dev DrawSprite /texture/x.png 10 20 6x4"
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace xRender {

namespace xSprite {
class eSprite;
}

inline constexpr int RS_ZENABLE = 7;
inline constexpr int RS_ZFUNC = 23;
inline constexpr int RS_FOGENABLE = 28;
inline constexpr int CMP_GREATER = 5;
inline constexpr uint32_t CLEAR_TARGET = 1;
inline constexpr uint32_t CLEAR_ZBUFFER = 2;

struct eRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class eDevice {
public:
    void SetRenderState(int state, uint32_t value);
    // The value last set (0 for a state never set).
    uint32_t RenderState(int state) const;
    void SetVertexShader(const void* shader);
    void SetPixelShader(const void* shader);
    // Stage 0..7; a null sprite clears the stage.
    void SetTexture(int stage, const xSprite::eSprite* sprite);
    const xSprite::eSprite* Texture(int stage) const;
    void SetScissorRect(int x, int y, int width, int height);
    void SetScissorTest(bool on);
    const eRect& ScissorRect() const { return m_scissor; }
    bool ScissorTest() const { return m_scissorTest; }
    // Clear(rects, flags, colour, depth, stencil): "dev Clear <flags hex> <colour hex> <depth> <stencil>".
    void Clear(int rects, uint32_t flags, uint32_t color, float depth, uint32_t stencil);
    void BeginScene();
    void EndScene();
    void ApplyChanges();
    // A sprite's texture region drawn at (x, y); with the scissor test on, the part outside the
    // rectangle is left out: "dev DrawSprite <name> x y wxh" of what remains ("clipped" when nothing).
    void DrawSprite(const xSprite::eSprite& sprite, int x, int y);
    // Back to nothing set (tests).
    void Reset();

private:
    std::map<int, uint32_t> m_states;
    std::array<const xSprite::eSprite*, 8> m_textures{};
    eRect m_scissor;
    bool m_scissorTest = false;
};

extern eDevice dev;

}  // namespace xRender
