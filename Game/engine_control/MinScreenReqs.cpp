/*
 * Raises a screen size that is too small by changing the event's own data, so whoever reads that
 * data afterwards gets the corrected size.
 */
#include "Game/engine_control/MinScreenReqs.h"

#include "engine/core/Event.h"
#include "engine/render/Screen.h"

namespace Game {

eMinScreenReqs::eMinScreenReqs() { SetHandler(xRender::EV_SCREEN_SIZE, true); }

eMinScreenReqs::~eMinScreenReqs() { SetHandler(xRender::EV_SCREEN_SIZE, false); }

void eMinScreenReqs::HandleEvent(const eEvent& event) {
    if (event.Id() != xRender::EV_SCREEN_SIZE) return;
    auto* size = dynamic_cast<xRender::eScreenSizeEventData*>(event.Data());
    if (!size) return;
    // Each side is checked on its own: 800 by 900 becomes 1000 by 900.
    if (size->width < MIN_WIDTH) size->width = MIN_WIDTH;
    if (size->height < MIN_HEIGHT) size->height = MIN_HEIGHT;
}

void eMinScreenReqs::Install() {
    // Kept for the whole process, in every game state.
    static eMinScreenReqs requirements;
}

}  // namespace Game
