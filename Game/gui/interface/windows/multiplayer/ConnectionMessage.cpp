/*
 * Reads and marks a connection message through whichever of two payload types the event holds.
 * TakeConnectionMessage combines the two steps for a waiting pop-up.
 */
#include "Game/gui/interface/windows/multiplayer/ConnectionMessage.h"

#include "Game/GameStates/DisconnectEventData.h"
#include "engine/core/Event.h"
#include "engine/net/Replies.h"

namespace Game::Ui {

bool ConnectionMessageText(const eEvent& event, std::string& text) {
    if (const auto* game = event.DataAs<DisconnectEventData>()) {
        text = game->Text();
        return true;
    }
    if (const auto* library = event.DataAs<Game::Multiplayer::ConnectionMessageData>()) {
        text = library->Text();
        return true;
    }
    return false;
}

void MarkConnectionMessageHandled(const eEvent& event) {
    if (auto* game = event.DataAs<DisconnectEventData>()) game->SetHandled();
    if (auto* library = event.DataAs<Game::Multiplayer::ConnectionMessageData>()) library->handled = true;
}

bool TakeConnectionMessage(const eEvent& event, bool open, bool connecting, std::string& text) {
    // The text is fetched first, so the caller's string may be overwritten even when the answer is
    // false. Marking comes after the checks, so a refused message stays unhandled.
    if (!ConnectionMessageText(event, text) || !open || text.empty() || !connecting) return false;
    MarkConnectionMessageHandled(event);
    return true;
}

}  // namespace Game::Ui
