/*
 * Connects the current render cache to the engine's render passes. Process has the cache fill the
 * layer with primitives, and the layer's Render then hands drawing back to the same cache. Both
 * look the cache up on each call, so they do nothing while there is none.
 */
#include "Game/guiInterfacesImpl/GuiRenderCacheOperations.h"

#include "Game/guiInterfacesImpl/RenderCache.h"
#include "engine/render/Context.h"
#include "engine/render/OperationDescription.h"

namespace xRender {

void GuiRenderCache::Process() {
    Game::RenderCache* cache = Game::RenderCache::Current();
    eContext* context = eContext::Current();
    if (!cache || !context) return;
    // The layer is found by name in the current context, so it must have been put there under
    // GuiRenderCacheLayer::NAME.
    eContext::eEntry* entry = context->Find(eOperationId(GuiRenderCacheLayer::NAME));
    // An entry whose object is not a 2-D layer gives null and is passed over like a missing one.
    auto* layer = entry ? dynamic_cast<eLayer2d*>(entry->object.get()) : nullptr;
    if (layer) cache->ProcessLayers(*layer);
}

void GuiRenderCacheLayer::Render() {
    if (Game::RenderCache* cache = Game::RenderCache::Current()) cache->Render(*this);
}

}  // namespace xRender

namespace Game {

namespace {

xRender::eOperation* CreateGuiRenderCache() { return new xRender::GuiRenderCache; }
xRender::eOperation* CreateGuiRenderCacheLayer() { return new xRender::GuiRenderCacheLayer; }

void SetupGuiRenderCacheLayer(xRender::eOperationDescription& description) {
    // The two options are added on top of the usual 2-D layer set-up.
    xRender::eLayer2d::SetupDesc(description);
    description.SetOption(xRender::OPF_HAZE_OFF);
    description.SetOption(xRender::OPF_2D);
}

}  // namespace

void RegisterGuiRenderCacheOperations() {
    // Static, so the descriptions outlast this call and a second call uses the same two objects.
    static xRender::eOperationDescription cache(xRender::GuiRenderCache::NAME, &CreateGuiRenderCache);
    static xRender::eOperationDescription layer(xRender::GuiRenderCacheLayer::NAME, &CreateGuiRenderCacheLayer,
                                                &SetupGuiRenderCacheLayer);
    xRender::RegisterOperation(cache);
    xRender::RegisterOperation(layer);
}

}  // namespace Game
