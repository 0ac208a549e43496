#pragma once
// The engine's own scene control "entity_manager" (the level editor's): a press of the left
// button (256, 4105, 4109) begins a selection; its release selects - the nearest entity under
// the point for a click, every entity whose projected box the dragged rectangle covers for a
// drag (eSelectionEntity::GenericSelect with the mask 1310) - in place of what was selected, and
// ends the selection.
#include "engine/ui/SceneControl.h"
#include "engine/ui/Selection.h"

namespace xSceneControl {

class eEntityManager : public eSceneControl {
public:
    static constexpr const char* NAME = "entity_manager";

    bool Scene_Keydown(const xUi::xInput::eEvent& event) override;
    bool Scene_Keyup(const xUi::xInput::eEvent& event) override;
    eSelectionAbstract* Selection() override { return &m_selection; }
    eSelectionEntity& Entities() { return m_selection; }

private:
    eSelectionEntity m_selection;
};

}  // namespace xSceneControl
