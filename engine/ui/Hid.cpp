#include "engine/ui/Hid.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace xHid {

namespace {
struct eState {
    std::vector<std::unique_ptr<eDevice>> devices;
    int updates = 0;
};
eState& State() {
    static eState state;
    return state;
}
}  // namespace

eDevice* Add(const std::string& name) {
    std::unique_ptr<eDevice> device;
    if (name == "dx_mouse") {
        device = std::make_unique<eMouse>(name);
    } else if (name == "dx_keyboard") {
        device = std::make_unique<eKeyboard>(name);
    } else if (name == "gamepad") {
        device = std::make_unique<eGamepad>(name);
    } else {
        xDebug::Warning(0, "engine/ui/Hid", __LINE__, format("unknown input device \"%1%\"", name));
        return nullptr;
    }
    State().devices.push_back(std::move(device));
    return State().devices.back().get();
}

const std::vector<std::unique_ptr<eDevice>>& Devices() { return State().devices; }

eDevice* Find(eKind kind) {
    const auto& devices = State().devices;
    for (auto it = devices.rbegin(); it != devices.rend(); ++it) {
        if ((*it)->Kind() == kind) return it->get();
    }
    return nullptr;
}

void Update() { ++State().updates; }
int Updates() { return State().updates; }

void Reset() {
    for (const auto& device : State().devices) device->Reset();
}

void Clear() { State() = eState(); }

}  // namespace xHid
