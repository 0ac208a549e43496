// Sewers: the global list, the ground dummy made once (also across a save), the saved levels, the
// guild, the next level in the editor and the count near a point.
#include "Game/Buildings/Sewers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "BuildingFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Notify.h"
#include "engine/entity/World.h"
#include "engine/entity/Zones.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"

namespace {

using Game::Sewers;

class SewersTest : public BuildingsTest::BuildingFixture {
protected:
    // All three definitions carry the full list of levels, so an entity made by an upgrade can
    // find the level after its own. The ground dummy is defined empty, so the extender and the
    // zone found on it later must have been put there by the sewers.
    void SetUp() override {
        BuildingFixture::SetUp();
        Define(Sewers::GROUND_DUMMY, "{}");
        const std::string levels = R"({level "sewer"} {level "sewer_l1"} {level "sewer_l2"})";
        for (const char* name : {"sewer", "sewer_l1", "sewer_l2"})
            Define(name, R"({extenders {"sewers" )" + levels + R"(} {"entitynationality"}}
                           {zones {zone "build_area" {area obb2 {center 0.0 0.0} {extent 3.0 2.0} {axis 1.0 0.0}}}})");
    }
    // Deleted entities stay in the world for a while, so they are left out along with null
    // entries. Otherwise a replaced sewer would still be counted.
    static int Count(const char* definition) {
        int count = 0;
        for (const xEntity::eEntity* e : xScene::eScene::the->World().Entities())
            count += e && !e->Deleted() && e->RawId() == xEntity::xRaw::eId(definition);
        return count;
    }
    // Only addresses are compared and the entity is never read, so this can be asked about a sewer
    // that is already deleted. An entity listed twice does not pass as listed.
    static bool Listed(const xEntity::eEntity* entity) {
        const auto& all = Sewers::GetAll();
        return std::count(all.begin(), all.end(), entity) == 1;
    }
};

TEST_F(SewersTest, OnlyPlacedSewersAreListedAndTheGroundIsShapedOnce) {
    // The definition's own entity has the extender too, but it is not a placed sewer and must stay
    // out of the list.
    const xEntity::eEntity* raw = xEntity::xRaw::eId("sewer").Entity();
    xEntity::eEntity* sewer = Place("sewer", nullptr, Vec3(10.0f, 20.0f, 0.0f));
    EXPECT_FALSE(Listed(raw));
    EXPECT_TRUE(Listed(sewer));
    EXPECT_EQ(Count(Sewers::GROUND_DUMMY), 1);
    // The spawn notice is sent a second time by hand; the ground must not be shaped again.
    xEntity::NC_Spawn().Send(sewer);
    EXPECT_EQ(Count(Sewers::GROUND_DUMMY), 1) << "a second spawn shapes nothing";
    for (const xEntity::eEntity* e : xScene::eScene::the->World().Entities()) {
        if (!e || e->RawId() != xEntity::xRaw::eId(Sewers::GROUND_DUMMY)) continue;
        EXPECT_EQ(e->Position(), sewer->Position());
        EXPECT_NE(e->Extenders().Find("buildground"), nullptr);
        ASSERT_NE(xEntity::Zones(e), nullptr);
        EXPECT_NE(xEntity::Zones(e)->Find(eTag("build_area")), nullptr);
    }

    // Stored while the sewer is still alive. The flag in the text is what later tells the loaded
    // sewer that its ground is done.
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { sewer->Store(w); });
    EXPECT_NE(saved.find("{terrainplaned}"), std::string::npos) << saved;
    xEntity::Delete(sewer, 0);
    Quant();
    EXPECT_FALSE(Listed(sewer)) << "a deleted one leaves the list";
    auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
    reader.EnterBlock();
    xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(Sewers::FromEntity(loaded)->TerrainPlaned());
    // The dummy outlived the deletion of its sewer, so a count of 1 means that the load added
    // none.
    EXPECT_EQ(Count(Sewers::GROUND_DUMMY), 1) << "a loaded game keeps its ground";
    EXPECT_TRUE(Listed(loaded));
}

TEST_F(SewersTest, SavedLevelsReplaceTheDefinitionsAndTheFormRoundTrips) {
    xEntity::eEntity* sewer = Place("sewer");
    Sewers& sewers = *Sewers::FromEntity(sewer);
    xEntity::eEntity* worker = Spawn("walker");
    sewers.AddUnit(worker);
    sewers.AddUnit(worker);
    EXPECT_EQ(sewers.GetUnits().size(), 2u) << "no test for a member already there";
    EXPECT_EQ(sewers.GetEntity(), sewer);

    Sewers loaded;
    // The prototype brings three levels and the block gives two. Ending with two shows that the
    // levels read replace the old ones and are not added to them. The block has no terrainplaned
    // key, so that flag stays off.
    loaded.MakeInstance(PrototypeOf<Sewers>("sewer"), 0);
    LoadInto(loaded, R"({currentlevel 1} {level "big_sewer"} {level "bigger_sewer"} {dummytoselect {x 1}})");
    ASSERT_EQ(loaded.Levels().size(), 2u);
    EXPECT_EQ(loaded.Levels()[0].Type().Text(), "big_sewer");
    EXPECT_EQ(loaded.Levels()[1].Type().Text(), "bigger_sewer");
    EXPECT_EQ(loaded.CurrentLevel(), 1);
    EXPECT_FALSE(loaded.TerrainPlaned());

    // A level outside the levels read is the nearest of them; one a load cut short left outside
    // them upgrades to nothing.
    for (const auto& [block, level] : {std::pair{"{currentlevel 2147483647}", 2}, std::pair{"{currentlevel -4}", 0}}) {
        Sewers odd;
        odd.MakeInstance(PrototypeOf<Sewers>("sewer"), 0);
        xConsole::eCapture console;
        LoadInto(odd, block);
        // These blocks name no levels, so the three of the definition stand, with indices 0 to 2.
        // The huge value becomes 2 and -4 becomes 0, each with one line on the console.
        EXPECT_EQ(odd.CurrentLevel(), level) << block;
        EXPECT_EQ(console.Lines().size(), 1u) << block;
    }
    xEntity::eEntity* placed = Place("sewer");
    Sewers& cut = *Sewers::FromEntity(placed);
    // The text ends inside a level, so reading throws before the current level is brought into
    // range, and -4 remains.
    EXPECT_THROW(LoadInto(cut, "{currentlevel -4} {level"), xIo::xSdl::EFormat);
    xDebug::eCapture reports;
    // A negative level must be refused like the top one, before it is used as an index. The report
    // is the same and the entity stays.
    cut.GotoNextUpgrade();
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Can't upgrade sewers: current level is maximum"}));
    EXPECT_FALSE(placed->Deleted());

    std::string text;
    // The sewers written here still hold the two units added above, so the guild takes part in the
    // round trip.
    EXPECT_TRUE(RoundTrip(sewers, PrototypeOf<Sewers>("sewer"), &text)) << text;
    EXPECT_NE(text.find("{guildentity 0x"), std::string::npos) << text;
}

TEST_F(SewersTest, TheNextLevelReplacesTheEntityKeepingItsPlaceAndKingdom) {
    xEntity::eEntity* sewer = Place("sewer", "blue", Vec3(5.0f, 6.0f, 0.0f));
    // Called by its name, as a script would, so the registration of the function is tested
    // together with its effect.
    ASSERT_TRUE(xDda::CallFunction(*Sewers::FromEntity(sewer), "GotoNextUpgrade", {}));
    // No step has run yet, so the old entity can still be read, already marked as deleted.
    EXPECT_TRUE(sewer->Deleted());
    ASSERT_EQ(Count("sewer_l1"), 1);
    // The upgrade does not hand back the new entity, so it is looked up in the world by its
    // definition.
    xEntity::eEntity* upgraded = nullptr;
    for (xEntity::eEntity* e : xScene::eScene::the->World().Entities())
        if (e && !e->Deleted() && e->RawId() == xEntity::xRaw::eId("sewer_l1")) upgraded = e;
    EXPECT_EQ(upgraded->Position(), Vec3(5.0f, 6.0f, 0.0f));
    EXPECT_EQ(Sewers::FromEntity(upgraded)->CurrentLevel(), 1);
    EXPECT_EQ(Sewers::FromEntity(upgraded)->Levels().size(), 3u);
    EXPECT_EQ(Game::EntityNationality::Find(upgraded)->GetFatherland().GetName(), eTag("blue"));

    Sewers::FromEntity(upgraded)->GotoNextUpgrade();
    ASSERT_EQ(Count("sewer_l2"), 1);
    xEntity::eEntity* top = nullptr;
    for (xEntity::eEntity* e : xScene::eScene::the->World().Entities())
        if (e && !e->Deleted() && e->RawId() == xEntity::xRaw::eId("sewer_l2")) top = e;
    // Made after the second upgrade, so it records only the refused third one.
    xDebug::eCapture reports;
    Sewers::FromEntity(top)->GotoNextUpgrade();
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Can't upgrade sewers: current level is maximum"}));
    EXPECT_FALSE(top->Deleted());
}

TEST_F(SewersTest, CountNearMeasuresOnTheGroundPlane) {
    Place("sewer", nullptr, Vec3(0.0f, 0.0f, 0.0f));
    Place("sewer", nullptr, Vec3(10.0f, 0.0f, 50.0f));
    // The second sewer is exactly 10 away on the ground, so a radius of 10 misses it and 10.5
    // takes it in. With its height of 50 counted it would be about 51 away and missed by both.
    EXPECT_EQ(Sewers::CountNear(0.0f, 0.0f, 10.0f), 1) << "strictly closer";
    EXPECT_EQ(Sewers::CountNear(0.0f, 0.0f, 10.5f), 2) << "the height is not counted";
    EXPECT_EQ(Sewers::CountNear(100.0f, 100.0f, 10.0f), 0);
}

}  // namespace
