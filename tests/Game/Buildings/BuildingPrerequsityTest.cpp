// The building prerequisite: its text parsed into sorted entries, whether a kingdom's buildings meet
// it, its description lines and whether it can be met at all in the mission.
#include <gtest/gtest.h>

#include "UpgradesFixture.h"
#include "Game/Buildings/BuildingPrerequsity.h"
#include "Game/Buildings/UpgradePrerequsities.h"
#include "engine/core/ConsoleCapture.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::BuildingPrerequsity;

// Gives the tests two building types: "a" with the tavern's upgrades and "b" with none defined
// here, so a need for "b_2" can serve as one that is hard to meet.
class BuildingPrerequsityTest : public BuildingsTest::UpgradesFixture {
protected:
    void SetUp() override {
        UpgradesFixture::SetUp();
        Define("a", BuildingsTest::TavernDefinition());
        Define("b", R"({extenders {"building"} {"entitynationality"} {"ideath.buildingdeath"} {"health" {value_new {max 100.0} {current 100.0}}}})");
    }
    static BuildingPrerequsity Needs(const std::string& text) {
        BuildingPrerequsity p;
        p.SetText(text);
        return p;
    }
    // Flattened to plain pairs, which compare and print directly in the expectations.
    static std::vector<std::pair<std::string, int>> Entries(const BuildingPrerequsity& p) {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& e : p.GetEntries()) out.emplace_back(e.type.Text(), e.level);
        return out;
    }
    // The offers the shops would make, by type: (enabled, max upgrade).
    static std::map<std::string, std::vector<BuildingPrerequsity::Offer>>& Offers() {
        // A static local outlives a single test, so a test that uses the offers clears them first.
        static std::map<std::string, std::vector<BuildingPrerequsity::Offer>> offers;
        return offers;
    }
    // Static because its address is handed to SetOfferFinder. Indexing the map adds an empty list
    // for an unknown type, which reads as "offered nowhere".
    static std::vector<BuildingPrerequsity::Offer> FindOffers(const xEntity::xRaw::eId& type) { return Offers()[type.Text()]; }
};

TEST_F(BuildingPrerequsityTest, TheTextParsesSortedByTypeThenLevel) {
    using E = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Entries(Needs("b_1 a_2")), (E{{"a", 2}, {"b", 1}}));
    // Extra spaces around and between tokens are skipped, and the same type may appear at several
    // levels.
    EXPECT_EQ(Entries(Needs("  a_3   a_2 ")), (E{{"a", 2}, {"a", 3}}));
    EXPECT_EQ(Entries(Needs("b")), (E{{"b", 0}})) << "a token without \"_\" is all type name";
    EXPECT_TRUE(Needs("").GetEntries().empty());
    xConsole::eCapture console;
    // An undefined type is dropped with a console line, and the tokens after it are still read.
    EXPECT_EQ(Entries(Needs("x_2 b_1")), (E{{"b", 1}}));
    EXPECT_EQ(console.Lines(), std::vector<string>{"Building prerequisite error. Building x not valid "});
}

// Compares the parsed entries as well as the stored text, so the load has to parse what it read
// again.
TEST_F(BuildingPrerequsityTest, TheSavedFormKeepsTheText) {
    Game::UpgradePrerequsities original;
    original.Buildings().SetText("b_1 a_2");
    Game::UpgradePrerequsities loaded;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, loaded, [](auto& x, xIo::xSdl::eWriter& w) { x.Save(w); }, [](auto& x, xIo::xSdl::eReader& r) { x.Load(r); }, &text));
    EXPECT_EQ(Entries(loaded.Buildings()), Entries(original.Buildings()));
}

TEST_F(BuildingPrerequsityTest, ALevelUnderConstructionDoesNotCount) {
    xEntity::eEntity* a = Place("a", "red");
    ASSERT_TRUE(UpgradesOf(a).GotoNextUpgrade());
    FinishConstruction(a);
    // Pays for the second upgrade; without it the assertion below would depend on what the kingdom
    // starts with.
    Red().SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);
    ASSERT_TRUE(UpgradesOf(a).GotoNextUpgrade()) << "level 2 upgrading to 3";
    // While level 3 is being built the building counts as level 2, so it still meets needs for the
    // level it has finished.
    EXPECT_TRUE(Needs("a_2").Check(false, a));
    EXPECT_FALSE(Needs("a_3").Check(false, a));
    FinishConstruction(a);
    EXPECT_TRUE(Needs("a_3").Check(false, a));
    EXPECT_FALSE(Needs("a_1 b_1").Check(false, a)) << "no b";
    // The entity passed in decides whose buildings are looked at: blue owns only this "b", and
    // red's level 3 "a" doesn't help it.
    EXPECT_FALSE(Needs("a_1").Check(false, Place("b", "blue"))) << "another kingdom's";
    EXPECT_FALSE(Needs("a_1").Check(false, nullptr)) << "no kingdom to ask";
    EXPECT_TRUE(Needs("").Check(false, nullptr));
}

TEST_F(BuildingPrerequsityTest, TheDescriptionHasALinePerEntry) {
    xEntity::eEntity* a = Place("a", "red");
    Game::PrerequisiteInfoList list;
    // "a" stands at level 1, so of the three lines only the first is met. The value of a line is
    // the level asked for.
    Needs("a_1 a_2 b_1").Describe(false, list, a);
    ASSERT_EQ(list.Size(), 3);
    EXPECT_EQ(list[0].name, "a");
    EXPECT_TRUE(list[0].satisfied);
    EXPECT_FLOAT_EQ(list[1].value, 2.0f);
    EXPECT_FALSE(list[1].satisfied);
    EXPECT_FALSE(list[2].satisfied);
    list.Clear();
    // With no entity there is no kingdom to judge by, and the list stays empty instead of showing
    // unmet lines.
    Needs("a_1").Describe(false, list, nullptr);
    EXPECT_EQ(list.Size(), 0);
}

TEST_F(BuildingPrerequsityTest, AFullListDropsFurtherLines) {
    Game::PrerequisiteInfoList list;
    // Fills the list exactly; the next append is refused, reported with the size it would have
    // reached, 17, and leaves the 16 lines in place.
    for (int i = 0; i < Game::PrerequisiteInfoList::CAPACITY; ++i) EXPECT_TRUE(list.Append({}));
    xConsole::eCapture console;
    EXPECT_FALSE(list.Append({}));
    EXPECT_EQ(list.Size(), 16);
    ASSERT_EQ(console.Lines().size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the message may change freely.
    EXPECT_EQ(console.Lines()[0].rfind("StackArray<16>: overflow 17", 0), 0u);
}

TEST_F(BuildingPrerequsityTest, AchievableFollowsTheOffersTheLimitsAndTheTypesOwnNeeds) {
    // The finder is shared static state, so it is set back to null at the end and other tests
    // don't see these offers.
    BuildingPrerequsity::SetOfferFinder(&FindOffers);
    Offers().clear();
    EXPECT_TRUE(Needs("a_3 b_1").IsAchievable()) << "offered nowhere, no caps";
    Offers()["a"] = {{true, 3}};
    EXPECT_TRUE(Needs("a_3").IsAchievable());
    Offers()["a"] = {{true, 2}};
    EXPECT_FALSE(Needs("a_3").IsAchievable()) << "the offer stops at 2";
    // The offer would reach level 3, yet a disabled one doesn't even give level 1.
    Offers()["a"] = {{false, 3}};
    EXPECT_FALSE(Needs("a_1").IsAchievable()) << "a disabled offer";
    Offers()["a"] = {{true, 3}};
    // The limit wins over the wider offer: 2 allowed, 3 offered, so level 3 is out of reach.
    Limits().SetMaxUpLevel(xEntity::xRaw::eId("a"), 2);
    EXPECT_FALSE(Needs("a_3").IsAchievable());
    Limits().Clear();
    {
        // a's second upgrade needs b at level 2, which b never reaches.
        BuildingsTest::PrerequisiteFiller filler({"", "b_2"}, "a");
        // The filler's first text belongs to the step to level 2, the second to the step to level
        // 3. With "b" offered up to 1, "b_2" fails and blocks "a_3", while "a_2" needs nothing and
        // stays achievable.
        Offers()["b"] = {{true, 1}};
        EXPECT_FALSE(Needs("a_3").IsAchievable());
        EXPECT_TRUE(Needs("a_2").IsAchievable());
    }
    Offers().clear();
    xEntity::eEntity* a = Place("a", "red");
    // An override of 0 upgrades leaves the building at level 1, as levels count from 1 here.
    UpgradesOf(a).SetMaxUpgradeOverride(0);
    EXPECT_FALSE(Needs("a_2").IsAchievable()) << "the only a stays at level 1";
    EXPECT_TRUE(Needs("a_1").IsAchievable());
    BuildingPrerequsity::SetOfferFinder(nullptr);
}

TEST_F(BuildingPrerequsityTest, ACircleOfNeedsIsNotAchievableAndReportedOnce) {
    BuildingPrerequsity::SetOfferFinder(&FindOffers);
    Offers().clear();
    Define("c", BuildingsTest::TavernDefinition());
    Offers()["a"] = {{true, 3}};
    Offers()["c"] = {{true, 3}};
    // a at level 2 needs c at 2; c at level 2 needs a at 2.
    BuildingsTest::PrerequisiteFiller forA({"c_2"}, "a");
    // The search runs a_2, c_2, a_2 and must notice the repeat, or it would never end. Both offers
    // reach 3, so only the circle can make it fail.
    BuildingsTest::PrerequisiteFiller forC({"a_2"}, "c");
    xConsole::eCapture console;
    EXPECT_FALSE(Needs("a_2").IsAchievable());
    // One line for the whole circle, not one for each type in it.
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_TRUE(Needs("a_1").IsAchievable()) << "the first level needs nothing";
    BuildingPrerequsity::SetOfferFinder(nullptr);
}

}  // namespace
