/*
 * Makes a group's controls once, in the first Show that finds the parent, and from then on shows,
 * hides and refreshes the same ones. Items and slots run in parallel, one slot per item, and a
 * filled slot list is the sign that the controls exist. Being shown and being active are separate
 * flags: Show sets the first, Activate the second, and Close clears both.
 */
#include "Game/gui/dynamic/ControlGroup.h"

#include <algorithm>
#include <cstdio>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "engine/core/ConsoleWriter.h"
#include "txml/Node.h"

namespace GUI::Dynamic {

ControlGroup::ControlGroup(std::string id, std::unique_ptr<ControlsLayout> layout)
    : m_id(std::move(id)), m_layout(std::move(layout)) {}

ControlGroup::ControlGroup(const TXML::Node& element, Localization::LocalizerText* localization)
    : m_id(element.GetAttrString("id")) {
    // A missing "controlsLayout" or an empty one throws the document's exception; the loader
    // names the file.
    m_layout = CreateControlsLayout(element.FindNode("controlsLayout").GetNode(0));
    if (const TXML::Node* items = element.FindNodePtr("controlItems")) {
        m_items.reserve(static_cast<std::size_t>(items->GetNodeCount()));
        for (int i = 0; i < items->GetNodeCount(); ++i)
            m_items.push_back(std::make_unique<ControlItem>(items->GetNode(i), m_id, localization));
    }
}

ControlItem& ControlGroup::AddItem() {
    m_items.push_back(std::make_unique<ControlItem>());
    return *m_items.back();
}

void ControlGroup::Show(const std::string& windowName, const std::string& parentName, int x, int y, bool refresh) {
    // Window, parent and position are ignored here: the controls stay where the first Show put
    // them.
    if (!m_slots.empty()) {
        m_shown = true;
        if (refresh)
            for (const auto& item : m_items) item->RunStateCycle();
        return;
    }
    BaseComponent* parent = Application::Instance().FindComponent(windowName, parentName);
    if (!parent) {
        xConsole::eWriter() << "parent control not found for \"" << windowName << "\", \"" << parentName << "\""
                            << xConsole::endl;
        return;
    }
    m_x = x;
    m_y = y;
    m_windowName = windowName;
    m_parentName = parentName;
    m_slots.reserve(m_items.size());
    int number = 0;
    int lastWidth = 0, lastHeight = 0;
    for (const auto& item : m_items) {
        if (item->IsDummy()) {
            // The empty slot keeps slot and item indexes equal. A dummy takes no number, so
            // BUTTON, dummy, BUTTON in group "main" become "BUTTON_1_main_dynamic" and
            // "BUTTON_2_main_dynamic".
            m_slots.push_back(std::make_unique<LayoutSlot>(0, 0));
            continue;
        }
        ++number;
        char name[512];
        std::snprintf(name, sizeof name, "%s_%i_%s_dynamic", item->GetClassName().c_str(), number, m_id.c_str());
        BaseComponent* control = item->CreateControl(*parent, name);
        if (control) {
            lastWidth = control->GetPropertyValue<int>("width");
            lastHeight = control->GetPropertyValue<int>("height");
        }
        // A class that cannot be made (reported by the application) leaves a gap.
        m_slots.push_back(control ? std::make_unique<LayoutSlot>(lastWidth, lastHeight, control)
                                  : std::make_unique<LayoutSlot>(0, 0));
    }
    // Gaps are sized after the controls are made, since they take the size of the last one: widths
    // 40, gap, 60 give a gap of 60. With no control at all they stay 0 by 0. This has to come
    // before Arrange, which works on the finished slots.
    for (const auto& slot : m_slots)
        if (!slot->GetControl()) {
            slot->SetWidth(lastWidth);
            slot->SetHeight(lastHeight);
        }
    if (m_layout) m_layout->Arrange(m_slots, x, y);
    parent->SetChanged(true, true);
    parent->Update(0.0f);
    m_shown = true;
}

BaseComponent* ControlGroup::GetItemControl(int n) const {
    if (n <= 0 || n > static_cast<int>(m_items.size())) return nullptr;
    return m_items[static_cast<std::size_t>(n - 1)]->GetControl();
}

int ControlGroup::FindItemIndex(const BaseComponent* control) const {
    // An item without a control holds null, so a null argument would otherwise match the first
    // such item.
    if (!control) return -1;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->GetControl() == control) return static_cast<int>(i);
    return -1;
}

void ControlGroup::SetOnControls(const char* propertyName, bool value) {
    for (const auto& slot : m_slots)
        if (BaseComponent* control = slot->GetControl()) control->SetPropertyValue(propertyName, PropertyValue(value), false);
}

bool ControlGroup::Activate(bool run) {
    SetOnControls("visible", true);
    SetOnControls("active", true);
    // Set before the items run, so that code they call finds the group already active.
    m_active = true;
    bool result = false;
    if (run)
        for (const auto& item : m_items) result = item->UpdateState(true);
    return result;
}

void ControlGroup::Hide() {
    SetOnControls("visible", false);
    m_active = false;
}

void ControlGroup::Deactivate() {
    SetOnControls("active", false);
    m_active = false;
}

namespace {

// Walks the transitions depth first. A group is recorded before its own transitions are followed,
// and the start is never recorded, so loops end: with A to B, B to C and C to A, starting from A
// gives B, C. Groups that are not shown are walked through as well.
void CollectReachable(const ControlGroup& from, std::vector<ControlGroup*>& reached, const ControlGroup* start) {
    for (const auto& item : from.Items()) {
        if (item->GetTransition().empty()) continue;
        ControlGroup* next = ControlGroupManager::Instance().FindGroup(item->GetTransition());
        if (!next || next == start || std::find(reached.begin(), reached.end(), next) != reached.end()) continue;
        reached.push_back(next);
        CollectReachable(*next, reached, start);
    }
}

}  // namespace

void ControlGroup::Close(bool recursive) {
    // A group that is not shown stops here, before its transitions are looked at.
    if (!m_shown) return;
    if (recursive) {
        std::vector<ControlGroup*> reached;
        CollectReachable(*this, reached, this);
        // The list already holds the whole reach, so each group closes without recursing again.
        for (ControlGroup* group : reached) group->Close(false);
    }
    Hide();
    m_shown = false;
}

}  // namespace GUI::Dynamic
