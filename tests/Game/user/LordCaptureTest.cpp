// A hero captured into a lord record and given back from it: what the record keeps, what it
// gives back to a hero of its type, and what it refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntityTrading/GoodsFixture.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/Unit.h"
#include "Game/user/LordRecord.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"

namespace {

using Game::LordRecord;
using testing::ElementsAre;
using testing::HasSubstr;

// Sends heroes through a LordRecord and back: StoreLord copies a placed hero's name, level,
// maxima, class rolls, actions and items into the record, and RestoreLord puts them on another
// hero. SetUp defines two hero types on top of the trading fixture, and the static helpers give
// items to a hero and read its items and purse back. The console capture lives as long as the
// test, so the messages about skipped items can be checked after the restore.
class LordCaptureTest : public TradingTest::GoodsFixture {
protected:
    void SetUp() override {
        GoodsFixture::SetUp();
        // Both types get the same block, so when a restore leaves hero_other alone, only the
        // type's name can be the cause. The treasurekeeper amount is the 5.0 each hero's purse
        // starts with, and the gold checks count from it.
        for (const char* type : {"hero_lord", "hero_other"})
            Define(type, R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"name"}
                {"health" {value_new {max 100.0}}} {"mana" {value {{value 10.0} {usemin true} {min 0.0} {usemax true} {max 10.0}}}}
                {"level" {maxlevel 10}} {"rpgmodule"} {"zqinventory"} {"actionmanager"}
                {"unit" {personalcashcard {cangetfromcard} {canputtocard} {classes "hero"} {treasurekeeper "money" 5.0}}}})");
    }
    // The factory's result is used without a check, so className has to be a class it knows. The
    // item gets its editor name first, because AddItem then takes over ownership.
    static Game::InventoryItem* Give(xEntity::eEntity* hero, const char* className, const char* editorName) {
        std::unique_ptr<Game::InventoryItem> item = Game::InventoryItemFactory().Create(className);
        item->SetEditorName(eTag(editorName));
        return InventoryOf(hero).AddItem(std::move(item));
    }
    // Goes through the inventory list by list, so the order follows the lists and not the order of
    // giving; checks on several items therefore ignore order. An item without an editor name
    // leaves a bare "Weapon:".
    static std::vector<std::string> Items(xEntity::eEntity* hero) {
        std::vector<std::string> names;
        for (int list = 0; list < Game::ZQInventory::LISTS; ++list)
            for (int i = 0; i < InventoryOf(hero).Count(list); ++i)
                names.push_back(InventoryOf(hero).Item(list, i)->GetClassName() + ":" +
                                InventoryOf(hero).Item(list, i)->GetEditorName().str());
        return names;
    }
    static float Purse(xEntity::eEntity* hero) { return Game::Unit::GetPersonalMoney(hero); }

    xConsole::eCapture console;
};

TEST_F(LordCaptureTest, AHeroOfTheSameTypeGetsBackWhatWasCaptured) {
    xEntity::eEntity* hero = Place("hero_lord", "red");
    Game::NameExtender::FromEntity(hero)->GetLocName().name = "#lordN1";
    Game::NameExtender::FromEntity(hero)->GetLocName().surname = "#lordS2";
    Game::Level& level = *Game::FindExtender<Game::Level>(hero);
    level.SetLevel(3);
    level.AddExperience(4.0f);
    Game::FindExtender<Game::Health>(hero)->SetMax(0.25f);
    // Four different values, so that a mixed-up roll shows: the second has to arrive as
    // strengthRoll 2 and the fourth as an intellect of 4.
    Game::RPGModule::Find(hero)->SetClassRandomization(1.0f, 2.0f, 3.0f, 4.0f);
    ASSERT_TRUE(Game::UnitActions::ActionManager::FromEntity(hero)->AddAction(eTag("test_shot")));
    Give(hero, "Weapon", "axes/axe1");
    Give(hero, "Artefact", "ring_of_haste");

    LordRecord lord(eTag("m1"));
    // Set to something other than 0 beforehand, so the check below proves that StoreLord
    // overwrites the field.
    lord.gold = 50.0f;
    lord.StoreLord(hero);
    EXPECT_EQ(lord.unitType, eTag("hero_lord"));
    EXPECT_EQ(lord.name, "#lordN1");
    EXPECT_EQ(lord.unitLevel, 3);
    EXPECT_EQ(lord.experience, 4.0f);
    EXPECT_EQ(lord.maxHealth, 1.0f) << "a maximum below 1 is captured as 1";
    EXPECT_EQ(lord.maxMana, Game::Mana::Find(hero)->GetMax());
    EXPECT_EQ(lord.gold, 0.0f) << "a captured hero carries no gold";
    EXPECT_EQ(lord.strengthRoll, 2.0f);
    EXPECT_THAT(lord.actions, ElementsAre(eTag("test_shot")));
    ASSERT_EQ(lord.items.size(), 2u);

    xEntity::eEntity* summoned = Place("hero_lord", "red");
    // An item that was never captured: it has to be gone after the restore, which replaces the
    // inventory instead of adding to it.
    Give(summoned, "Armour", "old_armour");
    lord.RestoreLord(summoned);
    EXPECT_EQ(Game::NameExtender::FromEntity(summoned)->GetLocName().surname, "#lordS2");
    EXPECT_EQ(Game::FindExtender<Game::Level>(summoned)->GetLevel(), 3);
    EXPECT_EQ(Game::FindExtender<Game::Level>(summoned)->GetExperience(), 4.0f);
    EXPECT_EQ(Game::Mana::Find(summoned)->GetMax(), lord.maxMana);
    EXPECT_EQ(Purse(summoned), 5.0f) << "gold 0 adds nothing";
    EXPECT_EQ(Game::RPGModule::Find(summoned)->GetClassRandomization().GetIntellect(), 4.0f);
    EXPECT_EQ(Game::UnitActions::ActionManager::FromEntity(summoned)->IndexOf(eTag("test_shot")), 0);
    EXPECT_THAT(Items(summoned), testing::UnorderedElementsAre("Weapon:axes/axe1", "Artefact:ring_of_haste"))
        << "the hero's own items make room for the lord's";
}

TEST_F(LordCaptureTest, CaptureKeepsTwentyActionsAndEightyItems) {
    xEntity::eEntity* hero = Place("hero_lord", "red");
    // 41 rings and 41 axes make 82 items, two more than the 80 the record keeps.
    for (int i = 0; i < 41; ++i) Give(hero, "Artefact", "ring_of_haste");
    for (int i = 0; i < 41; ++i) Give(hero, "Weapon", "axes/axe1");
    LordRecord lord(eTag("m1"));
    lord.StoreLord(hero);
    EXPECT_EQ(lord.items.size(), 80u);
    EXPECT_LE(lord.actions.size(), 20u);
}

TEST_F(LordCaptureTest, AnotherTypeChangesNothingAndAnUnknownItemIsSkipped) {
    // This record is filled by hand instead of by StoreLord, which allows items that no captured
    // hero would supply.
    LordRecord lord(eTag("m1"));
    lord.unitType = eTag("hero_lord");
    lord.unitLevel = 4;
    lord.gold = 7.0f;
    lord.items.push_back({"Weapon", {}});
    // No item class has this name, so creating it fails and the console gets the "not found" line.
    lord.items.push_back({"x", {}});
    // The class exists, but its state is the two bytes "{a", a block that is never closed, so the
    // item is dropped while its state is read.
    lord.items.push_back({"Artefact", std::vector<uint8_t>{'{', 'a'}});
    // Stands after both bad items to show that a skipped one does not end the restore.
    lord.items.push_back({"Armour", {}});

    xEntity::eEntity* other = Place("hero_other", "red");
    Give(other, "Armour", "kept");
    lord.RestoreLord(other);
    // A null hero is a permitted argument and does nothing.
    lord.RestoreLord(nullptr);
    // The new hero's own level 1 and not the record's 4; likewise the purse stays at 5 instead of
    // 12 and the armour is not cleared away.
    EXPECT_EQ(Game::FindExtender<Game::Level>(other)->GetLevel(), 1);
    EXPECT_EQ(Purse(other), 5.0f);
    EXPECT_THAT(Items(other), ElementsAre("Armour:kept"));

    xEntity::eEntity* hero = Place("hero_lord", "red");
    lord.RestoreLord(hero);
    // 5 from the hero's own purse plus 7 from the record: gold is added, not set.
    EXPECT_EQ(Purse(hero), 12.0f) << "the record's gold goes to the personal purse";
    EXPECT_THAT(Items(hero), testing::UnorderedElementsAre("Weapon:", "Armour:"));
    EXPECT_THAT(console.Text(), HasSubstr("Class x not found"));
    EXPECT_THAT(console.Text(), HasSubstr("Lord's item Artefact skipped"));
}

}  // namespace
