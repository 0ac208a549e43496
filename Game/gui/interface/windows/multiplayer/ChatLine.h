#pragma once
// The lines of the multiplayer chat log. The chat control reads "<COLOUR>" up to "</>" as a
// coloured run and "|" as a line break, so what a peer sends (its name and its text) must not
// carry either: every tag is removed and every "|" becomes a blank before the text is framed.
#include <string>

namespace Game::Ui {

// Every run from "<" up to and including the next ">" removed (a "<" without a closing ">" ends
// the scan and stays, with what follows it), then every "|" replaced by a blank.
std::string StripChatMarkup(const std::string& text);

// The log line of a chat message: "<colour>sender: text </>|", or "<colour>text</>|" for a
// system line (the text held "<bot>" before stripping). Sender and text are stripped here, and the
// sender loses every "<" left, which the text could otherwise close into a tag.
std::string MakeChatLine(const std::string& colour, const std::string& sender, const std::string& text);

// "<colour>name key</>|" for the session notices ("#uiMultJoined", ...); the name is stripped.
std::string MakeNoticeLine(const std::string& colour, const std::string& name, const char* key);

}  // namespace Game::Ui
