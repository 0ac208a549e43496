#pragma once
// Input devices, added by the engine's device names: "dx_mouse" (a mouse), "dx_keyboard" (a
// keyboard), "gamepad" (a game pad). The list keeps the order of adding; Find searches it from the
// last added backwards. Devices hold the state the game reads; later slices add injection.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/Vec2.h"

namespace xHid {

enum class eKind { Keyboard, Mouse, Gamepad };

class eDevice {
public:
    eDevice(std::string name, eKind kind) : m_name(std::move(name)), m_kind(kind) {}
    virtual ~eDevice() = default;
    const std::string& Name() const { return m_name; }
    eKind Kind() const { return m_kind; }
    // Back to the rest state (nothing pressed).
    virtual void Reset() {}

private:
    std::string m_name;
    eKind m_kind;
};

class eKeyboard : public eDevice {
public:
    explicit eKeyboard(std::string name) : eDevice(std::move(name), eKind::Keyboard) { Reset(); }
    // Indexed by scan code; bit 7 = down.
    std::array<uint8_t, 256> keys;
    // Modifier bits 24 (shift), 25, 26.
    uint32_t modifiers = 0;
    void Reset() override {
        keys.fill(0);
        modifiers = 0;
    }
};

class eMouse : public eDevice {
public:
    explicit eMouse(std::string name) : eDevice(std::move(name), eKind::Mouse) {}
    Vec2 position{0.0f, 0.0f};
    // 0x100, 0x200 (both: drag), 0x400.
    uint32_t state = 0;
    void Reset() override { state = 0; }
};

class eGamepad : public eDevice {
public:
    explicit eGamepad(std::string name) : eDevice(std::move(name), eKind::Gamepad) {}
    bool connected = false;
    Vec2 leftStick{0.0f, 0.0f};
    Vec2 rightStick{0.0f, 0.0f};
    Vec2 triggers{0.0f, 0.0f};
    void Reset() override {
        leftStick = rightStick = triggers = Vec2{0.0f, 0.0f};
    }
};

// Adds a device by its engine name; null (with a warning) for a name the engine does not know.
eDevice* Add(const std::string& name);
// The devices in the order added.
const std::vector<std::unique_ptr<eDevice>>& Devices();
// The last added device of a kind, or null.
eDevice* Find(eKind kind);
// Once per frame.
void Update();
int Updates();
// Every device back to rest.
void Reset();
// Removes every device (tests, shut-down).
void Clear();

}  // namespace xHid
