// libFuzzer target: the saved blocks of parties - the parts observer's (the party id counter, the
// kingdoms' records with their parties, members, speed boosts and open-call buildings) and a
// tavern's party builder's (its call, candidates and picks), read from the same bytes over a scene
// with two heroes and the tavern. The parties then march a few quanta, the tavern's call is
// closed with success, every kingdom's parties are destroyed, and everything is stored again. Any
// bytes end in data or in EFormat, never in a crash, a hang, another exception or the end of the
// program (a save is the player's data); slot indexes outside 0 to 3 or given twice and ids below -1 are refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const PARTY_HERO = R"({properties {"speed_property"}}
    {extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}} {"unit"} {"behaviour.herobehaviour"}})";
const char* const PARTY_TAVERN = R"({extenders {"entitynationality"} {"entityclasses" "building"} {"building"} {"parts_builder"}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

xEntity::eEntity* Place(xScene::eScene& scene, const char* id, const Vec3& at) {
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&scene.World());
    if (!entity) return nullptr;
    entity->SetPlacement(&at, nullptr);
    if (auto* nationality = Game::EntityNationality::Find(entity)) nationality->SetFatherland(Game::KingdomDescriptor(eTag("red")));
    return entity;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    if (xScene::eClipper* clipper = xScene::ClipperCommon()) clipper->SetRect(-32.0f, -32.0f, 32.0f, 32.0f);
    if (Game::Kingdoms* kingdoms = Game::Kingdoms::Get()) {
        kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("red")));
        kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("blue")));
    }
    FuzzSupport::Install("fuzz_party_hero", PARTY_HERO);
    FuzzSupport::Install("fuzz_tavern", PARTY_TAVERN);
    // Ids 1 to 3, which saved blocks name.
    Place(scene, "fuzz_party_hero", Vec3(0.0f, 0.0f, 0.0f));
    Place(scene, "fuzz_party_hero", Vec3(20.0f, 0.0f, 0.0f));
    const eSoftLink<xEntity::eEntity> tavern(Place(scene, "fuzz_tavern", Vec3(5.0f, 5.0f, 0.0f)));

    Game::AI::PartsObserver* observer = Game::AI::PartsObserver::Get();
    if (observer)
        Read(bytes, [&](xIo::xSdl::eReader& r) { r.Walk([&](xIo::xSdl::eReaderIterator& it) { observer->LoadIt(it); }); });
    if (auto* builder = tavern.Get() ? Game::AI::PartsBuilder::FromEntity(tavern.Get()) : nullptr)
        Read(bytes, [&](xIo::xSdl::eReader& r) { r.Walk([&](xIo::xSdl::eReaderIterator& it) { builder->LoadIt(it); }); });

    scene.GameMode(true);
    for (int quant = 0; quant < 4; ++quant) scene.Quant(900);
    if (auto* builder = tavern.Get() ? Game::AI::PartsBuilder::FromEntity(tavern.Get()) : nullptr) {
        if (!builder->IsCasting() && builder->CanActivateCasting()) builder->ActivateCasting();
        builder->DeactivateCasting(true);
    }
    if ((observer = Game::AI::PartsObserver::Get())) {
        Write([&](xIo::xSdl::eWriter& w) { observer->Store(w, nullptr); });
        for (const auto& record : std::vector<Game::AI::PartsObserver::KingdomParts>(observer->Kingdoms()))
            for (const Game::AI::Party& party : record.parties) observer->DestroyParty(party.Id(), record.descriptor);
        scene.Quant(900);
        Write([&](xIo::xSdl::eWriter& w) { observer->Store(w, nullptr); });
    }
    if (xEntity::eEntity* building = tavern.Get()) Write([&](xIo::xSdl::eWriter& w) { building->Store(w); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
