/*
 * Turns scene events into picture files. Init subscribes to three event ids, and HandleEvent then
 * sets the armed flag, makes the minimap or renders to the path an event carries. The flag is all
 * that passes from one event to the next, and it gates the minimap alone.
 */
#include "Game/SaveLoad/SceneSaveMiniMapListener.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Utility/StringEventData.h"
#include "Game/SaveLoad/MiniMap.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace Game::SaveLoad {

SceneSaveMiniMapListener::~SceneSaveMiniMapListener() = default;

void SceneSaveMiniMapListener::Destroy() {
    m_armed = false;
    DropHandlers();
}

void SceneSaveMiniMapListener::Init() {
    SetHandler(xScene::EV_EDITOR_MAP_SAVED, true);
    SetHandler(SaveLoadManager::EV_RENDER_SCREENSHOT, true);
    SetHandler(EV_ARM, true);
    m_armed = false;
}

const xScene::eExtender::eIR_Info& SceneSaveMiniMapListener::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<SceneSaveMiniMapListener>();
}

void SceneSaveMiniMapListener::HandleEvent(const eEvent& event) {
    eEventable::HandleEvent(event);
    switch (event.Id()) {
        case xScene::EV_EDITOR_MAP_SAVED:
            if (m_armed) MakeMinimap();
            break;
        case SaveLoadManager::EV_RENDER_SCREENSHOT:
            // An event with other data or an empty path is passed over, and no picture is
            // rendered.
            if (const auto* path = event.DataAs<StringEventData>(); path && !path->Text().empty())
                RenderSnapshot(path->Text(), false);
            break;
        case EV_ARM: {
            // Data that is no int leaves value null, which disarms just as 0 does.
            const auto* value = event.DataAs<xScene::eIntEventData>();
            m_armed = value && value->value == 1;
            break;
        }
        default: break;
    }
}

}  // namespace Game::SaveLoad
