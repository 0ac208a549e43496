// libFuzzer target: what other players' libraries send the multiplayer front end, as the windows
// take it. The first byte chooses the reader, the rest is split at zero bytes:
//   0 a chat line (sender, text): the log line keeps its frame, and neither the sender nor the text
//     leaves a tag ("<" ... ">") or a line break ("|") in it but the tag that shows one '<';
//   1 a lobby player (name, then statistic records of a type byte and a value text): the hint keeps
//     its own braces only, and every value text is produced without a crash;
//   2 a mission location: a location taken as safe names a mission below "/map/".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "GUI/StdControls/TextSplitting.h"
#include "Game/gui/interface/windows/multiplayer/ChatLine.h"
#include "Game/gui/interface/windows/multiplayer/LobbyLists.h"
#include "Game/gui/interface/windows/multiplayer/PeerText.h"
#include "engine/scene/Location.h"

namespace {

std::vector<std::string> Split(const std::string& bytes) {
    std::vector<std::string> parts(1);
    for (const char c : bytes) {
        if (c == '\0')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// True when a '<' is followed later by a '>' or a '|' appears.
bool HasMarkup(const std::string& text) {
    const size_t open = text.find('<');
    return text.find('|') != std::string::npos || (open != std::string::npos && text.find('>', open) != std::string::npos);
}

// The text as the label shows it with its '<' characters left out: a peer's '<' is shown through
// the one tag that stands for it.
std::string WithoutLessThanTags(std::string text) {
    for (size_t at = text.find(GUI::kLessThanTag); at != std::string::npos; at = text.find(GUI::kLessThanTag, at))
        text.erase(at, std::string(GUI::kLessThanTag).size());
    return text;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string> parts = Split(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    switch (data[0] % 3) {
    case 0: {
        const std::string sender = parts[0];
        const std::string text = parts.size() > 1 ? parts[1] : std::string();
        Check(!HasMarkup(Game::Ui::StripChatMarkup(sender)) && !HasMarkup(Game::Ui::StripChatMarkup(text)));
        const std::string line = Game::Ui::MakeChatLine("WHITE", sender, text);
        Check(line.rfind("<WHITE>", 0) == 0 && line.size() >= 11 && line.compare(line.size() - 4, 4, "</>|") == 0);
        Check(!HasMarkup(WithoutLessThanTags(line.substr(7, line.size() - 11))));
        break;
    }
    case 1: {
        Game::Ui::LobbyPlayer player{parts[0], {}};
        for (size_t i = 1; i < parts.size(); ++i) {
            Game::Multiplayer::StatRecord record;
            record.key = i % 2 ? "ARENA_ELO_RATING_1V1" : "ARENA_ELO_RATING_2V2";
            record.type = parts[i].empty() ? 0 : static_cast<unsigned char>(parts[i][0]) % 12;
            record.text = parts[i];
            record.integer = static_cast<int64_t>(parts[i].size()) * 1000003 - 77;
            record.real = parts[i].empty() ? 0.0f : static_cast<float>(static_cast<signed char>(parts[i][0])) / 3.0f;
            Game::Ui::StatValueText(&record);
            player.statistics.push_back(record);
        }
        const std::string hint = Game::Ui::LobbyLists::PlayerHint(player);
        size_t braces = 0;
        for (const char c : hint) braces += c == '{' || c == '}';
        Check(braces == 4);
        break;
    }
    default:
        if (Game::Ui::IsSafeMissionLocation(parts[0])) {
            const xScene::eLocation location(parts[0]);
            Check(location.MissionResource().rfind("/map/", 0) == 0);
            Check(location.MissionResource().find("..") == std::string::npos);
        }
        break;
    }
    return 0;
}
