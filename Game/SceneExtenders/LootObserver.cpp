/*
 * Keeps a list of unopened loot current from entity events and prints it for a console command.
 * Init empties the list and turns on the handlers named in EVENTS, and Destroy turns off the same
 * ones, so an event added there is covered by both. HandleEvent adds an entity as it enters and
 * drops it when it is opened or removed; nothing searches the scene for loot that entered before
 * Init.
 */
#include "Game/SceneExtenders/LootObserver.h"

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/LootPickup.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/script/Arguments.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"

namespace Game {

namespace {

// An opened chest loaded from a save gets its definition's class back (the classes' load only
// adds); it is not loot any more.
bool IsLoot(const xEntity::eEntity* entity) {
    if (!EntityClasses::EntityHasClass(entity, eTag(LootPickup::LOOT_CLASS))) return false;
    const LootPickup* pickup = LootPickup::Find(entity);
    // An entity of the loot class without a pickup extender counts as loot, as nothing records it
    // as opened.
    return !pickup || !pickup->Opened();
}

// The events the observer follows.
constexpr int EVENTS[] = {xEntity::EVENT_ENTITY_ENTERED, xEntity::EVENT_ENTITY_REMOVED, LootPickup::EV_LOOT_OPENED};

}  // namespace

LootObserver* LootObserver::Get() { return Utility::FindSceneExtender<LootObserver>(); }

const xScene::eExtender::eIR_Info& LootObserver::E_StaticInfo() const { return Utility::SceneExtenderRecord<LootObserver>(); }

void LootObserver::Init() {
    m_loot.clear();
    for (int id : EVENTS) SetHandler(id, true);
}

void LootObserver::Destroy() {
    for (int id : EVENTS) SetHandler(id, false);
}

void LootObserver::HandleEvent(const eEvent& event) {
    const auto* data = event.DataAs<xEntity::eEntityEventData>();
    xEntity::eEntity* entity = data ? data->Entity() : nullptr;
    if (!entity) return;
    switch (event.Id()) {
        case xEntity::EVENT_ENTITY_ENTERED:
            // An entity that enters again while listed keeps its single entry.
            if (IsLoot(entity)) m_loot.AddUnique(entity);
            break;
        case xEntity::EVENT_ENTITY_REMOVED:
        case LootPickup::EV_LOOT_OPENED:
            // The list itself blanks a removed entity's entry; either way the entry goes.
            m_loot.Remove(entity);
            // A blanked entry no longer matches the entity, so Remove alone would leave a null
            // behind and break what Loot() promises.
            m_loot.RemoveNulls();
            break;
        default: break;
    }
}

int eAtom_zqEnumAllLoot::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    if (const LootObserver* observer = LootObserver::Get())
        for (const xEntity::eEntity* loot : observer->Loot())
            if (loot) xConsole::eWriter(xConsole::MODE_NORMAL) << xEntity::Name(loot) << "\n";
    return 0;
}

void RegisterLootCommand() {
    xConsole::StaticBase().AtomRegister("zqEnumAllLoot", []() -> xScript::eAtom* { return new eAtom_zqEnumAllLoot; });
}

}  // namespace Game
