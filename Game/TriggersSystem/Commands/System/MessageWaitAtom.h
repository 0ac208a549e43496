#pragma once
// What the two atoms that queue a game message ("show_advisor", "Message_Box") share: the running
// id of the message they queued, whether it is waiting to be closed and whether it has been
// closed. The state lives in the atom itself, so the stacks that run one compiled atom share it.
// The game message box sends 7200053 with a message's id when the player closes it; the atom
// that queued that id and waits for it is then closed, and its next run completes. Events for
// other ids, or for a message no run waits for, are ignored.
//
// Run data for saved games: the atom's message id. A waiting stack stores -1, so after a load the
// atom runs again from the start and queues its message once more.
#include "engine/core/Eventable.h"
#include "engine/core/String.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

class MessageWaitAtom : public xScript::eAtom, public eEventable {
public:
    MessageWaitAtom();

    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 5); }
    void HandleEvent(const eEvent& event) override;

    void* DataCreate() override { return &m_messageId; }
    void DataDestroy(void*) override {}
    void DataLoad(xIo::xSdl::eReader& reader, void* data) override;
    void DataStore(xIo::xSdl::eWriter& writer, void* data) override;

    int MessageId() const { return m_messageId; }
    bool Waiting() const { return m_waiting; }
    bool Closed() const { return m_closed; }

protected:
    // Holds the running script on this atom: its next turn runs the atom again.
    static void HoldScript();
    // Whether a message meant for the kingdom of that name reaches this peer's player. A name that
    // no kingdom of the mission bears (the empty one among them) reaches every player; a
    // kingdom's name reaches only the current player of that kingdom (none without a current
    // player).
    static bool ReachesLocalPlayer(const string& kingdom);

    int m_messageId = -1;
    bool m_waiting = false;
    bool m_closed = false;
};

}  // namespace Game::TriggerSystem
