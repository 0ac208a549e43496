// libFuzzer target: a foot mover's saved block as a saved game holds it (the speed mode, the
// paths with their handles, flags, states, destinations, actions and phases, the animation
// event, the idle due and the synchroniser's mark, the steering and lock marks, the definition
// keys). The unit then spawns, which takes
// the paths' handles again and searches them, walks a few quanta, is asked to turn, walk and stop
// on a new handle and on every saved one, is locked and freed, and is stored again. Any bytes end
// in data or in EFormat, never in a crash, a hang, another exception or the end of the program (a
// save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/AI/Chassis/FootMover.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const MOVER_UNIT = R"({properties {"speed_property"}} {extenders {"mover.footmover" {pathprofile "unit"} {speed 2.0 5.0 1.0}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_walker", MOVER_UNIT);
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_walker")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> alive(entity);
    auto* mover = dynamic_cast<Game::AI::FootMover*>(Game::AI::FindMover(entity));
    if (mover) {
        Read(bytes, [&](xIo::xSdl::eReader& r) { mover->Load(r); });
        xEntity::NC_Spawn::Send(entity);
    }
    scene.GameMode(true);
    for (int quant = 0; quant < 8 && alive.Get(); ++quant) scene.Quant(100);
    if (alive.Get() && mover) {
        const int handle = mover->CreatePathHandle();
        mover->SetPathLookAt(handle, Vec2(3.0f, -4.0f));
        mover->Rotate(handle);
        mover->SetPathDestination(handle, Vec2(6.0f, 2.0f));
        mover->FindPath(handle);
        mover->Move(handle);
        for (int h = 0; h < Game::AI::FootMover::CAPACITY; ++h) {
            mover->FindPath(h);
            mover->Move(h);
        }
        for (int quant = 0; quant < 8 && alive.Get(); ++quant) scene.Quant(100);
        mover->SetLocked(true);
        mover->MoveStop(handle);
        mover->SetLocked(false);
        mover->ReleasePath(handle);
        scene.Quant(100);
    }
    if (xEntity::eEntity* still = alive.Get()) Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
