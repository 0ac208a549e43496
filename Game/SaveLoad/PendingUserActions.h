#pragma once
// The user actions issued but not yet executed when a game is saved (scene extender
// "user_actions", stored with the state). An action waits in the action queue from its issue to
// the next update, outside the world: a save made in that gap (a command and a save in one frame)
// keeps it here, and the load puts it back into the queue, so the loaded game executes it at its
// next update as the saved game did.
//
// Every new scene starts with the queue empty: an action issued for the game that closed is not
// executed in the one that replaces it (a level loaded, a save loaded in the same process).
//
// Saved form, written only while actions wait (absent from the other saves, and from older ones):
//   {user_actions {clients 0 1 2} {queued <sender> "<the action's written form>"} ...}
// in queue order. "clients" (ascending, each once) names the senders a multiplayer game stamps -
// its session's clients (Library::Senders) - and is absent from a single-play game's block: there
// every action bears Library::SINGLE_PLAY_SENDER. A multiplayer game's queue holds its peers'
// actions between a step's arrival and the next update that plays time; a save made then keeps
// them, and the loaded game (single play: a multiplayer game loads no save) keeps naming those
// clients while it saves them again.
// The block is read as the game that wrote it queues its actions, and refuses the save, naming the
// file, the line and the block, for what such a game never queues: a sender other than single
// play's and the clients named, a form that rebuilds into no action, numbers out of the action's
// own bounds (UserAction::Refusal), more than the step's bound of the queue (ActionQueue::Admit),
// clients named out of order, twice, past 32 or after an action, or anything else. An action for
// another kingdom is no fault: the bots, the autofog zones and the console queue such actions in
// single play.
#include <cstdint>
#include <vector>

#include "engine/scene/Extender.h"

namespace Game::SaveLoad {

class PendingUserActions : public xScene::eExtender {
public:
    static constexpr const char* NAME = "user_actions";

    // The check of a saved block before the running scene closes for its load
    // (xScene::RegisterSceneBlockCheck): what the load would refuse.
    static void CheckSavedBlock(xIo::xSdl::eReader& reader);

    void Init() override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_STATE; }
    bool StoresBlock() const override;
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    // The clients a loaded block named: its actions still wait, and are saved as they were.
    std::vector<uint32_t> m_loadedClients;
};

}  // namespace Game::SaveLoad
