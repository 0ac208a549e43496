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
//   {user_actions {queued <sender> "<the action's written form>"} ...}
// in queue order. The block is read as a single-play game queues its actions, and refuses the save,
// naming the file, the line and the block, for what such a game never queues: a sender other than
// the one single play stamps (Library::SINGLE_PLAY_SENDER), a form that rebuilds into no action,
// numbers out of the action's own bounds (UserAction::Refusal), more than the step's bound of the
// queue (ActionQueue::Admit), or anything else. An action for another kingdom is no fault: the
// bots, the autofog zones and the console queue such actions in single play.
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
};

}  // namespace Game::SaveLoad
