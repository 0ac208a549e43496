// The cost of aiming and casting: an area wand (radius 10) aiming once per quant over a field of
// 500, 2,000 and 5,000 units of two kingdoms (plan: 2,000), the cursor sweeping the field; the
// Apply of an area spell (damage and a perk-less heal back, so the targets live) on 100 targets.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/Game/GameScene.h"
#include "Game/Death/RegisterDeath.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/RegisterEntitySelect.h"
#include "Game/FogOfWar/RegisterFogOfWar.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/RegisterMagic.h"
#include "Game/Magic/SpellCaster.h"
#include "Game/Magic/SpellCastContext.h"
#include "Game/Magic/Spells.h"
#include "Game/Magic/Wand.h"
#include "Game/Nationality/EntityNationality.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/ui/SceneControl.h"
#include "txml/Document.h"

namespace {

// The large health keeps targets alive over many casts: at 30 points a hit, 1,000,000 lasts for
// 33,333 hits. WandField needs "entitynationality" here, as it uses the looked-up extender
// unchecked.
const char* const WAND_BENCH_UNIT = R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"}
    {"health" {value_new {max 1000000.0} {current 1000000.0}}} {"ideath.unitdeath"}}
    {volumes {volume "body" {attributes select} {box 0.4 0.4 0.9} {at 0.0 0.0 0.9}}})";

// Stands in for a player: the benchmark writes the cursor, and the wand's cast point is read back
// from it at ground height. Casting as red makes the blue units the enemies.
class WandBenchCaster : public Game::Magic::SpellCaster {
public:
    Game::KingdomDescriptor GetCasterKingdom() const override { return Game::KingdomDescriptor(eTag("red")); }
    std::array<float, 4> GetCastPoint() const override { return {cursor.x, cursor.y, 0.0f, 0.0f}; }
    Vec3 cursor;
};

// Units of red and blue (enemies) spread over a 200 x 200 square, and the spell "storm": enemies
// within 10, 30 damage.
struct WandField {
    // The extra areas are registered between the two scenes so that the second one has their
    // extenders. Kingdoms come before the relation between them, and the spell is loaded before
    // the caster's book receives it.
    explicit WandField(int units) {
        GameBench::NewGameScene();
        Game::RegisterDeath();
        Game::RegisterFogOfWar();
        Game::RegisterEntitySelect();
        Game::RegisterMagic();
        scene = GameBench::NewGameSceneKeepingRegistrations();
        xSceneControl::Current(Game::GameEntitySelectionControl::NAME);
        for (const char* name : {"red", "blue"}) Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        // The spell targets enemies only, so red and blue need this relation for the aim to find
        // anyone.
        Game::Diplomacy::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("blue")),
                                                       Game::Diplomacy::ENEMY);
        auto reader = xIo::xSdl::eReader::FromText(WAND_BENCH_UNIT, "bench_unit.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("bench_unit"), reader);
        // The name "storm" is the key used again by AddSpell and CreateWand, and f_area is the
        // radius of 10 being measured.
        const std::string spells = "<Magic><spells><Spell><s_name>storm</s_name><conditions><s_target>enemy</s_target>"
                                   "<f_area>10</f_area></conditions><Blocks><DamageBlock><f_strength>30</f_strength>"
                                   "</DamageBlock></Blocks></Spell></spells></Magic>";
        // Emptying the table first leaves "storm" as its only spell, which the lookup by index 0
        // in BM_ApplyAreaSpellOn100Targets relies on.
        Game::Magic::ResetSpells();
        StdLib::MemoryStreamIn text(static_cast<int>(spells.size()), spells.data());
        TXML::Document document;
        document.LoadFromStream(text, TXML::Document::FormatAuto, "spells.xml");
        Game::Magic::LoadSpellsFrom(document.GetRoot(), "spells.xml");
        for (int k = 0; k < units; ++k) {
            // Scatters units without random numbers: k = 3 stands at (111, 73). As 37 and 91 share
            // no factor with 200, the first 200 units take 200 different spots, and then the
            // pattern repeats. With 5,000 units there are 25 on each spot, so a larger count makes
            // the field denser, not wider.
            const Vec3 at(static_cast<float>((k * 37) % 200), static_cast<float>((k * 91) % 200), 0.0f);
            xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("bench_unit")).Position(at).World(&scene->World());
            Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag(k % 2 ? "blue" : "red")));
            field.push_back(unit);
        }
        caster.GetSpellBook().AddSpell(eTag("storm"));
    }
    // Tears down in reverse: the scene controls go before the scene, and the spells and
    // definitions are dropped only after it is closed.
    ~WandField() {
        xSceneControl::DestroyControls();
        xScene::Close();
        Game::Magic::ResetSpells();
        xEntity::xRaw::ResetDefinitions();
    }

    xScene::eScene* scene = nullptr;
    WandBenchCaster caster;
    // Plain pointers into the scene's world, valid until the destructor closes the scene.
    std::vector<xEntity::eEntity*> field;
};

void BM_AreaWandAim(benchmark::State& state) {
    WandField town(static_cast<int>(state.range(0)));
    Game::Magic::Wand* wand = town.caster.CreateWand(eTag("storm"));
    // Without a wand there is nothing to time, so the run is reported as an error instead of using
    // a null pointer.
    if (!wand) {
        state.SkipWithError("no wand");
        return;
    }
    float x = 0.0f;
    for (auto _ : state) {
        // The cursor goes 3, 6 and so on to 201, then back to 0, along the middle line y = 100.
        // Moving it every time means each quant aims at a new place.
        x = x > 200.0f ? 0.0f : x + 3.0f;
        town.caster.cursor = Vec3(x, 100.0f, 0.0f);
        wand->Quant();
        benchmark::DoNotOptimize(wand->Context().targets.size());
    }
    state.counters["entities"] = static_cast<double>(state.range(0));
    // The wand goes back to the caster that made it, while the town is still alive.
    town.caster.DestroyWand(wand);
}
BENCHMARK(BM_AreaWandAim)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_ApplyAreaSpellOn100Targets(benchmark::State& state) {
    // Half of the 200 units are blue, which gives the 100 targets.
    WandField town(200);
    Game::Magic::SpellCastContext context(Game::KingdomDescriptor(eTag("red")), 0, Vec3(100.0f, 100.0f, 0.0f));
    // The target list is filled by hand with every blue unit, wherever it stands, so the loop
    // times Apply alone and not the search for targets.
    for (xEntity::eEntity* unit : town.field)
        if (Game::EntityNationality::Find(unit)->GetFatherland().GetName() == eTag("blue")) context.AddTarget(unit);
    // A reference into the shared spell table, so the table must not be reset or reloaded while
    // the loop runs.
    const Game::Magic::Spell& storm = Game::Magic::GetSpells()[0];
    for (auto _ : state) benchmark::DoNotOptimize(storm.Apply(context));
    // Counts targets, not casts: one Apply is 100 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(context.targets.size()));
}
BENCHMARK(BM_ApplyAreaSpellOn100Targets)->Unit(benchmark::kMicrosecond);

}  // namespace
