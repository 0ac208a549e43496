/*
 * Tests texts in two stages: first length and bytes, which names and mission locations share,
 * then, for locations, the shape of the text and the resource names built from it.
 */
#include "Game/gui/interface/windows/multiplayer/PeerText.h"

#include "Game/Utility/StripAngleTags.h"
#include "engine/io/Repository.h"
#include "engine/scene/Location.h"

namespace Game::Ui {

bool IsSanePeerText(const std::string& text, size_t limit) {
    if (text.empty() || text.size() > limit) return false;
    // The cast matters where char is signed: a byte such as 0xE9 would be negative, fall below
    // 0x20 and be refused as a control character.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

std::string ShownPeerName(const std::string& name) {
    // The limit applies before the tags are stripped, so a name of 33 bytes shows empty even if
    // its visible part is short.
    return IsSanePeerText(name, kPeerNameLimit) ? Utility::StripAngleTags(name) : std::string();
}

bool IsSafeMissionLocation(const std::string& text) {
    if (!IsSanePeerText(text, kLocationLimit)) return false;
    const size_t colon = text.find(':');
    if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) return false;
    const std::string folder = text.substr(0, colon);
    const std::string name = text.substr(colon + 1);
    if (folder.empty() || name.empty() || text.find("..") != std::string::npos) return false;
    if (folder.front() == '/' || folder.front() == '\\' || folder.front() == '@') return false;
    if (name.find_first_of("/\\") != std::string::npos) return false;
    const xScene::eLocation location(text);
    // The names made from the text hold no "..": a level named "x." would make "/map/f/x..mi".
    if (location.MissionResource().find("..") != std::string::npos || location.MapResource().find("..") != std::string::npos)
        return false;
    const std::string mission = xIo::xRepository::Name(location.MissionResource());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return !mission.empty() && mission.rfind("/map/", 0) == 0;
}

}  // namespace Game::Ui
