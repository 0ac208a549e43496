/*
 * Inspects and changes the entities of the running scene from the console. Commands that walk the
 * scene first take a list of ids and then look each one up again, so they can delete and spawn on
 * the way. zqSpawnCrowd goes through a user action and works on every peer; the other
 * world-changing commands act on this peer directly and so are refused in a multiplayer game.
 */
#include "Game/engine_control/WorldCommands.h"

#include <sstream>
#include <map>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/CSS/CSSDataBase.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Tree.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/DumpFileName.h"
#include "Game/Utility/RefusedInMultiplayer.h"
#include "Game/Utility/ValueBounds.h"
#include "Game/VisualPatches/VisualPatchesManager.h"
#include "Game/engine_control/SpawnCrowdUserAction.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extender.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Notify.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"
#include "engine/entity/World.h"
#include "engine/io/Name.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/scene/Scene.h"
#include "engine/script/Arguments.h"

namespace xConsole {

namespace {

// The reason given with each refusal in a multiplayer game; the commands that pass it change
// entities without a user action.
const char* const WORLD_CHANGE = "it changes the world on this peer alone";

// The live entities of the scene as they stand now, by id: a walk over them is not disturbed by
// what it deletes or spawns, and an entity deleted meanwhile is found no more.
std::vector<eEntityObjectId> SceneEntityIds() {
    std::vector<eEntityObjectId> ids;
    // Without a scene the list is empty, so callers need no test of their own: loops do nothing
    // and counts come out as 0.
    if (!xScene::eScene::the) return ids;
    for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity && !entity->Deleted()) ids.push_back(entity->Id());
    return ids;
}

// Null means there is no scene or the id is no longer found. Callers must test the result at each
// step, because an earlier step of the same walk may have removed the entity.
xEntity::eEntity* LiveEntity(eEntityObjectId id) {
    return xScene::eScene::the ? xScene::eScene::the->FindEntity(id) : nullptr;
}

// Counts through the same list the walks use, so entities already marked as deleted are left out.
int LiveEntityCount() { return static_cast<int>(SceneEntityIds().size()); }

}  // namespace

int eAtom_zqSpawnCrowd::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string unit;
    string kingdom;
    int count = 0;
    if (!xScript::GetStringArgument(unit, args[0], "1") || !xScript::GetStringArgument(kingdom, args[1], "2") ||
        !xScript::GetIntArgument(count, args[2], "3"))
        return 0;
    // The constructor reads the mouse cursor, so the crowd's point is fixed at the moment the
    // command runs on this peer.
    SpawnCrowdUserAction action(unit, kingdom, count);
    Game::ApplyUserAction(action);
    return 0;
}

int eAtom_zqEntitesCount::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    eWriter(MODE_NORMAL) << LiveEntityCount() << " entities " << endl;
    return 0;
}

int eAtom_zqDumpBuildingObserver::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const Game::BuildingObserver* observer = Game::BuildingObserver::Get();
    // Without a building observer the command prints nothing.
    if (!observer) return 0;
    for (const xEntity::eEntity* building : observer->GetBuildings())
        if (building) eWriter(MODE_NORMAL) << "Building " << xEntity::Name(building) << " was found in building observer " << endl;
    return 0;
}

int eAtom_zqEnumAllExtenders::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    for (const xEntity::eExtenderEntry& entry : xEntity::eExtenderEntry::eDef::Get()) eWriter(MODE_NORMAL) << entry.Name() << endl;
    return 0;
}

int eAtom_zqDumpEntitiesStatistics::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    const string fileName = name + ".txt";
    // The name comes from the console, so it is checked with its extension in place, before any
    // counting or writing.
    if (!Utility::CheckDumpFileName("zqDumpEntitiesStatistics", fileName)) return 0;
    // The map keeps the definitions in sorted order, one line each. Entities with the raw ids b, a
    // and b give "a == 1" and then "b == 2".
    std::map<string, int> counts;
    for (eEntityObjectId id : SceneEntityIds())
        if (const xEntity::eEntity* entity = LiveEntity(id)) ++counts[entity->RawId().Text()];
    std::ostringstream text;
    for (const auto& [definition, count] : counts) text << definition << " == " << count << "\n";
    if (!Utility::WriteDump(fileName, text.str()))
        xDebug::Warning(2, Game::GAME_COMMANDS_LOCATION, __LINE__, "Can't create stream " + fileName);
    return 0;
}

int eAtom_zqDeleteAllTree::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    // Tested before the walk starts, so a refused command deletes nothing.
    if (Utility::RefusedInMultiplayer("zqDeleteAllTree", WORLD_CHANGE)) return 0;
    int deleted = 0;
    for (eEntityObjectId id : SceneEntityIds()) {
        xEntity::eEntity* entity = LiveEntity(id);
        // What counts as a tree is decided by the Tree extender, not by the entity's name.
        if (!entity || !xEntity::Extender<Game::Nature::Tree>(entity)) continue;
        xEntity::Delete(entity, 0);
        ++deleted;
    }
    eWriter(MODE_NORMAL) << deleted << " trees deleted" << endl;
    return 0;
}

int eAtom_zqDeleteAllEntities::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    if (Utility::RefusedInMultiplayer("zqDeleteAllEntities", WORLD_CHANGE)) return 0;
    int deleted = 0;
    for (eEntityObjectId id : SceneEntityIds()) {
        // An entity may take others with it: those are found no more.
        xEntity::eEntity* entity = LiveEntity(id);
        if (!entity) continue;
        xEntity::Delete(entity, 0);
        // Counts the deletions made by this loop. If deleting one entity takes a second with it,
        // the two add 1 to the total, so the number printed can be lower than the number of
        // entities gone.
        ++deleted;
    }
    eWriter(MODE_NORMAL) << deleted << " entities deleted" << endl;
    return 0;
}

int eAtom_zqSpawnCss::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    if (Utility::RefusedInMultiplayer("zqSpawnCss", WORLD_CHANGE)) return 0;
    // Exact, case-sensitive: the data base keeps the names as written.
    const Game::CSSDataBase* scripts = Game::GetCSSDataBase();
    // The lookup uses the name as typed; only the spawn below uses the normalized form. Testing
    // first keeps the command from spawning definitions that are not in this data base.
    if (!scripts || !scripts->Contains(name)) {
        eWriter(MODE_ERROR) << "Entity {name = " << name << "} is not css" << endl;
        return 0;
    }
    xEntity::eSpawn(xEntity::xRaw::eId(xIo::NormalizeName(name))).Manager(0).Entity();
    return 0;
}

namespace {

// What a respawned entity keeps of the one it replaces.
struct eKept {
    Utility::ValueBounds<float> health{0.0f, 0.0f, 0.0f, true, true};
    Game::KingdomDescriptor side;
    std::vector<eTag> tags;
    Vec3 position;
    Vec3 direction;
    int manager = 0;
};

// Copies what must outlive the entity into a separate object. It has to run before the entity is
// deleted, and the result holds values and no pointer back to it. An entity without a kingdom
// leaves the side at its default.
eKept Keep(const xEntity::eEntity* entity) {
    eKept kept;
    if (const auto* health = xEntity::Extender<Game::Health>(entity)) kept.health = health->GetBounds();
    if (const auto* nationality = Game::EntityNationality::Find(entity); nationality && nationality->HasFatherland())
        kept.side = nationality->GetFatherland();
    kept.tags = xEntity::Tags(entity);
    kept.position = entity->Position();
    kept.direction = entity->Forward();
    kept.manager = entity->Manager();
    return kept;
}

// Works in two stages: the entity is created with its spawn held back, given its side, and only
// then spawned. Health and tags follow after the spawn, once the entity is known to have survived
// it.
void Respawn(const string& definition, const eKept& kept) {
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(xIo::NormalizeName(definition)))
                                   .Manager(kept.manager)
                                   .Position(kept.position)
                                   .Direction(kept.direction)
                                   .DisableSpawn();
    if (!entity) return;
    // The side comes back before the spawn is told: what hears of a new unit (the kingdoms' unit
    // lists) asks for its kingdom then.
    auto* nationality = Game::EntityNationality::Find(entity);
    if (nationality) nationality->SetFatherland(kept.side);
    entity->Spawn();
    // Spawning can end with the entity already deleted; nothing more is restored to it then.
    if (entity->Deleted()) return;
    // A building takes a different way from other entities: it gets one NC_Quant notification at
    // once, and the kept health bounds are not applied to it. Other entities with a Health
    // extender get their old bounds back.
    if (Game::Building* building = Game::Building::FromEntity(entity)) {
        xEntity::NC_Quant quant;
        building->OnNotify(quant);
    } else if (auto* health = xEntity::Extender<Game::Health>(entity)) {
        health->SetBounds(kept.health);
    }
    xEntity::Tags(entity, kept.tags);
}

}  // namespace

int eAtom_zqRespawnEntity::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    if (Utility::RefusedInMultiplayer("zqRespawnEntity", WORLD_CHANGE)) return 0;
    xDda::eBrowseItems definitions;
    // The list of definitions is fetched once, before anything is deleted or spawned.
    Utility::GetRawUnitsAndBuildings(definitions, nullptr, xDda::GIR_SHOW);
    for (const string& definition : definitions) {
        // The entities of this pass are those that stood when it began: the new ones are not
        // visited again.
        for (eEntityObjectId id : SceneEntityIds()) {
            xEntity::eEntity* entity = LiveEntity(id);
            // The id list is taken anew for each definition and covers the whole scene, so
            // entities of other definitions are passed over here and wait for their own turn.
            if (!entity || xEntity::Name(entity) != definition) continue;
            // The order matters: the state is read while the old entity still stands, the old one
            // is deleted, and only then is its replacement placed at the same position.
            const eKept kept = Keep(entity);
            xEntity::Delete(entity, 0);
            Respawn(definition, kept);
        }
    }
    return 0;
}

int eAtom_zqReplaceSkeleton::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string definition;
    string skeleton;
    if (!xScript::GetStringArgument(definition, args[0], "1") || !xScript::GetStringArgument(skeleton, args[1], "2"))
        return 0;
    if (Utility::RefusedInMultiplayer("zqReplaceSkeleton", WORLD_CHANGE)) return 0;
    // Both names are normalized before the ids are built, so the comparison with each entity's
    // RawId below uses the normalized definition name.
    const xEntity::xRaw::eId id(xIo::NormalizeName(definition));
    const xEntity::xRaw::eId model(xIo::NormalizeName(skeleton));
    // The definition's own entity is patched as well as those in the scene, so the change is not
    // limited to what stands there now. If the definition has none, this step is skipped and the
    // scene is still searched.
    if (xEntity::eEntity* prototype = id.Entity()) Game::VisualPatchesManager::ReplaceSkeleton(prototype, model);
    for (eEntityObjectId entityId : SceneEntityIds()) {
        xEntity::eEntity* entity = LiveEntity(entityId);
        // Matches by raw id, whereas zqRespawnEntity compares names.
        if (entity && entity->RawId() == id) Game::VisualPatchesManager::ReplaceSkeleton(entity, model);
    }
    return 0;
}

}  // namespace xConsole
