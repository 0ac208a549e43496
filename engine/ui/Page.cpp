/*
 * Finds, makes, shows and destroys pages held as children of the desktop, which owns them. Show
 * goes through Get, which falls back on Make for a page that is not open. Shown() remembers the
 * last page shown without owning it, so Current checks it against the desktop's children before
 * handing it out.
 */
#include "engine/ui/Page.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/ui/Desktop.h"

namespace xUi::xPage {

namespace {

bool IsPage(const eDialog* dialog) { return dynamic_cast<const ePage*>(dialog) != nullptr; }

eDialog* Make(const std::string& name) {
    eDialog* desktop = GetDesktop();
    if (!desktop) {
        xDebug::Warning(0, "engine/ui/Page", __LINE__, format("page \"%1%\": the desktop does not exist", name));
        return nullptr;
    }
    eDialogInfo* info = eDialogRegistry::Get().Find(name);
    // The unique_ptr holds the new dialog until AddChild takes it, so the early return for a class
    // that is not a page also frees it.
    std::unique_ptr<eDialog> made(info ? info->Create() : nullptr);
    if (!made || !IsPage(made.get())) {
        xDebug::Warning(0, "engine/ui/Page", __LINE__, format("no page class is registered as \"%1%\"", name));
        return nullptr;
    }
    made->SetName(name);
    // Hidden before it joins the desktop, so Get with create does not bring it into view; Show
    // does that.
    made->Show(false);
    int width = 0;
    int height = 0;
    DesktopSize(width, height);
    made->SetPlace(0, 0, width, height);
    return desktop->AddChild(std::move(made));
}

// Returns a reference to the pointer, so that callers can assign through it.
eDialog*& Shown() {
    static eDialog* shown = nullptr;
    return shown;
}

}  // namespace

eDialog* Get(const std::string& name, bool create) {
    eDialog* desktop = GetDesktop();
    eDialog* page = desktop ? desktop->GetDialog(name) : nullptr;
    if (page && IsPage(page)) return page;
    return create ? Make(name) : nullptr;
}

eDialog* Show(const std::string& name, bool modal) {
    eDialog* page = Get(name, true);
    if (!page) return nullptr;
    // Only pages are hidden; other dialogs on the desktop keep their state.
    for (const auto& child : GetDesktop()->Children()) {
        if (child.get() != page && IsPage(child.get())) child->Show(false);
    }
    page->Modal(modal);
    page->Show(true);
    Shown() = page;
    return page;
}

bool Close(const std::string& name) {
    eDialog* page = Get(name, false);
    if (!page) return false;
    // Cleared while the page still exists, since RemoveChild would leave the record dangling.
    if (Shown() == page) Shown() = nullptr;
    return GetDesktop()->RemoveChild(page);
}

eDialog* Current() {
    eDialog* desktop = GetDesktop();
    if (!desktop) return nullptr;
    // The record may have gone with the desktop.
    for (const auto& child : desktop->Children()) {
        if (child.get() == Shown()) return Shown();
    }
    return nullptr;
}

}  // namespace xUi::xPage
