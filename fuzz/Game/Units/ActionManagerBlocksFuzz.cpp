// libFuzzer target: a unit's action manager block as a saved game holds it (the action records
// with their names, cool-downs and pets, the running action, its state, the time waited and the
// target). The bytes are read into the manager of a soldier facing an enemy; the manager is stored
// again, then runs a few quanta and tries to start each of its actions. Any bytes end in data or in
// EFormat, never in a crash, a hang, another exception or the end of the program (a save is the
// player's data); too many actions or pets are reported and passed over.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace {

const char* const SOLDIER = R"({skeleton {bone "root" {bone "chest_fx_point"} {bone "p_missile"}}}
{extenders {"entityclasses" "unit"} {"health" {value_new {max 100.0}}} {"ideath.unitdeath"} {"level" {maxlevel 10}}
           {"zqinventory"} {"actionmanager"}})";

std::string Anchors() {
    std::string text;
    for (const char* anchor : {"Self", "Weapon", "Target", "Arrow"})
        text += std::string("<") + anchor + "><s_event>none</s_event><s_effect></s_effect><s_bone></s_bone></" + anchor + ">";
    return text;
}

std::unique_ptr<TXML::Document> Document(const std::string& xml) {
    auto document = std::make_unique<TXML::Document>();
    StdLib::MemoryStreamIn stream(static_cast<int>(xml.size()), xml.data());
    document->LoadFromStream(stream, TXML::Document::FormatAuto, "fuzz.xml");
    return document;
}

// "cut" (melee, no animation) and "swing" (melee, animation "attack"), both against enemy units.
Game::UnitActions::ActionsDB& Actions() {
    static Game::UnitActions::ActionsDB db;
    static const bool loaded = [] {
        std::string actions = "<Actions>";
        std::string looks = "<Effects>";
        for (const char* name : {"cut", "swing"}) {
            actions += std::string("<Action><s_name>") + name +
                       "</s_name><b_ranged>false</b_ranged><s_alignment>harm</s_alignment><s_type>attack</s_type>"
                       "<s_used_skill>melee</s_used_skill><s_location>target</s_location><f_cool_down>1</f_cool_down>"
                       "<Effects></Effects><Target><Group><s_g>enemy_unit</s_g></Group></Target></Action>";
            looks += std::string("<Action><s_name>") + name + "</s_name><s_animation>" +
                     (std::string(name) == "swing" ? "attack" : "") + "</s_animation>" + Anchors() + "</Action>";
        }
        auto a = Document(actions + "</Actions>");
        auto e = Document(looks + "</Effects>");
        db.LoadFromRoots(a->GetRoot(), e->GetRoot());
        return true;
    }();
    (void)loaded;
    return db;
}

xEntity::eEntity* SpawnAt(xScene::eScene& scene, float x) {
    return xEntity::eSpawn(xEntity::xRaw::eId("fuzz_soldier")).Position(Vec3(x, 0.0f, 0.0f)).World(&scene.World());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    Game::UnitActions::ActionsDB::SetInstance(&Actions());
    FuzzSupport::Install("fuzz_soldier", SOLDIER);
    xEntity::eEntity* soldier = SpawnAt(scene, 0.0f);
    xEntity::eEntity* enemy = SpawnAt(scene, 1.0f);

    if (auto* manager = Game::UnitActions::ActionManager::FromEntity(soldier)) {
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) {
            r.Walk([&](xIo::xSdl::eReaderIterator& it) { manager->LoadIt(it); });
        });
        FuzzSupport::Write([&](xIo::xSdl::eWriter& w) { soldier->Store(w); });
        scene.GameMode(true);
        for (int quant = 0; quant < 20; ++quant) scene.Quant(70);
        for (int i = 0; i < static_cast<int>(manager->GetActions().size()); ++i) manager->StartAction(i, enemy);
        (void)manager->DebugText();
    }
    Game::UnitActions::ActionsDB::SetInstance(nullptr);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
