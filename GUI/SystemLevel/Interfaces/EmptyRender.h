/*
 * Gives each pure virtual operation of the render interface a fixed answer, so library code can
 * run a whole frame without testing for a missing back end. The inherited parts still work: the
 * draw hint and highlight are stored, and the quad buffer fills and is walked through batch calls
 * that do nothing.
 */
#pragma once
// The render interface that answers before the game registers its own: draws nothing, has no
// textures and a 0 × 0 screen, and leaves the clip rectangle as it is.
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"

namespace GUI {

class EmptyRender : public RenderInterface {
public:
    bool IsReady() override { return true; }
    void ResetCache() override {}
    void Update(float) override {}
    bool BeginFrame() override { return true; }
    void SetOption(int) override {}
    bool DrawRect(const RectCorners&, Color) override { return true; }
    bool DrawTexture(TextureInterface*, Color, const RectCorners&, const RectCorners&, bool) override { return true; }
    bool DrawTextureByName(const std::string&, Color, const RectCorners&, const RectCorners&, bool) override {
        return true;
    }
    // Both quad calls report failure, unlike the rectangle and texture calls above, which report
    // success although nothing appears.
    bool DrawQuad(const Quad&) override { return false; }
    bool DrawTexturedQuad(TextureInterface*, const Quad&, bool) override { return false; }
    void BeginBatch(TextureInterface*, Color, const RectCorners&, bool) override {}
    void BatchQuads(const RectCorners&, const RectCorners&) override {}
    void EndBatch() override {}
    void SetParameter(int) override {}
    TextureInterface* GetTexture(const std::string&) override { return nullptr; }
    bool DrawRectOutline(const RectCorners&, Color) override { return true; }
    bool DrawDebugOutline(const RectCorners&) override { return true; }
    // The rectangle is ignored, so GetClipRect keeps returning four zeros, which means no
    // clipping; saving and restoring it around a draw is harmless.
    bool SetClipRect(const ClipRect&) override { return true; }
    bool EndFrame() override { return true; }
    // Never null, but the pointer is into this object and both sizes are 0, so a caller must not
    // divide by them unchecked.
    const ScreenInfo* GetScreenSize() override { return &m_screen; }
    bool IsValid() override { return true; }
    bool IsActive() override { return true; }
    NamedRenderObject* CreateNamedObject() override { return nullptr; }
    TextureInterface* CreateTexture(const std::string&, const ImageData&) override { return nullptr; }
    bool ReleaseTexture(const std::string&) override { return false; }

private:
    ScreenInfo m_screen;
};

}  // namespace GUI
