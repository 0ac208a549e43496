/*
 * Passes the mouse input a panel receives on to its parent, so that the parent reacts as if it had
 * been hit itself. Each handler runs the Panel version first and then calls the same handler of
 * the parent with the same argument. When there is a visual parent its result is returned and the
 * panel's own is dropped; otherwise the panel's result stands.
 */
#include "GUI/StdControls/WheelSpacePanel.h"

namespace GUI {

WheelSpacePanel::WheelSpacePanel(const std::string& name) {
    SetName(name);
    SetAlias(name);
    Initialize();
    SetCreatedByCode(true, true);
}

// Null without a parent or when the parent is not visual, so callers must test it. It is looked up
// for each event and not stored, so a change of parent takes effect at once.
VisualComponent* WheelSpacePanel::List() const {
    BaseComponent* parent = GetParent();
    return parent ? parent->AsVisual() : nullptr;
}

int WheelSpacePanel::OnMouseDown(const InputEvent& event) {
    const int result = Panel::OnMouseDown(event);
    VisualComponent* list = List();
    return list ? list->OnMouseDown(event) : result;
}

int WheelSpacePanel::OnMouseUp(const InputEvent& event) {
    const int result = Panel::OnMouseUp(event);
    VisualComponent* list = List();
    return list ? list->OnMouseUp(event) : result;
}

int WheelSpacePanel::OnMouseClick(const InputEvent& event) {
    const int result = Panel::OnMouseClick(event);
    VisualComponent* list = List();
    return list ? list->OnMouseClick(event) : result;
}

int WheelSpacePanel::OnMouseDoubleClick(const InputEvent& event) {
    const int result = Panel::OnMouseDoubleClick(event);
    VisualComponent* list = List();
    return list ? list->OnMouseDoubleClick(event) : result;
}

int WheelSpacePanel::OnMouseWheel(int amount) {
    const int result = Panel::OnMouseWheel(amount);
    VisualComponent* list = List();
    return list ? list->OnMouseWheel(amount) : result;
}

int WheelSpacePanel::OnMouseMove(const InputEvent& event) {
    const int result = Panel::OnMouseMove(event);
    VisualComponent* list = List();
    return list ? list->OnMouseMove(event) : result;
}

void WheelSpacePanel::OnMouseEnter(const InputEvent& event) {
    Panel::OnMouseEnter(event);
    if (VisualComponent* list = List()) list->OnMouseEnter(event);
}

void WheelSpacePanel::OnMouseExit(const InputEvent& event) {
    Panel::OnMouseExit(event);
    if (VisualComponent* list = List()) list->OnMouseExit(event);
}

}  // namespace GUI
