/*
 * Turns the message box's closing event into state that a held script can read on its next turn.
 * The constructor subscribes, HandleEvent moves the atom from waiting to closed, and HoldScript
 * keeps the script on the atom in between.
 */
#include "Game/TriggersSystem/Commands/System/MessageWaitAtom.h"

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/SceneEvents.h"
#include "engine/script/Stack.h"

namespace Game::TriggerSystem {

MessageWaitAtom::MessageWaitAtom() { SetHandler(Ui::StdMessagesQueue::EV_MESSAGE_CLOSED, true); }

void MessageWaitAtom::HandleEvent(const eEvent& event) {
    if (event.Id() != Ui::StdMessagesQueue::EV_MESSAGE_CLOSED) return;
    const auto* closed = event.DataAs<xScene::eIntEventData>();
    // A message no run waits for (an advisor without pause) closes nothing: a later run of the
    // atom would otherwise complete without showing its message.
    if (!closed || !m_waiting || closed->value != m_messageId) return;
    // Both flags change together, so a second closing event with the same id fails the waiting
    // test above.
    m_waiting = false;
    m_closed = true;
}

void MessageWaitAtom::DataLoad(xIo::xSdl::eReader& reader, void* data) {
    // The pointer is the address of m_messageId handed out by DataCreate, so the number read lands
    // in the atom itself.
    if (data) reader >> *static_cast<int*>(data);
}

void MessageWaitAtom::DataStore(xIo::xSdl::eWriter& writer, void*) { writer << -1; }

void MessageWaitAtom::HoldScript() {
    if (xScript::stack) xScript::stack->Suspend(1);
}

bool MessageWaitAtom::ReachesLocalPlayer(const string& kingdom) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* named = kingdoms ? kingdoms->FindKingdomByName(kingdom) : nullptr;
    if (!named) return true;
    const PlayerManager* players = PlayerManager::Get();
    const Player* current = players ? players->GetCurrentPlayer() : nullptr;
    // Without a current player the answer is false, and kingdoms are compared by name, not by
    // address.
    return current && current->GetFatherland().GetName() == named->GetName();
}

}  // namespace Game::TriggerSystem
