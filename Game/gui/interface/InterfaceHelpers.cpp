/*
 * Forwards to the control-group manager and the GUI property batch, and supplies two fixed
 * building names.
 */
#include "Game/gui/interface/InterfaceHelpers.h"

#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "Game/gui/dynamic/ControlGroupManager.h"

namespace Game::Ui {

std::string GetDynamicUserData(const GUI::BaseComponent* component) {
    return GUI::Dynamic::ControlGroupManager::Instance().GetUserData(component);
}

// The qualifier is needed: without it the function would call itself.
void EndChangeProperties() { GUI::EndChangeProperties(); }

const char* GetBuildingMarkerClassName() { return "selection_building"; }

const eTag& BuildAreaTag() {
    static const eTag tag("build_area");
    return tag;
}

}  // namespace Game::Ui
