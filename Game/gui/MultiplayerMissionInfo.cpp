/*
 * Extracts a mission's multiplayer set-up by walking the named blocks of two resources. The map
 * gives the rectangle. In the mission, entity blocks fill a table of castles by kingdom name, the
 * kingdoms block looks its positions up in that table, and the diplomacy block is turned into
 * teams. A castle therefore reaches its kingdom only when its entity block comes before the
 * kingdoms block. ReadMultiplayerMissionInfo wraps this with the resource checks, the reuse of a
 * record already read and the error handling, while ReadMissionKingdoms takes only the names.
 */
#include "Game/gui/MultiplayerMissionInfo.h"

#include <cmath>
#include <map>
#include <memory>

#include "Game/Diplomacy/Diplomacy.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"

namespace Game::Ui {

namespace {

constexpr const char* SOURCE = "gui/MultiplayerMissionInfo";

using eReader = xIo::xSdl::eReader;
using eItem = xIo::xSdl::eReaderIterator;

struct eCastle {
    float x = 0.0f;
    float y = 0.0f;
};

void ReadMap(eReader& map, MultiplayerMissionInfo& info) {
    map.Walk([&](eItem& it) {
        if (!it.Named() || it.Token() != "clippers") return;
        // Other clippers are left here with their values unread, which relies on Walk to step over
        // the rest. If several are named "[auto]", the last one sets the rectangle.
        if (map.GetString() != "[auto]") return;
        map.GetString();  // the shape
        info.x1 = map.GetFloat();
        info.y1 = map.GetFloat();
        info.x2 = map.GetFloat();
        info.y2 = map.GetFloat();
    });
}

// The kingdom of an "entitynationality" block: {fatherland {kingdomdescriptor "<name>"} ...}.
string FatherlandName(eReader& reader) {
    string name;
    reader.Walk([&](eItem& it) {
        if (!it.Named() || it.Token() != "fatherland") return;
        reader.Walk([&](eItem& inner) {
            if (inner.Named() && inner.Token() == "kingdomdescriptor") name = reader.GetString();
        });
    });
    // Empty when the block names no kingdom; ReadEntity then does not record the castle.
    return name;
}

// An entity block after its name: a castle gives its kingdom's castle position.
void ReadEntity(eReader& mission, std::map<string, eCastle>& castles) {
    if (mission.GetString() != "castle") return;
    // Read only to move past the number that stands between the entity's type and its fields.
    mission.GetInt();
    bool placed = false;
    eCastle castle;
    string kingdom;
    mission.Walk([&](eItem& it) {
        if (!it.Named()) return;
        // The first position wins, and so does the first nationality block that yields a name.
        // Later ones in the same entity are ignored.
        if (it.Token() == "position" && !placed) {
            castle.x = mission.GetFloat();
            castle.y = mission.GetFloat();
            placed = true;
        } else if (it.Token() == "entitynationality" && kingdom.empty()) {
            kingdom = FatherlandName(mission);
        }
    });
    // A later castle of the same kingdom takes its place.
    if (placed && !kingdom.empty()) castles[kingdom] = castle;
}

// Appends to info.kingdoms, with human players at the front. Reading human H1, other A, human H2,
// other B gives [H1], [H1, A], [H2, H1, A] and finally [H2, H1, A, B]. With an empty castle table,
// as ReadMissionKingdoms passes, the castle positions stay at (0, 0).
void ReadKingdoms(eReader& mission, const std::map<string, eCastle>& castles, MultiplayerMissionInfo& info) {
    mission.Walk([&](eItem& it) {
        if (!it.Named() || it.Token() != "kingdom") return;
        KingdomDescriptor descriptor;
        MultiplayerMissionKingdom kingdom;
        mission.Walk([&](eItem& field) {
            if (!field.Named()) return;
            if (field.Token() == "kingdomdescriptor") {
                descriptor.Load(mission);
            } else if (field.Token() == "color") {
                unsigned color = 0;
                mission >> color;
                // Without a color field the kingdom keeps its default, 0xFFFFFFFF.
                kingdom.color = color;
            }
        });
        kingdom.name = descriptor.GetName().str();
        kingdom.humanPlayer = descriptor.IsHumanPlayer();
        if (const auto castle = castles.find(kingdom.name); castle != castles.end()) {
            kingdom.castleX = castle->second.x;
            kingdom.castleY = castle->second.y;
        }
        // Each human-player kingdom goes in front of those read so far.
        if (kingdom.humanPlayer)
            info.kingdoms.insert(info.kingdoms.begin(), kingdom);
        else
            info.kingdoms.push_back(kingdom);
    });
}

bool InTeam(const std::vector<MultiplayerMissionInfo::Team>& teams, const KingdomDescriptor& kingdom) {
    for (const auto& team : teams)
        for (const KingdomDescriptor& member : team)
            if (member == kingdom) return true;
    return false;
}

// Groups each kingdom not yet in a team with its direct allies; allies of allies are not followed.
// With A-B and C-D allied, A opens {A, B}, B is skipped, C opens {C, D} and D is skipped: two
// teams of 2, no warning. With only A-B allied among A, B and C, the teams {A, B} and {C} differ
// in size and are replaced by {A}, {B}, {C}.
void BuildTeams(const Diplomacy::Diplomacy& diplomacy, MultiplayerMissionInfo& info) {
    info.teams.clear();
    const int count = diplomacy.KingdomCount();
    for (int k = 0; k < count; ++k) {
        const KingdomDescriptor& kingdom = diplomacy.KingdomAt(k);
        if (InTeam(info.teams, kingdom)) continue;
        MultiplayerMissionInfo::Team team{kingdom};
        for (int r = 0; r < count; ++r) {
            if (diplomacy.GetRelationConst(kingdom, diplomacy.KingdomAt(r)).value == Diplomacy::ALLY)
                team.push_back(diplomacy.KingdomAt(r));
        }
        info.teams.push_back(team);
    }
    if (info.teams.empty()) return;
    // The first team sets the size that the others must match.
    const size_t size = info.teams.front().size();
    for (const auto& team : info.teams) {
        if (team.size() == size) continue;
        xDebug::Warning(1, SOURCE, __LINE__, "Teams with different sizes are prohibited. Meaning as free for all\n");
        info.teams.clear();
        for (int k = 0; k < count; ++k) info.teams.push_back({diplomacy.KingdomAt(k)});
        return;
    }
    // Teams of one are a free for all and may be any number; larger teams should be exactly two.
    // Three teams of 2 draw the warning but are kept.
    if (size > 1 && info.teams.size() != 2) xDebug::Warning(1, SOURCE, __LINE__, "Wrong team count\n");
}

}  // namespace

// Clearing the location matters as much as the data: ReadMultiplayerMissionInfo takes a matching
// location as proof that the record is already filled.
void MultiplayerMissionInfo::Reset() {
    kingdoms.clear();
    x1 = y1 = x2 = y2 = 0.0f;
    teams.clear();
    location.Clear();
}

int MultiplayerMissionInfo::IndexOf(const string& name) const {
    for (size_t i = 0; i < kingdoms.size(); ++i)
        if (kingdoms[i].name == name) return static_cast<int>(i);
    return -1;
}

int MultiplayerMissionInfo::HumanPlayerCount() const {
    int count = 0;
    for (const auto& kingdom : kingdoms) count += kingdom.humanPlayer ? 1 : 0;
    return count;
}

// For a rectangle from (100, 50) to (300, 150), the point (150, 100) gives (50/200, 50/100) =
// (0.25, 0.5). Nothing is clamped, so a point outside the rectangle falls outside 0 to 1. The
// width and height test prevents a division by zero.
Vec2 MultiplayerMissionInfo::NormalisedPosition(float px, float py) const {
    if (std::fabs(x2 - x1) < 0.00001f || std::fabs(y2 - y1) < 0.00001f) return {0.0f, 0.0f};
    return {(px - x1) / (x2 - x1), (py - y1) / (y2 - y1)};
}

void ReadMultiplayerMissionData(eReader& map, eReader& mission, MultiplayerMissionInfo& info) {
    ReadMap(map, info);
    std::map<string, eCastle> castles;
    // Declared outside the walk so that it outlives the block that creates it. The teams hold
    // descriptors by value and do not depend on it afterwards.
    std::unique_ptr<Diplomacy::Diplomacy> own;
    mission.Walk([&](eItem& it) {
        if (!it.Named()) return;
        if (it.Token() == "entity") {
            ReadEntity(mission, castles);
        } else if (it.Token() == "kingdoms") {
            ReadKingdoms(mission, castles, info);
        } else if (it.Token() == Diplomacy::Diplomacy::NAME) {
            Diplomacy::Diplomacy* diplomacy = Diplomacy::Diplomacy::Get();
            if (!diplomacy) {
                own = std::make_unique<Diplomacy::Diplomacy>();
                diplomacy = own.get();
            }
            // Relations from an earlier mission must go first, or they could mix with those loaded
            // next.
            diplomacy->Clear();
            diplomacy->Load(mission);
            BuildTeams(*diplomacy, info);
        }
    });
    // Leftover data makes the whole mission malformed, even though its blocks were read; the
    // caller below then resets the record.
    if (!mission.CheckEOF()) mission.Fail("data after the last block");
    if (info.kingdoms.size() < 2) xDebug::Warning(1, SOURCE, __LINE__, "Not enough kingdoms for multiplayer map");
}

bool ReadMultiplayerMissionInfo(const xScene::eLocation& location, MultiplayerMissionInfo& info) {
    const string missionName = location.MissionResource();
    const string mapName = location.MapResource();
    // Tested before the stored location, so a record read earlier is not reused once one of its
    // resources has gone.
    if (missionName.empty() || !xIo::xRepository::Exist(missionName) || !xIo::xRepository::Exist(mapName)) {
        info.Reset();
        return false;
    }
    if (info.location == location) return true;
    info.Reset();
    // Must follow Reset, which clears the location. It is set before the reading, so the catch
    // below has to reset the record, or a failed read would pass for a finished one next time.
    info.location = location;
    xConsole::eWriter(xConsole::MODE_INFO) << "readig parameters for mission: \"" << missionName << "\"" << xConsole::endl;
    try {
        eReader map(mapName);
        eReader mission(missionName);
        ReadMultiplayerMissionData(map, mission, info);
    } catch (const std::exception& error) {
        xDebug::Error(SOURCE, __LINE__, format("the multiplayer mission \"%1%\" was not read: %2%", ToString(location), error.what()));
        info.Reset();
        return false;
    }
    return true;
}

bool ReadMissionKingdoms(const string& locationText, std::vector<string>& kingdoms) {
    kingdoms.clear();
    const xScene::eLocation location(locationText);
    const string missionName = location.MissionResource();
    if (missionName.empty() || !xIo::xRepository::Exist(missionName)) return false;
    MultiplayerMissionInfo info;
    try {
        eReader mission(missionName);
        mission.Walk([&](eItem& it) {
            if (it.Named() && it.Token() == "kingdoms") ReadKingdoms(mission, {}, info);
        });
    } catch (const std::exception& error) {
        xDebug::Error(SOURCE, __LINE__, format("the kingdoms of the mission \"%1%\" were not read: %2%", locationText, error.what()));
        return false;
    }
    // Names are copied only after the walk has ended without an exception, so a failed read leaves
    // the list empty and not half filled.
    for (const MultiplayerMissionKingdom& kingdom : info.kingdoms) kingdoms.push_back(kingdom.name);
    return true;
}

}  // namespace Game::Ui
