/*
 * Ties a listener's place in the back end's list to its own lifetime.
 */
#include "Game/guiInterfacesImpl/GUI_ZOR_RenderListener.h"

#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"

namespace Game {

GUI_ZOR_RenderListener::GUI_ZOR_RenderListener() { GUI_ZOR_Render::Instance().AddListener(this); }

GUI_ZOR_RenderListener::~GUI_ZOR_RenderListener() {
    // Existing is used rather than Instance, so that a listener destroyed after the back end does
    // not create a new one.
    if (GUI_ZOR_Render* render = GUI_ZOR_Render::Existing()) render->RemoveListener(this);
}

}  // namespace Game
