#include "Game/SaveLoad/PendingUserActions.h"

#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/Library.h"
#include "engine/net/UserAction.h"

namespace Game::SaveLoad {

namespace {

namespace Queue = Multiplayer::ActionQueue;

constexpr const char* QUEUED = "queued";

// The block's actions, each checked as a single-play game queues it: the sender that game stamps,
// an action the flush rebuilds, numbers inside the action's own bounds and the step's bound of the
// queue. Nothing is queued yet, so a fault leaves the queue as it was.
std::vector<Queue::ePending> ReadQueued(xIo::xSdl::eReader& reader) {
    std::vector<Queue::ePending> read;
    Queue::eStepLoad load;
    reader.WalkKnown(PendingUserActions::NAME, [&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last() || !it.Named() || it.Token() != QUEUED) return;
        it.consumed = 1;
        it.reader.ListItem();
        Queue::ePending pending;
        it.reader >> pending.sender >> pending.bytes;
        if (pending.sender != Multiplayer::Library::SINGLE_PLAY_SENDER)
            it.reader.Fail("a queued user action of sender " + std::to_string(pending.sender) + ", which single play never stamps");
        string why;
        const std::unique_ptr<UserAction> action = Queue::Rebuild(pending.bytes, why);
        if (!action) it.reader.Fail("a queued user action that cannot be rebuilt (" + why + ")");
        if (const string refusal = action->Refusal(); !refusal.empty())
            it.reader.Fail("a queued user action \"" + action->ClassName() + "\" the game refuses (" + refusal + ")");
        if (const string refusal = Queue::Admit(load, action->Spawns()); !refusal.empty())
            it.reader.Fail("a queued user action \"" + action->ClassName() + "\" past the bound of a step (" + refusal + ")");
        read.push_back(std::move(pending));
    });
    return read;
}

}  // namespace

const xScene::eExtender::eIR_Info& PendingUserActions::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<PendingUserActions>();
}

void PendingUserActions::CheckSavedBlock(xIo::xSdl::eReader& reader) { ReadQueued(reader); }

void PendingUserActions::Init() { Queue::Clear(); }

bool PendingUserActions::StoresBlock() const { return Queue::Size() != 0; }

void PendingUserActions::StoreTo(xIo::xSdl::eWriter& writer, int) {
    for (const Queue::ePending& pending : Queue::Pending()) writer[QUEUED] << pending.sender << pending.bytes << xIo::xSdl::endl;
}

void PendingUserActions::LoadFrom(xIo::xSdl::eReader& reader, int) {
    // The reader took the step's bound as the queue takes it: every action read is queued.
    for (Queue::ePending& pending : ReadQueued(reader)) Queue::Push(pending.sender, std::move(pending.bytes));
}

}  // namespace Game::SaveLoad
