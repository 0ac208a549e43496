/*
 * Turns one item element into appearances and, later, into a live control whose look follows the
 * current appearance. Selecting an appearance is the centre of it: it moves the current pointer,
 * skins the control if there is one, then runs the state action. A forced update walks the chain
 * of appearances from the first, asking the state action at each step through the global advance
 * request. Until the control is created, selection only moves the pointer. The current pointer
 * points into the item's own appearance list, so that list must not grow or shrink once one is
 * selected.
 */
#include "Game/gui/dynamic/ControlItem.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "Game/gui/dynamic/AdvanceRequest.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/dynamic/InterfaceTextureSize.h"
#include "Game/gui/propertyBlock/PropertyBlockManager.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/ConsoleWriter.h"
#include "txml/Node.h"

namespace GUI::Dynamic {

ControlItem::ControlItem(const TXML::Node& element, const std::string& groupId,
                         Localization::LocalizerText* localization)
    : m_groupId(groupId),
      m_className(element.GetAttrString("class")),
      m_action(element.GetAttrString("action")),
      m_transition(element.GetAttrString("transition")),
      m_hideGroupOnDeactivate(element.GetAttrBool("hideGroupOnDeactivate", true)),
      m_nextGroupAtActiveElement(element.GetAttrBool("nextGroupAtActiveElement", false)),
      m_stateActionAutoupdate(element.GetAttrBool("stateActionAutoupdate", false)) {
    m_appearances.reserve(static_cast<std::size_t>(element.GetNodeCount()));
    for (int i = 0; i < element.GetNodeCount(); ++i)
        m_appearances.push_back(ReadAppearance(element.GetNode(i), localization));
    if (m_className.empty())
        xConsole::eWriter() << "ControlDescGroupManager: control class name is empty!" << xConsole::endl;
    // Done after the empty check and before any control is made, so a class written as "button"
    // reaches CreateChild as "BUTTON".
    std::transform(m_className.begin(), m_className.end(), m_className.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string stateAction = element.GetAttrString("stateAction");
    if (!stateAction.empty()) m_stateAction = ActionsManager::Instance().FindRegisteredAction(stateAction);
    // Kept last, because the selection stores a pointer into the finished list. There is no
    // control yet, so UpdateState returns at once and the state action does not run here. An id
    // that matches nothing leaves no current appearance.
    if (!m_appearances.empty()) SelectAppearance(element.GetAttrString("defAppearanceId"));
}

// Compared without case because SetClassName stores its text as given, without the constructor's
// upper-casing.
bool ControlItem::IsDummy() const { return strcasecmp(m_className.c_str(), kDummyClass) == 0; }

// Group "build" with transition "houses" and both flags at their defaults gives
// "build;houses;1;0".
std::string ControlItem::GetClickTag() const {
    char flags[32];
    std::snprintf(flags, sizeof flags, ";%i;%i", m_hideGroupOnDeactivate ? 1 : 0, m_nextGroupAtActiveElement ? 1 : 0);
    return m_groupId + ";" + m_transition + flags;
}

BaseComponent* ControlItem::CreateControl(BaseComponent& parent, const std::string& name) {
    BaseComponent* control = parent.CreateChild(m_className, name);
    if (!control) return nullptr;
    m_control = control;
    // The class defaults go in first, so that the appearance applied next overrides them.
    control->ApplyDefaultProperties();
    Size size;
    ApplyAppearance(*control, nullptr, &size);
    // Written after the appearance, so position and size properties of the first look do not count
    // at creation. Later appearance changes pass no size and do not come through here.
    control->SetPropertyValue("top", PropertyValue(0), false);
    control->SetPropertyValue("left", PropertyValue(0), false);
    control->SetPropertyValue("width", PropertyValue(size.width), false);
    control->SetPropertyValue("height", PropertyValue(size.height), false);
    if (ComponentEvent* click = control->GetEventActions(MT_MOUSELCLICK)) {
        if (!m_action.empty()) click->AddAction(m_action, false);
        // One appearance with a nextId is enough to make a click advance the look; the item's own
        // action is added before that one, and the transition after it.
        const bool cycles = std::any_of(m_appearances.begin(), m_appearances.end(),
                                        [](const Appearance& a) { return !a.nextId.empty(); });
        if (m_current && cycles) click->AddAction(kAppearanceTransitionAction, false);
        if (!m_transition.empty()) click->AddAction(kTransitionAction, false);
    }
    if (!m_transition.empty()) control->SetPropertyValue("tag", PropertyValue(GetClickTag()), false);
    return control;
}

bool ControlItem::SelectAppearance(const std::string& id) {
    if (m_appearances.empty()) return false;
    const Appearance* found = nullptr;
    if (id.empty()) {
        found = &m_appearances.front();
    } else {
        for (const Appearance& appearance : m_appearances)
            if (appearance.id == id) {
                found = &appearance;
                break;
            }
    }
    // Selecting the current appearance again neither skins the control anew nor runs the state
    // action.
    if (found == m_current) return true;
    const Appearance* previous = m_current;
    m_current = found;
    if (m_control && m_current) ApplyAppearance(*m_control, previous, nullptr);
    // Must stay false: a run would enter RunStateCycle, which calls this method again.
    UpdateState(false);
    return true;
}

void ControlItem::ApplyAppearance(BaseComponent& control, const Appearance* previous, Size* size) {
    if (!m_current) return;
    const Appearance& look = *m_current;
    // Put back before the new values are set; otherwise a property that only the old appearance
    // named would stay on the control.
    if (previous) ApplyPropertyValueList(control, previous->values);
    const std::string& t = look.texture;
    std::string icon, normal, highlight, down, disabled;
    // With texture "icon_house", the names mode gives "icon_house_N", "icon_house_HI" and
    // "icon_house_DIS", and for the pressed state "icon_house_DOWN" if it exists, else
    // "icon_house_HI". The mask mode puts the texture into the icon and uses shared frames for the
    // states.
    switch (look.autoTexture) {
        case Appearance::AUTO_TEXTURE_SINGLE:
            normal = highlight = down = disabled = t;
            break;
        case Appearance::AUTO_TEXTURE_NAMES:
            normal = t + "_N";
            highlight = t + "_HI";
            down = TextureExists(t + "_DOWN") ? t + "_DOWN" : t + "_HI";
            disabled = t + "_DIS";
            break;
        case Appearance::AUTO_TEXTURE_MASK:
            icon = t;
            normal = "zq_butaction_state_default";
            highlight = "zq_butaction_state_hilited";
            down = "zq_butaction_state_pressed";
            disabled = "zq_butaction_state_disabled";
            break;
        default:
            StdLib::FatalError("Invalid autoTexture id: %d", look.autoTexture);
    }
    // Written even when empty, which clears the icon left by an earlier mask appearance.
    control.SetPropertyValue("icon_texture", PropertyValue(icon), false);
    control.SetPropertyValue("texture", PropertyValue(normal), false);
    control.SetPropertyValue("highlight_texture", PropertyValue(highlight), false);
    control.SetPropertyValue("down_texture", PropertyValue(down), false);
    control.SetPropertyValue("disabled_texture", PropertyValue(disabled), false);
    if (size) {
        *size = Size{};
        if (!FindTextureSize(t, *size))
            xConsole::eWriter() << "can not obtain resource size: \"" << t << "\"" << xConsole::endl;
    }
    control.SetPropertyValue("tag", PropertyValue(look.tag), false);
    control.SetPropertyValue("hint", PropertyValue(look.hint), false);
    control.SetPropertyValue("inactive_hint", PropertyValue(look.inactiveHint), false);
    if (!look.mouseDownSound.empty()) {
        // Set even where the class does not declare it: the sound player reads it from any control.
        control.AddProperty("mouse_down_sound", PropertyValue(std::string()));
        control.SetPropertyValue("mouse_down_sound", PropertyValue(look.mouseDownSound), false);
    }
    if (!look.propertyBlock.empty())
        if (auto* visual = dynamic_cast<VisualComponent*>(&control))
            PropertyBlockManager::Instance().Apply(*visual, look.propertyBlock);
    // Comes after the fixed properties and the property block, so the appearance's own properties
    // win over both.
    ApplyPropertyValues(control, look.values);
    control.Update(0.0f);
}

// Needs a state action; UpdateState checks that. The action is looked up by name and so may serve
// several items, hence the userdata is set just before the run and emptied after it.
void ControlItem::RunStateAction(BaseComponent* parent) {
    m_stateAction->SetParameter("userdata", PropertyValue(m_current ? m_current->userdata : std::string()));
    if (m_stateAction->IsEnabled()) m_stateAction->ActionExecute(nullptr, parent, m_control, nullptr);
    m_stateAction->SetParameter("userdata", PropertyValue(std::string()));
}

bool ControlItem::UpdateState(bool run) {
    if (!m_control || !m_current) return false;
    const bool blocked = ControlGroupManager::Instance().IsBlocked(m_control->GetName());
    if (run) RunStateCycle();
    if (m_stateAction && m_control) RunStateAction(m_control->GetParent());
    // Last on purpose: the cycle or the state action may just have made the control active.
    if (blocked && m_control) m_control->SetPropertyValue("active", PropertyValue(false), false);
    return true;
}

// If "on" leads to "off" and back and the action keeps asking, the passes select "on", "off" and
// "on" again; the third finds "on" visited and ends with it current.
void ControlItem::RunStateCycle() {
    if (m_appearances.empty()) return;
    std::vector<const Appearance*> visited;
    std::string id = m_appearances.front().id;
    for (;;) {
        SelectAppearance(id);
        // Nothing can ask to advance without a state action, so the run merely returns the item to
        // its first appearance.
        if (!m_stateAction) return;
        // A chain that leads back would otherwise cycle for ever while the action keeps asking.
        if (m_current) {
            if (std::find(visited.begin(), visited.end(), m_current) != visited.end()) return;
            visited.push_back(m_current);
        }
        // Cleared after the selection, since a changed appearance has already run the state action
        // through UpdateState, and a request from that run would be counted here.
        SetAdvanceRequest(false);
        m_stateAction->SetParameter("userdata", PropertyValue(m_current ? m_current->userdata : std::string()));
        if (m_stateAction->IsEnabled()) m_stateAction->ActionExecute(nullptr, nullptr, m_control, nullptr);
        if (!IsAdvanceRequested()) return;
        // An empty id must not go round the loop, as SelectAppearance would take it for the first
        // appearance. A nextId that matched nothing also ends here, with no current appearance.
        if (!m_current || m_current->nextId.empty()) return;
        id = m_current->nextId;
    }
}

}  // namespace GUI::Dynamic
