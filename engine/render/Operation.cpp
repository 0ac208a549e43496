/*
 * Turns device events into Release and Restore calls on an operation, and draws a layer's
 * primitives.
 */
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

void eLayer2d::Render() {
    for (const std::unique_ptr<ePrimitive>& primitive : m_primitives) {
        RenderPrepare(*primitive);
        primitive->Execute();
    }
    // Primitives last for one Render: a layer must insert them again for the next frame.
    ClearPrimitives();
}

}  // namespace xRender
