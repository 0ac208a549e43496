/*
 * Keeps the actions of one event slot packed, with the first count entries in use and in the order
 * they were added. AddAction stores each name with the action found for it, or with null if only
 * the default action was found. FillActions looks such names up again on each call, so an action
 * registered later is still picked up.
 */
#include "GUI/SystemLevel/BaseComponents/ComponentEvent.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {

void ComponentEvent::Declare(int type) {
    eventType = type;
    count = 0;
    actions = {};
}

bool ComponentEvent::HasAction(const std::string& name) const {
    for (unsigned i = 0; i < count; ++i)
        if (actions[i].name == name) return true;
    return false;
}

void ComponentEvent::AddAction(const std::string& name, bool replace) {
    if (HasAction(name)) return;
    Action* found = ActionsManager::Instance().FindAction(name);
    if (replace) {
        if (found->IsOneShot()) RemoveOneShotActions();
        else count = 0;
    }
    if (count >= MaxActions)
        StdLib::FatalError("Cannot add action '%s'. Too much actions in event '%d'", name.c_str(), eventType);
    actions[count].name = name;
    actions[count].action = found->GetName() == "DefaultAction" ? nullptr : found;
    ++count;
}

void ComponentEvent::RemoveAt(unsigned index) {
    for (unsigned i = index; i + 1 < count; ++i) actions[i] = actions[i + 1];
    --count;
    // The shift leaves the last entry doubled: removing A from A, B, C gives B, C, C until this
    // clears the third.
    actions[count] = Entry{};
}

void ComponentEvent::RemoveAction(const std::string& name) {
    for (unsigned i = 0; i < count; ++i) {
        if (actions[i].name == name) {
            RemoveAt(i);
            return;
        }
    }
}

void ComponentEvent::RemoveOneShotActions() {
    // Runs backwards because RemoveAt moves later entries down; a forward walk would skip the one
    // after each removal.
    for (unsigned i = count; i-- > 0;) {
        Action* action = actions[i].action ? actions[i].action : ActionsManager::Instance().FindAction(actions[i].name);
        if (action->IsOneShot()) RemoveAt(i);
    }
}

void ComponentEvent::FillActions(EventActionList& out) {
    for (unsigned i = 0; i < count; ++i) {
        Entry& entry = actions[i];
        if (!entry.action) entry.action = ActionsManager::Instance().FindRegisteredAction(entry.name);
        if (entry.action) out.Add(entry.action);
    }
}

}  // namespace GUI
