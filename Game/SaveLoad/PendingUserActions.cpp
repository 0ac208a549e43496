#include "Game/SaveLoad/PendingUserActions.h"

#include <algorithm>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/Library.h"
#include "engine/net/PeerMessage.h"
#include "engine/net/UserAction.h"

namespace Game::SaveLoad {

namespace {

namespace Queue = Multiplayer::ActionQueue;

constexpr const char* QUEUED = "queued";
constexpr const char* CLIENTS = "clients";
// The most senders a block names: the clients of a session that a full room began and a full room
// that took the leavers' places.
constexpr std::size_t MAX_CLIENTS = 2 * Multiplayer::MAX_PLAYERS;

struct eRead {
    std::vector<uint32_t> clients;
    std::vector<Queue::ePending> queued;
};

// The senders a block names, as the game writes them: ascending, each once, within the bound.
std::vector<uint32_t> ReadClients(xIo::xSdl::eReader& reader) {
    std::vector<uint32_t> clients;
    while (!reader.End()) {
        if (clients.size() == MAX_CLIENTS) reader.Fail("more than " + std::to_string(MAX_CLIENTS) + " clients");
        uint32_t client = 0;
        reader >> client;
        if (!clients.empty() && client <= clients.back())
            reader.Fail("the clients are not named in ascending order, each once");
        clients.push_back(client);
    }
    return clients;
}

// The block's actions, each checked as the game that wrote them queues them: a sender that game
// stamps (single play's alone, or the clients a multiplayer game's block names before its
// actions), an action the flush rebuilds, numbers inside the action's own bounds and the step's
// bound of the queue. Nothing is queued yet, so a fault leaves the queue as it was.
eRead ReadQueued(xIo::xSdl::eReader& reader) {
    eRead read;
    Queue::eStepLoad load;
    reader.WalkKnown(PendingUserActions::NAME, [&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last() || !it.Named()) return;
        if (it.Token() == CLIENTS) {
            it.consumed = 1;
            if (!read.queued.empty()) it.reader.Fail("the clients named after the queued actions");
            read.clients = ReadClients(it.reader);
            return;
        }
        if (it.Token() != QUEUED) return;
        it.consumed = 1;
        it.reader.ListItem();
        Queue::ePending pending;
        it.reader >> pending.sender >> pending.bytes;
        if (pending.sender != Multiplayer::Library::SINGLE_PLAY_SENDER &&
            !std::binary_search(read.clients.begin(), read.clients.end(), pending.sender))
            it.reader.Fail("a queued user action of sender " + std::to_string(pending.sender) +
                           ", which neither single play stamps nor the block names among its clients");
        string why;
        const std::unique_ptr<UserAction> action = Queue::Rebuild(pending.bytes, why);
        if (!action) it.reader.Fail("a queued user action that cannot be rebuilt (" + why + ")");
        if (const string refusal = action->Refusal(); !refusal.empty())
            it.reader.Fail("a queued user action \"" + action->ClassName() + "\" the game refuses (" + refusal + ")");
        if (const string refusal = Queue::Admit(load, action->Spawns()); !refusal.empty())
            it.reader.Fail("a queued user action \"" + action->ClassName() + "\" past the bound of a step (" + refusal + ")");
        read.queued.push_back(std::move(pending));
    });
    return read;
}

// The senders whose actions the block may hold: the running game's, and those of the loaded block
// whose actions may still wait; none beyond single play's own in single play.
std::vector<uint32_t> Clients(const std::vector<uint32_t>& loaded) {
    std::vector<uint32_t> clients = Multiplayer::Library::Senders();
    clients.insert(clients.end(), loaded.begin(), loaded.end());
    std::sort(clients.begin(), clients.end());
    clients.erase(std::unique(clients.begin(), clients.end()), clients.end());
    if (clients == std::vector<uint32_t>{Multiplayer::Library::SINGLE_PLAY_SENDER}) clients.clear();
    return clients;
}

}  // namespace

const xScene::eExtender::eIR_Info& PendingUserActions::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<PendingUserActions>();
}

void PendingUserActions::CheckSavedBlock(xIo::xSdl::eReader& reader) { ReadQueued(reader); }

void PendingUserActions::Init() {
    Queue::Clear();
    m_loadedClients.clear();
}

bool PendingUserActions::StoresBlock() const { return Queue::Size() != 0; }

void PendingUserActions::StoreTo(xIo::xSdl::eWriter& writer, int) {
    if (const std::vector<uint32_t> clients = Clients(m_loadedClients); !clients.empty()) {
        writer[CLIENTS];
        for (uint32_t client : clients) writer << client;
        writer << xIo::xSdl::endl;
    }
    for (const Queue::ePending& pending : Queue::Pending()) writer[QUEUED] << pending.sender << pending.bytes << xIo::xSdl::endl;
}

void PendingUserActions::LoadFrom(xIo::xSdl::eReader& reader, int) {
    eRead read = ReadQueued(reader);
    // The reader took the step's bound as the queue takes it: every action read is queued.
    for (Queue::ePending& pending : read.queued) Queue::Push(pending.sender, std::move(pending.bytes));
    m_loadedClients = std::move(read.clients);
}

}  // namespace Game::SaveLoad
