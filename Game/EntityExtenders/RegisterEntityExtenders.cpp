/*
 * Enters the entity side of the world model with the engine in one straight run: class tags,
 * extenders, one property, scene functions and two tunables. Plain extenders need only
 * RegisterEntityExtender with their type. Where more has to be set up, a separate call does it,
 * such as RegisterTemporaryActionHolder, which also registers an entity flag and restricts a
 * setting in multiplayer. State tags and the fallen name are set up just before the extender they
 * belong to, and a new entry of that kind should keep this order.
 */
#include "Game/EntityExtenders/RegisterEntityExtenders.h"

#include "Game/EntityExtenders/AudibleProperty.h"
#include "Game/EntityExtenders/EntityClassTags.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityPrimeCost.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/GuardPoint.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityExtenders/Jailer.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/LootPickup.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/SceneScriptFunctions.h"
#include "Game/EntityExtenders/SmartSpawn.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/EntityExtenders/TemporaryActionHolder.h"
#include "Game/EntityExtenders/Tree.h"
#include "Game/EntityExtenders/VisialStateManager.h"
#include "Game/EntityExtenders/ZQParticle.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"

namespace Game {

void RegisterEntityExtenders() {
    // The class tags come before every extender, EntityClasses first among them.
    CreateClassTags();
    Utility::RegisterEntityExtender<EntityClasses>();
    Utility::RegisterEntityExtender<Health>();
    Utility::RegisterEntityExtender<Mana>();
    Utility::RegisterEntityExtender<Level>();
    Utility::RegisterEntityExtender<EntityPrimeCost>();
    Utility::RegisterEntityExtender<SoftDeleter>();
    Utility::RegisterEntityExtender<GuardPoint>();
    Utility::RegisterEntityExtender<NameExtender>();
    Utility::RegisterEntityExtender<Home>();
    Utility::RegisterEntityExtender<Jailer>();
    VisialStateManager::CreateStateTags();
    Utility::RegisterEntityExtender<VisialStateManager>();
    Utility::RegisterEntityExtender<LootPickup>();
    Utility::RegisterEntityExtender<ZQParticle>();
    Utility::RegisterEntityExtender<SmartSpawn>();
    // A timed action a building bought, with its effect's definition and flag.
    RegisterTemporaryActionHolder();
    // Trees that fall, and the scene functions their scripts call.
    Nature::Tree::RegisterFallenName();
    Utility::RegisterEntityExtender<Nature::Tree>();
    RegisterSceneScriptFunctions();
    // A property and not an extender, hence the other registration template.
    Utility::RegisterProperty<AudibleProperty>();
    // The thresholds below which a unit drinks a potion: a decision every peer makes alike.
    SimulationTunable(xSet::RegisterFloat(Health::MIN_PERCENT, 30.0f));
    // Health and mana each use the name constant of their own extender and start from the same
    // 30.0f, so either can be tuned without the other.
    SimulationTunable(xSet::RegisterFloat(Mana::MIN_PERCENT, 30.0f));
}

}  // namespace Game
