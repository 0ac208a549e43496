// libFuzzer target: the saved blocks of a unit's animation and attachments as a saved game holds
// them. The same bytes are read as the animation machine's block (the playing animations, the
// active work state with its frames, the path, subset, phase, threads and request), as the effect
// attachments' and as the item attachments'; the unit then plays a few quanta with a request and a
// subset switch and is stored again. They are also read as a creature's block before its spawn
// (the cycle under way, which the spawn puts back on the creature and its guide), and the creature
// plays and is stored too. Any bytes end in data or in EFormat, never in a crash, a
// hang, another exception or the end of the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Units/FXAttachment.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/animation/AnimationNotifies.h"
#include "Game/animation/AnimationsFSM.h"
#include "Game/animation/CreaturesAnim.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const MODEL = R"({skeleton {bone "root"}})";
const char* const UNIT = R"({skeleton {bone "root" {bone "p_weapon"} {bone "head_fx_point"}}}
{properties {"speed_property"}}
{animations {clip "idle" {length 0.5}} {clip "strike" {length 0.3}}}
{fsm {state "idle" {active} {requests "idle"} {next "strike"}} {state "strike" {active} {requests "strike"} {next "idle"}}
     {subset "DEFAULT" "idle" "strike"} {subset "CALM" "idle"}}
{extenders {"fsm.animationsfsm" {statework "idle" {looped} {animname "idle"}}
                                {statework "strike" {random} {animname "strike" {frame 3 "hit"} {frame -1 "end"}}}}
           {"itemsattachment" {defaults "p_weapon" "fuzz_model"}}
           {"fxattachment" {defaults "head_fx_point" "fuzz_model"} {delay 0.1}}})";

const char* const GUIDE = R"({skeleton {bone "root" {bone "traectory_point" {at 2.0 0.0 1.0}}}}
{animations {clip "hop" {length 0.3}}} {extenders {"anim_notifier"}})";
const char* const CREATURE = R"({skeleton {bone "root"}} {animations {clip "idle" {length 0.1}} {clip "walk" {length 0.5}}}
{extenders {"creatures_anim" {anims "hop"} {min 0.1} {max 0.2} {rand}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_model", MODEL);
    FuzzSupport::Install("fuzz_animated", UNIT);
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_animated")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> alive(entity);

    if (auto* machine = Game::Animation::GetAnimationsFSM(entity)) Read(bytes, [&](xIo::xSdl::eReader& r) { machine->Load(r); });
    if (auto* fx = Game::FXAttachment::Find(entity)) Read(bytes, [&](xIo::xSdl::eReader& r) { fx->Load(r); });
    if (auto* items = Game::ItemsAttachment::Find(entity)) Read(bytes, [&](xIo::xSdl::eReader& r) { items->Load(r); });
    FuzzSupport::Install("traectory", GUIDE);
    FuzzSupport::Install("fuzz_creature", CREATURE);
    xEntity::eEntity* creature = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_creature")).World(&scene.World()).DisableSpawn();
    const eSoftLink<xEntity::eEntity> creatureAlive(creature);
    if (auto* cycle = creature ? xEntity::Extender<Game::Animation::CreaturesAnim>(creature) : nullptr)
        Read(bytes, [&](xIo::xSdl::eReader& r) { cycle->Load(r); });
    if (creature) creature->Spawn();

    scene.GameMode(true);
    Game::Animation::AnimationRequestNotify(eTag("strike")).Send(entity);
    for (int quant = 0; quant < 4; ++quant) scene.Quant(100);
    Game::Animation::SubsetRequestNotify(eTag("CALM")).Send(entity);
    Game::Animation::AnimationRequestNotify(eTag("idle")).Send(entity);
    for (int quant = 0; quant < 4; ++quant) scene.Quant(100);
    if (xEntity::eEntity* still = alive.Get()) Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    if (xEntity::eEntity* still = creatureAlive.Get()) Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
