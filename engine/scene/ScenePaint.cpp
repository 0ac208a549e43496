/*
 * Paints a scene: all extenders prepare before the first one paints, then each spawned entity gets
 * NC_Paint and, if visible, the caller's callback.
 */
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/scene/Scene.h"

namespace xScene {

void eScene::Paint(const std::function<void(xEntity::eEntity&)>& paintEntity) {
    for (const auto& extender : Extenders().All()) {
        if (extender) extender->PaintPrepare();
    }
    for (const auto& extender : Extenders().All()) {
        if (extender) extender->Paint();
    }
    // The list may change while painting: re-read its length.
    for (size_t i = 0; i < Entities().size(); ++i) {
        xEntity::eEntity* entity = Entities()[i];
        if (!entity || !entity->Spawned() || entity->Deleted()) continue;
        xEntity::NC_Paint::Send(entity);
        // A handler of NC_Paint may delete or hide the entity, so both are tested after the send.
        if (paintEntity && !entity->Deleted() && entity->Visible()) paintEntity(*entity);
    }
}

}  // namespace xScene
