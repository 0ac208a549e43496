#pragma once
// The owner of the state tree's root. Init subscribes the manager with the engine for every event
// id the tree names; each such event is then handed to the root's ReceiveEvent. The manager
// activates nothing itself: the first event for which the root has an entry transition enters the
// tree.
#include <iosfwd>

#include "engine/core/Eventable.h"
#include "gamestates/EventSubscription.h"
#include "gamestates/IStateTreeItem.h"

namespace GameStates {

class StateManager : public eEventable, public EventSubscription {
public:
    StateManager() = default;
    // Deletes the tree (events that arrive meanwhile are reported and dropped), then drops every
    // engine subscription.
    ~StateManager() override;
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    // Takes the root: prepares it, keeps it and subscribes to the ids it names. A null root is a
    // programming error (asserted) and changes nothing.
    void Init(IStateTreeItem* main_game_state);

    // Writes the tree as an XGML graph to the file at `path`; false (with an error report naming
    // the file) when it cannot be created or written.
    bool SaveAsXGML(const string& path);
    // Writes the transition tables: an HTML page when `html` is set, plain log lines otherwise.
    void DumpInfo(std::ostream& out, bool html);

    void HandleEvent(const eEvent& event) override;
    void Subscribe(int eventId) override;

    IStateTreeItem* MainState() const { return m_main; }

private:
    // Owned. Still set while the tree is deleted, so that events arriving then are told apart
    // from events before Init.
    IStateTreeItem* m_main = nullptr;
    bool m_inDestructor = false;
};

}  // namespace GameStates
