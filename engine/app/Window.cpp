/*
 * Keeps the window records in one list that owns them, and reports when the main window gains or
 * loses activity. Activate, SetActive and Destroy make their edits through Change, which compares
 * the main window's flag before and after. The list holds pointers, so a record keeps its address
 * while the list grows, until it is destroyed or the list is reset.
 */
#include "engine/app/Window.h"

#include <algorithm>

#include "engine/core/Event.h"
#include "engine/render/Screen.h"

namespace xApp::xMsw {

namespace {

int& NextHandle() {
    static int next = 1;
    return next;
}

bool MainActive() {
    const eWindow* main = Find(xRender::screen.Window());
    return main && main->active;
}

// Runs a change and sends 18 when it changed the main window's active flag.
template <typename F>
void Change(F change) {
    const bool before = MainActive();
    change();
    const bool after = MainActive();
    if (before != after) eEvent(EV_MAIN_WINDOW_ACTIVE, new eActiveEventData(after ? 1 : 0)).Send();
}

}  // namespace

std::vector<std::unique_ptr<eWindow>>& All() {
    static std::vector<std::unique_ptr<eWindow>> windows;
    return windows;
}

int Create(const std::string& name) {
    auto window = std::make_unique<eWindow>();
    window->handle = NextHandle()++;
    window->name = name;
    const int handle = window->handle;
    All().push_back(std::move(window));
    if (name == "std") xRender::screen.SetWindow(handle);
    return handle;
}

eWindow* Find(int handle) {
    for (const auto& window : All()) {
        if (window->handle == handle) return window.get();
    }
    return nullptr;
}

eWindow* FindByName(const std::string& name) {
    for (const auto& window : All()) {
        if (window->name == name) return window.get();
    }
    return nullptr;
}

void Activate(int handle) {
    if (!Find(handle)) return;
    // The whole loop is one change: moving activity from the main window to another sends a single
    // event with 0, after all the flags are set.
    Change([handle] {
        for (const auto& window : All()) window->active = window->handle == handle;
    });
}

void SetActive(int handle, bool active) {
    eWindow* window = Find(handle);
    if (!window) return;
    Change([window, active] { window->active = active; });
}

void SetMinimised(int handle, bool minimised) {
    if (eWindow* window = Find(handle)) window->minimised = minimised;
}

void SetText(int handle, const std::string& text) {
    if (eWindow* window = Find(handle)) window->text = text;
}

void Destroy(int handle) {
    Change([handle] {
        auto& all = All();
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [handle](const std::unique_ptr<eWindow>& w) { return w->handle == handle; }),
                  all.end());
    });
    // Cleared only after Change, which finds the main window by this handle; cleared earlier, the
    // loss of an active main window would go unnoticed. 0 names no window, as handles start at 1.
    if (xRender::screen.Window() == handle) xRender::screen.SetWindow(0);
}

// Sends no event 18. Numbering starts again, so a handle kept from before may name a new window.
void Reset() {
    All().clear();
    NextHandle() = 1;
}

}  // namespace xApp::xMsw
