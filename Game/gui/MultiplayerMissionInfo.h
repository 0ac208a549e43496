#pragma once
// What the front end needs to know of a multiplayer mission before any session exists, read from
// the mission's and the map's resources without loading the level: the playable kingdoms with
// their colours and castle positions, the map rectangle, and which kingdoms play together.
//
// Reading also checks the mission's set-up for multiplayer and warns when it does not suit (fewer
// than 2 kingdoms, teams of different sizes, a number of teams other than 2); the record keeps
// what was read. The mission's diplomacy is loaded into the scene's diplomacy extender on the way
// (into a diplomacy of its own when no scene is loaded).
//
// Locations come from peers and from the mission list: a missing resource (or a name the
// repository refuses) answers false, as does a malformed one, with an error naming the file.
#include <cstdint>
#include <vector>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/String.h"
#include "engine/geometry/Vec2.h"
#include "engine/scene/Location.h"

namespace xIo::xSdl {
class eReader;
}

namespace Game::Ui {

struct MultiplayerMissionKingdom {
    string name;
    uint32_t color = 0xFFFFFFFFu;
    // (0, 0) when the mission has no castle for the kingdom.
    float castleX = 0.0f;
    float castleY = 0.0f;
    bool humanPlayer = false;
};

class MultiplayerMissionInfo {
public:
    using Team = std::vector<KingdomDescriptor>;

    // Human-player kingdoms first (the last read first), then the others in reading order.
    std::vector<MultiplayerMissionKingdom> kingdoms;
    // The map's "[auto]" clipper rectangle.
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    std::vector<Team> teams;
    xScene::eLocation location;

    // Everything emptied, the location cleared.
    void Reset();
    // The index of the kingdom of that name, or -1.
    int IndexOf(const string& name) const;
    int HumanPlayerCount() const;
    // A point of the map as fractions of the rectangle; (0, 0) for a rectangle without width or
    // height.
    Vec2 NormalisedPosition(float px, float py) const;
};

// Fills the record for the location; reading the location the record holds already answers true
// at once. False (the record reset) when a resource is missing or malformed.
bool ReadMultiplayerMissionInfo(const xScene::eLocation& location, MultiplayerMissionInfo& info);

// The names of the mission's kingdoms, the only ones a player of a session may take (the host's
// library reads them with it, SetMissionKingdomsReader). False, none, when the mission is missing
// or malformed.
bool ReadMissionKingdoms(const string& location, std::vector<string>& kingdoms);

// The reading itself, from a map and a mission reader, into a record already reset; throws
// xIo::xSdl::EFormat for malformed data.
void ReadMultiplayerMissionData(xIo::xSdl::eReader& map, xIo::xSdl::eReader& mission, MultiplayerMissionInfo& info);

}  // namespace Game::Ui
