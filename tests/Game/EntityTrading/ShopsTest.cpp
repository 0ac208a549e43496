// The shops and the trading settings: the sample's settings as the scene loads them, the mission's
// saved overrides in both types, what a mission cannot change, and the settings file written and
// read back (and refused in game mode or when damaged).
#include "Game/EntityTrading/Shops.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/EntityTrading/Commodities/CommodityPotion.h"
#include "Game/EntityTrading/Commodities/CommodityRest.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "TradingFixture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/io/Repository.h"
#include "support/TempFolder.h"

namespace {

using namespace Game::Trading;
using Game::TreasureKeeper;

// The tests take the sample's settings through saving and loading and compare the texts. Two forms
// must be kept apart: the settings, which describe the shops in full, and the scene's block, which
// holds shop ids, the buyers' answers and, in a mission, the changed parameters. OpenScene
// replaces the shops with fresh ones, so a saved block can be loaded over the plain settings and
// stored again for comparison. Messages go partly to the console and partly to the debug reports,
// and this search looks for a piece of text in any line of either.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class ShopsTest : public TradingTest::TradingFixture {
protected:
    // Looked up again at each call, since the commodity is replaced along with the shops when a
    // scene is opened. The shop and the hero must exist, as nothing is asked before the pointer is
    // used.
    Commodity& Hero() { return *TheShops().FindShop("tavern")->FindCommodity(CT_UNIT, eTag("hero_warrior")); }
    // The settings as a text (the shops' store into a writer).
    static std::string SettingsText(ShopsVector& shops) {
        return StoreText([&](xIo::xSdl::eWriter& w) { shops.StoreItems(w); });
    }
};

// The sample settings hold six shops: the tavern, the castle, the two guilds, the temple and the smithy.
constexpr int kSampleShops = 6;

TEST_F(ShopsTest, TheSceneLoadsTheSampleSettings) {
    ASSERT_EQ(TheShops().Count(), kSampleShops);
    // The id in the settings is "tavern"; the capital letter here is part of the test.
    Shop* tavern = TheShops().FindShop("Tavern");
    ASSERT_NE(tavern, nullptr) << "ids compare normalised";
    auto* hero = CommodityUnit::Cast(tavern->FindCommodity(CT_UNIT, eTag("hero_warrior")));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetEntityType().Text(), "hero_warrior");
    EXPECT_EQ(hero->CostParam().Get().Get(TreasureKeeper::MONEY), 100.0f);
    EXPECT_EQ(hero->GetProductionTime(), 10.0f);
    // The set mark means changed by a mission. Were it put on by loading the settings, a mission's
    // save would carry all of them.
    EXPECT_FALSE(hero->ProductionTimeParam().IsSet()) << "the settings never mark parameters set";
    EXPECT_FALSE(tavern->FindCommodity(CT_POTION, eTag("healing_potion"))->IsEnabled());
    const Commodity* building = TheShops().FindShop("castle")->FindCommodity(CT_BUILDING, eTag("tavern"));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetProductionTime(), 0.0f) << "a building completes at once";
    EXPECT_FALSE(IsMissionTrading());
}

TEST_F(ShopsTest, GlobalTypeSavesTheShopIdsOnly) {
    Hero().ProductionTimeParam().Set(12.0f);
    // The parameter is both changed and marked, the state in which a mission would save it, so its
    // absence from the text below is due to the global type alone.
    Hero().ProductionTimeParam().MarkSet();
    EXPECT_EQ(StoreBlock(TheShops()), "{type \"Global\"}\n{shop \"tavern\"}\n{shop \"castle\"}\n{shop \"guild_warriors\"}\n"
                                      "{shop \"guild_rangers\"}\n{shop \"temple\"}\n{shop \"smithy\"}\n");
}

// What the last buyer of a stay answered decides how long the running stay lasts: it goes with
// every saved game, whatever the shops' kind, and the fresh shops of a load take it back. A stay
// the shop does not sell is passed over.
TEST_F(ShopsTest, TheStayTheLastBuyerChoseIsSavedWithTheGame) {
    // A function rather than a kept pointer, because the shops are replaced halfway through the
    // test.
    const auto nightStay = [] { return CommodityRest::Cast(TheShops().FindShop("tavern")->FindCommodity(CT_REST, eTag("night_stay"))); };
    ASSERT_NE(nightStay(), nullptr);
    const std::string untouched = StoreBlock(TheShops());
    EXPECT_EQ(untouched.find("stay"), std::string::npos) << "nothing while every stay both heals and rests";
    // The first answer is healing, the second resting: this buyer is healed but does not stay to
    // rest.
    nightStay()->SetAnswers(true, false);
    const std::string saved = StoreBlock(TheShops());
    EXPECT_NE(saved.find("{shop \"tavern\"\n\t{stay \"night_stay\" true false}\n}"), std::string::npos) << saved;

    OpenScene();
    // The new shops start with both answers at yes, so the no after the load can only have come
    // from the saved text.
    ASSERT_TRUE(nightStay()->IsHealing() && nightStay()->IsResting());
    // A stay that the castle does not sell is added to the text. It must not stop the load, and
    // the last comparison shows that it leaves nothing behind.
    LoadBlock(TheShops(), saved + "{shop \"castle\" {stay \"no_such_stay\" false true}}");
    EXPECT_TRUE(nightStay()->IsHealing());
    EXPECT_FALSE(nightStay()->IsResting());
    // With resting declined, the healing time alone is the length of the stay again.
    EXPECT_EQ(nightStay()->GetProductionTime(), nightStay()->GetHealingTime());
    EXPECT_EQ(StoreBlock(TheShops()), saved);
}

TEST_F(ShopsTest, MissionTypeSavesOnlyWhatTheMissionChangedAndReadsItBack) {
    TheShops().SetType(Shops::MISSION);
    EXPECT_TRUE(IsMissionTrading());
    // The change goes through the settings page, which marks the parameter set by itself, where a
    // direct Set in the test above needed MarkSet as well.
    ASSERT_TRUE(xDda::EditValue(*TheShops().FindShop("tavern")->GetPriceList(CT_UNIT)->At(0), xDda::MakePath({"production time"}),
                                xDda::eValue::Of(12.0f)));
    const std::string saved = StoreBlock(TheShops());
    EXPECT_NE(saved.find("{price_list \"units\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("{price_list \"inventions\""), std::string::npos) << "every non-empty list is written";
    // First and last occurrence being the same rules out a second value, but would also hold with
    // none at all; the next check makes sure that the one is there.
    EXPECT_EQ(saved.find("value"), saved.rfind("value")) << "one value: " << saved;
    EXPECT_NE(saved.find("{value 12.0}"), std::string::npos);

    OpenScene();  // fresh shops from the settings
    xConsole::eCapture console;
    LoadBlock(TheShops(), saved);
    EXPECT_TRUE(Contains(console.Lines(), "LOADING MISSION TRADING SETTINGS"));
    // The loaded value lies over the settings' 10 seconds and is marked set again, so that the
    // next save writes it too.
    EXPECT_EQ(Hero().GetProductionTime(), 12.0f);
    EXPECT_TRUE(Hero().ProductionTimeParam().IsSet());
    EXPECT_EQ(StoreBlock(TheShops()), saved);
}

TEST_F(ShopsTest, AMissionCannotAddCommoditiesOrShops) {
    TheShops().SetType(Shops::MISSION);
    const std::string before = StoreBlock(TheShops());
    xDebug::eCapture reports;
    xConsole::eCapture console;
    // The text tries a commodity, a price list and a shop that don't exist, and blocks of unknown
    // names. "hero_warrior" does exist, but under the units: named in an unknown list, it must not
    // be found there and changed.
    LoadBlock(TheShops(), R"({type "Mission"}
        {shop "tavern" {allowedcommodity {x 1}} {deniedcommodity {y 2}}
            {price_list "units" {commodity "ghost" {production_time {value 1.0}}}}
            {price_list "nothing" {commodity "hero_warrior" {production_time {value 1.0}}}}}
        {shop "nowhere" {price_list "units"}}
        {mission_trading {whatever 1}})");
    // The unknown commodity is told to the debug reports, the unknown shop to the console, so both
    // captures are needed.
    EXPECT_TRUE(Contains(reports.Texts(), "Warning: commodity <ghost> not found while loading mission trading settings"));
    EXPECT_TRUE(Contains(console.Lines(), "Can't find shop <nowhere> while loading shops mission data"));
    // Equal texts show that nothing was added and that no parameter was changed or marked set on
    // the way.
    EXPECT_EQ(StoreBlock(TheShops()), before);
    EXPECT_EQ(TheShops().Count(), kSampleShops);
}

TEST_F(ShopsTest, TheSettingsFileWritesAndReadsBack) {
    TestSupport::TempFolder folder;
    xIo::xRepository::Mount(folder.Path().string(), "/editor/");
    const std::string original = SettingsText(TheShops());
    SaveTradingSettings(TheShops(), "/editor/shops.set");
    // Loaded into a list of its own: reading back into the scene's shops could hide a value that
    // the file had lost.
    ShopsVector loaded;
    LoadGlobalTradingSettings(loaded, "/editor/shops.set");
    EXPECT_EQ(SettingsText(loaded), original);
    EXPECT_EQ(loaded.FindShop("castle")->GetId().Text(), "castle");

    GameMode(true);
    xDebug::eCapture reports;
    SaveTradingSettings(TheShops(), "/editor/refused.set");
    EXPECT_TRUE(Contains(reports.Texts(), "Can't save trading editor in game mode."));
    // The refusal comes before the file is opened, so not even an empty one is left.
    EXPECT_FALSE(xIo::xRepository::Exist("/editor/refused.set"));
}

TEST_F(ShopsTest, ADamagedOrMissingSettingsFileIsReported) {
    TestSupport::TempFolder folder;
    // "inn" is complete, while "mill" has a potion commodity among its units, so the error comes
    // after one good shop has been read.
    folder.Write("bad.set", R"({ {"inn" {type "shop"} {entity_id "inn"}}
                                 {"mill" {type "shop"} {units {"x" {type "commodity_potion"}}}} })");
    xIo::xRepository::Mount(folder.Path().string(), "/bad/");
    ShopsVector shops;
    xConsole::eCapture console;
    LoadGlobalTradingSettings(shops, "/bad/bad.set");
    EXPECT_TRUE(Contains(console.Lines(), (folder.Path() / "bad.set").string())) << "the error names the file on the disk";
    EXPECT_NE(shops.FindShop("inn"), nullptr) << "what was read before the error stays";
    // The same list is used again: a file that can't be opened must not clear the shops already
    // there.
    LoadGlobalTradingSettings(shops, "/bad/none.set");
    EXPECT_TRUE(Contains(console.Lines(), "Can't access file /bad/none.set while loading trading manager!"));
    EXPECT_NE(shops.FindShop("inn"), nullptr);
}

TEST_F(ShopsTest, ShopIdsAreNormalisedAndShopsMadeOnlyOnce) {
    ASSERT_TRUE(TheShops().CreateShop("Guild\\Tower_01"));
    // The new shop is appended, so its index is the former count. "Guild\Tower_01" is stored in
    // small letters and with a forward slash, and searches in other letters find it because they
    // are brought to the same form.
    EXPECT_EQ(TheShops().Item(kSampleShops)->GetId().Text(), "guild/tower_01");
    EXPECT_NE(TheShops().FindShop("GUILD/Tower_01"), nullptr);
    Shop shop;
    // A shop that was given neither id nor goods is still valid.
    EXPECT_NO_THROW(shop.Validate());
    // The text ends in a space, which belongs to the message compared.
    EXPECT_EQ(Shop::EPriceListNotFound(CT_INVENTION).what(), std::string("Price list for commodity inventions not found "));
}

}  // namespace
