// The event log's game events: which happenings of the player's kingdom become entries.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/UpgradeEventData.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Death/DeathEventData.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/PlayerManagement/InventionEventData.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Nationality/ChangeFractionEventData.h"
#include "Game/QuestManagement/SC_Quest.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/Units/UnitEventData.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/frames/EventLogPanel.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/scene/Scene.h"

namespace Game::Ui {

namespace {

// These ids have to agree with kEventLogEvents in EventLogPanel.cpp, which the constructor
// registers. A case here without an id there is never reached through that registration, and an id
// there without a case ends in the default branch.
constexpr int EL_ENTITY_DAMAGED = 7000072;
constexpr int EL_NEW_DAY = 7000178;
constexpr int EL_CHANGES_KINGDOM = 7000240;
constexpr int EL_BUILDING_REMOVED = 7000313;
constexpr int EL_BUILDING_FINISHED = 7000317;
constexpr int EL_BUILDING_UPGRADED = 7000321;
constexpr int EL_UNIT_GONE = 7000346;
constexpr int EL_DEATH_PHASE = 7000349;
constexpr int EL_HERO_DIED = 7000356;
constexpr int EL_RESEARCH_DONE = 7000403;
constexpr int EL_QUEST_LAUNCHED = 7000457;
constexpr int EL_QUEST_FINISHED = 7000459;

// The entity of the entity payloads the log's events carry, or null.
xEntity::eEntity* EventLogEntity(const eEvent& event) {
    // The payload types are tried in turn, as different events carry the entity in different
    // structures. Null comes back for an unknown payload and for a building without an entity, so
    // callers have to allow for it.
    if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) return data->Entity();
    if (const auto* data = event.DataAs<UnitEventData>()) return data->entity;
    if (const auto* data = event.DataAs<DeathPhaseEventData>()) return data->entity;
    if (const auto* data = event.DataAs<BuildingEventData>()) return data->building ? data->building->GetEntity() : nullptr;
    return nullptr;
}

bool HasClass(const xEntity::eEntity* entity, const char* tag) { return EntityClasses::EntityHasClass(entity, eTag(tag)); }

// The null test comes first so that a missing kingdom does not match when there is no current
// kingdom either.
bool IsCurrentKingdom(const Kingdom* kingdom) { return kingdom && kingdom == EntitySelect::CurrentKingdom(); }

// LogBlock("#ui_Log_build", "Inn") gives "#ui_Log_build<block>Inn</block>": the localization key
// first, then the text that belongs to it.
std::string LogBlock(const char* key, const std::string& inner) { return std::string(key) + "<block>" + inner + "</block>"; }

// The first matching class decides here, unlike in UpgradeAdvice.
std::string BuildingAdvice(const xEntity::eEntity* building) {
    if (HasClass(building, "bazaar")) return "#MagicBazaar_Adviser_ask";
    if (HasClass(building, "hall_lords")) return "#HallLords_Adviser_ask";
    if (HasClass(building, "statue")) return "#KingStatue_Adviser_ask";
    return "#NewBuilding_Adviser_ask";
}

// Each later match overwrites the earlier one, so the order of the tests is their priority: a
// building with both the "tower_guard" and "bazaar" classes gets the bazaar's line. Put a more
// specific test further down.
std::string UpgradeAdvice(const xEntity::eEntity* building) {
    std::string advice = "#UpBuilding_Adviser_ask";
    if (EntityClasses::IsCastle(building)) advice = "#UpPalace_Adviser_ask";
    if (HasClass(building, "tower_guard")) advice = "#UpGuardTower_Adviser_ask";
    if (EntityClasses::IsMarket(building)) advice = "#NewMarketGoods_Adviser_ask";
    if (HasClass(building, "guild_mage")) advice = "#UpMageGuild_Adviser_ask";
    if (HasClass(building, "bazaar")) advice = "#UpMagicBazaar_Adviser_ask";
    return advice;
}

// The hero is dereferenced below, so it must not be null; OnHeroDied has checked it by then.
std::string DeathAdvice(const xEntity::eEntity* hero) {
    if (HasClass(hero, "priest")) return "#Death_LpriestSound_ask";
    if (HasClass(hero, "darkpriest")) return "#Death_DpriestSound_ask";
    // The kind after the raw id's five-character prefix; a shorter raw id leaves it empty.
    const std::string& raw = hero->RawId().Text();
    // A raw id "ABCDEfgh" gives "#Death_fghSound_ask"; one of five characters or fewer gives
    // "#Death_Sound_ask".
    return "#Death_" + (raw.size() > 5 ? raw.substr(5) : std::string()) + "Sound_ask";
}

// The building picks the line, but the invention "parties" overrides it wherever it was
// researched.
std::string ResearchAdvice(const std::string& invention, const xEntity::eEntity* building) {
    std::string advice = "#ResearchComp_Adviser_ask";
    if (EntityClasses::IsSmithy(building))
        advice = "#NewBlacksmithGoods_Adviser_ask";
    else if (EntityClasses::IsTradepost(building))
        advice = "#NewTradingGoods_Adviser_ask";
    if (invention == "parties") advice = "#TroopsAvailable_Adviser_ask";
    return advice;
}

}  // namespace

void EventLogPanel::HandleEvent(const eEvent& event) {
    // Events that come while the game is not running in game mode or the owner window is closed
    // are dropped, not kept for later. Whether the log itself is shown is not asked, so a hidden
    // log still collects entries until Show clears them.
    if (!IsGUIInitialized() || !xScene::eScene::the || !xScene::eScene::the->GameMode() || !m_owner || !m_owner->IsOpened()) return;
    switch (event.Id()) {
    case EL_ENTITY_DAMAGED: OnCastleDamaged(EventLogEntity(event)); break;
    case EL_NEW_DAY:
        if (const auto* data = event.DataAs<NewDayEventData>()) {
            // The day is stored before the check because CheckTreasury stamps its warning with
            // m_today.
            m_today = data->days;
            // The interval has to be exceeded, not just reached: with the last warning on day 10
            // and treasureDay 5, day 15 is still quiet and day 16 checks. The sum is widened so
            // that it cannot overflow an int.
            if (static_cast<long long>(m_lastTreasureDay) + m_settings.treasureDay < data->days) CheckTreasury();
        }
        break;
    case EL_CHANGES_KINGDOM: OnEntityChangesKingdom(event); break;
    case EL_BUILDING_REMOVED:
    case EL_UNIT_GONE: RemoveEntriesOf(EventLogEntity(event)); break;
    case EL_DEATH_PHASE:
        if (const auto* data = event.DataAs<DeathPhaseEventData>(); data && (data->phase == 5 || data->phase == 6))
            RemoveEntriesOf(data->entity);
        break;
    case EL_BUILDING_FINISHED: OnBuildingFinished(event); break;
    case EL_BUILDING_UPGRADED: OnBuildingUpgraded(event); break;
    case EL_HERO_DIED: OnHeroDied(EventLogEntity(event)); break;
    case EL_RESEARCH_DONE: OnResearchDone(event); break;
    case EL_QUEST_LAUNCHED: OnQuestLaunched(event); break;
    case EL_QUEST_FINISHED: OnQuestFinished(event); break;
    default: break;
    }
}

void EventLogPanel::OnCastleDamaged(xEntity::eEntity* entity) {
    // Reaching the interval is enough here: with the last warning on day 10 and attackDay 5, a hit
    // on day 15 warns again. The constructor's Clear sets the last day to minus the interval, so a
    // hit on day 0 can already warn. Testing the day first also spares the entity queries for the
    // many hits in between.
    if (static_cast<long long>(m_today) < static_cast<long long>(m_settings.attackDay) + m_lastAttackDay) return;
    if (!EntityClasses::IsCastle(entity) || !IsCurrentPlayersEntity(entity)) return;
    // Stamped only after the castle and owner tests, so damage to other entities does not use up
    // the interval.
    m_lastAttackDay = m_today;
    Add(std::make_unique<EventFocusEntity>("#ui_Log_castle", entity, "#PalaceSiege_Adviser_ask", IEventLogAction::kCastleAttackId));
}

void EventLogPanel::OnEntityChangesKingdom(const eEvent& event) {
    const auto* data = event.DataAs<TriggerSystem::ChangeFractionEventData>();
    const Kingdom* current = EntitySelect::CurrentKingdom();
    // The new kingdom is matched by name, and only joining the current kingdom is logged; leaving
    // it adds nothing.
    if (!data || !data->entity || !current || data->newKingdom.GetName() != current->GetName()) return;
    const char* key = EntityClasses::IsHero(data->entity)       ? "#ui_Log_herojoin"
                      : EntityClasses::IsBuilding(data->entity) ? "#ui_Log_buildingjoin"
                                                                : nullptr;
    // Entities that are neither hero nor building have no key and get no entry. The empty advice
    // keeps a join silent.
    if (key) Add(std::make_unique<EventFocusEntity>(LogBlock(key, EntityLogName(data->entity)), data->entity, "", IEventLogAction::kAutoId));
}

void EventLogPanel::OnBuildingFinished(const eEvent& event) {
    xEntity::eEntity* building = EventLogEntity(event);
    // This also turns away a null entity, so the lines below may use the building freely.
    if (!IsCurrentPlayersEntity(building)) return;
    // The end of an upgrade's construction is told by its own event.
    if (const Upgrades* upgrades = Upgrades::FromEntity(building); upgrades && upgrades->GetCurrentUpgrade() > 0) return;
    Add(std::make_unique<EventFocusEntity>(LogBlock("#ui_Log_build", EntityLogName(building)), building, BuildingAdvice(building),
                                           IEventLogAction::kAutoId));
}

void EventLogPanel::OnBuildingUpgraded(const eEvent& event) {
    const auto* data = event.DataAs<UpgradeFinishedEventData>();
    xEntity::eEntity* building = data && data->building ? data->building->GetEntity() : nullptr;
    if (!IsCurrentPlayersEntity(building)) return;
    // The stored level counts from zero, so a level of 1 is written as 2. Widening before the
    // addition keeps the largest int from overflowing.
    const std::string text = LogBlock("#ui_Log_upgrade", EntityLogName(building) + " #uiLevel <font face=\"minion_med_caption_c\">" +
                                                             std::to_string(static_cast<long long>(data->level) + 1) + "</font>");
    Add(std::make_unique<EventFocusEntity>(text, building, UpgradeAdvice(building), IEventLogAction::kAutoId));
}

void EventLogPanel::OnHeroDied(xEntity::eEntity* hero) {
    if (!IsCurrentPlayersEntity(hero)) return;
    // The entry names the hero, so a later removal event or death phase 5 or 6 for the same hero
    // takes it out again through RemoveEntriesOf.
    Add(std::make_unique<EventFocusEntity>(LogBlock("#ui_Log_death", EntityLogName(hero)), hero, DeathAdvice(hero), IEventLogAction::kAutoId));
}

void EventLogPanel::OnResearchDone(const eEvent& event) {
    const auto* data = event.DataAs<InventionEventData>();
    xEntity::eEntity* building = data && data->building ? data->building->GetEntity() : nullptr;
    if (!IsCurrentPlayersEntity(building)) return;
    // The localization key has underscores where the invention has blanks: "iron sword" becomes
    // "#iron_sword_name". The icon lookup and the advice below still use the invention's unchanged
    // name.
    std::string key = "#" + data->invention + "_name";
    std::replace(key.begin(), key.end(), ' ', '_');
    Add(std::make_unique<EventFocusEntity>(LogBlock("#ui_Log_research", key), GetButtonNameFromControl(data->invention), building,
                                           ResearchAdvice(data->invention, building), IEventLogAction::kAutoId));
}

void EventLogPanel::OnQuestLaunched(const eEvent& event) {
    const auto* data = event.DataAs<QuestLaunchedData>();
    if (!data || !IsCurrentKingdom(data->kingdom)) return;
    // Quest entries use the base class and name no entity, so clicking them does nothing and
    // RemoveEntriesOf passes them by. They go by fading, by a full log or by Clear.
    Add(std::make_unique<IEventLogAction>(LogBlock("#ui_Log_newquest", data->name), "icon_quest_status_active", "#NewQuest_Adviser_text1",
                                          IEventLogAction::kAutoId));
}

void EventLogPanel::OnQuestFinished(const eEvent& event) {
    const auto* data = event.DataAs<QuestFinishedData>();
    if (!data || !IsCurrentKingdom(data->kingdom)) return;
    // Result 0 is logged as completed with a voice line and 1 as failed without one; any other
    // result adds no entry.
    if (data->result == 0)
        Add(std::make_unique<IEventLogAction>(LogBlock("#ui_Log_questcomp", data->name), "icon_quest_status_complete",
                                              "#QuestComp_Adviser_text1", IEventLogAction::kAutoId));
    else if (data->result == 1)
        Add(std::make_unique<IEventLogAction>(LogBlock("#ui_Log_QuestFailed", data->name), "icon_quest_status_failed", "",
                                              IEventLogAction::kAutoId));
}

}  // namespace Game::Ui
