#pragma once
// The engine cursor, as a record: its show mode (0 visible, 1 the program's cursor, 2 hidden)
// and the named cursor it is locked to ("cursor_magic", HOLD for the busy cursor). Every named
// cursor has a 32 x 32 sprite whose surface the game may lock and draw into (A8R8G8B8 pixels, rows
// from the top); the sprite is made, cleared, on first use of the name.
#include <array>
#include <cstdint>
#include <string>

namespace xUi::xCursor {

inline constexpr const char* HOLD = "hold";

// The writable surface of a named cursor's sprite.
struct eSurface {
    static constexpr int SIDE = 32;
    std::array<uint32_t, SIDE * SIDE> pixels{};
    // Times the surface was locked for drawing, and whether it is locked now.
    int locks = 0;
    bool locked = false;

    uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * SIDE + x)]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * SIDE + x)]; }
};

void Show(int mode);
int Mode();
// Locks the cursor to a named cursor until Unlock.
void Lock(const std::string& name);
void Unlock();
// The name it is locked to ("" when free).
const std::string& Locked();
// The surface of the named cursor's sprite (null for an empty name).
eSurface* Surface(const std::string& name);
// Locks the surface for drawing (null for an empty name); Release ends the drawing.
eSurface* LockSurface(const std::string& name);
void ReleaseSurface(eSurface& surface);
// Mode 0, free, no sprites (tests, Done).
void Reset();

}  // namespace xUi::xCursor
