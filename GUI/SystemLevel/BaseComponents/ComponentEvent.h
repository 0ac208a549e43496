#pragma once
// One event slot of a component: the message type it is declared for and up to three action
// names, each resolved to its action once that action is registered.
#include <array>
#include <string>

#include "StdLibrary/Std/StackArray.h"

namespace GUI {

class Action;

// The actions of one slot, collected for a firing.
using EventActionList = StackArray<Action*, 3>;

struct ComponentEvent {
    struct Entry {
        std::string name;
        // Null while the name resolves only to the default action.
        Action* action = nullptr;
    };
    static constexpr int MaxActions = 3;

    // -1 while the component's class has not declared the event.
    int eventType = -1;
    unsigned count = 0;
    std::array<Entry, MaxActions> actions{};

    // Declares the slot for the type and empties it.
    void Declare(int type);
    bool HasAction(const std::string& name) const;
    // Adds an action by name (nothing when the name is already there); with replace, a one-shot
    // action replaces the one-shot actions and any other action replaces all. A fourth action is
    // fatal.
    void AddAction(const std::string& name, bool replace);
    // Removes the first entry of that name.
    void RemoveAction(const std::string& name);
    void RemoveOneShotActions();
    // Appends the resolved actions in order, resolving names registered since; names still
    // unregistered are skipped.
    void FillActions(EventActionList& out);

private:
    void RemoveAt(unsigned index);
};

}  // namespace GUI
