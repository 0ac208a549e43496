// Dead heroes wait in their kingdom's list to be bought back at a grave building; other units are
// deleted when they die for good.
#include "Game/Death/GraveManager.h"

#include <gtest/gtest.h>

#include "Game/Death/DeathFixture.h"
#include "Game/Death/GraveExtender.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/SetRegistry.h"
#include "engine/dda/CallRequest.h"
#include "engine/entity/Delete.h"
#include "engine/script/Console.h"
#include "support/LongName.h"

namespace {

using DeathTest::DeathFixture;
using Game::GraveManager;
using Game::TreasureKeeper;
using Game::UnitDeath;

class GraveManagerTest : public DeathFixture {
protected:
    void SetUp() override {
        DeathFixture::SetUp();
        GameMode(true);
        // A shop that hires heroes at 200.
        auto& shops = *Game::Trading::Shops::Get();
        // An ASSERT, because the next line uses the result of FindShop without a test for null.
        ASSERT_TRUE(shops.CreateShop("hiring_hall"));
        auto* hero = Game::Trading::CommodityUnit::Cast(shops.FindShop("hiring_hall")->GetPriceList(Game::Trading::CT_UNIT)->Add("hero"));
        hero->SetEntityName("hero");
        // The hire price of 200 is the base of the resurrection prices in this file: a hero of
        // level 1 costs 100 to bring back, one of level 3 costs 200.
        hero->CostParam().Set(TreasureKeeper::FromGold(200.0f));
    }
    static GraveManager& Manager() { return *GraveManager::Get(); }
    // A hero of the kingdom at that level, dead for good; null when he was deleted.
    xEntity::eEntity* DeadHero(const char* kingdom = "red", int level = 1) {
        // The level is set before the kill. The end of the death animation has to be sent by hand,
        // since a dying unit stays in its first phase until that arrives; after it the remaining
        // phases run by time up to SOUL.
        xEntity::eEntity* hero = SpawnOf("hero", kingdom);
        // The link is needed because a hero whom the manager does not list is deleted on the way
        // to SOUL. The raw pointer would then dangle, while the link gives null.
        const eSoftLink<xEntity::eEntity> link(hero);
        Game::Level::SetLevel(xEntity::Extender<Game::Level>(hero), level);
        Kill(hero);
        EndDeathAnimation(hero);
        QuantUntil(hero, UnitDeath::SOUL);
        return link.Get();
    }
    static std::vector<xEntity::eEntity*> Listed(const char* kingdom) {
        std::vector<xEntity::eEntity*> units;
        // Links that have lost their unit are kept as null, so a stale entry shows up as a
        // difference in the comparisons and is not hidden.
        for (const auto& link : Manager().GetKingdomDeadUnits(K(kingdom)).units) units.push_back(link.Get());
        return units;
    }
};

TEST_F(GraveManagerTest, AHeroWhoDiesForGoodIsListedAndAPeasantIsDeleted) {
    xEntity::eEntity* hero = DeadHero();
    EXPECT_EQ(Listed("red"), (std::vector<xEntity::eEntity*>{hero}));
    EXPECT_EQ(Manager().GetDeadCount(K("red")), 1);
    EXPECT_EQ(Manager().GetDeadCount(K("blue")), 0);

    xEntity::eEntity* peasant = SpawnOf("peasant", "red");
    // Taken while the peasant lives, as he is gone by the time the result is checked.
    const eSoftLink<xEntity::eEntity> link(peasant);
    Kill(peasant);
    EndDeathAnimation(peasant);
    QuantUntil(peasant, UnitDeath::SOUL);
    EXPECT_EQ(link.Get(), nullptr);
    EXPECT_EQ(Manager().GetDeadCount(K("red")), 1);
}

// At a hire price of 200, level 1 costs half of it, 100, and a further level adds 50: level 3
// gives 100 + 2 * 50 = 200 and level 5 gives 100 + 4 * 50 = 300. Asking twice shows that the
// question itself does not change the price.
TEST_F(GraveManagerTest, ThePriceFollowsTheHirePriceAndTheLevelAndStaysTheSame) {
    struct Case {
        int level;
        float price;
    };
    for (const Case c : {Case{1, 100.0f}, Case{3, 200.0f}, Case{5, 300.0f}}) {
        xEntity::eEntity* hero = DeadHero("red", c.level);
        EXPECT_EQ(Manager().GetResurrectionCost(hero).Get(TreasureKeeper::MONEY), c.price) << "level " << c.level;
        EXPECT_EQ(Manager().GetResurrectionCost(hero).Get(TreasureKeeper::MONEY), c.price) << "asked again";
    }
    xEntity::eEntity* peasant = SpawnOf("peasant", "red");
    // The cost of a unit that is no hero is beyond even a purse of 1e30, so a payment check
    // refuses it without a special case.
    EXPECT_FALSE(TreasureKeeper::FromGold(1e30f).CanPay(Manager().GetResurrectionCost(peasant))) << "no hero: unlimited";
    // Raising the first coefficient from 0.5 to 1 makes level 1 cost the full hire price of 200.
    // The setting is shared by name, so it must be reset at the end; EXPECT, unlike ASSERT, lets
    // the test run on to that line even when the price is wrong.
    xSet::RegisterFloat("zqResurrectCostCoefficient_1", 0.5f).SetText("1");
    EXPECT_EQ(Manager().GetResurrectionCost(DeadHero("red", 1)).Get(TreasureKeeper::MONEY), 200.0f);
    xSet::RegisterFloat("zqResurrectCostCoefficient_1", 0.5f).Reset();
}

TEST_F(GraveManagerTest, ARichPayerBuysTheHeroBackAtTheGuildAndAPoorOneDoesNot) {
    xEntity::eEntity* guild = SpawnOf("guild", "red", Vec3(30.0f, 40.0f, 0.0f));
    xEntity::eEntity* hero = DeadHero("red", 3);
    Game::GraveExtender* graves = Game::GraveExtender::Find(guild);

    // The price at level 3 is 200, so this purse is one short. A refusal must leave both the purse
    // and the list as they were.
    TreasureKeeper poor = TreasureKeeper::FromGold(199.0f);
    EXPECT_FALSE(graves->Resurrect(hero, poor));
    EXPECT_EQ(poor.Get(TreasureKeeper::MONEY), 199.0f);
    EXPECT_EQ(Listed("red"), (std::vector<xEntity::eEntity*>{hero}));

    xEntity::eEntity* alive = SpawnOf("hero", "red");
    TreasureKeeper rich = TreasureKeeper::FromGold(1000.0f);
    // The two refusals use the same purse as the success after them. Had either taken money, the
    // 800 expected below would not come out.
    EXPECT_FALSE(graves->Resurrect(alive, rich)) << "not listed";
    EXPECT_FALSE(graves->Resurrect(nullptr, rich));

    EXPECT_TRUE(graves->Resurrect(hero, rich));
    EXPECT_EQ(rich.Get(TreasureKeeper::MONEY), 800.0f);
    EXPECT_EQ(DeathOf(hero).GetPhase(), UnitDeath::UNIT_RESURRECTION);
    EXPECT_TRUE(Listed("red").empty());
    // This guild has no door bone, so the hero appears at the position of the building itself.
    EXPECT_EQ(hero->Position(), Vec3(30.0f, 40.0f, 0.0f));
    // Right after the purchase the hero is off the list but not yet alive; he counts as alive once
    // the fade back has brought him to UNIT_ALIVE.
    QuantUntil(hero, UnitDeath::UNIT_ALIVE);
    EXPECT_TRUE(Game::Death::IsEntityAlive(hero));
}

TEST_F(GraveManagerTest, TheEditorFunctionRevivesTheFirstListedHeroOfTheTypeFreeOfCharge) {
    xEntity::eEntity* guild = SpawnOf("guild", "red", Vec3(5.0f, 6.0f, 0.0f));
    xEntity::eEntity* first = DeadHero();
    xEntity::eEntity* second = DeadHero();
    // The call succeeds although nobody is revived: its result tells that the function was found
    // and run, so the outcome has to be read from the list. The odd spelling of the name is the
    // one the function answers to.
    ASSERT_TRUE(xDda::CallFunction(*Game::GraveExtender::Find(guild), "Ressurect",
                                   {xDda::eValue::Of(string("red")), xDda::eValue::Of(string("peasant"))}));
    EXPECT_EQ(Listed("red").size(), 2u) << "no dead peasant";
    ASSERT_TRUE(xDda::CallFunction(*Game::GraveExtender::Find(guild), "Ressurect",
                                   {xDda::eValue::Of(string("red")), xDda::eValue::Of(string("hero"))}));
    // Two heroes match, and the one who died first is taken; the later one keeps his place.
    EXPECT_EQ(Listed("red"), (std::vector<xEntity::eEntity*>{second}));
    EXPECT_EQ(DeathOf(first).GetPhase(), UnitDeath::UNIT_RESURRECTION);
    EXPECT_EQ(first->Position(), Vec3(5.0f, 6.0f, 0.0f));
}

TEST_F(GraveManagerTest, AHeroRaisedAtAGuildWithADoorComesOutOfTheDoor) {
    // The same kind of guild with a bone "door_p" two units away along negative y, which changes
    // where the hero comes out.
    Define("doored_guild", R"({extenders {"building"} {"entitynationality"} {"entityclasses" "building"} {"grave_extender"}}
                               {skeleton {bone "root" {bone "door_p" {at 0.0 -2.0 0.0}}}})");
    xEntity::eEntity* guild = SpawnOf("doored_guild", "red", Vec3(5.0f, 6.0f, 0.0f));
    xEntity::eEntity* hero = DeadHero();
    ASSERT_TRUE(xDda::CallFunction(*Game::GraveExtender::Find(guild), "Ressurect",
                                   {xDda::eValue::Of(string("red")), xDda::eValue::Of(string("hero"))}));
    // The guild's (5, 6) and the bone's offset (0, -2) add up to (5, 4).
    EXPECT_EQ(hero->Position(), Vec3(5.0f, 4.0f, 0.0f));
}

TEST_F(GraveManagerTest, AListedHeroDeletedOtherwiseLeavesNoEntry) {
    xEntity::eEntity* a = DeadHero();
    xEntity::eEntity* b = DeadHero();
    // The list loses an entry in two ways: here the entity itself is deleted, and below an event
    // announces that the unit is gone.
    xEntity::Delete(a);
    EXPECT_EQ(Listed("red"), (std::vector<xEntity::eEntity*>{b}));
    // Nothing in the test deletes b, so the event alone has to clear his entry.
    eEvent(Game::Unit::EV_UNIT_GONE, new Game::UnitEventData(b, true)).Send();
    EXPECT_TRUE(Listed("red").empty());
}

TEST_F(GraveManagerTest, AFullListDeletesTheNextDeadHeroAndANinthKingdomLosesItsHeroes) {
    for (std::size_t i = 0; i < GraveManager::MAX_DEAD_UNITS; ++i) DeadHero();
    // One more than the list holds. The hero is deleted instead of pushing out an older one, and
    // the count stays at 32.
    EXPECT_EQ(DeadHero(), nullptr);
    EXPECT_EQ(Manager().GetDeadCount(K("red")), 32);

    // Red already has a record from the deaths above, while blue has none because no blue hero
    // died. Red and k3 to k9 make eight, which leaves k10 as the ninth.
    const char* others[] = {"k3", "k4", "k5", "k6", "k7", "k8", "k9", "k10"};
    for (const char* name : others) AddKingdoms({name});
    for (const char* name : others) DeadHero(name);
    EXPECT_EQ(Manager().Records().size(), GraveManager::MAX_KINGDOMS);
    EXPECT_EQ(Manager().GetDeadCount(K("k10")), 0) << "the ninth kingdom has no record";

    // A save's ninth kingdom named with megabytes is quoted as the reader quotes what it refuses.
    xDebug::eCapture reports;
    // The records are already full here, so the kingdom named in this block finds no room, and its
    // very long name ends up in the warning.
    LoadBlock(Manager(), "{kingdom_dead_units {kingdom {kingdomdescriptor \"" + TestSupport::LongName() + "\"}}}");
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_NE(reports.Warnings()[0].text.find("the dead of kingdom " + TestSupport::QuotedLongName() + " are skipped"),
              std::string::npos)
        << reports.Warnings()[0].text.substr(0, 1024);
    // The limit proves that the name was cut. The failure message above is cut as well, so that a
    // broken build does not print megabytes.
    EXPECT_LT(reports.Warnings()[0].text.size(), 1024u);
}

TEST_F(GraveManagerTest, ASaveRestoresTheListsOnceEachAndSkipsWhatItCannotHold) {
    xEntity::eEntity* a = DeadHero();
    xEntity::eEntity* b = DeadHero("blue");
    const std::string saved = StoreBlock(Manager());
    // Position 0 means that the text starts with the block, not merely that it contains it.
    EXPECT_EQ(saved.find("{kingdom_dead_units"), 0u) << saved;
    EXPECT_NE(saved.find("{kingdomdescriptor \"blue\"}"), std::string::npos) << saved;

    // The heroes announced themselves again as they spawned: the load adds nothing twice.
    xDebug::eCapture reports;
    // The saved text is loaded over lists that still hold the same heroes, followed by a block
    // whose unit id belongs to no entity. The first must not double an entry, the second must be
    // skipped with one warning.
    LoadBlock(Manager(), saved + "{kingdom_dead_units {kingdom {kingdomdescriptor \"red\"}} {unit 0x0777}}");
    EXPECT_EQ(Listed("red"), (std::vector<xEntity::eEntity*>{a}));
    EXPECT_EQ(Listed("blue"), (std::vector<xEntity::eEntity*>{b}));
    EXPECT_EQ(reports.Warnings().size(), 1u) << "the unit of no entity";
    // Storing again gives the same text, so the skipped unit left no trace and the order of the
    // entries is kept.
    EXPECT_EQ(StoreBlock(Manager()), saved);
}

TEST_F(GraveManagerTest, TheConsoleListsTheDeadWithTheirKingdoms) {
    DeadHero("red");
    DeadHero("blue");
    xConsole::eCapture console;
    EXPECT_TRUE(xConsole::ExecString("zqDumpGraveManager"));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Unit {name = hero, nationality = red}", "Unit {name = hero, nationality = blue}"}));
    // Cleared so that the lines of the second command are counted alone.
    console.Clear();
    EXPECT_TRUE(xConsole::ExecString("zqDumpGraveManagerSize"));
    ASSERT_EQ(console.Lines().size(), 1u);
    // The blank at the end is part of the printed text.
    EXPECT_EQ(console.Lines()[0], "Grave manager size == " + std::to_string(sizeof(GraveManager)) + " bytes ");
}

}  // namespace
