#pragma once
// The game's fog of war.
//
// The fog file "kingdoms.fogmap.tga" keeps the kingdoms' logical fog maps beside the map or the
// saved game: an 18-byte black-and-white TGA header (width 512, height 512 per kingdom, one bit
// per pixel, top-left origin), then per kingdom in the kingdoms' order its 32768 bytes of cell
// bits, most significant bit first. The older "kingdoms.fogmap" has no header and its bits are
// least significant first. A file holding fewer kingdoms than the scene loads what it holds and
// leaves the others fogged, reporting the file; nothing is read past its end.
//
// As the scene's fog (it replaces the engine's through the fog record's create function) it
// answers from the current player's logical map whether a point or an entity is fogged, sends
// 7000354 when a unit goes under the fog, fades entities through the fog manager, keeps the
// render fog in step with the logical map and saves the fog file with the scene. Its enabled
// state is stored at places 2 and 4; "zqProhibitFogOfWar" keeps it off - refused in a multiplayer
// game, where a peer without fog would see every unit.
#include <string>

#include "engine/core/EventData.h"
#include "engine/scene/Fog.h"

namespace xIo {
class eStream;
}

namespace xEntity {
class eEntity;
}

namespace Game {

class Kingdom;
class ZQFogmap;

// Event 7000447: the fog was switched; the new state.
class FogEnabledEventData : public eEventData {
public:
    explicit FogEnabledEventData(bool on) : enabled(on) {}
    const char* ClassName() const override { return "class Game::FogEnabledEventData"; }
    bool enabled;
};

class FogOfWar : public xScene::xFog::eFog {
public:
    static constexpr int EV_UNIT_UNDER_FOG = 7000354;
    static constexpr int EV_FOG_ENABLED_CHANGED = 7000447;
    static constexpr const char* PROHIBIT_VARIABLE = "zqProhibitFogOfWar";

    FogOfWar();
    ~FogOfWar() override;
    // The current scene's fog when it is the game's, or null.
    static FogOfWar* Get();
    // Makes the scene's fog the game's (the fog record's create function).
    static void Install();

    int StorePlace() const override { return xScene::PLACE_MISSION | xScene::PLACE_STATE; }
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void HandleEvent(const eEvent& event) override;

    // The kingdoms' building discovery in a saved game's state, after the enabled state
    // (FogDiscoverySave.cpp): {discovery "<kingdom>" {due <ms>} {pending <entity id> ...}} per
    // kingdom, so a restored game discovers at the saved moments what the saved one had queued.
    // Older saves lack the blocks.
    static void StoreDiscovery(xIo::xSdl::eWriter& writer);
    static void LoadDiscovery(xIo::xSdl::eReader& reader);

    void OnEnabled() override;
    bool IsPointFogged(const Vec3& point) const override;
    bool UpdateEntityFog(xEntity::eEntity* entity) override;
    bool IsEntityVisible(xEntity::eEntity* entity) override;
    // Whether the kingdom's map hides the entity (no fog instance needed).
    static bool IsEntityHidden(const xEntity::eEntity* entity, const Kingdom& kingdom);

    // Every entity of the scene not evaluated since it entered goes through UpdateEntityFog.
    void ProcessNewEntities();
    // The current player's map drawn into the render fog.
    void RestoreRenderFog();
    static bool UploadToRenderFog(const ZQFogmap& map);
    // Whether the prohibition may apply: never in a multiplayer game.
    static bool ProhibitionApplies();

    // The entity flags of the fog, registered by name.
    static int FlagAlwaysVisible();
    static int FlagInFog();
    static int FlagProcessed();
    static int FlagNeedRender();


    static constexpr const char* FILE_NAME = "kingdoms.fogmap.tga";
    static constexpr const char* LEGACY_FILE_NAME = "kingdoms.fogmap";
    static constexpr int HEADER_BYTES = 18;

    // Reads the maps of the current scene's kingdoms from the folder of the working scene
    // manager (nothing without one).
    static void LoadFogmaps();
    // Reads them from the fog file in a folder (a resource name ending in "/"); the legacy file
    // when the fog file is missing; nothing when neither exists.
    static void LoadFogmapsFrom(const std::string& folder);
    // Reads the maps from a fog file's bytes; `name` is the file reported. False when the file
    // ended before the last kingdom (the kingdoms it did not hold are fogged).
    static bool ReadFogmaps(xIo::eStream& stream, const std::string& name, bool legacy);

    // Writes the current scene's maps into the folder of the working scene manager, while a game
    // is played only: the level editor's store leaves the level's folder without a fog file, which
    // the next game would otherwise start from. A file not written whole fails the manager's
    // store (xScene::eManager::StoreFailed), which says it.
    static void SaveFogmaps();
    // Writes them into the fog file of a folder, replacing it whole; false when it could not be
    // written: the line "Can't save logical fogmaps <path>: <why>" is then said, or put into
    // `failure` for a caller that says it.
    static bool SaveFogmapsTo(const std::string& folder, std::string* failure = nullptr);
    // The fog file's bytes for the current scene's kingdoms.
    static void WriteFogmaps(xIo::eStream& stream);

private:
    const ZQFogmap* CurrentMap() const;

    mutable Kingdom* m_playerKingdom = nullptr;
};

}  // namespace Game
