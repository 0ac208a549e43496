/*
 * Writes render calls as text to the draw log and keeps the few values callers can read back.
 * DrawSprite rasterises nothing: it computes the rectangle left after scissoring, using what
 * SetScissorRect and SetScissorTest stored. Shader, clear and scene calls are logged without being
 * stored.
 */
#include "engine/render/Device.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/ToString.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Sprite.h"

namespace xRender {

eDevice dev;

namespace {
void Log(const std::string& line) { eDrawLog::Get().Add("dev " + line); }
}  // namespace

void eDevice::SetRenderState(int state, uint32_t value) {
    m_states[state] = value;
    Log(format("SetRenderState %1% %2%", state, value).str());
}

uint32_t eDevice::RenderState(int state) const {
    // Looks up without inserting, so reading a state never set leaves the map unchanged.
    auto it = m_states.find(state);
    return it == m_states.end() ? 0 : it->second;
}

void eDevice::SetVertexShader(const void* shader) { Log(shader ? "SetVertexShader" : "SetVertexShader null"); }
void eDevice::SetPixelShader(const void* shader) { Log(shader ? "SetPixelShader" : "SetPixelShader null"); }

void eDevice::SetTexture(int stage, const xSprite::eSprite* sprite) {
    // A stage out of range is ignored and leaves no log line.
    if (stage < 0 || stage >= static_cast<int>(m_textures.size())) return;
    // Only the pointer is kept, so the sprite must outlive its use through Texture.
    m_textures[static_cast<size_t>(stage)] = sprite;
    Log(format("SetTexture %1% %2%", stage, sprite ? (sprite->Name().empty() ? std::string("<sized>") : sprite->Name()) : std::string("null")).str());
}

const xSprite::eSprite* eDevice::Texture(int stage) const {
    return stage >= 0 && stage < static_cast<int>(m_textures.size()) ? m_textures[static_cast<size_t>(stage)] : nullptr;
}

void eDevice::SetScissorRect(int x, int y, int width, int height) {
    // A negative size becomes 0, which clips every sprite while the test is on; the log shows the
    // adjusted size.
    m_scissor = {x, y, std::max(0, width), std::max(0, height)};
    Log(format("SetScissorRect %1% %2% %3% %4%", x, y, m_scissor.width, m_scissor.height).str());
}

void eDevice::SetScissorTest(bool on) {
    m_scissorTest = on;
    Log(on ? "SetScissorTest on" : "SetScissorTest off");
}

void eDevice::Clear(int rects, uint32_t flags, uint32_t color, float depth, uint32_t stencil) {
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%x %08x", flags, color);
    Log(format("Clear %1% %2% %3% %4%", rects, numbers, ToString(depth), stencil).str());
}

void eDevice::BeginScene() { Log("BeginScene"); }
void eDevice::EndScene() { Log("EndScene"); }
void eDevice::ApplyChanges() { Log("ApplyChanges"); }

void eDevice::DrawSprite(const xSprite::eSprite& sprite, int x, int y) {
    const auto& r = sprite.Region();
    int left = x, top = y, right = x + (r.right - r.left), bottom = y + (r.bottom - r.top);
    if (m_scissorTest) {
        // A 6x4 sprite at (10, 20) under the scissor rectangle 12 0 100 22 keeps left 12, top 20,
        // right 16, bottom 22, logged as "12 20 4x2".
        left = std::max(left, m_scissor.x);
        top = std::max(top, m_scissor.y);
        right = std::min(right, m_scissor.x + m_scissor.width);
        bottom = std::min(bottom, m_scissor.y + m_scissor.height);
    }
    const std::string name = sprite.Name().empty() ? "<sized>" : sprite.Name();
    // Also catches a sprite whose region is itself empty, with the test off.
    if (right <= left || bottom <= top) {
        Log("DrawSprite " + name + " clipped");
        return;
    }
    Log(format("DrawSprite %1% %2% %3% %4%x%5%", name, left, top, right - left, bottom - top).str());
}

void eDevice::Reset() {
    m_states.clear();
    m_textures.fill(nullptr);
    m_scissor = {};
    m_scissorTest = false;
}

}  // namespace xRender
