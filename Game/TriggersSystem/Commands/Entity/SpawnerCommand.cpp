/*
 * Shows, keeps and writes out the fields of the spawn command's variants. The base class drives
 * both directions: HandleParams exchanges the common fields and then calls HandleOwnFields, while
 * Store writes the opening, calls the virtual StoreParams and closes the brace. Except for the fx
 * variant, a derived StoreParams runs the base one first, so the common arguments lead the call.
 * The order of the store calls is the argument order of the script atom, so it must not change on
 * its own.
 */
#include "Game/TriggersSystem/Commands/Entity/SpawnerCommand.h"

#include <limits>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityExtenderChecker.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/LairDoor.h"
#include "Game/Spawn/Programs/SpawnProgram.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "Game/Utility/StoreQuotedParam.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/dda/Context.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

namespace {

// A text field: free (no browse function), one choice of a list, or several joined by blanks.
// True when a new value was taken.
bool SpawnTextField(std::string_view name, string& value, xDda::eBrowseFunction browse = nullptr, bool several = false,
                    void* context = nullptr) {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    // Tells the page whether the field holds a value before the exchange.
    info.word1 = value.empty() ? 0u : 1u;
    info.browse = browse;
    info.browseContext = context;
    if (several) info.kind = 1;
    return Utility::ExchangeScriptText(name, value, info);
}

// Without a current context this counts as not loading.
bool LoadingPage() {
    const xDda::eContext* ctx = xDda::eContext::current;
    return ctx && ctx->RequireLoad();
}

// Works on a copy, so the field itself keeps its blanks. Each blank becomes one semicolon: "a b"
// gives "a;b", and two blanks in a row give "a;;b".
string JoinedBySemicolons(string text) {
    for (char& c : text)
        if (c == ' ') c = ';';
    return text;
}

}  // namespace

void SpawnerCommand::HandleParams() {
    // The fx spawner skips this block and shows its tag among its own fields.
    if (HasBaseFields()) {
        // A count of 0 or less spawns nothing; a larger one than a program may spawn would run away.
        xDda::ExchangeWithin("count", count, std::numeric_limits<int>::min(), SpawnProgram::MAX_COUNT, xDda::eValueInfo::Default());
        SpawnTextField("entities", entities, EntitiesBrowse(), true);
        SpawnTextField("tag", tag);
        if (Utility::DDAParamBool("full_health", &fullHealth)) Utility::DDAReadBool(&fullHealth);
    }
    HandleOwnFields();
    // Must come after HandleOwnFields, since the fx spawner exchanges its tag there; earlier, the
    // collection would get the tag from before the edit. Without a collection the step is skipped.
    if (TagsCollection* tags = TagsCollection::Get()) tags->AddTag(eTag(tag));
}

void SpawnerCommand::Store(xHelper::eCompiler& compiler) {
    compiler << Opening();
    StoreParams(compiler);
    compiler << "}";
}

void SpawnerCommand::StoreParams(xHelper::eCompiler& compiler) const {
    compiler.StoreInt(count);
    // The separator goes ahead of the list, as a quoted argument of its own, and has to match the
    // character JoinedBySemicolons puts between the types.
    StoreQuotedParam(compiler, ";");
    StoreQuotedParam(compiler, JoinedBySemicolons(entities));
    StoreQuotedParam(compiler, tag);
    compiler.StoreInt(fullHealth ? 1 : 0);
}

xDda::eBrowseFunction SpawnerCommand::EntitiesBrowse() const { return &Utility::GetRawUnits; }

void ZoneSpawnerCommand::HandleOwnFields() {
    SpawnTextField("zone", zone, &Utility::GetZones);
    SpawnTextField("fx", fx, &Utility::GetRawFxList);
    SpawnTextField("nationality", nationality, &Game::GetKingdoms);
}

void ZoneSpawnerCommand::StoreParams(xHelper::eCompiler& compiler) const {
    SpawnerCommand::StoreParams(compiler);
    StoreQuotedParam(compiler, zone);
    StoreQuotedParam(compiler, fx);
    StoreQuotedParam(compiler, nationality);
}

xDda::eBrowseFunction ZoneSpawnerCommand::EntitiesBrowse() const { return &Utility::GetRawUnitsAndBuildings; }

void RandomZoneSpawnerCommand::HandleOwnFields() {
    // Several zones may be chosen here, unlike the single zone of ZoneSpawnerCommand.
    SpawnTextField("zones", zones, &Utility::GetZones, true);
    SpawnTextField("fx", fx, &Utility::GetRawFxList);
    SpawnTextField("nationality", nationality, &Game::GetKingdoms);
}

void RandomZoneSpawnerCommand::StoreParams(xHelper::eCompiler& compiler) const {
    SpawnerCommand::StoreParams(compiler);
    // The zones go out with their blanks, unlike the entities, which are joined by semicolons.
    StoreQuotedParam(compiler, zones);
    StoreQuotedParam(compiler, fx);
    StoreQuotedParam(compiler, nationality);
}

xDda::eBrowseFunction RandomZoneSpawnerCommand::EntitiesBrowse() const { return &Utility::GetRawUnitsAndBuildings; }

// The selector keeps pointers, so what it points to must live as long as it does: the checker is a
// static shared by all lair spawners, the modifier a member of this object.
LairSpawnerCommand::LairSpawnerCommand() {
    static const Utility::EntityExtenderChecker<EntitySpawner> spawners;
    m_selector.checkers.push_back(&spawners);
    m_selector.modifier = &m_withId;
}

void LairSpawnerCommand::HandleOwnFields() {
    // The selector travels as the browse context, which limits the offered entities to those its
    // checker accepts.
    SpawnTextField("lair", lair, &Utility::GetSceneEntities, false, &m_selector);
    Utility::ExchangeFloat("delay", delay, xDda::eValueInfo::Default());
}

void LairSpawnerCommand::StoreParams(xHelper::eCompiler& compiler) const {
    SpawnerCommand::StoreParams(compiler);
    // The call carries the object id, not the chosen text: an entry ending in "-12" holds
    // hexadecimal 12 and is stored as 18.
    compiler.StoreInt(ParseObjectIdFromName(lair));
    compiler.StoreFloat(delay);
}

// An empty link and an entity without a name extender are both refused, so the name is read only
// when there is one.
bool BuildingSpawnerCommand::NotEmptyName_EntityChecker::Check(const Utility::EntityLink& entity) const {
    const NameExtender* names = entity.Get() ? NameExtender::FromEntity(entity.Get()) : nullptr;
    return names && !names->Name().empty();
}

BuildingSpawnerCommand::BuildingSpawnerCommand() {
    m_selector.checkers.push_back(&m_named);
    m_selector.modifier = &m_byName;
}

void BuildingSpawnerCommand::HandleOwnFields() {
    // The door is checked only when a new value was taken outside a page load; a loaded name is
    // kept as it is.
    if (!SpawnTextField("building", building, &BuildingObserver::FillBuildingList, false, &m_selector) || LoadingPage()) return;
    if (HasDoorBone(FindEntityByName(building))) return;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Can't spawn in " << building << ". Bone \"door\" not found." << xConsole::endl;
    // Cleared after the message, which still needs the name.
    building.clear();
}

void BuildingSpawnerCommand::StoreParams(xHelper::eCompiler& compiler) const {
    SpawnerCommand::StoreParams(compiler);
    StoreQuotedParam(compiler, building);
}

void FXSpawner::HandleOwnFields() {
    SpawnTextField("zone", zone, &Utility::GetZones);
    SpawnTextField("fx", fx, &Utility::GetRawFxList);
    SpawnTextField("tag", tag);
}

// Leaves out the base arguments on purpose: the fx call has no count, entities or full_health,
// just these three texts.
void FXSpawner::StoreParams(xHelper::eCompiler& compiler) const {
    StoreQuotedParam(compiler, zone);
    StoreQuotedParam(compiler, fx);
    StoreQuotedParam(compiler, tag);
}

}  // namespace Game::TriggerSystem
