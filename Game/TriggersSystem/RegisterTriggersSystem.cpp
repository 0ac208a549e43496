/*
 * Fills the shared registries through which mission scripts and their editor find the trigger
 * items. Three small templates do the work: one gives the script base a named factory for an atom,
 * the other two append an item's Info to the term or the command registry. RegisterTriggersSystem
 * then runs straight down a fixed list, usually a family's enumeration names, then its atoms, then
 * its item. Since items are appended, the order of the calls is the order of the rows. Nothing is
 * kept in this file itself except one constant name table.
 */
#include "Game/TriggersSystem/RegisterTriggersSystem.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Attack.h"
#include "Game/TriggersSystem/Commands/Entity/SC_CastSpell.h"
#include "Game/TriggersSystem/Commands/Entity/SC_SetSpawnProg.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Spawn.h"
#include "Game/TriggersSystem/Commands/Entity/SC_UnitAction.h"
#include "Game/TriggersSystem/Commands/Entity/SC_UnitPerk.h"
#include "Game/TriggersSystem/Commands/Entity/SC_UpdateSpawner.h"
#include "Game/TriggersSystem/Commands/Entity/SC_ChangeFraction.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Pocket.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Protect.h"
#include "Game/TriggersSystem/Commands/Entity/SC_ChangeKingdomsDiplomacy.h"
#include "Game/TriggersSystem/Commands/Entity/SC_DeleteEntity.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Eperience.h"
#include "Game/TriggersSystem/Commands/Entity/SC_GoSafetyBuilding.h"
#include "Game/TriggersSystem/Commands/Entity/SC_HealthLock.h"
#include "Game/TriggersSystem/Commands/Entity/SC_LinkFx.h"
#include "Game/TriggersSystem/Commands/Entity/SC_LinkZone.h"
#include "Game/TriggersSystem/Commands/Entity/SC_MakeGuardPoint.h"
#include "Game/TriggersSystem/Commands/Entity/SC_PlayerRegalArtefact.h"
#include "Game/TriggersSystem/Commands/Entity/SC_UnitArtefact.h"
#include "Game/TriggersSystem/Commands/Entity/SC_UpdateBehaviour.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Waypoint.h"
#include "Game/TriggersSystem/Commands/System/LockGUITrigger.h"
#include "Game/TriggersSystem/Commands/System/SC_ChangePlayerGold.h"
#include "Game/TriggersSystem/Commands/System/SC_DaysDelay.h"
#include "Game/TriggersSystem/Commands/System/SC_FogOfWar.h"
#include "Game/TriggersSystem/Commands/System/SC_LinkedCameraTrajectory.h"
#include "Game/TriggersSystem/Commands/System/SC_LoseMission.h"
#include "Game/TriggersSystem/Commands/System/SC_MessageBox.h"
#include "Game/TriggersSystem/Commands/System/SC_PlayCSS.h"
#include "Game/TriggersSystem/Commands/System/SC_PlayMusic.h"
#include "Game/TriggersSystem/Commands/System/SC_SetGameSpeed.h"
#include "Game/TriggersSystem/Commands/System/SC_ShowAdvosor.h"
#include "Game/TriggersSystem/Commands/System/SC_UpdateQuest.h"
#include "Game/TriggersSystem/Commands/System/SC_UpdateTrigger.h"
#include "Game/TriggersSystem/Commands/System/SC_WinMission.h"
#include "Game/TriggersSystem/Commands/System/MissionEnds.h"
#include "Game/TriggersSystem/Conditions/SC_AnnihilationCondition.h"
#include "Game/TriggersSystem/Conditions/SC_Arrival.h"
#include "Game/TriggersSystem/Conditions/SC_Autolaunch.h"
#include "Game/TriggersSystem/Conditions/SC_CheckHealth.h"
#include "Game/TriggersSystem/Conditions/SC_CheckUnitLevel.h"
#include "Game/TriggersSystem/Conditions/SC_CheckUpgrade.h"
#include "Game/TriggersSystem/Conditions/SC_FlagExist.h"
#include "Game/TriggersSystem/Conditions/ST_CheckPlayerGold.h"
#include "Game/TriggersSystem/Conditions/SC_CheckAITask.h"
#include "Game/TriggersSystem/Conditions/SC_Counter.h"
#include "Game/TriggersSystem/Conditions/SC_InventionExist.h"
#include "Game/TriggersSystem/Conditions/SC_PalyerSpellCasted.h"
#include "Game/TriggersSystem/Conditions/SC_PerkExist.h"
#include "Game/TriggersSystem/Conditions/SC_QuestComplete.h"
#include "Game/TriggersSystem/Conditions/SC_TriggerComplete.h"
#include "Game/TriggersSystem/Conditions/ST_Building_Exist.h"
#include "Game/TriggersSystem/Conditions/ST_CheckCityValue.h"
#include "Game/TriggersSystem/Conditions/ST_Random.h"
#include "Game/TriggersSystem/Conditions/ST_TagsCount.h"
#include "Game/TriggersSystem/Conditions/ST_TestTerm.h"
#include "Game/TriggersSystem/NeighbourRegistrations.h"
#include "Game/TriggersSystem/StepSelect/RegisterStepSelect.h"
#include "engine/scene/SavedBlockChecks.h"
#include "Game/TriggersSystem/eLocalizeBox.h"
#include "engine/script/Base.h"

namespace Game {

namespace {

// Gives the script base a way to make an Atom when a script uses the name. Atom must be default
// constructible and derive from xScript::eAtom, or the lambda below does not compile.
template <class Atom>
void RegisterAtom(const char* name) {
    // The lambda captures nothing, so it depends on no state of this call and can be run long
    // after registration. Each run makes a new atom on the heap and hands the bare pointer to its
    // caller.
    xScript::StaticBase().AtomRegister(name, []() -> xScript::eAtom* { return new Atom; });
}

// Adds a row for an item that belongs among the terms. Info is called on the class, so no item is
// made here, and its constructor, with any variants it adds, does not run during registration.
template <class Item>
void RegisterTerm() {
    // Append puts the row after those already there, so moving a call in the list below moves the
    // item's row too.
    xHelper::eScriptTerm::Registry().Append(Item::Info());
}

// The same for commands, which have a registry of their own. An item goes into the registry of the
// template called, whatever its class name suggests, so choose by the item's base and not by its
// prefix.
template <class Item>
void RegisterCommand() {
    xHelper::eScriptCommand::Registry().Append(Item::Info());
}

// The stored value counts, not the usual sense of the words: "on" is 0 and "off" is 1, so a plain
// truth test of the value would read the switch backwards. The null name ends the table; a new
// state must go before it. The array lives as long as the program, so its address stays good after
// registration.
const xEnumWithNames::ePair kSwitchStates[] = {{"on", 0}, {"off", 1}, {nullptr, 0}};

}  // namespace

// There are no branches and no result: each step runs in turn. To add a family, set its names,
// register each atom its script text can call, then append its item; a missing atom leaves a call
// by that name without a factory.
void RegisterTriggersSystem() {
    using namespace TriggerSystem;
    // This is the one name table defined in this file; the families' own tables come from their
    // Set...Names functions, and the diplomacy one from RelationNames.
    xEnumWithNames::eTable<SC_SwitchState>::Set(kSwitchStates);
    // The editor's localization-key browser, which the parameters holding a key open.
    RegisterLocalizeBox();
    // The terms first.
    // "Annihilation"
    SetAnnihilationNames();
    // Four atoms stand behind the one item below. Only the item gets a row; the atoms are known to
    // the script base by name alone.
    RegisterAtom<eAtom_SC_Annihilation>(eAtom_SC_Annihilation::NAME);
    RegisterAtom<eAtom_SC_TagAnnihilation>(eAtom_SC_TagAnnihilation::NAME);
    RegisterAtom<eAtom_SC_AllTagAnnihilation>(eAtom_SC_AllTagAnnihilation::NAME);
    RegisterAtom<eAtom_SC_NameAnnihilation>(eAtom_SC_NameAnnihilation::NAME);
    // In spite of the word Condition in its name, this goes to the term registry. It is the first
    // of the twenty terms this function appends.
    RegisterTerm<SC_AnnihilationCondition>();
    // "Arrival"
    SetArrivalNames();
    // One observer atom for each way of naming the entity; the single item SC_Arrival covers all
    // four.
    RegisterAtom<eAtom_SC_NamedEntityObserver>(eAtom_SC_NamedEntityObserver::NAME);
    RegisterAtom<eAtom_SC_ConcreteEntityObserver>(eAtom_SC_ConcreteEntityObserver::NAME);
    RegisterAtom<eAtom_SC_TaggedEntityObserver>(eAtom_SC_TaggedEntityObserver::NAME);
    RegisterAtom<eAtom_SC_PlayerUnitEntityObserver>(eAtom_SC_PlayerUnitEntityObserver::NAME);
    RegisterTerm<SC_Arrival>();
    // "Building upgrade"
    SetCheckUpgradeNames();
    // The item takes its "type" table as a reference to the table's pointer, so the pointer is
    // read when the selector is shown and not copied when the item is made. The names must still
    // be set before a page is shown.
    RegisterAtom<eAtom_sc_building_upgrade_tag>(eAtom_sc_building_upgrade_tag::NAME);
    RegisterAtom<eAtom_sc_building_upgrade_class>(eAtom_sc_building_upgrade_class::NAME);
    RegisterTerm<SC_CheckUpgrade>();
    // "Check health"
    RegisterAtom<eAtom_SC_check_health>(eAtom_SC_check_health::NAME);
    // This family has one atom and no name table of its own to set, so it needs just these two
    // steps.
    RegisterTerm<SC_CheckHealth>();
    // "Check level"
    SetCheckLevelNames();
    // Three atoms for one item again, this time by name, tag and raw.
    RegisterAtom<eAtom_sc_check_level_name>(eAtom_sc_check_level_name::NAME);
    RegisterAtom<eAtom_sc_check_level_tag>(eAtom_sc_check_level_tag::NAME);
    RegisterAtom<eAtom_sc_check_level_raw>(eAtom_sc_check_level_raw::NAME);
    RegisterTerm<SC_CheckUnitLevel>();
    // "Check player gold"
    RegisterAtom<eAtom_st_check_player_gold>(eAtom_st_check_player_gold::NAME);
    // The ST_ prefix makes no difference here: the item joins the same registry as the SC_ terms
    // around it.
    RegisterTerm<ST_CheckPlayerGold>();
    // "Flag exist"
    SetFlagExistNames();
    RegisterAtom<eAtom_sc_flag_exist_tag>(eAtom_sc_flag_exist_tag::NAME);
    RegisterAtom<eAtom_sc_flag_exist_raw>(eAtom_sc_flag_exist_raw::NAME);
    RegisterAtom<eAtom_sc_flag_exist_zone>(eAtom_sc_flag_exist_zone::NAME);
    RegisterTerm<SC_FlagExist>();
    // "Autolaunch"
    RegisterAtom<eAtom_SC_Autolaunch>(eAtom_SC_Autolaunch::NAME);
    // The eighth term appended, and the last of the first run. A term inserted above would push
    // this one to ninth and shift the later ones as well, so new terms belong further down.
    RegisterTerm<SC_Autolaunch>();

    // The commands.
    // "Fog of war"
    SetFogOfWarNames();
    // From here the rows go to the command registry, so their order is independent of the terms
    // already appended.
    RegisterAtom<eAtom_sc_fog_zones>(eAtom_sc_fog_zones::NAME);
    RegisterAtom<eAtom_sc_fog_name>(eAtom_sc_fog_name::NAME);
    RegisterAtom<eAtom_sc_fog_tag>(eAtom_sc_fog_tag::NAME);
    RegisterAtom<eAtom_sc_fog_script>(eAtom_sc_fog_script::NAME);
    // The first of the thirty-eight commands this function appends.
    RegisterCommand<SC_FogOfWar>();
    // "Lose mission"
    RegisterAtom<eAtom_Lose_mission>(eAtom_Lose_mission::NAME);
    RegisterCommand<SC_LoseMission>();
    // "Win mission"
    RegisterAtom<eAtom_Win_Mission>(eAtom_Win_Mission::NAME);
    RegisterCommand<SC_WinMission>();
    // The ends both announce, with their causes, kept with a saved game.
    Utility::RegisterSceneExtender<MissionEnds>(1);
    // The check is tied to its block by MissionEnds::NAME and is passed without an object, so it
    // can be registered before any MissionEnds exists.
    xScene::RegisterSceneBlockCheck(MissionEnds::NAME, &MissionEnds::CheckSavedBlock);
    // "Attack entity"
    SetAttackNames();
    RegisterAtom<eAtom_sc_attack_tag>(eAtom_sc_attack_tag::NAME);
    RegisterAtom<eAtom_sc_attack_raw>(eAtom_sc_attack_raw::NAME);
    RegisterAtom<eAtom_sc_attack_zone>(eAtom_sc_attack_zone::NAME);
    // The three atoms above differ in how the target is picked, by tag, raw or zone; the editor
    // still shows one command.
    RegisterCommand<SC_Attack>();
    // "Health lock"
    SetHealthLockNames();
    // Tag, class, name and zone: the same four-way choice returns for the unit action, unit perk
    // and unit artefact commands, each with atoms of its own.
    RegisterAtom<eAtom_sc_unit_health_lock_tag>(eAtom_sc_unit_health_lock_tag::NAME);
    RegisterAtom<eAtom_sc_unit_health_lock_class>(eAtom_sc_unit_health_lock_class::NAME);
    RegisterAtom<eAtom_sc_unit_health_lock_name>(eAtom_sc_unit_health_lock_name::NAME);
    RegisterAtom<eAtom_sc_unit_health_lock_zone>(eAtom_sc_unit_health_lock_zone::NAME);
    RegisterCommand<SC_HealthLock>();
    // "Set spawn prog"
    SetSpawnProgNames();
    RegisterAtom<eAtom_sc_set_spawn_prog_name>(eAtom_sc_set_spawn_prog_name::NAME);
    RegisterAtom<eAtom_sc_set_spawn_prog_tag>(eAtom_sc_set_spawn_prog_tag::NAME);
    RegisterAtom<eAtom_sc_set_spawn_prog_raw>(eAtom_sc_set_spawn_prog_raw::NAME);
    RegisterCommand<SC_SetSpawnProg>();
    // "Spawn"
    SetSpawnNames();
    // Five atoms back this one command, one for each place or kind of spawn. A new kind needs its
    // atom here as well as its variant in the item.
    RegisterAtom<eAtom_SC_SpawnInZone>(eAtom_SC_SpawnInZone::NAME);
    RegisterAtom<eAtom_SC_SpawnInRandomZone>(eAtom_SC_SpawnInRandomZone::NAME);
    RegisterAtom<eAtom_SC_SpawnInLair>(eAtom_SC_SpawnInLair::NAME);
    RegisterAtom<eAtom_SC_SpawnInBuilding>(eAtom_SC_SpawnInBuilding::NAME);
    RegisterAtom<eAtom_SC_SpawnFX>(eAtom_SC_SpawnFX::NAME);
    RegisterCommand<SC_Spawn>();
    // "Unit action"
    SetUnitActionNames();
    RegisterAtom<eAtom_sc_unit_action_tag>(eAtom_sc_unit_action_tag::NAME);
    RegisterAtom<eAtom_sc_unit_action_class>(eAtom_sc_unit_action_class::NAME);
    RegisterAtom<eAtom_sc_unit_action_name>(eAtom_sc_unit_action_name::NAME);
    RegisterAtom<eAtom_sc_unit_action_zone>(eAtom_sc_unit_action_zone::NAME);
    RegisterCommand<SC_UnitAction>();
    // "Unit perk"
    SetUnitPerkNames();
    RegisterAtom<eAtom_sc_unit_perk_tag>(eAtom_sc_unit_perk_tag::NAME);
    RegisterAtom<eAtom_sc_unit_perk_class>(eAtom_sc_unit_perk_class::NAME);
    RegisterAtom<eAtom_sc_unit_perk_name>(eAtom_sc_unit_perk_name::NAME);
    RegisterAtom<eAtom_sc_unit_perk_zone>(eAtom_sc_unit_perk_zone::NAME);
    RegisterCommand<SC_UnitPerk>();
    // "Update behaviour"
    SetUpdateBehaviourNames();
    // The atoms say "everyday_behaviour" while the item is SC_UpdateBehaviour, so a search for one
    // name does not find the other.
    RegisterAtom<eAtom_sc_everyday_behaviour_tag>(eAtom_sc_everyday_behaviour_tag::NAME);
    RegisterAtom<eAtom_sc_everyday_behaviour_class>(eAtom_sc_everyday_behaviour_class::NAME);
    RegisterAtom<eAtom_sc_everyday_behaviour_name>(eAtom_sc_everyday_behaviour_name::NAME);
    RegisterCommand<SC_UpdateBehaviour>();
    // "Update spawner"
    SetUpdateSpawnerNames();
    RegisterAtom<eAtom_sc_update_spawner_raw>(eAtom_sc_update_spawner_raw::NAME);
    RegisterAtom<eAtom_sc_update_spawner_tag>(eAtom_sc_update_spawner_tag::NAME);
    RegisterAtom<eAtom_sc_update_spawner_name>(eAtom_sc_update_spawner_name::NAME);
    RegisterCommand<SC_UpdateSpawner>();
    // "Waypoint"
    SetWaypointNames();
    RegisterAtom<eAtom_sc_waypoint_name>(eAtom_sc_waypoint_name::NAME);
    RegisterAtom<eAtom_sc_waypoint_tag>(eAtom_sc_waypoint_tag::NAME);
    RegisterAtom<eAtom_sc_waypoint_raw>(eAtom_sc_waypoint_raw::NAME);
    // The script form is a fourth atom next to name, tag and raw; fog of war and cast spell have
    // one too.
    RegisterAtom<eAtom_sc_waypoint_script>(eAtom_sc_waypoint_script::NAME);
    RegisterCommand<SC_Waypoint>();
    // "Cast spell"
    SetCastSpellNames();
    RegisterAtom<eAtom_sc_cast_zones>(eAtom_sc_cast_zones::NAME);
    RegisterAtom<eAtom_sc_cast_name>(eAtom_sc_cast_name::NAME);
    RegisterAtom<eAtom_sc_cast_tag>(eAtom_sc_cast_tag::NAME);
    RegisterAtom<eAtom_sc_cast_script>(eAtom_sc_cast_script::NAME);
    RegisterCommand<SC_CastSpell>();
    // "Change fraction"
    SetChangeFractionNames();
    RegisterAtom<eAtom_sc_change_fraction_raw>(eAtom_sc_change_fraction_raw::NAME);
    RegisterAtom<eAtom_sc_change_fraction_tag>(eAtom_sc_change_fraction_tag::NAME);
    RegisterAtom<eAtom_sc_change_fraction_name>(eAtom_sc_change_fraction_name::NAME);
    RegisterCommand<SC_ChangeFraction>();
    // "Protect entity"
    SetProtectNames();
    // Only tag and raw are registered for this family; it has no atom for a name or a zone.
    RegisterAtom<eAtom_sc_protect_tag>(eAtom_sc_protect_tag::NAME);
    RegisterAtom<eAtom_sc_protect_raw>(eAtom_sc_protect_raw::NAME);
    RegisterCommand<SC_Protect>();
    // "Pocket"
    SetPocketNames();
    RegisterAtom<eAtom_sc_pocket_tag>(eAtom_sc_pocket_tag::NAME);
    RegisterAtom<eAtom_sc_pocket_zone>(eAtom_sc_pocket_zone::NAME);
    RegisterAtom<eAtom_sc_pocket_name>(eAtom_sc_pocket_name::NAME);
    RegisterCommand<SC_Pocket>();
    // "Go safety building"
    SetGoSafetyBuildingNames();
    RegisterAtom<eAtom_sc_go_safety_building_tag>(eAtom_sc_go_safety_building_tag::NAME);
    RegisterAtom<eAtom_sc_go_safety_building_zone>(eAtom_sc_go_safety_building_zone::NAME);
    RegisterAtom<eAtom_sc_go_safety_building_name>(eAtom_sc_go_safety_building_name::NAME);
    RegisterCommand<SC_GoSafetyBuilding>();
    // "Change player gold" and "player.change_gold", one atom
    RegisterAtom<eAtom_SC_Change_pl_gold>(eAtom_SC_Change_pl_gold::NAME);
    RegisterCommand<SC_ChangePlayerGold>();
    // A second row without a second atom: both commands rest on the atom registered above, so a
    // change to that atom's arguments touches both.
    RegisterCommand<SC_ChangePlayerGold2>();
    // "Show Advisor"
    RegisterAtom<eAtom_show_advisor>(eAtom_show_advisor::NAME);
    RegisterCommand<SC_ShowAdvosor>();
    // "Update quest"
    RegisterAtom<QuestSystem::eAtom_Update_Quest>(QuestSystem::eAtom_Update_Quest::NAME);
    RegisterCommand<QuestSystem::SC_UpdateQuest>();
    // "Update trigger"
    RegisterAtom<eAtom_Update_trigger>(eAtom_Update_trigger::NAME);
    RegisterCommand<SC_UpdateTrigger>();
    // "delay_days"
    RegisterAtom<eAtomDayDelay>(eAtomDayDelay::NAME);
    // The twenty-third command and the last of the first list. Rows added later go below, which
    // leaves these positions as they are.
    RegisterCommand<SC_DaysDelay>();

    // The further items, after the list above.
    // "Counter": the counter kinds, their atoms, the item.
    RegisterScriptCounterKinds();
    RegisterAtom<AtomClassCounter>(AtomClassCounter::NAME);
    RegisterAtom<AtomDaysCounter>(AtomDaysCounter::NAME);
    // RawScriptCounter writes its call under the text "sc_raw_counter", so the name registered for
    // the raw count's atom has to agree with that text.
    RegisterAtom<AtomRawCounter>(AtomRawCounter::NAME);
    RegisterAtom<AtomTagsCounter>(AtomTagsCounter::NAME);
    // One term covers the four counter atoms above. It is the ninth term, straight after
    // SC_Autolaunch, although the commands were registered in between.
    RegisterTerm<SC_Counter>();
    // "Building exist", "Check city value", "Tags count", "Random", "Mission start"
    RegisterAtom<eAtom_ST_Building_Exist>(eAtom_ST_Building_Exist::NAME);
    RegisterAtom<eAtom_sc_chack_city_value>(eAtom_sc_chack_city_value::NAME);
    RegisterAtom<eAtom_st_tags_count>(eAtom_st_tags_count::NAME);
    RegisterAtom<eAtom_st_random>(eAtom_st_random::NAME);
    RegisterAtom<eAtom_is_mission_started>(eAtom_is_mission_started::NAME);
    RegisterTerm<ST_Building_Exist>();
    RegisterTerm<ST_CheckCityValue>();
    // An extra step that belongs to the city value term alone; it is called on the class and needs
    // no item.
    ST_CheckCityValue::RegisterTunable();
    RegisterTerm<ST_TagsCount>();
    RegisterTerm<ST_Random>();
    // Not a leftover in spite of its name: it is the fifth term of this group, the "Mission start"
    // item, paired with eAtom_is_mission_started.
    RegisterTerm<ST_TestTerm>();
    // "AI task active", "Player spell casted", "Quest complete", "Trigger complete"
    SetCheckAITaskNames();
    // Five atoms for four terms: the AI task check has two, for all tags and for any tag, and the
    // other three families have one each.
    RegisterAtom<eAtom_sc_check_ai_task_all_tag>(eAtom_sc_check_ai_task_all_tag::NAME);
    RegisterAtom<eAtom_sc_check_ai_task_any_tag>(eAtom_sc_check_ai_task_any_tag::NAME);
    RegisterAtom<eAtom_sc_player_spell_casted_cls>(eAtom_sc_player_spell_casted_cls::NAME);
    RegisterAtom<eAtom_SC_QuestComplete>(eAtom_SC_QuestComplete::NAME);
    RegisterAtom<eAtom_SC_TriggerComplete>(eAtom_SC_TriggerComplete::NAME);
    RegisterTerm<SC_CheckAITask>();
    RegisterTerm<SC_PalyerSpellCasted>();
    RegisterTerm<SC_QuestComplete>();
    RegisterTerm<SC_TriggerComplete>();
    // "Invention exist", "Perk exist"
    SetInventionExistNames();
    SetPerkExistNames();
    // Both families' names are set above before either's atoms. Two of these five atoms belong to
    // the invention term and three to the perk term.
    RegisterAtom<eAtom_sc_invention_exist_tag>(eAtom_sc_invention_exist_tag::NAME);
    RegisterAtom<eAtom_sc_invention_exist_raw>(eAtom_sc_invention_exist_raw::NAME);
    RegisterAtom<eAtom_sc_perk_exist_any_tag>(eAtom_sc_perk_exist_any_tag::NAME);
    RegisterAtom<eAtom_sc_perk_exist_all_tag>(eAtom_sc_perk_exist_all_tag::NAME);
    RegisterAtom<eAtom_sc_perk_exist_zone>(eAtom_sc_perk_exist_zone::NAME);
    RegisterTerm<SC_InventionExist>();
    // The twentieth and last term; every item appended below is a command.
    RegisterTerm<SC_PerkExist>();
    // "Unit artefact"
    SetUnitArtefactNames();
    RegisterAtom<eAtom_sc_unit_artefact_tag>(eAtom_sc_unit_artefact_tag::NAME);
    RegisterAtom<eAtom_sc_unit_artefact_class>(eAtom_sc_unit_artefact_class::NAME);
    RegisterAtom<eAtom_sc_unit_artefact_name>(eAtom_sc_unit_artefact_name::NAME);
    RegisterAtom<eAtom_sc_unit_artefact_zone>(eAtom_sc_unit_artefact_zone::NAME);
    RegisterCommand<SC_UnitArtefact>();
    // "Delete entity"
    SetDeleteEntityNames();
    // The order of these atoms is not the order of the selector: the tag atom comes first here,
    // while the item keeps its class variant at value 0 and starts with 1 selected.
    RegisterAtom<eAtom_sc_delete_entity_tag>(eAtom_sc_delete_entity_tag::NAME);
    RegisterAtom<eAtom_sc_delete_entity_class>(eAtom_sc_delete_entity_class::NAME);
    RegisterAtom<eAtom_sc_delete_entity_name>(eAtom_sc_delete_entity_name::NAME);
    RegisterAtom<eAtom_sc_delete_entity_script>(eAtom_sc_delete_entity_script::NAME);
    RegisterCommand<SC_DeleteEntity>();
    // "Experience"
    SetExperienceNames();
    RegisterAtom<eAtom_sc_experience_tag>(eAtom_sc_experience_tag::NAME);
    RegisterAtom<eAtom_sc_experience_class>(eAtom_sc_experience_class::NAME);
    RegisterAtom<eAtom_sc_experience_zone>(eAtom_sc_experience_zone::NAME);
    RegisterAtom<eAtom_sc_experience_name>(eAtom_sc_experience_name::NAME);
    // The class name is spelled SC_Eperience, unlike its atoms and its names function, which
    // matters when searching for it.
    RegisterCommand<SC_Eperience>();
    // "Diplomacy"
    xEnumWithNames::eTable<Diplomacy::WarRelation>::Set(Diplomacy::RelationNames());
    // The relation names set above belong to the Diplomacy enumeration itself, so other users of
    // that table see the same names.
    RegisterAtom<eAtom_SC_change_kingdoms_diplomacy>(eAtom_SC_change_kingdoms_diplomacy::NAME);
    RegisterCommand<SC_ChangeKingdomsDiplomacy>();
    // "player.regal_artefact"
    SetRegalArtefactNames();
    RegisterAtom<eAtom_SC_Regal_Artefact>(eAtom_SC_Regal_Artefact::NAME);
    RegisterCommand<SC_PlayerRegalArtefact>();
    // "Link zone"
    SetLinkZoneNames();
    // The atoms are called sc_zone while the item is SC_LinkZone; both forms, by tag and by name,
    // serve this one command.
    RegisterAtom<eAtom_sc_zone_tag>(eAtom_sc_zone_tag::NAME);
    RegisterAtom<eAtom_sc_zone_name>(eAtom_sc_zone_name::NAME);
    RegisterCommand<SC_LinkZone>();
    // "Guard point"
    SetGuardPointNames();
    RegisterAtom<eAtom_sc_guard_point_tag>(eAtom_sc_guard_point_tag::NAME);
    RegisterAtom<eAtom_sc_guard_point_name>(eAtom_sc_guard_point_name::NAME);
    RegisterCommand<SC_MakeGuardPoint>();
    // "camera.linked_trajectory", "css.play", "game.set_speed"
    SetLinkedCameraTrajectoryNames();
    // Three atoms belong to the camera command; the style sheet and game speed commands have one
    // each. The three rows follow in the same order.
    RegisterAtom<eAtom_sc_linked_camera_trajectory_tag>(eAtom_sc_linked_camera_trajectory_tag::NAME);
    RegisterAtom<eAtom_sc_linked_camera_trajectory_raw>(eAtom_sc_linked_camera_trajectory_raw::NAME);
    RegisterAtom<eAtom_sc_linked_camera_trajectory_script>(eAtom_sc_linked_camera_trajectory_script::NAME);
    RegisterAtom<eAtom_sc_play_css>(eAtom_sc_play_css::NAME);
    RegisterAtom<eAtom_sc_set_game_speed>(eAtom_sc_set_game_speed::NAME);
    RegisterCommand<SC_LinkedCameraTrajectory>();
    RegisterCommand<SC_PlayCSS>();
    RegisterCommand<SC_SetGameSpeed>();
    // "Play music", "Play ambient"
    SetPlayMusicNames();
    // Three atoms for two commands: the action and fallback ones go with SC_PlayMusic, the ambient
    // one with SC_PlayAmbient.
    RegisterAtom<eAtom_sc_play_action_music>(eAtom_sc_play_action_music::NAME);
    RegisterAtom<eAtom_sc_play_fallback_music>(eAtom_sc_play_fallback_music::NAME);
    RegisterAtom<eAtom_sc_play_ambient_music>(eAtom_sc_play_ambient_music::NAME);
    RegisterCommand<SC_PlayMusic>();
    RegisterCommand<SC_PlayAmbient>();
    // "Message box", "gui.lock_item"
    SetLockGUINames();
    RegisterAtom<eAtom_Message_Box>(eAtom_Message_Box::NAME);
    RegisterAtom<eAtom_sc_lock_gui_item>(eAtom_sc_lock_gui_item::NAME);
    RegisterCommand<SC_MessageBox>();
    // A command like the others, though its class lacks the SC_ prefix.
    RegisterCommand<LockGUITrigger>();
    // "Link fx"
    SetLinkFxNames();
    RegisterAtom<eAtom_sc_link_fx_tag>(eAtom_sc_link_fx_tag::NAME);
    RegisterAtom<eAtom_sc_link_fx_raw>(eAtom_sc_link_fx_raw::NAME);
    RegisterAtom<eAtom_sc_link_fx_script>(eAtom_sc_link_fx_script::NAME);
    // The last command appended directly in this function.
    RegisterCommand<SC_LinkFx>();
    // The further items' registrations of subsystem 14 after the list, in their order: the step
    // selection engine, then the registrations of neighbouring components.
    TriggerSystem::RegisterStepSelect();
    // Runs last, when the names, atoms and items above are already in place.
    TriggerSystem::RegisterNeighbourComponents();
}

}  // namespace Game
