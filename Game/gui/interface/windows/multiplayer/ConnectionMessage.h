#pragma once
// The text of a connection message (7100052) and its handled mark, whichever payload carries it:
// the game's own or the library's.
#include <string>

class eEvent;

namespace Game::Ui {

// False when the event carries no connection message.
bool ConnectionMessageText(const eEvent& event, std::string& text);
void MarkConnectionMessageHandled(const eEvent& event);
// What a pop-up waiting for the session takes of a connection message: only while it is open and
// connecting, and only a message with a text, which is then marked handled.
bool TakeConnectionMessage(const eEvent& event, bool open, bool connecting, std::string& text);

}  // namespace Game::Ui
