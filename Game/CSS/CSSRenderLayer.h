#pragma once
// The cut scenes' render layer ("pp_css_layer"): it owns the curtain sprite, one 2 × 2 sprite of
// opaque black that the screen fader stretches over the whole screen at its visibility. The
// sprite is made when the layer's device resources are (its context adds it, the device came
// back) and let go with them (the device is lost, the layer goes).
//
//     Game::RegisterCSSRenderLayer();                      // by RegisterCSS
//     context.Add(Game::Op_CSSRenderLayer::NAME, xRender::OP_NONE);
//     Game::Op_CSSRenderLayer::DrawCurtain(128);          // the fader's paint: half black
//     context.Render();                                    // "dev DrawPrimitive pp_css_layer ..."
#include "engine/render/Operation.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game {

class Op_CSSRenderLayer : public xRender::eLayer2d {
public:
    static constexpr const char* NAME = "pp_css_layer";

    ~Op_CSSRenderLayer() override;
    // Makes the curtain sprite (any earlier one is let go); this layer then draws it.
    void Restore() override;
    // Lets the curtain sprite go when this layer made it.
    void Release() override;
    // Draws into the default target: the curtain put in for this frame, if any.
    void Render() override;

    // The curtain sprite, or null while no layer holds one.
    static xRender::xSprite::eSprite* CurtainSprite();
    // Puts the curtain, at `visibility` (1..255), into the layer that holds the sprite, stretched
    // over the screen; nothing without the sprite. A curtain not drawn yet (the layer is switched
    // off) is replaced, so undrawn frames do not pile up.
    static void DrawCurtain(int visibility);
};

// Registers the layer's name with the renderer (once), so a render set-up can place it.
void RegisterCSSRenderLayer();

}  // namespace Game
