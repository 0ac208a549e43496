#pragma once
// What the interface library draws through. The game registers its back end with GUI::System;
// until then GUI::EmptyRender answers. Library code asks GUI::System::GetRender() each time, so a
// new selection takes effect at once.
//
// Besides the operations, the interface carries data that library code reads directly: the
// current clip rectangle (save it, SetClipRect, put it back), a drawing hint, the named objects,
// and one quad buffer that a text fills glyph by glyph and then draws as a single batch:
//   render.ClearQuadBuffer();
//   render.BufferQuad(uv, rect);                 // once per glyph
//   render.DrawQuadBuffer(texture, colour, false);
#include <map>
#include <string>
#include <vector>

#include "GUI/SystemLevel/Interfaces/RenderTypes.h"

namespace GUI {

class TextureInterface;

// An object a back end keeps by name for SelectNamedObject; no back end of this system has one.
class NamedRenderObject {
public:
    virtual ~NamedRenderObject() = default;
};

class RenderInterface {
public:
    struct BufferedQuad {
        RectCorners uv;
        RectCorners rect;
    };

    virtual ~RenderInterface() = default;

    virtual bool IsReady() = 0;
    virtual void ResetCache() = 0;
    // Once a frame, before the windows update.
    virtual void Update(float dt) = 0;
    virtual bool BeginFrame() = 0;
    virtual void SetDrawHint(int value) { m_drawHint = value; }
    // Whether the control being drawn shows its highlight look; back ends may only store it.
    virtual void SetHighlight(bool on) { m_highlight = on; }
    virtual void SetOption(int option) = 0;
    // An untextured rectangle.
    virtual bool DrawRect(const RectCorners& rect, Color colour) = 0;
    // One textured quad; a null texture draws the plain colour.
    virtual bool DrawTexture(TextureInterface* texture, Color colour, const RectCorners& uv, const RectCorners& rect,
                             bool filtered) = 0;
    virtual bool DrawTextureByName(const std::string& name, Color colour, const RectCorners& uv,
                                   const RectCorners& rect, bool filtered) = 0;
    virtual bool DrawQuad(const Quad& quad) = 0;
    virtual bool DrawTexturedQuad(TextureInterface* texture, const Quad& quad, bool filtered) = 0;
    // A batch: quads of one texture, colour and filtering inside the bounding rectangle.
    virtual void BeginBatch(TextureInterface* texture, Color colour, const RectCorners& rect, bool filtered) = 0;
    virtual void BatchQuads(const RectCorners& uv, const RectCorners& rect) = 0;
    virtual void EndBatch() = 0;
    virtual void SetParameter(int parameter) = 0;
    // The texture of a name; null when there is none.
    virtual TextureInterface* GetTexture(const std::string& name) = 0;
    virtual bool DrawRectOutline(const RectCorners& rect, Color colour) = 0;
    virtual bool DrawDebugOutline(const RectCorners& rect) = 0;
    virtual bool SetClipRect(const ClipRect& clip) = 0;
    virtual bool EndFrame() = 0;
    // A value the back end owns, overwritten by each call.
    virtual const ScreenInfo* GetScreenSize() = 0;
    virtual bool IsValid() = 0;
    virtual bool IsActive() = 0;
    virtual NamedRenderObject* CreateNamedObject() = 0;
    // The object of that name becomes current; null, and the current one stays, when absent.
    virtual NamedRenderObject* SelectNamedObject(const std::string& name);
    // A texture made from pixels (font pages); null when the back end cannot.
    virtual TextureInterface* CreateTexture(const std::string& name, const ImageData& image) = 0;
    virtual bool ReleaseTexture(const std::string& name) = 0;

    const ClipRect& GetClipRect() const { return m_clipRect; }
    int GetDrawHint() const { return m_drawHint; }
    bool IsHighlight() const { return m_highlight; }

    // ---- the quad buffer
    void ClearQuadBuffer() { m_quadBuffer.clear(); }
    void BufferQuad(const RectCorners& uv, const RectCorners& rect) { m_quadBuffer.push_back({uv, rect}); }
    int GetQuadCount() const { return static_cast<int>(m_quadBuffer.size()); }
    const std::vector<BufferedQuad>& GetQuadBuffer() const { return m_quadBuffer; }
    // Draws the buffered quads as one batch bounded by the smallest and largest corner
    // coordinates of all of them; the buffer keeps them until it is cleared.
    void DrawQuadBuffer(TextureInterface* texture, Color colour, bool filtered);

protected:
    ClipRect m_clipRect;
    int m_drawHint = 0;
    bool m_highlight = false;
    std::map<std::string, NamedRenderObject*> m_namedObjects;
    NamedRenderObject* m_currentNamedObject = nullptr;

private:
    std::vector<BufferedQuad> m_quadBuffer;
};

}  // namespace GUI
