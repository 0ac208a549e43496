/*
 * Counts a kingdom's standing buildings of one type and answers how that number compares with the
 * wanted one. Execute reads the five script arguments, looks up kingdom and zone, walks the
 * observer's building list and packs the comparison. The result moves from the error value to
 * false and then to the comparison, so an early return leaves the answer of the stage it reached.
 * Describe, Info and Store serve the editor: tree label, registration and script text.
 */
#include "Game/TriggersSystem/Conditions/ST_Building_Exist.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Utility/CompareByOperation.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

namespace {

void BuildingExistError(const char* what, const string& name) {
    xConsole::eWriter(xConsole::MODE_ERROR) << "Error in building exist trigger condition. " << what << " <" << name << "> not found"
                                            << xConsole::endl;
}

// Finished buildings and upgrades under way; a first construction is not yet a building.
bool Stands(const Building& building) { return !building.InBuild() || building.IsUpgrading(); }

}  // namespace

void ST_BuildingExistParams::Describe(string& label) {
    label = "K:" + ConditionParams::Kingdom::Value() + "; B:" + ConditionParams::Building::Value() + "; Z:" + ConditionParams::Zone::Value() +
            "; C:" + std::to_string(ConditionParams::Count::Value());
}

ST_Building_Exist::eInfo& ST_Building_Exist::Info() {
    static eInfo info("Building exist", []() -> xHelper::eScriptTerm* { return new ST_Building_Exist; });
    return info;
}

void ST_Building_Exist::Store(xHelper::eCompiler& compiler) {
    // The blank goes out before the shared Store writes the term, so the compiled text begins with
    // it.
    compiler << " ";
    SC_ParamsItem::Store(compiler);
}

int eAtom_ST_Building_Exist::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string kingdomName, buildingType, zoneId, operation;
    int count = 0;
    if (!ReadScriptArguments(args, kingdomName, buildingType, zoneId, count, operation)) return 0;
    // From here a failed lookup answers false; only unreadable arguments, above, leave the error
    // value.
    PackVerdict(result, false);
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(kingdomName) : nullptr;
    if (!kingdom) {
        BuildingExistError("Kingdom", kingdomName);
        return 0;
    }
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    // An empty id means no zone limit, so a null zone is an error only when an id was given.
    if (!zone && !zoneId.empty()) {
        BuildingExistError("Zone", zoneId);
        return 0;
    }
    const xEntity::xRaw::eId type(buildingType);
    const eTag owner = kingdom->GetName();
    unsigned found = 0;
    if (const BuildingObserver* observer = BuildingObserver::Get())
        for (const xEntity::eEntity* entity : observer->GetBuildings()) {
            // The null test stands first because the later tests use the entity.
            if (!entity || entity->RawId() != type || KingdomTagOf(entity) != owner || !InZone(zone, entity)) continue;
            const Building* building = Building::FromEntity(entity);
            // Only a building in build and not upgrading is left out.
            if (building && Stands(*building)) ++found;
        }
    // The number found is the left operand: 3 found, ">=" and a count of 2 hold.
    PackVerdict(result, Utility::CompareByOperation(operation, found, static_cast<unsigned>(count)));
    return 0;
}

}  // namespace Game::TriggerSystem
