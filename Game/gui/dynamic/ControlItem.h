#pragma once
// One item of a dynamic control group: the class of the control it makes, the action its click
// runs, the group a click opens (its transition), its appearances with the one current, and the
// state action that chooses among them. The control is made once by the group's first showing
// and is owned by the interface tree, not by the item.
#include <string>
#include <vector>

#include "GUI/GUIUtils/Point.h"
#include "Game/gui/dynamic/Appearance.h"

namespace TXML {
class Node;
}
namespace Localization {
class LocalizerText;
}
namespace GUI {
class Action;
class BaseComponent;
}  // namespace GUI

namespace GUI::Dynamic {

class ControlItem {
public:
    static constexpr const char* kDummyClass = "DUMMY";
    static constexpr const char* kTransitionAction = "_GuiDynamicControlTransition";
    static constexpr const char* kAppearanceTransitionAction = "_GuiDynamicControlAprTransition";

    ControlItem() = default;
    // The item an element of a group file describes (see Appearance for its children).
    ControlItem(const TXML::Node& element, const std::string& groupId, Localization::LocalizerText* localization);
    ControlItem(const ControlItem&) = delete;
    ControlItem& operator=(const ControlItem&) = delete;

    const std::string& GetGroupId() const { return m_groupId; }
    const std::string& GetClassName() const { return m_className; }
    const std::string& GetActionName() const { return m_action; }
    const std::string& GetTransition() const { return m_transition; }
    bool HideGroupOnDeactivate() const { return m_hideGroupOnDeactivate; }
    bool NextGroupAtActiveElement() const { return m_nextGroupAtActiveElement; }
    bool StateActionAutoupdate() const { return m_stateActionAutoupdate; }
    Action* GetStateAction() const { return m_stateAction; }
    // "DUMMY" in any case: a gap of layout space without a control.
    bool IsDummy() const;

    std::vector<Appearance>& Appearances() { return m_appearances; }
    const std::vector<Appearance>& Appearances() const { return m_appearances; }
    const Appearance* GetCurrentAppearance() const { return m_current; }
    BaseComponent* GetControl() const { return m_control; }
    // "group;transition;hide;atElement", the bools as 0 or 1.
    std::string GetClickTag() const;

    // Makes the control as a child of the parent under the name, skins it with the current
    // appearance at the texture's size and binds the click actions. Null when the class cannot
    // be made.
    BaseComponent* CreateControl(BaseComponent& parent, const std::string& name);
    // The first appearance for an empty id, else the first of exactly that id; none when no id
    // matches (the control then keeps its look). A new current appearance skins the control and
    // updates the item's state. False without appearances.
    bool SelectAppearance(const std::string& id);
    // Skins the control with the current appearance, first putting back the class defaults of
    // what the previous one set; with `size`, the texture's size goes there.
    void ApplyAppearance(BaseComponent& control, const Appearance* previous, Size* size);
    // Runs the state cycle when `run`, then the state action once with the current userdata; a
    // blocked control is made inactive again. False (and nothing done) without a control or a
    // current appearance.
    bool UpdateState(bool run);
    // From the first appearance on: while the state action asks to advance, the next appearance
    // of the chain; the cycle ends at an empty nextId or an appearance it visited already.
    void RunStateCycle();

    // For the group's own building and tests.
    void SetClassName(const std::string& className) { m_className = className; }
    void SetStateAction(Action* action) { m_stateAction = action; }
    void SetTransition(const std::string& transition) { m_transition = transition; }

private:
    void RunStateAction(BaseComponent* parent);

    std::string m_groupId;
    std::string m_className;
    std::string m_action;
    std::string m_transition;
    std::vector<Appearance> m_appearances;
    bool m_hideGroupOnDeactivate = true;
    bool m_nextGroupAtActiveElement = false;
    bool m_stateActionAutoupdate = false;
    Action* m_stateAction = nullptr;
    const Appearance* m_current = nullptr;
    BaseComponent* m_control = nullptr;
};

}  // namespace GUI::Dynamic
