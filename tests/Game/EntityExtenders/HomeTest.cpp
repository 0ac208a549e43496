// Homes: visitors listed once in order of arrival, units that go away leaving nulls that a quant
// in game mode drops, the getter's report, and the saved lists.
#include "Game/EntityExtenders/Home.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Delete.h"

namespace {

using Game::Home;

class HomeTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Define("inn", R"({extenders {"building"} {"home"}})");
        Define("peasant", "{radius 1.0}");
        inn = Spawn("inn");
        home = Game::FindExtender<Home>(inn);
        ASSERT_NE(home, nullptr);
    }

    // An id as the saved form writes it: "0x0012".
    static std::string HexId(const xEntity::eEntity* entity) {
        char text[8];
        std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(entity->ActorId()));
        return text;
    }
    static std::vector<xEntity::eEntity*> List(const Utility::EntitySmartVector& list) { return {list.begin(), list.end()}; }

    xEntity::eEntity* inn = nullptr;
    Home* home = nullptr;
};

TEST_F(HomeTest, AVisitorIsListedOnceInOrderOfArrival) {
    xEntity::eEntity* first = Spawn("peasant");
    xEntity::eEntity* second = Spawn("peasant");
    EXPECT_FALSE(home->HasVisitor(first));
    EXPECT_TRUE(home->AddVisitor(first));
    EXPECT_TRUE(home->AddVisitor(second));
    EXPECT_FALSE(home->AddVisitor(first));
    EXPECT_FALSE(home->AddVisitor(nullptr));
    EXPECT_TRUE(home->HasVisitor(first));
    EXPECT_FALSE(home->HasVisitor(inn));
    EXPECT_FALSE(home->HasVisitor(nullptr));
    EXPECT_EQ(List(home->Visitors()), (std::vector<xEntity::eEntity*>{first, second}));
    EXPECT_TRUE(home->Residents().empty());
}

TEST_F(HomeTest, AVisitorThatGoesLeavesANullThatOnlyAGameModeQuantDrops) {
    xEntity::eEntity* gone = Spawn("peasant");
    xEntity::eEntity* stays = Spawn("peasant");
    home->AddVisitor(gone);
    home->AddVisitor(stays);
    xEntity::Delete(gone, xEntity::DM_DEFAULT);
    EXPECT_EQ(List(home->Visitors()), (std::vector<xEntity::eEntity*>{nullptr, stays}));
    EXPECT_FALSE(home->HasVisitor(nullptr));
    EXPECT_TRUE(home->HasVisitor(stays));

    Quant();
    EXPECT_EQ(home->Visitors().size(), 2u) << "the editor keeps the entry";
    GameMode(true);
    Quant();
    EXPECT_EQ(List(home->Visitors()), (std::vector<xEntity::eEntity*>{stays}));
}

TEST_F(HomeTest, TheGetterFindsTheHomeAndReportsABuildingWithout) {
    EXPECT_EQ(Game::GetHome(inn), home);
    Define("barn", R"({extenders {"building"}})");
    xDebug::eCapture reports;
    EXPECT_THROW(Game::GetHome(Spawn("barn")), Game::EMissingExtender);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].file, "EntityExtenders/Home");
    EXPECT_EQ(reports.Errors()[0].line, 85);
    EXPECT_NE(reports.Errors()[0].text.find("Cannot find 'Home' extender. Check '.def' file for errors"), std::string::npos)
        << reports.Errors()[0].text;
}

TEST_F(HomeTest, TheSavedFormListsTheLivingResidentsThenVisitorsAndAnUnknownIdLoadsAsNull) {
    xEntity::eEntity* resident = Spawn("peasant");
    xEntity::eEntity* visitor = Spawn("peasant");
    xEntity::eEntity* gone = Spawn("peasant");
    Home original;
    LoadInto(original, "{visitor " + HexId(visitor) + "} {unit " + HexId(resident) + "} {visitor 0x0fff} {visitor " +
                           HexId(gone) + "} {empty}");
    EXPECT_EQ(List(original.Residents()), (std::vector<xEntity::eEntity*>{resident}));
    EXPECT_EQ(List(original.Visitors()), (std::vector<xEntity::eEntity*>{visitor, nullptr, gone}));

    xEntity::Delete(gone, xEntity::DM_DEFAULT);
    std::string text;
    EXPECT_TRUE(RoundTrip(original, PrototypeOf<Home>("inn"), &text));
    EXPECT_EQ(text, "{unit " + HexId(resident) + "}\n{visitor " + HexId(visitor) + "}\n");
}

TEST_F(HomeTest, AHomeWithoutALivingUnitSavesAsEmpty) {
    EXPECT_EQ(StoreOf(*home, PrototypeOf<Home>("inn")), "{empty}\n");
    xEntity::eEntity* gone = Spawn("peasant");
    home->AddVisitor(gone);
    xEntity::Delete(gone, xEntity::DM_DEFAULT);
    std::string text;
    EXPECT_TRUE(RoundTrip(*home, PrototypeOf<Home>("inn"), &text));
    EXPECT_EQ(text, "{empty}\n");
}

TEST_F(HomeTest, TheBuildingsSaveHoldsItsHome) {
    xEntity::eEntity* visitor = Spawn("peasant");
    home->AddVisitor(visitor);
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { inn->Store(w); });
    EXPECT_NE(saved.find("{visitor " + HexId(visitor) + "}"), std::string::npos) << saved;
}

}  // namespace
