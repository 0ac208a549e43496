// libFuzzer target: the saved and definition blocks of a unit's motives and senses - the
// motivator's (motives, counters, values, refresh, factors), the motivation modifiers' (the dead
// flag and modifiers by class name), the vision sensor's (radius, period, visors by name, what it saw), the
// safety emitter's (active, power, radius, the older names), the fog visor's (radius, multiplier,
// switch) and the emotions property's - read
// from the same bytes, and the safety field's block; then, as a saved game's state, the safety
// field's (update moment, extent, grids), the opacity watchdog's, the fog's (its switch and the
// kingdoms' building discovery) and the infrequent updates' sections' blocks. The unit then plays a few quanta while the
// field is rebuilt, looks around, finishes tasks, is hurt and dies, and everything is stored
// again. Any bytes end in data or in EFormat, never in a crash, a hang, another exception or the
// end of the program (a save is the player's data); unknown visor and modifier names are skipped.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/AI/Motivation/MotivationModifierExtender.h"
#include "Game/AI/Motivation/Motivator.h"
#include "Game/AI/Safety/SafetyField.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/AI/Vision/VisorFactory.h"
#include "Game/EntityExtenders/EmotionsManager.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/EntityOpacityHelper.h"
#include "Game/SceneExtenders/InfrequentSections.h"
#include "Game/Units/SafetyEmitter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const SENSE_UNIT = R"({properties {"emotiocons"}}
    {extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}} {"level" {maxlevel 10}}
               {"motivator" {max_tasks {work 3} {relaxation 2}}}
               {"motivationmodifier" {motivationmodifiers {"HealthReflex" {health_percent 40.0}} {"SafetyReflex"}}}
               {"zqsensor" {viewradius 20.0} {visors {"EnemyVisor"} {"FellowVisor"}}}
               {"safety_emitter" {power 2.0} {radius 3.0}} {"fogvisor" {radius 12.0}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

template <class T>
void ReadInto(T* target, const std::string& bytes) {
    if (target) Read(bytes, [&](xIo::xSdl::eReader& r) { target->Load(r); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game::VisorFactory visors;
    Game::VisorFactory::SetInstance(&visors);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    if (xScene::eClipper* clipper = xScene::ClipperCommon()) clipper->SetRect(-32.0f, -32.0f, 32.0f, 32.0f);
    if (Game::Kingdoms* kingdoms = Game::Kingdoms::Get()) {
        kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("red")));
        kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("blue")));
    }
    FuzzSupport::Install("fuzz_unit", SENSE_UNIT);
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_unit")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> alive(entity);
    if (entity) {
        if (auto* nationality = Game::EntityNationality::Find(entity)) nationality->SetFatherland(Game::KingdomDescriptor(eTag("red")));
        ReadInto(Game::AI::Motivator::Find(entity), bytes);
        ReadInto(Game::AI::MotivationModifierExtender::Find(entity), bytes);
        ReadInto(Game::AI::Vision::Sensor::Find(entity), bytes);
        ReadInto(Game::SafetyEmitter::Find(entity), bytes);
        ReadInto(Game::FogVisor::FromEntity(entity), bytes);
        ReadInto(Game::AI::EmotionsManager::Find(entity), bytes);
    }
    ReadInto(Game::SafetyField::Get(), bytes);
    for (const char* name : {Game::SafetyField::NAME, Game::EntityOpacityHelper::NAME, "fog", Game::InfrequentSections::NAME}) {
        xScene::eExtender* extender = scene.Extenders().E_Find(name);
        if (extender) Read(bytes, [&](xIo::xSdl::eReader& r) { extender->LoadFrom(r, xScene::PLACE_STATE); });
    }
    // The sections are put back when a load ends.
    eEvent(xScene::EV_LOAD_END).Send();

    scene.GameMode(true);
    for (int quant = 0; quant < 4 && alive.Get(); ++quant) scene.Quant(700);
    if (xEntity::eEntity* unit = alive.Get()) {
        if (auto* sensor = Game::AI::Vision::Sensor::Find(unit)) sensor->UpdateVisors();
        for (int task = 0; task < 5; ++task) Game::AI::Motivator::OnTaskFinished(unit);
        if (auto* health = Game::FindExtender<Game::Health>(unit)) health->SetValue(10.0f);
        scene.Quant(2100);
    }
    if (xEntity::eEntity* still = alive.Get()) Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    if (Game::SafetyField* field = Game::SafetyField::Get()) Write([&](xIo::xSdl::eWriter& w) { field->Store(w, nullptr); });
    for (const char* name : {Game::SafetyField::NAME, Game::EntityOpacityHelper::NAME, "fog", Game::InfrequentSections::NAME})
        if (xScene::eExtender* extender = scene.Extenders().E_Find(name))
            Write([&](xIo::xSdl::eWriter& w) { extender->StoreTo(w, xScene::PLACE_STATE); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    Game::VisorFactory::SetInstance(nullptr);
    return 0;
}
