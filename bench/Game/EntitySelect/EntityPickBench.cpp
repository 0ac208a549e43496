// The cost of the selection: the hover pick of one frame with 1,000, 5,000 and 20,000 units,
// all in view or all out of it (the scale curve), and the flag painter's frame with 999 painted
// ids, 300 of them flags with three entries each.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Game/GameScene.h"
#include "Game/EntitySelect/MagnetCursor.h"
#include "Game/EntitySelect/RegisterEntitySelect.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/FlagViewPainter.h"
#include "Game/Flags/PaintedEntities.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

// The entitynationality extender is what lets Spawn put a peasant into a kingdom; the marker
// definition below lacks it, so markers stay without one.
const char* const PEASANT = R"({skeleton {bone "root" {bone "head_fx_point"}}}
    {volumes {volume "body" {attributes select} {box 0.4 0.4 0.9} {at 0.0 0.0 0.9}}}
    {extenders {"entitynationality"} {"entityclasses" "unit" "peasant"}
    {"health" {value_new {max 50.0}}} {"unit" {personalcashcard {treasurekeeper "money" 20.0}}}})";

struct Scene {
    // The scene is made twice: the flag and selection registrations follow the first one, and the
    // second is built with them in place. The pointer from the first call is overwritten, so
    // nothing may be spawned before the second call.
    Scene() {
        scene = GameBench::NewGameScene();
        Game::RegisterFlags();
        Game::RegisterEntitySelect();
        scene = GameBench::NewGameSceneKeepingRegistrations();
        for (const Game::KingdomDescriptor& k : {red, blue, green}) Game::Kingdoms::Get()->AddKingdom(k);
        Game::PlayerManager* players = Game::PlayerManager::Get();
        players->SetCurrentPlayer(players->CreatePlayer("player", red));
        Install("peasant", PEASANT);
        Install("marker", R"({skeleton {bone "root"}} {extenders {"flagview"}})");
        // The camera looks at (50, 50), the middle of the largest hover grid: 141 columns at 0.7
        // end at x = 98.0, and unit 19,999 stands in row 141 at y = 98.7.
        xRender::cameraPerspective.SetView(Vec3(50.0f, -30.0f, 60.0f), Vec3(50.0f, 50.0f, 0.0f), 0.0f, true);
    }
    // The scene closes before the definitions are reset, so the units go before the definitions
    // they were spawned from.
    ~Scene() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    static void Install(const char* id, const char* text) {
        auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    // Nationality is optional here: an entity without that extender is returned as spawned, and
    // the kingdom passed in is ignored.
    xEntity::eEntity* Spawn(const char* id, const Vec3& at, const Game::KingdomDescriptor& kingdom) const {
        xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(id)).Position(at).World(&scene->World());
        if (Game::EntityNationality* nationality = Game::EntityNationality::Find(entity)) nationality->SetFatherland(kingdom);
        return entity;
    }

    Game::KingdomDescriptor red{eTag("red")};
    Game::KingdomDescriptor blue{eTag("blue")};
    Game::KingdomDescriptor green{eTag("green")};
    xScene::eScene* scene = nullptr;
};

// Units on a grid round the camera's target (in view) or far behind the camera (out of view).
void HoverPick(benchmark::State& state) {
    Scene s;
    const int count = static_cast<int>(state.range(0));
    const bool inView = state.range(1) != 0;
    for (int i = 0; i < count; ++i) {
        // Unit 150 falls in column 9 of row 1, so it stands at (6.3, 0.7).
        const float x = static_cast<float>(i % 141) * 0.7f;
        const float y = static_cast<float>(i / 141) * 0.7f;
        // The camera stands at y = -30 and looks towards larger y, so the hidden grid is mirrored
        // to y = -500 and below; unit 150 then stands at (6.3, -500.7).
        s.Spawn("peasant", inView ? Vec3(x, y, 0.0f) : Vec3(x, -500.0f - y, 0.0f), s.blue);
    }
    // The box is built once, so the loop times the pick alone.
    const xGeometry::eBox3 box = Game::EntitySelect::BoxAround(Vec2(512.0f, 384.0f));
    for (auto _ : state) benchmark::DoNotOptimize(Game::EntitySelect::Pick(box, true));
    state.SetComplexityN(count);
}
BENCHMARK(HoverPick)->ArgsProduct({{1000, 5000, 20000}, {1, 0}})->Unit(benchmark::kMicrosecond);

void PaintFlags(benchmark::State& state) {
    Scene s;
    for (int i = 0; i < Game::Flags::MAX_PAINTED_ENTITIES; ++i) {
        const Vec3 at(static_cast<float>(i % 40) * 2.5f, static_cast<float>(i / 40) * 4.0f, 0.0f);
        // The first 300 entities must be markers, because the block below uses their flag view
        // without asking whether there is one. Entity 300, the first peasant, stands at (50, 28).
        xEntity::eEntity* entity = s.Spawn(i < 300 ? "marker" : "peasant", at, s.blue);
        if (i < 300) {
            Game::Flags::FlagView* view = Game::Flags::GetFlagView(entity);
            // Three different kingdoms and kinds give three separate entries on the view.
            view->AddEmote(s.red, 0);
            view->AddEmote(s.blue, 1);
            view->AddEmote(s.green, 3);
        }
        Game::Flags::AddPaintedEntity(entity->ActorId());
    }
    auto* painter = Utility::FindSceneExtender<Game::Flags::ZQFlagViewPainter>();
    painter->ValidOnly(false);
    // The render is created once before the loop, so its cost stays out of the frame time.
    painter->CreateRender();
    for (auto _ : state) {
        painter->Paint();
        benchmark::DoNotOptimize(painter->RecordCount());
    }
    state.counters["records"] = static_cast<double>(painter->RecordCount());
}
BENCHMARK(PaintFlags)->Unit(benchmark::kMicrosecond);

}  // namespace
