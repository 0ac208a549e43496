/*
 * Walks the device list, skipping empty slots; the kind test justifies the cast, and the list
 * keeps ownership.
 */
#include "Game/gui/interface/FindMouseDevice.h"

#include "engine/ui/Hid.h"

namespace Game::Ui {

xHid::eMouse* FindMouseDevice() {
    for (const auto& device : xHid::Devices())
        if (device && device->Kind() == xHid::eKind::Mouse) return static_cast<xHid::eMouse*>(device.get());
    return nullptr;
}

}  // namespace Game::Ui
