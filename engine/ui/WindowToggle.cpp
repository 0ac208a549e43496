/*
 * Shows or hides a desktop window found by name, creating it through the dialog registry when the
 * desktop has none.
 */
#include "engine/ui/WindowToggle.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Dialog.h"

namespace xUi {

eDialog* WindowToggle(const std::string& name) {
    eDialog* desktop = GetDesktop();
    if (!desktop) {
        xDebug::Error("engine/ui", 0, "WindowToggle(\"" + name + "\"): no desktop");
        return nullptr;
    }
    if (eDialog* window = desktop->GetDialog(name)) {
        // The window is answered even when this call has just hidden it.
        window->Show(!window->Visible());
        return window;
    }
    eDialogInfo* info = eDialogRegistry::Get().Find(name);
    std::unique_ptr<eDialog> made(info ? info->Create() : nullptr);
    if (!made) {
        xDebug::Error("engine/ui", 0, "WindowToggle(\"" + name + "\"): no dialog class of that name");
        return nullptr;
    }
    // The next call searches the desktop by this name; under another one the window would not be
    // found and a second would be made.
    made->SetName(name);
    eDialog* window = desktop->AddChild(std::move(made));
    window->Show(true);
    return window;
}

}  // namespace xUi
