/*
 * Owns the root dialog in one static record and keeps it as large as the screen. Init must come
 * before the other calls have a desktop to work on, and Done takes it down again. Between them,
 * Update compares sizes each frame and announces a change.
 */
#include "engine/ui/Desktop.h"

#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputEvents.h"

namespace xUi {

namespace {
struct eState {
    std::unique_ptr<eDialog> desktop;
    int updates = 0;
};
eState& State() {
    static eState state;
    return state;
}
}  // namespace

void Init() {
    eState& state = State();
    // A second Init keeps the present desktop and its count of updates.
    if (state.desktop) return;
    state.desktop = std::make_unique<eDialog>("desktop");
    state.desktop->SetPlace(0, 0, xRender::screen.Width(), xRender::screen.Height());
    state.desktop->Create();
    eDialog* console = state.desktop->AddChild(std::make_unique<eDialog>(CONSOLE_DIALOG));
    console->Enable(false);
    console->Show(false);
    state.updates = 0;
}

void Done() {
    eState& state = State();
    if (!state.desktop) return;
    // Children first, last made first, then the desktop itself.
    while (!state.desktop->Children().empty()) state.desktop->RemoveChild(state.desktop->Children().back().get());
    // The desktop's own Destroy runs when its children are gone but the object still exists.
    state.desktop->Destroy();
    state.desktop.reset();
}

void Update() {
    eState& state = State();
    if (!state.desktop) return;
    ++state.updates;
    // The screen took another size (an applied resolution): the desktop follows it.
    eDialog& desktop = *state.desktop;
    const int width = xRender::screen.Width();
    const int height = xRender::screen.Height();
    if (desktop.Width() != width || desktop.Height() != height) {
        // The new size is set before the events go out, so a listener that asks the desktop gets
        // the new values.
        desktop.SetPlace(desktop.X(), desktop.Y(), width, height);
        eEvent(EV_DESKTOP_RESIZED).Send();
        eEvent(EV_VIEW_CHANGED).Send();
    }
}

bool Initialized() { return State().desktop != nullptr; }
int Updates() { return State().updates; }

eDialog* GetDesktop() { return State().desktop.get(); }

// Reads the screen itself, so it answers without a desktop and may be ahead of the desktop's own
// size until the next Update.
void DesktopSize(int& width, int& height) {
    width = xRender::screen.Width();
    height = xRender::screen.Height();
}

}  // namespace xUi
