/*
 * Builds a building's entity without its game logic, for showing where it would stand. The entity
 * is made with its spawn held back; in that state its logic extenders are stripped, its build area
 * is copied into a storage extender, its zones are deleted and its placer is exchanged. After the
 * spawn its pieces are gone through and, depending on the plain or pending form, shown, kept or
 * deleted. The strip list has a fixed part and a part that other areas add to, so an area must
 * name its extender before the pattern is made.
 */
#include "Game/Buildings/BuildingPattern.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Game/AI/Attacker.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Motivation/Motivator.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Buildings/BuildArea.h"
#include "Game/Buildings/BuildAreaStorage.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Buildings/LevelSuffix.h"
#include "Game/Buildings/PlacerHack.h"
#include "Game/Buildings/Sewers.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/GuardPoint.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Sound/eSound.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/FXAttachment.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Zones.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

// Where a pattern is made, far from anything it could meet.
const Vec3 PATTERN_BIRTHPLACE(100000.0f, 0.0f, 0.0f);
// The same mode a BuildingPiece gives its entity when it stops being quanted.
constexpr int PATTERN_QUANT_MODE = 2;

template <class T>
void StripPatternExtender(xEntity::eEntity* entity) {
    // An entity without the extender is left as it is, so stripping works on definitions that lack
    // some of them and may be repeated.
    if (xEntity::eExtender* extender = xEntity::ExtenderAt(entity, T::StaticFastId())) entity->ExtenderDelete(extender);
}

// The fast ids of the extenders the other areas named, in the order they were named.
std::vector<int (*)()>& PatternStrippedByOthers() {
    // Local to the function, so the list exists by the first call, whatever order the areas
    // register in.
    static std::vector<int (*)()> named;
    return named;
}

// Extenders of parts of the game that have no class here yet, by their registered names.
void StripPatternExtenderNamed(xEntity::eEntity* entity, const char* name) {
    if (xEntity::eExtender* extender = entity->Extenders().Find(name)) entity->ExtenderDelete(extender);
}

void DeletePatternZones(xEntity::eEntity* entity) {
    if (xEntity::eZones* zones = xEntity::Zones(entity)) entity->ExtenderDelete(zones);
}

void HideAndDelete(xEntity::eEntity* entity) {
    entity->Visible(false);
    DeleteEntity(entity);
}

// The pattern's pieces: the plain pattern shows its level-0 pieces that are no scaffold through
// the fog; the pending one drops static pieces and those of higher levels.
void SettlePatternPieces(xEntity::eEntity* pattern, bool pending) {
    const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(pattern);
    if (!placer) return;
    for (xEntity::eEntity* piece : placer->PlacedEntities()) {
        DeletePatternZones(piece);
        const std::string name = xEntity::Name(piece);
        const int level = ParseLevelSuffix(name);
        if (pending) {
            // A level-0 piece that is static goes here but stays in the plain pattern; a level-0
            // scaffold that is not static stays here but goes there.
            const BuildingPiece* part = BuildingPiece::FromEntity(piece);
            if ((part && part->IsStatic()) || level != 0) HideAndDelete(piece);
            continue;
        }
        if (name.find("scaffold") != std::string::npos || level != 0) {
            HideAndDelete(piece);
            continue;
        }
        xEntity::xFlags::Set(piece, xEntity::xFlags::not_fogable, 1);
        piece->Visible(true);
    }
}

xEntity::eEntity* MakeBuildingPattern(const xEntity::xRaw::eId& type, bool pending) {
    // Lives until the return, so the spawn and the settling of the pieces below also draw from the
    // local generator.
    const xRnd::eUseGenerator local(xRnd::std);
    xEntity::eSpawn spawn(type);
    // DisableSpawn holds the spawn back until pattern->Spawn() below; otherwise the building's
    // logic and its own placer would still be there when it spawns.
    spawn.Manager(0).DisableSpawn().Position(PATTERN_BIRTHPLACE).Local();
    if (xScene::eScene::the) spawn.World(&xScene::eScene::the->World());
    xEntity::eEntity* pattern = spawn.Entity();
    if (!pattern) return nullptr;
    pattern->Quantable(PATTERN_QUANT_MODE);
    StripPatternExtenders(pattern);
    // Taken before DeletePatternZones, since the build area is a zone of the entity; the storage
    // keeps the box afterwards.
    const xGeometry::eObb2 area = GetBuildArea(pattern);
    if (auto* storage = dynamic_cast<BuildAreaStorage*>(pattern->ExtenderCreate(BuildAreaStorage::NAME))) storage->SetArea(area);
    DeletePatternZones(pattern);
    if (xEntity::xLinkage::ePlacer* placer = xEntity::Placer(pattern)) {
        auto* copy = new PlacerHack;
        // The copy is filled from the old placer before that one is deleted, and takes its place
        // before the spawn.
        copy->MakeInstance(placer, 0);
        pattern->ExtenderDelete(placer);
        pattern->ExtenderAdd(copy);
    }
    pattern->Spawn();
    // Comes after the spawn, because it works on the entities the placer has put by then.
    SettlePatternPieces(pattern, pending);
    return pattern;
}

}  // namespace

void StripPatternExtenders(xEntity::eEntity* entity) {
    if (!entity) return;
    StripPatternExtender<Building>(entity);
    StripPatternExtender<Sewers>(entity);
    StripPatternExtender<Health>(entity);
    StripPatternExtender<EntityNationality>(entity);
    StripPatternExtender<AI::Behaviour>(entity);
    StripPatternExtender<AI::Vision::Sensor>(entity);
    StripPatternExtender<Sound::eSound>(entity);
    StripPatternExtender<Attacker>(entity);
    StripPatternExtender<AI::Motivator>(entity);
    StripPatternExtender<GuardPoint>(entity);
    StripPatternExtenderNamed(entity, "name");
    StripPatternExtender<Level>(entity);
    StripPatternExtenderNamed(entity, "keeppopulation");
    StripPatternExtender<UnitActions::ActionManager>(entity);
    StripPatternExtenderNamed(entity, "spawner_extender");
    // Looked up at each call, so an extender named later is missing from this pass and patterns
    // made earlier keep it.
    for (int (*fastId)() : PatternStrippedByOthers())
        if (xEntity::eExtender* extender = xEntity::ExtenderAt(entity, fastId())) entity->ExtenderDelete(extender);
    StripPatternExtender<FXAttachment>(entity);
}

void StripFromBuildingPatterns(int (*staticFastId)()) {
    std::vector<int (*)()>& named = PatternStrippedByOthers();
    // A null function is ignored, as the strip loop calls each entry without a check.
    if (staticFastId && std::find(named.begin(), named.end(), staticFastId) == named.end()) named.push_back(staticFastId);
}

xEntity::eEntity* CreateBuildingPattern(const xEntity::xRaw::eId& type) { return MakeBuildingPattern(type, false); }

xEntity::eEntity* CreatePendingBuildingPattern(const xEntity::xRaw::eId& type) { return MakeBuildingPattern(type, true); }

}  // namespace Game
