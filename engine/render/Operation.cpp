#include "engine/render/Operation.h"

#include "engine/core/Event.h"
#include "engine/render/Screen.h"

namespace xRender {

eOperation::eOperation() {
    SetHandler(EV_DEVICE_LOST, true);
    SetHandler(EV_DEVICE_RESTORED, true);
}

void eOperation::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_DEVICE_LOST) Release();
    if (event.Id() == EV_DEVICE_RESTORED) Restore();
}

}  // namespace xRender
