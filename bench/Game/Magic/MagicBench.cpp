// The cost of the spells' upkeep and prices: IsInventedAnywhere for the 50 inventions of a full
// spell table and DropUninventedSpells of four full books, in a town of 200 laboratories of which
// the 100 keeping half the inventions have been destroyed; CostCache::GetMultiplier over 100
// listed buildings.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/Game/GameScene.h"
#include "Game/Buildings/Building.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Inventions/Laboratory.h"
#include "Game/Inventions/RegisterInventions.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/CostCache.h"
#include "Game/Magic/RegisterMagic.h"
#include "Game/Magic/SpellBook.h"
#include "Game/Magic/Spells.h"
#include "Game/Nationality/EntityNationality.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "txml/Document.h"

namespace {

// With 200 laboratories, each invention is kept by 200 / 50 = 4 of them.
constexpr int INVENTIONS = 50;
constexpr int LABORATORIES = 200;

// The building, nationality and laboratory extenders are each fetched from the spawned entity and
// used unchecked. The class "castle" is the one BM_CostCacheGetMultiplier puts in its class list.
const char* const LAB = R"({extenders {"building"} {"entitynationality"} {"entityclasses" "castle"}
                            {"health" {value_new {max 100.0}}} {"laboratory"}})";

// The one source of invention names: the graph's node labels, the spells' s_invention, the
// laboratories' InventNow and the timed queries must all spell them alike.
std::string Invention(int i) { return "lore" + std::to_string(i); }

// 50 laboratory inventions of "lab" and a spell for each; 200 laboratories of red, the k-th
// keeping invention k % 50; those keeping the upper half destroyed.
struct MagicTown {
    // Builds the town in dependency order: registrations, the scene that picks them up, the
    // kingdom, the "lab" definition, the inventions, the spells, and last the laboratories that
    // use all of these.
    MagicTown() {
        GameBench::NewGameScene();
        Game::RegisterMagic();
        Game::RegisterInventions();
        scene = GameBench::NewGameSceneKeepingRegistrations();
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("red")));
        auto reader = xIo::xSdl::eReader::FromText(LAB, "lab.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("lab"), reader);

        std::string graph = "<?xml version=\"1.0\"?>\n<graphml xmlns:y=\"y\"><key id=\"d6\"/><graph id=\"G\">";
        std::string spells = "<Magic><spells>";
        for (int i = 0; i < INVENTIONS; ++i) {
            // Each node carries its invention's name as the label and "building = lab" as an
            // attribute, which has to match the raw id the definition was installed under.
            graph += "<node id=\"n" + std::to_string(i) + "\"><data key=\"d6\"><y:UMLClassNode><y:Geometry/><y:Fill color=\"#008000\"/><y:NodeLabel>" +
                     Invention(i) + "</y:NodeLabel><y:UML><y:AttributeLabel>building = lab; building level = 1</y:AttributeLabel></y:UML></y:UMLClassNode></data></node>";
            spells += "<Spell><s_name>spell" + std::to_string(i) + "</s_name><s_invention>" + Invention(i) + "</s_invention></Spell>";
        }
        graph += "</graph></graphml>";
        StdLib::MemoryStreamIn graphText(static_cast<int>(graph.size()), graph.data());
        db.LoadFromStream(graphText);
        // The shared instance now points at a member of this fixture, so the destructor has to
        // clear it before the member goes. It is set before the laboratories below start
        // inventing.
        Game::InventionsDB::SetInstance(&db);
        // The spell table outlives a fixture, so it is emptied before this town's 50 spells are
        // loaded.
        Game::Magic::ResetSpells();
        spells += "</spells></Magic>";
        StdLib::MemoryStreamIn spellsText(static_cast<int>(spells.size()), spells.data());
        TXML::Document document;
        document.LoadFromStream(spellsText, TXML::Document::FormatAuto, "spells.xml");
        Game::Magic::LoadSpellsFrom(document.GetRoot(), "spells.xml");

        // Twenty laboratories to a row, 10 apart: k = 45 stands at (50, 20) and keeps lore45. The
        // whole town covers x from 0 to 190 and y from 0 to 90.
        for (int k = 0; k < LABORATORIES; ++k) {
            xEntity::eEntity* lab = xEntity::eSpawn(xEntity::xRaw::eId("lab"))
                                        .Position(Vec3(static_cast<float>(k % 20) * 10.0f, static_cast<float>(k / 20) * 10.0f, 0.0f))
                                        .World(&scene->World());
            Game::EntityNationality::Find(lab)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
            Game::Laboratory::FromEntity(lab)->InventNow(eTag(Invention(k % INVENTIONS)));
            labs.push_back(lab);
        }
        // Removal waits until every laboratory has its invention. All four keepers of lore25 to
        // lore49 are announced as removed (k = 25, 75, 125 and 175 for lore25), while lore0 to
        // lore24 keep all of theirs, so both outcomes get measured.
        for (int k = 0; k < LABORATORIES; ++k)
            if (k % INVENTIONS >= INVENTIONS / 2) Game::Building::FromEntity(labs[static_cast<size_t>(k)])->AnnounceRemoval();
    }
    // The scene closes while the inventions database is still installed. The shared pointer is
    // then cleared here in the body, because the db member is destroyed only after the body ends.
    ~MagicTown() {
        xScene::Close();
        Game::InventionsDB::SetInstance(nullptr);
        Game::Magic::ResetSpells();
        xEntity::xRaw::ResetDefinitions();
    }

    xScene::eScene* scene = nullptr;
    Game::InventionsDB db;
    // Plain pointers to entities spawned in the scene's world. They are not deleted through this
    // list and must not be used once the scene is closed.
    std::vector<xEntity::eEntity*> labs;
};

void BM_IsInventedAnywhere(benchmark::State& state) {
    MagicTown town;
    std::vector<eTag> inventions;
    // The tags are made ahead of the loop so that building the names is not timed.
    for (int i = 0; i < INVENTIONS; ++i) inventions.emplace_back(Invention(i));
    for (auto _ : state)
        for (const eTag& invention : inventions) benchmark::DoNotOptimize(Game::Magic::IsInventedAnywhere(invention));
    state.SetItemsProcessed(state.iterations() * INVENTIONS);
}
BENCHMARK(BM_IsInventedAnywhere);

void BM_DropUninventedSpells(benchmark::State& state) {
    MagicTown town;
    for (auto _ : state) {
        // Dropping spells changes the books, so each iteration needs four new ones; the pause
        // keeps their construction out of the time.
        state.PauseTiming();
        std::vector<Game::Magic::SpellBook> books(4);
        state.ResumeTiming();
        for (Game::Magic::SpellBook& book : books) book.DropUninventedSpells(true);
        benchmark::DoNotOptimize(books.back().Count());
    }
    state.SetItemsProcessed(state.iterations() * 4 * INVENTIONS);
}
BENCHMARK(BM_DropUninventedSpells);

void BM_CostCacheGetMultiplier(benchmark::State& state) {
    MagicTown town;
    Game::Magic::Spell::ClassList classes;
    // Must name the entity class given in LAB, or the laboratories are not among the buildings the
    // cache lists.
    classes.Add(eTag("castle"));
    Game::Magic::CostCache& cache = Game::Magic::CostCache::Instance();
    cache.SetBuildingClasses(classes, Game::KingdomDescriptor(eTag("red")));
    float x = 0.0f;
    for (auto _ : state) {
        // The point moves along y = 50 in steps of 7: 7, 14 and so on to 203, the first value
        // above 200, then back to 0. That makes 30 different positions, so successive calls never
        // ask about the same place.
        x = x > 200.0f ? 0.0f : x + 7.0f;
        benchmark::DoNotOptimize(cache.GetMultiplier(Vec3(x, 50.0f, 0.0f)));
    }
    // One call counts as as many items as the cache lists buildings, so the rate reads as
    // buildings per second.
    state.SetItemsProcessed(state.iterations() * cache.BuildingCount());
    state.counters["buildings"] = static_cast<double>(cache.BuildingCount());
    // The cache is a shared instance that outlives this function, so it is reset while the town it
    // was filled from still exists.
    cache.Reset();
}
BENCHMARK(BM_CostCacheGetMultiplier);

}  // namespace
