#include "Game/SaveLoad/PendingUserActions.h"

#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ActionQueue.h"

namespace Game::SaveLoad {

namespace {

namespace Queue = Multiplayer::ActionQueue;

constexpr const char* QUEUED = "queued";

// The block's actions, each checked as the flush would rebuild it; nothing is queued yet, so a
// fault leaves the queue as it was.
std::vector<Queue::ePending> ReadQueued(xIo::xSdl::eReader& reader) {
    std::vector<Queue::ePending> read;
    reader.WalkKnown(PendingUserActions::NAME, [&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last() || !it.Named() || it.Token() != QUEUED) return;
        it.consumed = 1;
        it.reader.ListItem();
        Queue::ePending pending;
        it.reader >> pending.sender >> pending.bytes;
        if (const string why = Queue::Unreadable(pending.bytes); !why.empty())
            it.reader.Fail("a queued user action that cannot be rebuilt (" + why + ")");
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
    for (Queue::ePending& pending : ReadQueued(reader)) Queue::Push(pending.sender, std::move(pending.bytes));
}

}  // namespace Game::SaveLoad
