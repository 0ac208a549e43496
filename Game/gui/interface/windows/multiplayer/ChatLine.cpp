/*
 * Builds the framed lines of the chat log from peer names and texts. Both line makers pass the
 * peer parts through ChatTextShownAsIs, which strips first and escapes second, and then add the
 * colour tag, the closing tag and the line break themselves.
 */
#include "Game/gui/interface/windows/multiplayer/ChatLine.h"

#include "GUI/StdControls/TextSplitting.h"
#include "StdLibrary/Std/StringSearch.h"

namespace Game::Ui {

// "a<b>c|d<e" gives "ac d<e": the closed tag goes, the last "<" has no ">" and is copied with the
// rest.
std::string StripChatMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('<', at);
        if (open == std::string::npos) break;
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        out.append(text, at, open - at);
        at = close + 1;
    }
    out.append(text, at, std::string::npos);
    StdLib::ReplaceAll(out, "|", " ");
    return out;
}

std::string ChatTextShownAsIs(const std::string& text) {
    std::string stripped = StripChatMarkup(text);
    // Must follow the stripping, which would otherwise read the "<" of the inserted tag as markup.
    StdLib::ReplaceAll(stripped, "<", GUI::kLessThanTag);
    return stripped;
}

std::string MakeChatLine(const std::string& colour, const std::string& sender, const std::string& text) {
    // Looked up in the raw text, because stripping removes the mark.
    const bool system = text.find("<bot>") != std::string::npos;
    const std::string message = ChatTextShownAsIs(text);
    if (system) return "<" + colour + ">" + message + "</>|";
    return "<" + colour + ">" + ChatTextShownAsIs(sender) + ": " + message + " </>|";
}

std::string MakeNoticeLine(const std::string& colour, const std::string& name, const char* key) {
    return "<" + colour + ">" + ChatTextShownAsIs(name) + " " + key + "</>|";
}

}  // namespace Game::Ui
