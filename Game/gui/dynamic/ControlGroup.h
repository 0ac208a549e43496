#pragma once
// One dynamic control group: its items in file order, its layout, and once shown the slots of the
// controls it made. Loaded (no controls) -> shown (controls made by the first Show) -> active
// (Activate) <-> inactive (Hide, Deactivate) -> closed (Close: hidden; the controls are kept and a
// later Show uses them again).
#include <memory>
#include <string>
#include <vector>

#include "Game/gui/dynamic/ControlItem.h"
#include "Game/gui/dynamic/ControlsLayout.h"

namespace TXML {
class Node;
}

namespace GUI::Dynamic {

class ControlGroup {
public:
    explicit ControlGroup(std::string id, std::unique_ptr<ControlsLayout> layout = nullptr);
    // The group an element of a group file describes: "id", the layout (the first child of
    // "controlsLayout", required) and the items (the children of "controlItems").
    ControlGroup(const TXML::Node& element, Localization::LocalizerText* localization);
    ControlGroup(const ControlGroup&) = delete;
    ControlGroup& operator=(const ControlGroup&) = delete;

    const std::string& GetId() const { return m_id; }
    ControlItem& AddItem();
    const std::vector<std::unique_ptr<ControlItem>>& Items() const { return m_items; }
    const LayoutSlots& Slots() const { return m_slots; }
    bool HasControls() const { return !m_slots.empty(); }
    bool IsActive() const { return m_active; }
    bool IsShown() const { return m_shown; }
    const std::string& GetWindowName() const { return m_windowName; }
    const std::string& GetParentName() const { return m_parentName; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }

    // The first showing makes the controls in the parent component of the window and lays them
    // out from (x, y); later ones only refresh the state cycles when `refresh`. A missing parent
    // is reported and nothing is made.
    void Show(const std::string& windowName, const std::string& parentName, int x, int y, bool refresh);
    // The control of item n counted from 1; null out of range.
    BaseComponent* GetItemControl(int n) const;
    // The index of the item holding the control, -1 when none.
    int FindItemIndex(const BaseComponent* control) const;

    // Makes every control visible, then active; with `run` updates every item's state and answers
    // the last item's result.
    bool Activate(bool run);
    void Hide();
    void Deactivate();
    // Hides a shown group (first, when `recursive`, every group its transitions reach, each once).
    void Close(bool recursive);

private:
    void SetOnControls(const char* propertyName, bool value);

    std::string m_id;
    std::vector<std::unique_ptr<ControlItem>> m_items;
    LayoutSlots m_slots;
    bool m_active = false;
    bool m_shown = false;
    std::string m_windowName;
    std::string m_parentName;
    int m_x = 0;
    int m_y = 0;
    std::unique_ptr<ControlsLayout> m_layout;
};

}  // namespace GUI::Dynamic
