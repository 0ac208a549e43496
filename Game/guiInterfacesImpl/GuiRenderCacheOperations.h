#pragma once
// The two engine objects through which the render cache reaches the engine's render passes:
// the operation "sprite.gui_cache", which turns the current cache's batches into primitives of
// the layer, and the 2-D layer "sprite.gui_batching", which draws them. The application's render
// set-up puts both into its context after the engine's operations.
#include "engine/render/Operation.h"

namespace xRender {

class GuiRenderCache : public eOperation {
public:
    static constexpr const char* NAME = "sprite.gui_cache";
    // The current cache's ProcessLayers into the "sprite.gui_batching" layer of the context being
    // rendered; nothing without a cache or that layer.
    void Process() override;
};

class GuiRenderCacheLayer : public eLayer2d {
public:
    static constexpr const char* NAME = "sprite.gui_batching";
    // The current cache's Render of this layer.
    void Render() override;
};

}  // namespace xRender

namespace Game {

// Registers the two operations (once).
void RegisterGuiRenderCacheOperations();

}  // namespace Game
