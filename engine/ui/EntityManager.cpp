/*
 * Turns presses and releases into entity selection, leaving input it does not handle to the base
 * control.
 */
#include "engine/ui/EntityManager.h"

namespace xSceneControl {

bool eEntityManager::Scene_Keydown(const xUi::xInput::eEvent& event) {
    if (xUi::xInput::ButtonOf(event.code) != 0) return eSceneControl::Scene_Keydown(event);
    // A press during a selection leaves its anchor alone.
    if (SelectionPhase() == 0) BeginSelection();
    return true;
}

bool eEntityManager::Scene_Keyup(const xUi::xInput::eEvent& event) {
    if (xUi::xInput::ButtonOf(event.code) != 0 || SelectionPhase() == 0) return eSceneControl::Scene_Keyup(event);
    xGeometry::eBox3 region = SelectionRegion();
    // In phase 1 the region shrinks to the anchor point, with depth 0.5.
    if (SelectionPhase() == 1) region.min = region.max = {SelectionAnchor().x, SelectionAnchor().y, 0.5f};
    m_selection.Clear();
    m_selection.GenericSelect(region, eSelectionEntity::DEFAULT_MASK);
    m_selection.Update();
    EndSelection();
    return true;
}

}  // namespace xSceneControl
