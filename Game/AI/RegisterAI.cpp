/*
 * Makes the AI's classes, tags, tunables and console commands known to the engine's registries.
 * RegisterAI is the one function visible outside; it first creates the shared tags, then works
 * through the subjects in turn: walking, tasks, motives and senses, unit behaviours, parties and
 * debug text. The file keeps no state of its own, as everything it does ends up in the registries
 * it calls. Classes are passed as template arguments, so a wrong class name fails to compile,
 * whereas tags and command names are plain strings that the compiler cannot check.
 */
#include "Game/AI/RegisterAI.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/Attacker.h"
#include "Game/AI/Behaviours/CaravanBehaviour.h"
#include "Game/AI/Behaviours/GuardBehaviour.h"
#include "Game/AI/Behaviours/GuardTowerBehaviour.h"
#include "Game/AI/Behaviours/HeroBehaviour.h"
#include "Game/AI/Behaviours/HeroMonsterBehaviour.h"
#include "Game/AI/Behaviours/PeasantBehaviour.h"
#include "Game/AI/Behaviours/SecurityGuardMonsterBehaviour.h"
#include "Game/AI/Behaviours/TaxerBehaviour.h"
#include "Game/AI/BlackOut.h"
#include "Game/AI/Chassis/FootFx.h"
#include "Game/AI/Chassis/FootMover.h"
#include "Game/AI/Chassis/PathTunables.h"
#include "Game/AI/EntityDebugInfo.h"
#include "Game/AI/Motivation/MotivationModifierExtender.h"
#include "Game/AI/Motivation/MotivationModifierFactory.h"
#include "Game/AI/Motivation/Motivator.h"
#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Parts/PartsObserverCommands.h"
#include "Game/AI/Parts/PartyTunables.h"
#include "Game/AI/PathsFinder/PathsFinderTunables.h"
#include "Game/AI/Safety/SafetyField.h"
#include "Game/AI/Safety/SafetyFieldCommands.h"
#include "Game/AI/SleepInGuild.h"
#include "Game/AI/TargetManager/TargetManagerTunables.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/CollectDutyTask/CollectDutyTask.h"
#include "Game/AI/Tasks/CollectLootTask/CollectLootTask.h"
#include "Game/AI/Tasks/GoHomeTask/GoHomeTask.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingFearTask.h"
#include "Game/AI/Tasks/GuardTask/GuardTask.h"
#include "Game/AI/Tasks/HealEntityTask/HealEntityTask.h"
#include "Game/AI/Tasks/HuntingTask/HuntingTask.h"
#include "Game/AI/Tasks/PayDutyTask/PayDutyTask.h"
#include "Game/AI/Tasks/ProtectEntityTask/CastingTask.h"
#include "Game/AI/Tasks/PurchaseTask/PurchaseTask.h"
#include "Game/AI/Tasks/PursueTask.h"
#include "Game/AI/Tasks/Quest/AttackQuest.h"
#include "Game/AI/Tasks/Quest/ExploreQuest.h"
#include "Game/AI/Tasks/Quest/ProtectQuest.h"
#include "Game/AI/Tasks/RandomWalkTask.h"
#include "Game/AI/Tasks/RepairBuildingTask/RepairBuildingTask.h"
#include "Game/AI/Tasks/RotateTask.h"
#include "Game/AI/Tasks/SearchAdventureTask/SearchAdventureTask.h"
#include "Game/AI/Tasks/SleepTask.h"
#include "Game/AI/Tasks/StationaryAttackTask/StationaryAttackTask.h"
#include "Game/AI/Tasks/TheftTask/TheftTask.h"
#include "Game/AI/Tasks/UndergoTreatmentTask/UndergoTreatmentTask.h"
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingTask.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "Game/AI/Tasks/WaypointTask/WaypointTask.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/EntityExtenders/EmotionsManager.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SpeedProperty.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/InventoryItems/EnchantCommands.h"
#include "Game/Units/SafetyEmitter.h"
#include "engine/core/Tag.h"

namespace Game {

namespace {

// The emotion and voice tags that the behaviours and tasks set, made once at load.
void CreateAITags() {
    // The array takes its size from the list, so a tag can be added without touching a count.
    static const char* const TAGS[] = {"search",        "collect",      "fear",        "hero",
                                       "fight",         "level_up",     "pay_duty",    "collect_duty",
                                       "theft",         "repair",       "buying",      "purchase",
                                       "go_safety_building_fear",       "go_safety_building_lazy"};
    // The temporary is dropped at once; only the effect of constructing it is wanted. The braces
    // matter: eTag(tag); with parentheses would declare a new variable called tag and never use
    // the string.
    for (const char* tag : TAGS) eTag{tag};
}

// The animation-state tags that units, behaviours, tasks and the walk compare by identity.
void CreateAnimationStateTags() {
    // Some words appear in lower and upper case, such as "death" and "DEATH" or "sleep" and
    // "SLEEP". They are separate entries, so do not merge them as duplicates.
    static const char* const TAGS[] = {"build",      "death",       "idle",       "move",        "stun",
                                       "sleep",      "freeze",      "mass_damage", "DEATH",      "ATTACK",
                                       "SLEEP",      "SLEEP_UP",    "SLEEP_DOWN", "MOVE_PAUSE",  "MOVE_RESUME",
                                       "MASS_FLY",   "stand_ready", "DEFAULT",    "rotate",      "melee_attack"};
    // Braces for the same reason as in CreateAITags: parentheses would turn the statement into a
    // declaration.
    for (const char* tag : TAGS) eTag{tag};
}

// The task classes, in the order the registry lists them (each later task at its row).
void RegisterTasks() {
    // Insert a new task with its place in mind: moving a line changes the order of registration,
    // which the registry's list follows.
    AI::TaskRegistry::RegisterTask<AI::CollectLootTask>();
    AI::TaskRegistry::RegisterTask<AI::GuardTask>();
    // No include above bears this class's name, so its declaration arrives through another header.
    // Check for such classes before removing a task include that seems unused.
    AI::TaskRegistry::RegisterTask<AI::PatrolTask>();
    AI::TaskRegistry::RegisterTask<AI::AttackEntityInZoneTask>();
    // The timid and the bold variant are separate classes and need a registration each; neither
    // has an include of its own name here.
    AI::TaskRegistry::RegisterTask<AI::WaypointTimidTask>();
    AI::TaskRegistry::RegisterTask<AI::WaypointBoldTask>();
    AI::TaskRegistry::RegisterTask<AI::UseBuildingTask>();
    AI::TaskRegistry::RegisterTask<AI::WalkTask>();
    AI::TaskRegistry::RegisterTask<AI::TheftTask>();
    AI::TaskRegistry::RegisterTask<AI::PurchaseTask>();
    AI::TaskRegistry::RegisterTask<AI::PayDutyTask>();
    AI::TaskRegistry::RegisterTask<AI::RotateTask>();
    AI::TaskRegistry::RegisterTask<AI::StationaryAttackTask>();
    // The plain task and the fear variant below are registered separately, although only the fear
    // variant's header is included by name.
    AI::TaskRegistry::RegisterTask<AI::GoSafetyBuildingTask>();
    AI::TaskRegistry::RegisterTask<AI::GoSafetyBuildingFearTask>();
    // Also declared through another header, as no include above is named after it.
    AI::TaskRegistry::RegisterTask<AI::ProtectEntityTask>();
    AI::TaskRegistry::RegisterTask<AI::WaitingTask>();
    AI::TaskRegistry::RegisterTask<AI::GoHomeTask>();
    AI::TaskRegistry::RegisterTask<AI::CastingTask>();
    AI::TaskRegistry::RegisterTask<AI::AttackEntityTask>();
    AI::TaskRegistry::RegisterTask<AI::SearchAdventureTask>();
    AI::TaskRegistry::RegisterTask<AI::CollectDutyTask>();
    AI::TaskRegistry::RegisterTask<AI::RepairBuildingTask>();
    AI::TaskRegistry::RegisterTask<AI::UndergoTreatmentTask>();
    AI::TaskRegistry::RegisterTask<AI::HuntingTask>();
    AI::TaskRegistry::RegisterTask<AI::BuffEntityTask>();
    AI::TaskRegistry::RegisterTask<AI::HealEntityTask>();
    AI::TaskRegistry::RegisterTask<AI::PursueTask>();
    AI::TaskRegistry::RegisterTask<AI::RandomWalkTask>();
    // Quests go through the same template as the tasks, so a quest class has to meet whatever the
    // registry asks of a task class.
    AI::TaskRegistry::RegisterTask<AI::AttackQuest>();
    AI::TaskRegistry::RegisterTask<AI::ExploreQuest>();
    AI::TaskRegistry::RegisterTask<AI::ProtectQuest>();
    // Only the class is registered here; the tunables of this task follow in RegisterAI, straight
    // after RegisterTasks returns.
    AI::TaskRegistry::RegisterTask<AI::SleepTask>();
}

}  // namespace

void RegisterAI() {
    // Three forms of registration are used below: properties, entity extenders and scene
    // extenders. A class has to go through the form that fits it, so copy the line of a similar
    // class when adding one.
    Utility::RegisterProperty<SpeedProperty>();
    Utility::RegisterProperty<BlackOut>();
    Utility::RegisterProperty<SleepInGuild>();
    AI::RegisterAITunables();
    // Both tag lists are created before the task and behaviour classes that use them are
    // registered.
    CreateAITags();
    CreateAnimationStateTags();
    // Walking: the foot mover, its tunables and commands, the splashes.
    Utility::RegisterEntityExtender<AI::FootMover>();
    AI::RegisterPathTunables();
    Utility::RegisterSceneExtender<AI::FootFXRender>(1);
    AI::RegisterPathsFinderTunables();
    RegisterTasks();
    AI::SleepTask::RegisterTunables();
    // The first argument is the constant that Enchant::GetClassName returns, so the registered
    // name and the name an item reports cannot drift apart. The second is a separate literal and
    // does not follow a rename of the class.
    RegisterInventoryItem<Enchant>(Enchant::CLASS_NAME, "class Game::Enchant");
    // A command's name stands twice, in the class and in the string. The string is not checked
    // against the class, so change both together; this holds for the commands below as well.
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqEnumEnchants>("zqEnumEnchants");
    // Motives, emotions, sight and the safety field.
    Utility::RegisterEntityExtender<AI::Motivator>();
    Utility::RegisterEntityExtender<AI::MotivationModifierExtender>();
    // Registers the modifiers themselves, whereas the line before registers only the extender
    // class.
    AI::MotivationModifiers::RegisterAll();
    Utility::RegisterProperty<AI::EmotionsManager>();
    Utility::RegisterEntityExtender<AI::Vision::Sensor>();
    // Written without AI:: because the class lives in Game itself, as do SafetyField, Attacker and
    // EntityDebugInfo below; unqualified names are looked up from this function's namespace.
    Utility::RegisterEntityExtender<SafetyEmitter>();
    Utility::RegisterSceneExtender<SafetyField>(1);
    // The result is discarded, so the call stands here for its effect alone and is not a query
    // that can be dropped.
    SafetyField::UpdatePeriod();
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqDumpSatietyField>("zqDumpSatietyField");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqGetSafetyFieldValue>("zqGetSafetyFieldValue");
    Utility::RegisterEntityExtender<Attacker>();
    // The heroes' scores and minds.
    AI::RegisterTargetManagerTunables();
    // Registered after the target manager's tunables, so those are already in place at this point.
    Utility::RegisterEntityExtender<AI::HeroBehaviour>();
    // The other kinds of units: guards, towers, monsters, peasants, tax collectors, caravans.
    Utility::RegisterEntityExtender<AI::GuardBehaviour>();
    Utility::RegisterEntityExtender<AI::GuardTowerBehaviour>();
    Utility::RegisterEntityExtender<AI::SecurityGuardMonsterBehaviour>();
    Utility::RegisterEntityExtender<AI::HeroMonsterBehaviour>();
    Utility::RegisterEntityExtender<AI::PeasantBehaviour>();
    Utility::RegisterEntityExtender<AI::TaxerBehaviour>();
    Utility::RegisterEntityExtender<AI::CaravanBehaviour>();
    // Parties: the gathering call of a building, the parties of every kingdom, their tunables and
    // commands.
    Utility::RegisterEntityExtender<AI::PartsBuilder>();
    // Registered for the scene, while PartsBuilder above is registered for entities: the calls
    // differ because one belongs to a single building and the other watches over all parties.
    Utility::RegisterSceneExtender<AI::PartsObserver>(1);
    AI::RegisterPartyTunables();
    // Created for its effect like the tags in the two lists, but kept beside the party
    // registrations.
    eTag{"party"};
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqPartsObserver_DestroyParties>("zqPartsObserver_DestroyParties");
    // The number is part of the command's name and class and is not passed as an argument, so a
    // further variant needs a class and a line of its own.
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqPartsObserver_CreateParty_2>("zqPartsObserver_CreateParty_2");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqPartsObserver_CreateParty_3>("zqPartsObserver_CreateParty_3");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqPartsObserver_CreateParty_4>("zqPartsObserver_CreateParty_4");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqDumpPartyCalls>("zqDumpPartyCalls");
    // The developer's text over every entity, and the two commands that hand it out.
    Utility::RegisterEntityExtender<EntityDebugInfo>();
    // These commands are registered by a function of their own, so their names do not appear in
    // this list.
    RegisterEntityDebugInfoCommands();
}

}  // namespace Game
