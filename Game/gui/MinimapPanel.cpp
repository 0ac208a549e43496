/*
 * Lets a game window replace a panel's drawing: SetDrawCallback stores a function on the
 * component, and Draw runs it in place of Panel::Draw.
 */
#include "Game/gui/MinimapPanel.h"

namespace GUI {

MinimapPanel::MinimapPanel() { m_className = kClassName; }

bool MinimapPanel::Draw(float seconds) {
    if (m_drawCallback) {
        // The callback's int is dropped; a replaced drawing reports true whatever it returned.
        m_drawCallback(seconds);
        return true;
    }
    return Panel::Draw(seconds);
}

bool MinimapPanel::SetDrawCallback(BaseComponent* component, DrawCallback callback) {
    // The cast also gives null for a null component, which therefore answers false.
    auto* panel = dynamic_cast<MinimapPanel*>(component);
    if (!panel) return false;
    panel->m_drawCallback = std::move(callback);
    return true;
}

}  // namespace GUI
