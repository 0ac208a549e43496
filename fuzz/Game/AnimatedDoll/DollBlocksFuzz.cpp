// libFuzzer target: the saved blocks of a puppet as a saved game holds them. The same bytes are
// read as the block of its human doll (path handle, status, the queued requests) and as that of
// its tracery manager; then the puppet plays a few quanta in game mode, working off its requests,
// and is stored again. Any bytes end in data or in EFormat, never in a crash, a hang, another
// exception or the end of the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/AnimatedDoll/Dolls/Human.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/TexMod/ZQTexModManager.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const PUPPET = R"({radius 0.3} {height 1.8} {skeleton {bone "root"}}
{texmodder {variant ""} {modifier "tracery_cloak" "plain" "runes" "stars"}}
{extenders {"doll.human"} {"zqtexmodmanager"}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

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
    FuzzSupport::Install("fuzz_puppet", PUPPET);
    xEntity::eEntity* puppet =
        xEntity::eSpawn(xEntity::xRaw::eId("fuzz_puppet")).Position(Vec3(32.0f, 32.0f, 0.0f)).World(&scene.World());
    const eSoftLink<xEntity::eEntity> alive(puppet);
    Extender<Game::AnimatedDoll::Dolls::Human>(puppet, bytes);
    Extender<Game::ZQTexModManager>(puppet, bytes);
    scene.GameMode(true);
    for (int quant = 0; quant < 8; ++quant) scene.Quant(16);
    if (xEntity::eEntity* still = alive.Get())
        if (auto* doll = Game::FindExtender<Game::AnimatedDoll::Dolls::Human>(still))
            Write([&](xIo::xSdl::eWriter& w) { doll->Store(w, nullptr); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
