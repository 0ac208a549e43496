// libFuzzer target: the saved blocks of the world model as a saved game holds them. The same
// bytes are read as the block of each extender of a unit (health, mana, level, prime cost, soft
// deleter, guard point, home, loot, smart spawn, debug info, its sound group and its sound
// properties, a held timed action), as the day counter's block, as an order and as a cash card;
// then the unit plays a few quanta in game mode (a timed action runs down and shows its effect), is
// asked its level's progress and its patrol points, gains experience, paints its debug text, is
// opened as loot, is hit and is stored again.
// Any bytes end in data or in EFormat, never in a crash, a hang, another exception or the end of
// the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/EntityDebugInfo.h"
#include "Game/EntityExtenders/EntityPrimeCost.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/GuardPoint.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/LootPickup.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/SmartSpawn.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/EntityExtenders/TemporaryActionHolder.h"
#include "Game/EntityExtenders/Tree.h"
#include "Game/EntityExtenders/VisialStateManager.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Sound/EntitySoundProp.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/Sound/eSound.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const UNIT = R"({skeleton {bone "root" {bone "head_fx_point"}}}
{extenders {"health" {value_new {max 250.0}}} {"mana"} {"level" {maxlevel 10}} {"entityprimecost"} {"SoftDeleter"}
 {"entityclasses" "loot"} {"guard_point"} {"home"} {"tree_extender" {fadetime 0.5}} {"visialstatemanager" {desc {enable "IDLE"} {ref "root"} {name "fuzz_unit"} effect}} {"lootpickup"} {"smart_spawn"} {"zqparticle"} {"entitydebuginfo"}
 {"sound" {generic {desc {template "castle_bell"}} {timer {range 1.0} {rand 0.5}}}} {"snd_props" {prop {tag "cryhitprop"} {val "hero_cry"}}}
 {"actionmanager"} {"temporary_action_holder"}}
{animations {clip "open" {length 1.0}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

// Loads the bytes into the entity's extender of class T and stores it again.
template <class T>
void Extender(xEntity::eEntity* entity, const std::string& bytes) {
    T* extender = Game::FindExtender<T>(entity);
    if (!extender) return;
    Read(bytes, [&](xIo::xSdl::eReader& r) { extender->Load(r); });
    Write([&](xIo::xSdl::eWriter& w) { extender->Store(w, nullptr); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_unit", UNIT);
    xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_unit")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> alive(unit);

    Extender<Game::Health>(unit, bytes);
    Extender<Game::Mana>(unit, bytes);
    Extender<Game::Level>(unit, bytes);
    Extender<Game::EntityPrimeCost>(unit, bytes);
    Extender<Game::SoftDeleter>(unit, bytes);
    Extender<Game::GuardPoint>(unit, bytes);
    Extender<Game::Home>(unit, bytes);
    Extender<Game::Nature::Tree>(unit, bytes);
    Extender<Game::VisialStateManager>(unit, bytes);
    Extender<Game::LootPickup>(unit, bytes);
    Extender<Game::SmartSpawn>(unit, bytes);
    Extender<Game::EntityDebugInfo>(unit, bytes);
    Extender<Game::Sound::eSound>(unit, bytes);
    Extender<Game::Sound::EntitySoundProp>(unit, bytes);
    Extender<Game::TemporaryActionHolder>(unit, bytes);
    if (Game::DaysCounter* days = Game::DaysCounter::Get()) {
        Read(bytes, [&](xIo::xSdl::eReader& r) { days->Load(r); });
        Write([&](xIo::xSdl::eWriter& w) { days->Store(w, nullptr); });
    }
    Game::AI::Order order("WalkTask", "", false);
    Read(bytes, [&](xIo::xSdl::eReader& r) { order.Load(r); });
    Write([&](xIo::xSdl::eWriter& w) { order.Save(w); });
    Game::Utils::CashCard card(Game::Utils::CashCard::KIND_TAX, 0.0f);
    Read(bytes, [&](xIo::xSdl::eReader& r) { card.Load(r); });
    Write([&](xIo::xSdl::eWriter& w) { card.Save(w); });

    scene.GameMode(true);
    for (int quant = 0; quant < 4; ++quant) scene.Quant(16);
    if (xEntity::eEntity* still = alive.Get()) {
        if (Game::Level* level = Game::FindExtender<Game::Level>(still)) {
            level->GetProgressPercent();
            level->AddExperience(500.0f);
        }
        if (Game::GuardPoint* point = Game::GuardPoint::FromEntity(still)) point->GetPatrolPoints();
        if (Game::EntityDebugInfo* info = Game::EntityDebugInfo::Find(still)) info->Paint();
        if (Game::LootPickup* loot = Game::LootPickup::Find(still)) loot->Open();
        Game::Sound::HandleHitSound(still, Game::Sound::SE_MATERIAL_HIT, still);
        Game::Sound::HandleEntitySoundEvent(still, Game::Sound::SE_GENERIC, false);
        Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    }
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
