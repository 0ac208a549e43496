/*
 * Turns the pointer entering and leaving a component into showing and clearing its hint. A hint
 * takes one of two routes: into the "hint_text" property of the component's own window, or into
 * this window, which is then opened, filled, sized by the layout and placed. Leaving undoes both
 * routes at once, so nothing remembers which one was taken.
 */
#include "GUI/SystemLevel/Windows/HintWindow.h"

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {
namespace {

// The window of the component, or of the nearest ancestor that has one.
BaseComponent* WindowRootOf(VisualComponent* component) {
    // A component outside any window gives null, which the callers treat as a window that shows no
    // hints itself.
    VisualWindow* window = component->FindOwnerLayer();
    return window ? window->GetRoot() : nullptr;
}

void ReportMissingRoot(const char* function) {
    StdLib::AssertSite::Failed("hint", __FILE__, __LINE__, function);
}

int HintTextId() {
    // Looked up at the first call and kept, so later hovers skip the search by name.
    static const int id = GetPropertyId("hint_text");
    return id;
}

// The stand-in panel has no "hint_text": writing it would only report an unknown property.
void SetHintText(BaseComponent& root, const std::string& text) {
    if (root.HasProperty(HintTextId())) root.SetPropertyValueById(HintTextId(), PropertyValue(text));
}

}  // namespace

HintWindow::HintWindow() : WindowParent(kWindowName) {
    // A skin without "HINT": a plain panel takes its place.
    if (!IsValid()) {
        Application& application = Application::Instance();
        if (BaseComponent* panel = application.CreateComponent("PANEL")) {
            panel->SetName(kWindowName);
            panel->SetAlias(kWindowName);
            application.GetLoadedWindows().Add(kWindowName, panel);
            // The base constructor's lookup ran before this panel existed, so it is repeated once
            // the panel is listed under the name; without it the window would stay without a root.
            BindVisualWindow();
        }
    }
    // Done before the root is checked, so the removal in the destructor has its counterpart even
    // when the constructor returns early.
    Application::Instance().GetWindowStack().AddListener(this);
    BaseComponent* root = GetRootComponent();
    if (!root) {
        ReportMissingRoot(__PRETTY_FUNCTION__);
        return;
    }
    SetHintText(*root, "");
    root->SetPropertyValue("visible", false);
}

HintWindow::~HintWindow() { Application::Instance().GetWindowStack().RemoveListener(this); }

void HintWindow::OnMouseEnter(VisualComponent* component) {
    if (!m_enabled || !component) return;
    const VisualComponent::PropertyIdSet& ids = VisualComponent::Ids();
    if (!component->GetPropertyValue<bool>(ids.showHint)) return;
    const std::string text = component->GetPropertyValue<std::string>(
        component->GetPropertyValue<bool>(ids.active) ? ids.hint : ids.inactiveHint);
    if (text.empty()) return;

    BaseComponent* owner = WindowRootOf(component);
    if (owner && owner->HasProperty(HintTextId())) {
        owner->SetPropertyValueById(HintTextId(), PropertyValue(text));
        // The hint window may still be open from a component of another window; two hints would
        // then show at once.
        Close();
        return;
    }
    Open(0, 0);
    BaseComponent* root = GetRootComponent();
    if (!root) {
        ReportMissingRoot(__PRETTY_FUNCTION__);
        return;
    }
    SetHintText(*root, text);
    root->SetPropertyValueById(ids.visible, PropertyValue(true));
    // Uses the same text the label was just given, so the rectangle matches what is displayed.
    const Rect place = m_layout.Compute(text, root, component);
    root->SetPropertyValueById(ids.height, PropertyValue(place.height));
    root->SetPropertyValueById(ids.width, PropertyValue(place.width));
    root->SetPropertyValueById(ids.top, PropertyValue(place.y));
    root->SetPropertyValueById(ids.left, PropertyValue(place.x));
    // Zero seconds: the root is updated with its new rectangle at once, without any time passing
    // for it.
    root->Update(0.0f);
}

void HintWindow::OnMouseExit(VisualComponent* component) {
    if (!m_enabled || !component) return;
    BaseComponent* owner = WindowRootOf(component);
    // Does nothing for a root without the property, so this is harmless after a hint that used the
    // other route.
    if (owner) SetHintText(*owner, "");
    Close();
}

}  // namespace GUI
