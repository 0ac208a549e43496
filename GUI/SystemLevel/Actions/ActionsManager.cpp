/*
 * Keeps a map from name to owned action and answers lookups from it. The constructor fills in the
 * built-in actions; FindAction turns a failed lookup into a recorded miss plus a fallback that is
 * made on demand, and DumpLog prints those misses. Lookups hand out raw pointers, so ownership
 * stays here throughout.
 */
#include "GUI/SystemLevel/Actions/ActionsManager.h"

#include "GUI/StdControls/ListScrollActions.h"
#include "GUI/SystemLevel/Actions/DefaultAction.h"
#include "GUI/SystemLevel/Actions/SystemActions.h"
#include "GUI/SystemLevel/Actions/SystemMessageActions.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {

ActionsManager& ActionsManager::Instance() {
    static ActionsManager manager;
    return manager;
}

ActionsManager::ActionsManager() {
    GUI_WRITE_LOG("Creating manager...");
    RegisterAction(new OpenWindow());
    RegisterAction(new CloseWindow());
    ActionScrollToPrevItem::Create(*this);
    ActionScrollToNextItem::Create(*this);
    RegisterAction(new SysMsg_OK());
    RegisterAction(new SysMsg_Yes());
    RegisterAction(new SysMsg_No());
}

ActionsManager::~ActionsManager() { GUI_WRITE_LOG("Destroying manager..."); }

bool ActionsManager::RegisterAction(Action* action) {
    if (!action) return false;
    // The name is read here as the map key, so an action must have set it before it is registered.
    const std::string name = action->GetName();
    // A new name gets an empty slot here, which is how the check below tells it from a taken one.
    std::unique_ptr<Action>& place = m_actions[name];
    if (place) {
        AssertEx(false, "Action " + name + " already registered!");
        // Event slots may still point at the displaced action: it stays until the manager goes.
        if (place.get() != action) m_displaced.push_back(std::move(place));
    }
    GUI_WRITE_LOG("Registering action  " + name);
    // The same pointer registered again stays where it is: resetting the slot to its own pointer
    // would delete the action and keep the dead address.
    if (place.get() != action) place.reset(action);
    return true;
}

Action* ActionsManager::FindAction(const std::string& name) {
    if (Action* action = FindRegisteredAction(name)) return action;
    m_missing.insert(name);
    if (Action* fallback = FindRegisteredAction("DefaultAction")) return fallback;
    // Made on the first miss only; later misses find it in the map.
    auto* fallback = new DefaultAction();
    RegisterAction(fallback);
    return fallback;
}

Action* ActionsManager::FindActionWithFallback(const std::string& name, const std::string& fallback) {
    if (Action* action = FindRegisteredAction(name)) return action;
    m_missing.insert(name);
    // When the fallback is unregistered too, both names are recorded and the default action is
    // returned.
    return FindAction(fallback);
}

Action* ActionsManager::FindRegisteredAction(const std::string& name) const {
    const auto found = m_actions.find(name);
    return found == m_actions.end() ? nullptr : found->second.get();
}

void ActionsManager::DumpLog() const {
    if (m_missing.empty()) return;
    const std::string heading = "ActionsManager: Warning! Call unregistered action:";
    const std::string frame(heading.size(), '#');
    GUI_WRITE_LOG(frame);
    GUI_WRITE_LOG(heading);
    for (const std::string& name : m_missing) GUI_WRITE_LOG(name);
    GUI_WRITE_LOG(frame);
}

void ActionsManager::SetAllEnabled(bool enabled) {
    for (auto& [name, action] : m_actions)
        if (action->CanChangeEnabled(enabled)) action->SetEnabled(enabled);
}

}  // namespace GUI
