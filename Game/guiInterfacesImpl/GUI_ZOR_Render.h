#pragma once
// The interface library's render interface and textures manager on the engine's renderer. It
// keeps the interface textures by short key (TextureKey.h), turns every drawing call into quads of
// the render cache (RenderCache.h), and runs the interface's drawing once a frame.
//
//   GUI::System::RegisterRender("ZQ_Render", &Game::GUI_ZOR_Render::Instance());
//   Game::GUI_ZOR_Render::Instance().RenderFrame();   // per frame, while the interface shows
//
// The texture table starts from the texture files of the current platform's texture, font and
// root folders ("dds" files directly in each), once the screen has a render device; other names
// get a texture when first asked for. A texture's sprites are made when it is first drawn.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/TexturesManagerInterface.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game {

class GUI_ZOR_RenderListener;
class GUI_ZOR_Texture;
class RenderCache;

class GUI_ZOR_Render : public GUI::RenderInterface, public GUI::TexturesManagerInterface {
public:
    using eSprite = xRender::xSprite::eSprite;

    // The single back end, made on first call.
    static GUI_ZOR_Render& Instance();
    // The back end when it has been made, else null.
    static GUI_ZOR_Render* Existing();
    // Deletes the back end and empties the texture storage; the next Instance starts anew (tests).
    static void ResetForTests();

    GUI_ZOR_Render();
    ~GUI_ZOR_Render() override;

    // ---- the render interface
    bool IsReady() override { return true; }
    void ResetCache() override;
    void Update(float) override {}
    bool BeginFrame() override { return true; }
    void SetOption(int) override {}
    bool DrawRect(const GUI::RectCorners& rect, GUI::Color colour) override;
    bool DrawTexture(GUI::TextureInterface* texture, GUI::Color colour, const GUI::RectCorners& uv,
                     const GUI::RectCorners& rect, bool filtered) override;
    bool DrawTextureByName(const std::string& name, GUI::Color colour, const GUI::RectCorners& uv,
                           const GUI::RectCorners& rect, bool filtered) override;
    bool DrawQuad(const GUI::Quad& quad) override;
    bool DrawTexturedQuad(GUI::TextureInterface* texture, const GUI::Quad& quad, bool filtered) override;
    void BeginBatch(GUI::TextureInterface* texture, GUI::Color colour, const GUI::RectCorners& rect,
                    bool filtered) override;
    void BatchQuads(const GUI::RectCorners& uv, const GUI::RectCorners& rect) override;
    void EndBatch() override;
    void SetParameter(int) override {}
    // Also the textures manager's look-up: the texture of the name's key, made on demand.
    GUI::TextureInterface* GetTexture(const std::string& name) override;
    // Four one-pixel lines between the corners truncated to whole pixels.
    bool DrawRectOutline(const GUI::RectCorners& rect, GUI::Color colour) override;
    bool DrawDebugOutline(const GUI::RectCorners& rect) override;
    bool SetClipRect(const GUI::ClipRect& clip) override;
    bool EndFrame() override { return true; }
    const GUI::ScreenInfo* GetScreenSize() override;
    bool IsValid() override { return true; }
    bool IsActive() override { return true; }
    GUI::NamedRenderObject* CreateNamedObject() override { return nullptr; }
    GUI::TextureInterface* CreateTexture(const std::string& name, const GUI::ImageData& image) override;
    bool ReleaseTexture(const std::string& name) override;

    // Appends the quad, unchanged, to the open batch.
    void AppendQuad(const GUI::Quad& quad);

    // ---- the textures manager
    void ResetTextures() override { ResetCache(); }
    GUI::TextureInterface* LoadTexture(const std::string& name) override;

    // ---- the game's own operations
    // Enters a texture for the file under its key; a key taken already is a fatal error.
    void NeedLoadTexture(const std::string& fileName);
    // Forgets every texture and, once the screen has a device, enters the texture files of the
    // platform's folders.
    void ReloadGUITextures();
    // The interface's drawing for one frame (nothing once the resources are released).
    void RenderFrame();
    // One quad of an engine picture (null: the plain colour), without filtering.
    void DrawSprite(eSprite* sprite, GUI::Color colour, const GUI::RectCorners& uv, const GUI::RectCorners& rect);
    // A line one pixel wide from start to end; a line of no length draws nothing.
    void BuildLineQuad(const GUI::FPoint& start, const GUI::FPoint& end, GUI::Color colour);
    // Deletes every texture and the render cache (interface shut-down).
    void ReleaseResources();

    void AddListener(GUI_ZOR_RenderListener* listener);
    void RemoveListener(GUI_ZOR_RenderListener* listener);

    RenderCache* GetRenderCache() const { return m_cache.get(); }
    size_t GetTextureCount() const { return m_textures.size(); }
    // The texture of a name's key, or null; makes nothing.
    GUI_ZOR_Texture* FindTexture(const std::string& name) const;

private:
    void OpenBatch(GUI_ZOR_Texture* texture, eSprite* sprite, const GUI::RectCorners& rect, bool filtered);

    std::map<std::string, std::unique_ptr<GUI_ZOR_Texture>> m_textures;
    std::vector<GUI_ZOR_RenderListener*> m_listeners;
    std::unique_ptr<RenderCache> m_cache;
    uint32_t m_batchColour = 0;
    GUI::ScreenInfo m_screenInfo;
};

}  // namespace Game
