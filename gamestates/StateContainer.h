#pragma once
// A state that owns child states and a table of transitions keyed by event id, with one implicit
// entry point and one implicit exit point (a null source or target).
//
// An event goes to the active child first; when the child does not handle it, the container
// looks up its own transition from that child (the first one registered wins). A transition to
// the exit point deactivates the child and answers false, so that the parent, which is running
// ReceiveEvent on this container, looks up its own transition from it for the same event.
//
// Deactivate does not deactivate the active child: a container is left through its exit point.
// A parent that moves away from a container on an event the container did not pass up leaves
// that container's child active and recorded; entering the container again then finds only the
// transitions from that child.
//
// Build: construct the children, AddChild each, RegisterTransition; then hand the root to the
// StateManager.
#include <memory>
#include <vector>

#include "gamestates/IStateTreeItem.h"

namespace GameStates {

class StateContainer : public IStateTreeItem {
public:
    struct Transition {
        int eventId;
        string eventName;
        IStateTreeItem* source;  // null: the entry point
        IStateTreeItem* target;  // null: the exit point
    };

    explicit StateContainer(string name);
    // Deletes the children in child order.
    ~StateContainer() override;

    // Appends the item unless it is already a child; the container owns it from then on.
    // Returns the item.
    IStateTreeItem* AddChild(IStateTreeItem* item);
    template <class T>
    T* AddChild(std::unique_ptr<T> item) {
        T* raw = item.release();
        AddChild(static_cast<IStateTreeItem*>(raw));
        return raw;
    }

    // Throws EInvalidTransition for a transition from a state to itself, from or to an item that
    // is not a child, or one registered already (same source, target and event id).
    void RegisterTransition(IStateTreeItem* source, int eventId, const string& eventName, IStateTreeItem* target);
    // Takes the first transition from the active child on the event's id: deactivates the child,
    // makes the target active and activates it. False when there is none, or the target is the
    // exit point.
    bool TakeTransition(const eEvent& event);

    // Takes an entry transition for the event; throws EInvalidEvent when there is none.
    void Activate(const eEvent& event) override;
    void Deactivate() override;
    bool ReceiveEvent(const eEvent& event) override;
    void DumpInfo(std::ostream& out, bool html) override;
    void SaveXGML(std::ostream& out, int& counter, int depth) override;
    // The children's ids first, then the id of each own transition in registration order.
    void Subscribe(EventSubscription& subscription) override;
    void Prepare() override;

    // Null at the entry point.
    IStateTreeItem* ActiveChild() const { return m_active; }
    const std::vector<std::unique_ptr<IStateTreeItem>>& Children() const { return m_children; }
    const std::vector<Transition>& Transitions() const { return m_transitions; }
    // True while the container deactivates its active child or activates a new one.
    bool InTransition() const { return m_inTransition; }

    // "['<source>' --> '<target>' with '<event name>']", with "[ENTRY POINT]" and "[EXIT POINT]"
    // for the two implicit points.
    static string TransitionText(const Transition& transition);

private:
    bool IsChild(const IStateTreeItem* item) const;
    // 0-based position among the children, or -1.
    int ChildIndex(const IStateTreeItem* item) const;
    bool IsRoot() const;
    void DumpHtml(std::ostream& out) const;

    std::vector<std::unique_ptr<IStateTreeItem>> m_children;
    IStateTreeItem* m_active = nullptr;
    std::vector<Transition> m_transitions;
    bool m_inTransition = false;
};

}  // namespace GameStates
