#pragma once
// The two render layers of the flag markers: "zqFlagLayerFirst" draws them with the depth test on;
// "zqFlagLayerSecond" draws them again only where something nearer hides them (depth function
// GREATER), tinted by the "zqFlagHiddenAlpha" colour.
#include "engine/render/Operation.h"

namespace xRender {

class FlagLayerFirst : public eLayer2d {
public:
    static constexpr const char* NAME = "zqFlagLayerFirst";
    void RenderBefore() override;
};

class FlagLayerSecond : public eLayer2d {
public:
    static constexpr const char* NAME = "zqFlagLayerSecond";
    void RenderBefore() override;
};

}  // namespace xRender

namespace Game::Flags {

// Registers the two render operations (once).
void RegisterFlagLayers();

}  // namespace Game::Flags
