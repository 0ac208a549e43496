#pragma once
// A node of the state tree: a leaf state or a container of states.
//
// Every item has a stored name, given at construction (in the game's tree: the full path of its
// parent; the root's is "."), and a class name that the item reports itself (the bare class name,
// "GameStateMainMenu"). Messages name an item by its full path, the stored name, a backslash and
// the class name: ".\GameStateMain".
#include <iosfwd>

#include "engine/core/String.h"

class eEvent;

namespace GameStates {

class EventSubscription;

class IStateTreeItem {
public:
    explicit IStateTreeItem(string name) : m_name(std::move(name)) {}
    virtual ~IStateTreeItem() = default;
    IStateTreeItem(const IStateTreeItem&) = delete;
    IStateTreeItem& operator=(const IStateTreeItem&) = delete;

    virtual void Activate(const eEvent& event) = 0;
    virtual void Deactivate() = 0;
    // True when the item handled the event.
    virtual bool ReceiveEvent(const eEvent& event) = 0;
    // The dump of the transition tables (HTML or plain text lines); a leaf writes nothing.
    virtual void DumpInfo(std::ostream& out, bool html) = 0;
    // Writes the item as a node of the XGML graph; `counter` is the next free node id of the
    // group the item belongs to, `depth` the indentation of its lines.
    virtual void SaveXGML(std::ostream& out, int& counter, int depth) = 0;
    // Passes every event id the item needs to the subscription.
    virtual void Subscribe(EventSubscription& subscription) = 0;
    // Called once before the manager subscribes the tree.
    virtual void Prepare() {}

    // The bare class name, without namespace. Each class states its own.
    virtual string StateClassName() const = 0;

    const string& StoredName() const { return m_name; }
    // The stored name, a backslash and the class name.
    string GetName() const;

private:
    string m_name;
};

// The item's bare class name ("GameStateMainMenu").
string GetStateClassName(const IStateTreeItem& item);

}  // namespace GameStates
