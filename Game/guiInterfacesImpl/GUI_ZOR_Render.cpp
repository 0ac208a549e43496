/*
 * Turns the interface's drawing calls into batches of the render cache and runs the interface's
 * drawing for a frame. Each drawing call opens a batch with a texture or sprite, appends quads and
 * ends it; the simpler calls are built on DrawTexture and DrawTexturedQuad. The batch colour and
 * the clip rectangle are state kept between calls. Once ReleaseResources has dropped the cache,
 * drawing calls do nothing but still report success.
 */
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"

#include <algorithm>
#include <cmath>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_RenderListener.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Texture.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_TextureStorage.h"
#include "Game/guiInterfacesImpl/RenderCache.h"
#include "engine/render/Screen.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Dialog.h"

namespace Game {

namespace {

std::unique_ptr<GUI_ZOR_Render>& Slot() {
    static std::unique_ptr<GUI_ZOR_Render> instance;
    return instance;
}

}  // namespace

GUI_ZOR_Render& GUI_ZOR_Render::Instance() {
    // The slot is filled only after the constructor returns, so code run from the constructor must
    // not call Instance, or it would start a second construction.
    if (!Slot()) Slot() = std::make_unique<GUI_ZOR_Render>();
    return *Slot();
}

GUI_ZOR_Render* GUI_ZOR_Render::Existing() { return Slot().get(); }

void GUI_ZOR_Render::ResetForTests() {
    // The back end goes first, because its textures hold plain pointers to sprites that the
    // storage then releases.
    Slot().reset();
    GUI_ZOR_TextureStorage::Clear();
}

GUI_ZOR_Render::GUI_ZOR_Render() : m_cache(std::make_unique<RenderCache>()) {
    ReloadGUITextures();
    ResetCache();
}

// Defined here because the unique_ptr members need RenderCache and GUI_ZOR_Texture as complete
// types to delete them.
GUI_ZOR_Render::~GUI_ZOR_Render() = default;

void GUI_ZOR_Render::ResetCache() {
    if (m_cache) m_cache->Clear();
}

void GUI_ZOR_Render::OpenBatch(GUI_ZOR_Texture* texture, eSprite* sprite, const GUI::RectCorners& rect, bool filtered) {
    // The clip rectangle is handed over when the batch opens, so SetClipRect has to come before
    // BeginBatch to count for it.
    if (m_cache) m_cache->BeginBatch(texture, sprite, rect, filtered, m_clipRect);
}

void GUI_ZOR_Render::BeginBatch(GUI::TextureInterface* texture, GUI::Color colour, const GUI::RectCorners& rect,
                                bool filtered) {
    // The cache's BeginBatch takes no colour, so it is kept here for BatchQuads to put into its
    // quads.
    m_batchColour = colour.Packed();
    // A texture of another back end has no sprite here: the plain colour stands for it.
    OpenBatch(dynamic_cast<GUI_ZOR_Texture*>(texture), nullptr, rect, filtered);
}

void GUI_ZOR_Render::BatchQuads(const GUI::RectCorners& uv, const GUI::RectCorners& rect) {
    AppendQuad(GUI::ToQuad(rect, uv, m_batchColour));
}

// The vertices keep their own colours; the batch colour plays no part here.
void GUI_ZOR_Render::AppendQuad(const GUI::Quad& quad) {
    if (m_cache) m_cache->BatchQuads(quad);
}

void GUI_ZOR_Render::EndBatch() {
    if (m_cache) m_cache->EndBatch();
}

bool GUI_ZOR_Render::DrawTexture(GUI::TextureInterface* texture, GUI::Color colour, const GUI::RectCorners& uv,
                                 const GUI::RectCorners& rect, bool filtered) {
    BeginBatch(texture, colour, rect, filtered);
    BatchQuads(uv, rect);
    EndBatch();
    return true;
}

bool GUI_ZOR_Render::DrawRect(const GUI::RectCorners& rect, GUI::Color colour) {
    return DrawTexture(nullptr, colour, GUI::RectCorners::FullTexture(), rect, false);
}

bool GUI_ZOR_Render::DrawTextureByName(const std::string& name, GUI::Color colour, const GUI::RectCorners& uv,
                                       const GUI::RectCorners& rect, bool filtered) {
    return DrawTexture(GetTexture(name), colour, uv, rect, filtered);
}

bool GUI_ZOR_Render::DrawTexturedQuad(GUI::TextureInterface* texture, const GUI::Quad& quad, bool filtered) {
    // Vertices 0 and 2 serve as opposite corners of the batch's rectangle, so the four vertices
    // must run around the quad in order.
    const GUI::QuadVertex& a = quad.vertices[0];
    const GUI::QuadVertex& c = quad.vertices[2];
    OpenBatch(dynamic_cast<GUI_ZOR_Texture*>(texture), nullptr, GUI::RectCorners::Box(a.x, a.y, c.x, c.y), filtered);
    AppendQuad(quad);
    EndBatch();
    return true;
}

bool GUI_ZOR_Render::DrawQuad(const GUI::Quad& quad) { return DrawTexturedQuad(nullptr, quad, false); }

void GUI_ZOR_Render::DrawSprite(eSprite* sprite, GUI::Color colour, const GUI::RectCorners& uv,
                                const GUI::RectCorners& rect) {
    m_batchColour = colour.Packed();
    OpenBatch(nullptr, sprite, rect, false);
    BatchQuads(uv, rect);
    EndBatch();
}

// Makes the line a quad by shifting both ends one pixel along the unit normal (-dy, dx) of its
// direction. From (10, 5) to (20, 5) the normal is (0, 1), giving the corners (10, 5), (20, 5),
// (20, 6) and (10, 6).
void GUI_ZOR_Render::BuildLineQuad(const GUI::FPoint& start, const GUI::FPoint& end, GUI::Color colour) {
    float dx = -(end.y - start.y);
    float dy = end.x - start.x;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN length is turned away too, along with the zero that
    // would divide by zero.
    if (!(length > 0.0f)) return;
    dx /= length;
    dy /= length;
    const uint32_t packed = colour.Packed();
    GUI::Quad quad;
    quad.vertices[0] = {start.x, start.y, 0.0f, 0.0f, packed};
    quad.vertices[1] = {end.x, end.y, 0.0f, 0.0f, packed};
    quad.vertices[2] = {end.x + dx, end.y + dy, 0.0f, 0.0f, packed};
    quad.vertices[3] = {start.x + dx, start.y + dy, 0.0f, 0.0f, packed};
    DrawQuad(quad);
}

// The edges run top, right, bottom, left, so each normal points inwards and the lines lie inside
// the rectangle. With left 10 and right 20, the right edge covers x from 19 to 20. The casts cut
// towards zero: 10.7 becomes 10 and -0.5 becomes 0.
bool GUI_ZOR_Render::DrawRectOutline(const GUI::RectCorners& rect, GUI::Color colour) {
    const auto left = static_cast<float>(static_cast<int>(rect.topLeft.x));
    const auto top = static_cast<float>(static_cast<int>(rect.topLeft.y));
    const auto right = static_cast<float>(static_cast<int>(rect.bottomRight.x));
    const auto bottom = static_cast<float>(static_cast<int>(rect.bottomRight.y));
    BuildLineQuad({left, top}, {right, top}, colour);
    BuildLineQuad({right, top}, {right, bottom}, colour);
    BuildLineQuad({right, bottom}, {left, bottom}, colour);
    BuildLineQuad({left, bottom}, {left, top}, colour);
    return true;
}

bool GUI_ZOR_Render::DrawDebugOutline(const GUI::RectCorners& rect) {
    return DrawRectOutline(rect, GUI::Color{255, 255, 0, 0});
}

bool GUI_ZOR_Render::SetClipRect(const GUI::ClipRect& clip) {
    m_clipRect = clip;
    return true;
}

const GUI::ScreenInfo* GUI_ZOR_Render::GetScreenSize() {
    m_screenInfo.width = xRender::screen.Width();
    m_screenInfo.height = xRender::screen.Height();
    m_screenInfo.windowed = xRender::screen.FullScreen() ? 0 : 1;
    // The result points to a member, which the next call overwrites.
    return &m_screenInfo;
}

void GUI_ZOR_Render::RenderFrame() {
    if (!m_cache) return;
    const xUi::eDialog* desktop = xUi::GetDesktop();
    const xUi::eDialog* console = desktop ? desktop->GetDialog("console") : nullptr;
    m_cache->SetConsoleShown(console && console->Enable());
    // The last frame's batches must go before the listeners and the interface add new ones.
    m_cache->Clear();
    // The loop walks m_listeners itself, so a listener must not be made or destroyed inside these
    // calls: that changes the vector during the walk.
    for (GUI_ZOR_RenderListener* listener : m_listeners) listener->OnBeforeGuiRender(*this);
    // The table is still empty when the back end was made before the screen had a device, so
    // loading is tried again here.
    if (m_textures.empty()) ReloadGUITextures();
    GUI::Application::Instance().Draw(0.03f);
    for (GUI_ZOR_RenderListener* listener : m_listeners) listener->OnAfterGuiRender(*this);
}

// The cache is made only in the constructor, so this back end draws nothing afterwards. The
// sprites stay in GUI_ZOR_TextureStorage, which has its own Clear.
void GUI_ZOR_Render::ReleaseResources() {
    m_textures.clear();
    if (m_cache) m_cache->Clear();
    m_cache.reset();
}

void GUI_ZOR_Render::AddListener(GUI_ZOR_RenderListener* listener) {
    // Null is ignored, and a listener added twice is still called once a frame. The list does not
    // own its listeners.
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void GUI_ZOR_Render::RemoveListener(GUI_ZOR_RenderListener* listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

}  // namespace Game
