#pragma once
// The text of a connection message (7100052) and its handled mark, whichever payload carries it:
// the game's own or the library's.
#include <string>

class eEvent;

namespace Game::Ui {

// False when the event carries no connection message.
bool ConnectionMessageText(const eEvent& event, std::string& text);
void MarkConnectionMessageHandled(const eEvent& event);

}  // namespace Game::Ui
