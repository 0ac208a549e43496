#pragma once
// The lines of the multiplayer chat log. The chat control reads "<COLOUR>" up to "</>" as a
// coloured run and "|" as a line break, so what a peer sends (its name and its text) must not
// carry either: every tag is removed, every "|" becomes a blank and every "<" left is shown as a
// character before the text is framed.
#include <string>

namespace Game::Ui {

// Every run from "<" up to and including the next ">" removed (a "<" without a closing ">" ends
// the scan and stays, with what follows it), then every "|" replaced by a blank.
std::string StripChatMarkup(const std::string& text);

// A peer's text stripped, with every "<" left written as the control's "<<>" (a "<" shown as
// itself): a "<" left alone would open a tag that a ">" of another part of the line - the other
// peer text, or the line's own "</>" - closes.
std::string ChatTextShownAsIs(const std::string& text);

// The log line of a chat message: "<colour>sender: text </>|", or "<colour>text</>|" for a
// system line (the text held "<bot>" before stripping). Sender and text each pass through
// ChatTextShownAsIs, so the line holds no markup of theirs.
std::string MakeChatLine(const std::string& colour, const std::string& sender, const std::string& text);

// "<colour>name key</>|" for the session notices ("#uiMultJoined", ...); the name as above.
std::string MakeNoticeLine(const std::string& colour, const std::string& name, const char* key);

}  // namespace Game::Ui
