/*
 * Keeps the cursor's mode, lock name and sprites in one static record that lasts between calls
 * until Reset replaces it.
 */
#include "engine/ui/Cursor.h"

#include <map>
#include <memory>

namespace xUi::xCursor {

namespace {
struct eState {
    int mode = 0;
    std::string locked;
    std::map<std::string, std::unique_ptr<eSurface>> sprites;
};
eState& State() {
    static eState state;
    return state;
}
}  // namespace

void Show(int mode) { State().mode = mode; }
int Mode() { return State().mode; }
void Lock(const std::string& name) { State().locked = name; }
void Unlock() { State().locked.clear(); }
const std::string& Locked() { return State().locked; }

eSurface* Surface(const std::string& name) {
    if (name.empty()) return nullptr;
    // Looking up a new name adds an empty slot, filled just below. The surface keeps its address
    // when other names are added.
    std::unique_ptr<eSurface>& sprite = State().sprites[name];
    if (!sprite) sprite = std::make_unique<eSurface>();
    return sprite.get();
}

eSurface* LockSurface(const std::string& name) {
    eSurface* surface = Surface(name);
    if (!surface) return nullptr;
    // The count only grows; a single release clears the flag.
    ++surface->locks;
    surface->locked = true;
    return surface;
}

void ReleaseSurface(eSurface& surface) { surface.locked = false; }

// Frees the sprites too, so surface pointers handed out earlier must not be used afterwards.
void Reset() { State() = eState(); }

}  // namespace xUi::xCursor
