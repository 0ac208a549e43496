/*
 * Passes the mission place's save and load on to the one shared control group manager; for another
 * place nothing is written, and loading only calls endb on the reader, so the manager's blocked
 * list stays as it was.
 */
#include "Game/gui/dynamic/ControlGroupManagerSDLHelper.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "engine/io/Sdl/Reader.h"

namespace GUI::Dynamic {

const xScene::eExtender::eIR_Info& ControlGroupManagerSDLHelper::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<ControlGroupManagerSDLHelper>();
}

void ControlGroupManagerSDLHelper::StoreTo(xIo::xSdl::eWriter& writer, int place) {
    if (place == xScene::PLACE_MISSION) ControlGroupManager::Instance().Save(writer);
}

void ControlGroupManagerSDLHelper::LoadFrom(xIo::xSdl::eReader& reader, int place) {
    if (place == xScene::PLACE_MISSION)
        ControlGroupManager::Instance().Load(reader);
    else
        reader.endb();
}

}  // namespace GUI::Dynamic
