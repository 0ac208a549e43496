// The unit decoration tables: weapon groups and their prototypes, the units' weapon groups,
// armour grades and upgrades, the reports of faulty nodes, and the shipped sample.
#include "Game/Units/UnitDecour.h"

#include <gtest/gtest.h>

#include "Game/Fighting/RegisterFighting.h"
#include "Game/Fighting/Weapon.h"
#include "Game/InventoryItems/Armour.h"
#include "Game/InventoryItems/Collections/ArmourCollection.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Units/TableText.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "support/SampleData.h"
#include "txml/TXMLException.h"

namespace {

using Game::UnitDecour;

// Builds one weapon node with the fixed price 10. The default extra holds the sound type and time
// difference that a weapon needs to get its prototype; a test leaves one out by passing a shorter
// extra.
std::string WeaponNode(const std::string& name, const std::string& extra = "<s_soundtype>axe</s_soundtype><f_timeDiff>1</f_timeDiff>") {
    return "<W><s_name>" + name + "</s_name><f_cost>10</f_cost>" + extra + "</W>";
}

// The tables live in one shared UnitDecour instance, so what a test loads would be visible to the
// next. That is why the fixture clears them both before and after the test body.
class UnitDecourTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterRPG();
        Game::RegisterFighting();
        Game::RegisterInventoryItems();
        decour.Clear();
    }
    void TearDown() override { decour.Clear(); }
    // The root element D lets a test pass several tables side by side. The document is a temporary
    // that dies at the end of this statement, so the loaded entries must not point into it.
    // Exceptions from the load pass through to the caller, which the EXPECT_THROW checks rely on.
    void Load(const std::string& xml) { decour.LoadFromRoot(UnitsTest::Document("<D>" + xml + "</D>")->GetRoot()); }

    UnitDecour& decour = UnitDecour::Instance();
};

// The names are stored in lower case with forward slashes and asked for with capitals and a
// backslash, so both sides must be normalised alike. The unit first lists "nothing", a group that
// does not exist, to show that an unknown group does not end the search before "axes".
TEST_F(UnitDecourTest, CanUseWeaponComparesNormalisedModelsOfTheListedGroups) {
    Load("<Weapons><G><s_g>axes</s_g>" + WeaponNode("models/axe1") + WeaponNode("models/axe2") + "</G>"
         "<G><s_g>bows</s_g>" + WeaponNode("models/bow") + "</G></Weapons>"
         "<Units><U><s_t>hero_warrior</s_t><UseableWeapons><s_a>nothing</s_a><s_b>axes</s_b></UseableWeapons></U></Units>");
    const xEntity::xRaw::eId hero("hero_warrior");
    EXPECT_TRUE(decour.CanUseWeapon(hero, "Models\\AXE1"));
    EXPECT_TRUE(decour.CanUseWeapon(hero, "models/axe2"));
    EXPECT_FALSE(decour.CanUseWeapon(hero, "models/bow")) << "a group the unit does not list";
    EXPECT_FALSE(decour.CanUseWeapon(xEntity::xRaw::eId("rat"), "models/axe1")) << "a type without record";
    // Lookup by name folds case and slashes too: "Models\\Axe1" finds the entry loaded as
    // "models/axe1", with the price 10 that WeaponNode gives it.
    const UnitDecour::ItemEntry* axe = decour.FindWeaponInfo(eTag("Models\\Axe1"));
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->cost.Get(Game::TreasureKeeper::MONEY), 10.0f);
}

// A repeated unit node merges differently for each part: armour is merged by grade, the weapon
// list is replaced as a whole, and upgrades stay when the later node has none.
TEST_F(UnitDecourTest, RepeatedGradesAndUnitsMergeAsTheLaterNodeSays) {
    Load("<Units><U><s_t>guard</s_t><UseableWeapons><s_a>axes</s_a><s_b>bows</s_b></UseableWeapons>"
         "<Armour><A><i_grade>1</i_grade><f_cost>10</f_cost><s_item>mail_a</s_item></A>"
         "<A><i_grade>1</i_grade><f_cost>15</f_cost><s_item>mail_b</s_item></A></Armour>"
         "<Upgrades><Up><i_level>2</i_level><s_name>Models\\Helm</s_name><s_attachpoint>p_head</s_attachpoint></Up></Upgrades></U>"
         "<U><s_t>guard</s_t><UseableWeapons><s_a>swords</s_a></UseableWeapons>"
         "<Armour><A><i_grade>2</i_grade><f_cost>30</f_cost></A></Armour></U></Units>");
    const UnitDecour::UnitInfo* guard = decour.FindUnitInfo(eTag("guard"));
    ASSERT_NE(guard, nullptr);
    ASSERT_EQ(guard->armour.size(), 2u) << "grades are merged";
    // The key is the grade, not a position. Grade 1 is given twice in the first node, with prices
    // 10 and 15, and the second one decides both price and prototype.
    const UnitDecour::ItemEntry& first = guard->armour.at(1);
    EXPECT_EQ(first.cost.Get(Game::TreasureKeeper::MONEY), 15.0f) << "the later node of a grade wins";
    EXPECT_EQ(first.prototype->GetModelId(), xEntity::xRaw::eId("mail_b"));
    EXPECT_EQ(guard->useableWeapons, std::vector<eTag>{eTag("swords")}) << "the second list replaces the first";
    ASSERT_EQ(guard->upgrades.size(), 1u) << "upgrades are kept when the second node has none";
    EXPECT_EQ(guard->upgrades[0].name, "models/helm");
    EXPECT_EQ(decour.FindArmourPrice(eTag("guard"), 2)->Get(Game::TreasureKeeper::MONEY), 30.0f);
    // 257 is 256 + 1, so as a byte it becomes 1 and finds grade 1. Level 3 stays 3, which has no
    // entry, and gives null.
    EXPECT_NE(decour.FindArmourPrice(eTag("guard"), 257), nullptr) << "the level is taken as a byte";
    EXPECT_EQ(decour.FindArmourPrice(eTag("guard"), 3), nullptr);
}

// The second weapon has a sound type but no f_timeDiff. Its fault must not stop the load: the
// weapon before it and the empty group after it are still handled.
TEST_F(UnitDecourTest, AWeaponLackingARequiredValueIsReportedAndLeftOutOfTheCollection) {
    xDebug::eCapture reports;
    Load("<Weapons><G><s_g>axes</s_g>" + WeaponNode("axe1") + WeaponNode("broken", "<s_soundtype>axe</s_soundtype>") +
         "</G><Empty><s_g>none</s_g></Empty></Weapons>");
    // Checked fatally, because the next lines index the first two reports. They come in document
    // order: the faulty weapon, then the empty group.
    ASSERT_GE(reports.Errors().size(), 2u);
    EXPECT_NE(reports.Errors()[0].text.find("timeDiff"), std::string::npos) << reports.Errors()[0].text;
    EXPECT_EQ(reports.Errors()[1].text, "UnitDecour: node \"Empty\" is empty.");
    const UnitDecour::ItemEntry* broken = decour.FindWeaponInfo(eTag("broken"));
    ASSERT_NE(broken, nullptr) << "the entry stays, without prototype";
    EXPECT_EQ(broken->prototype, nullptr);

    // Capturing starts before Rebuild, since that is when the collection meets the entry without
    // prototype, skips it and writes the console line. One of the two entries remains, listed as
    // group/weapon.
    xConsole::eCapture console;
    Game::WeaponCollection collection;
    collection.Rebuild();
    ASSERT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.Item(0)->GetEditorName(), eTag("axes/axe1"));
    EXPECT_NE(console.Text().find("Error in unit_decour. Empty weapon etalon in axes weapon group"), std::string::npos);
}

// The second node for "axes" holds just "kept". The index by name has to be renewed along with the
// group, or "old" would still lead to an entry that is gone.
TEST_F(UnitDecourTest, AGroupReadAgainReplacesItsWeaponsAndTheirNames) {
    Load("<Weapons><G><s_g>axes</s_g>" + WeaponNode("old") + WeaponNode("kept") + "</G>"
         "<G><s_g>axes</s_g>" + WeaponNode("kept") + "</G></Weapons>");
    EXPECT_EQ(decour.FindWeaponInfo(eTag("old")), nullptr) << "no name points into the replaced entries";
    ASSERT_NE(decour.FindWeaponInfo(eTag("kept")), nullptr);
    // One entry shows replacement; appending would have given three.
    EXPECT_EQ(decour.GetWeaponGroups().at(eTag("axes")).size(), 1u);
}

// A group or unit takes its name from a text value. Here the group has just the integer i_n before
// its weapon, and the unit node is empty, so neither can be named and the load throws.
TEST_F(UnitDecourTest, AGroupWithoutAFirstTextValueOrAPriceBelowZeroOrEndlessLeavesTheLoad) {
    EXPECT_THROW(Load("<Weapons><G><i_n>3</i_n>" + WeaponNode("a") + "</G></Weapons>"), TXML::TXMLException);
    EXPECT_THROW(Load("<Units><U/></Units>"), TXML::TXMLException);
    // A price is the document's value: its fault leaves in the document library's words.
    for (const std::string price : {"-5", "inf"}) {
        SCOPED_TRACE(price);
        // Written out by hand because WeaponNode fixes the price at 10.
        const std::string weapon = "<W><s_name>a</s_name><f_cost>" + price + "</f_cost><s_soundtype>axe</s_soundtype><f_timeDiff>1</f_timeDiff></W>";
        EXPECT_THROW(Load("<Weapons><G><s_g>axes</s_g>" + weapon + "</G></Weapons>"), TXML::EInvalidArgument);
        EXPECT_THROW(Load("<Units><U><s_t>knight</s_t><Armour><A><i_grade>1</i_grade><f_cost>" + price + "</f_cost></A></Armour></U></Units>"),
                     TXML::EInvalidArgument);
    }
}

// The collection must hold its own share of the prototypes. With borrowed pointers, reading the
// model id after Clear would touch freed memory.
TEST_F(UnitDecourTest, ClearingTheTablesLeavesListedPrototypesAlive) {
    Load("<Weapons><G><s_g>axes</s_g>" + WeaponNode("axe1") + "</G></Weapons>");
    Game::WeaponCollection collection;
    collection.Rebuild();
    decour.Clear();
    ASSERT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.Item(0)->GetModelId(), xEntity::xRaw::eId("axe1")) << "still readable (ASan)";
}

class SampleDecourTest : public UnitDecourTest {
protected:
    // The base set-up comes first, for the registrations and the empty tables. A fatal failure
    // here keeps the test body from running without data.
    void SetUp() override {
        UnitDecourTest::SetUp();
        ASSERT_TRUE(TestSupport::MountSampleData());
    }
};

// Both lists are expected in alphabetical order, as group/weapon for weapons and unit/grade for
// armour.
TEST_F(SampleDecourTest, TheSampleGivesItsWeaponAndArmourNamesAndPrices) {
    decour.Load();
    Game::WeaponCollection weapons;
    weapons.Rebuild();
    std::vector<std::string> names;
    weapons.ListNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"axes/axe1", "axes/axe2", "blades/axe", "blades/sword", "bows/bow1", "maces/mace",
                                               "maces/staff", "shortbows/bow"}));
    Game::ArmourCollection armour;
    armour.Rebuild();
    names.clear();
    armour.ListNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"hero_mind/1", "hero_mind/2", "hero_paladin/1", "hero_paladin/2", "hero_ranger/1",
                                               "hero_ranger/2", "hero_rogue/1", "hero_rogue/2", "hero_warrior/1", "hero_warrior/2"}));
    // GetPrice is static and takes the listed name. An unknown name gives null, so the pointer is
    // checked before it is read.
    ASSERT_NE(Game::WeaponCollection::GetPrice("axes/axe1"), nullptr);
    EXPECT_EQ(Game::WeaponCollection::GetPrice("axes/axe1")->Get(Game::TreasureKeeper::MONEY), 25.0f);
    EXPECT_EQ(Game::ArmourCollection::GetPrice("hero_warrior/2")->Get(Game::TreasureKeeper::MONEY), 90.0f);
    EXPECT_EQ(Game::WeaponCollection::GetPrice("axes/nothing"), nullptr);
    EXPECT_TRUE(decour.CanUseWeapon(xEntity::xRaw::eId("hero_warrior"), "AXE2"));

    // Without force a second load keeps the tables; with force it reads them again.
    const UnitDecour::ItemEntry* before = decour.FindWeaponInfo(eTag("axe1"));
    // The same address means that the entries were not rebuilt. After the forced load the old
    // pointer may dangle, so from there the test just asks for a new one.
    decour.Load();
    EXPECT_EQ(decour.FindWeaponInfo(eTag("axe1")), before);
    decour.Load(true);
    EXPECT_NE(decour.FindWeaponInfo(eTag("axe1")), nullptr);
}

}  // namespace
