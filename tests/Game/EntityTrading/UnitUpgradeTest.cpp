// A bought unit upgrade: the order's callback starts the delayed upgrade, which replaces the
// warrior by a paladin keeping what makes him the same hero; a dead unit or a gone guild waits, a
// saved upgrade keeps the time waited. Temporary actions bought for a building go to its holder.
// A hero type without names of its own borrows those of the type its upgrade starts from.
#include "Game/Units/DelayedUnitUpgrade.h"

#include <gtest/gtest.h>

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntityExtenders/TemporaryActionHolder.h"
#include "Game/EntityTrading/BuyTemporaryActionOrderCallback.h"
#include "Game/EntityTrading/BuyUnitUpgradeOrderCallback.h"
#include "Game/EntityTrading/DDAFunctionsHelper.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Commodities/CommodityTemporaryAction.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/LocalizeHeroName.h"
#include "Game/Utility/STDLocFileSystem.h"
#include "Localization/LocalizerText.h"
#include "TradingFixture.h"
#include "engine/core/Random.h"
#include "engine/dda/CallRequest.h"
#include "engine/net/Multiplayer.h"
#include "engine/entity/Delete.h"
#include "engine/entity/World.h"
#include "engine/entity/Tags.h"
#include "support/EventRecorder.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;
using Game::DelayedUnitUpgrade;

// Most tests start from a tavern and a warrior of the same kingdom and drive time by hand with
// Tick, in steps of 100 ms against an upgrade delay of 1 s.
class UnitUpgradeTest : public TradingTest::TradingFixture {
protected:
    // The base SetUp comes first because Place needs the scene and the kingdom. The ASSERT stops a
    // test early, before it would use a null warrior.
    void SetUp() override {
        TradingFixture::SetUp();
        tavern = Place("tavern", "red");
        warrior = Place("hero_warrior", "red", Vec3(3.0f, 0.0f, 0.0f));
        ASSERT_NE(warrior, nullptr);
    }
    // The offer is found by its own tag, "warrior_to_paladin", not by the unit it produces. The
    // result is dereferenced unchecked, so the scene's shops must be there.
    static CommodityUnitUpgrade& ToPaladin() {
        return *CommodityUnitUpgrade::Cast(TheShops().FindShop("tavern")->FindCommodity(CT_UNIT_UPGRADE, eTag("warrior_to_paladin")));
    }
    // Every living entity of the definition.
    static std::vector<xEntity::eEntity*> AllOf(const char* definition) {
        std::vector<xEntity::eEntity*> found;
        // The world's list can hold empty slots and entities already marked deleted; both are
        // skipped, so a replaced warrior no longer counts.
        for (xEntity::eEntity* entity : xScene::eScene::the->World().Entities())
            if (entity && !entity->Deleted() && entity->RawId().Text() == definition) found.push_back(entity);
        return found;
    }
    xEntity::eEntity* tavern = nullptr;
    xEntity::eEntity* warrior = nullptr;
};

TEST_F(UnitUpgradeTest, AfterTheDelayThePaladinTakesTheWarriorsPlace) {
    // From here to the tags, the warrior gets values of his own, which are read back from the
    // paladin at the end. They must be set before the upgrade runs, as the warrior is gone
    // afterwards.
    Game::NameExtender::FromEntity(warrior)->SetName("Brom", false);
    Game::NameExtender::FromEntity(warrior)->GetLocName().name = "#warriorN3";
    Game::Unit::FromEntity(warrior)->SetLordId("lord-7");
    Game::GetLevelExtender(warrior)->SetLevel(3);
    xEntity::Tags(warrior, {eTag("veteran")});
    // Created before the upgrade starts, so that it hears the event whenever it is sent.
    TestSupport::EventRecorder events{DelayedUnitUpgrade::EV_UNIT_UPGRADED};
    {
        xConsole::eCapture console;
        // Process replaces nothing yet: it attaches a DelayedUnitUpgrade to the warrior, and the
        // exchange happens in a later quant.
        EXPECT_TRUE(BuyUnitUpgradeOrderCallback(warrior, tavern).Process(&ToPaladin()));
        EXPECT_NE(console.Text().find("upgrading to { hero_paladin }"), string::npos) << console.Text();
    }
    const DelayedUnitUpgrade* delayed = DelayedUnitUpgrade::FromEntity(warrior);
    ASSERT_NE(delayed, nullptr);
    EXPECT_EQ(delayed->Delay(), 1.0f) << "zqUnitUpgradeDelay";
    EXPECT_EQ(delayed->OwnerGuild(), tavern);
    // 5 x 100 ms = 0.5 s of the 1 s delay, so the warrior must still be there.
    Tick(5, 100);
    EXPECT_TRUE(AllOf("hero_paladin").empty()) << "half the delay";
    // Six more quanta bring the total to 1.1 s, one quant past the delay, so the check doesn't
    // hang on rounding at exactly 1 s.
    Tick(6, 100);
    ASSERT_EQ(AllOf("hero_paladin").size(), 1u);
    EXPECT_TRUE(AllOf("hero_warrior").empty());
    xEntity::eEntity* paladin = AllOf("hero_paladin")[0];
    EXPECT_EQ(events.received.size(), 1u);
    EXPECT_EQ(Game::EntityNationality::Find(paladin)->GetFatherland().GetName(), eTag("red"));
    // The test never adds the warrior to the tavern itself; the guild handed to the callback
    // becomes the paladin's owner.
    EXPECT_EQ(Game::Unit::FromEntity(paladin)->OwnerBuilding(), tavern);
    EXPECT_EQ(Game::Unit::FromEntity(paladin)->GetLordId(), "lord-7");
    EXPECT_EQ(Game::NameExtender::FromEntity(paladin)->Name(), "Brom") << "the warrior's name is free for him at once";
    EXPECT_EQ(Game::NameExtender::FromEntity(paladin)->GetLocName().name, "#warriorN3");
    EXPECT_EQ(Game::GetLevelExtender(paladin)->GetLevel(), 3);
    EXPECT_EQ(xEntity::Tags(paladin), std::vector<eTag>{eTag("veteran")});
    EXPECT_EQ(Game::Unit::GetPersonalCashCard(paladin)->Keeper().Get(0), 100.0f) << "zqDefaultUpgradedUnitTreasures";
}

TEST_F(UnitUpgradeTest, ADeadUnitOrAGoneGuildWaitsAndNothingHappensWithoutUnitOrGuild) {
    // An order finishing for a unit or guild gone does nothing.
    EXPECT_TRUE(BuyUnitUpgradeOrderCallback(nullptr, tavern).Process(&ToPaladin()));
    // A missing guild, like a missing unit, still gives true, so the return value doesn't tell
    // whether an upgrade began. The missing extender on the warrior does.
    EXPECT_TRUE(BuyUnitUpgradeOrderCallback(warrior, nullptr).Process(&ToPaladin()));
    EXPECT_EQ(DelayedUnitUpgrade::FromEntity(warrior), nullptr);

    BuyUnitUpgradeOrderCallback(warrior, tavern).Process(&ToPaladin());
    // He dies after the upgrade has started, so the delay goes on running on a dead unit.
    Game::FindExtender<Game::Death>(warrior)->Die();
    xConsole::eCapture console;
    // 1.2 s in all, which leaves more than one quant past the 1 s delay for the message to repeat.
    Tick(12, 100);
    EXPECT_TRUE(AllOf("hero_paladin").empty());
    int said = 0;
    // A find result of 0 means the line begins with the message; each such line adds one.
    for (const string& line : console.Lines()) said += line.find("Can not upgrade unit because it's dead. ") == 0;
    EXPECT_GE(said, 2) << "at every quant past the delay\n" << console.Text();

    // The first warrior is dead and would block the upgrade by himself, so a fresh unit and guild
    // show the effect of the guild alone.
    xEntity::eEntity* other = Place("hero_warrior", "red");
    xEntity::eEntity* hall = Place("tavern", "red");
    BuyUnitUpgradeOrderCallback(other, hall).Process(&ToPaladin());
    // The guild goes before any time has passed, and the 1.5 s that follow are well beyond the
    // delay.
    xEntity::Delete(hall);
    Tick(15, 100);
    EXPECT_TRUE(AllOf("hero_paladin").empty()) << "a guild gone: never";
}

TEST_F(UnitUpgradeTest, ASavedUpgradeKeepsTheTimeWaited) {
    BuyUnitUpgradeOrderCallback(warrior, tavern).Process(&ToPaladin());
    // 4 x 100 ms = 0.4 s, short of the delay, so the extender is still on the warrior to be saved.
    Tick(4, 100);
    DelayedUnitUpgrade& saved = *DelayedUnitUpgrade::FromEntity(warrior);
    // This one sits on no entity, so whatever it holds after loading came from the saved text.
    DelayedUnitUpgrade loaded;
    const auto store = [](DelayedUnitUpgrade& upgrade, xIo::xSdl::eWriter& writer) { upgrade.Store(writer, nullptr); };
    const auto load = [](DelayedUnitUpgrade& upgrade, xIo::xSdl::eReader& reader) {
        reader.Walk([&](xIo::xSdl::eReaderIterator& it) { upgrade.LoadIt(it); });
    };
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(saved, loaded, store, load, &text));
    // Compared with a tolerance because the elapsed time is a float built up from quanta.
    EXPECT_NEAR(loaded.Elapsed(), 0.4f, 0.001f) << text;
    EXPECT_EQ(loaded.Target().Text(), "hero_paladin");
    EXPECT_EQ(loaded.OwnerGuild(), tavern);
}

TEST_F(UnitUpgradeTest, ABoughtTemporaryActionGoesToTheBuildingsHolderOnce) {
    // Built by hand rather than taken from a shop: the callback reads only the action and its work
    // time from the commodity it is given.
    CommodityTemporaryAction shot;
    shot.ActionParam().Set(eTag("test_shot"));
    shot.WorkTimeParam().Set(2.0f);
    EXPECT_TRUE(BuyTemporaryActionOrderCallback(tavern).Process(&shot));
    // The pointer is kept across the second purchase, so the later check looks at the same holder.
    const Game::TemporaryActionHolder* holder = Game::TemporaryActionHolder::FromEntity(tavern);
    ASSERT_NE(holder, nullptr) << "made on the building";
    ASSERT_NE(holder->GetAction(), nullptr);
    EXPECT_EQ(holder->GetAction()->life_t, 2.0f);
    // The same commodity is given a different time, so a value still at 2 proves that the first
    // action stayed.
    shot.WorkTimeParam().Set(9.0f);
    // The refusal by an occupied holder still returns true; false is for a missing seller or a
    // commodity of the wrong type, as below.
    EXPECT_TRUE(BuyTemporaryActionOrderCallback(tavern).Process(&shot));
    EXPECT_EQ(holder->GetAction()->life_t, 2.0f) << "the second is refused";

    xConsole::eCapture console;
    EXPECT_FALSE(BuyTemporaryActionOrderCallback(nullptr).Process(&shot));
    EXPECT_FALSE(BuyTemporaryActionOrderCallback(tavern).Process(&ToPaladin()));
    EXPECT_NE(console.Text().find("because seller entity is NULL"), string::npos);
    EXPECT_NE(console.Text().find("Commodity temporary_action expected but unit_upgrade found."), string::npos) << console.Text();
}

TEST_F(UnitUpgradeTest, AnUpgradedTypeWithoutNamesBorrowsThoseOfItsBase) {
    Game::LocalizeUnitName::CollectUnitUpgrades();
    // The map runs from the upgraded type to the type it starts from.
    EXPECT_EQ(Game::LocalizeUnitName::UnitUpgrades(), (std::map<string, string>{{"hero_paladin", "hero_warrior"}}));
    // Closing the scene takes its shops away, so collecting again has to find the upgrades
    // elsewhere.
    xScene::Close();
    Game::LocalizeUnitName::CollectUnitUpgrades();
    EXPECT_EQ(Game::LocalizeUnitName::FindUpgradeBase("hero_paladin"), "hero_warrior") << "without a scene: the global settings";

    Game::STDLocFileSystem files;
    Localization::LocalizerText loc(&files);
    // The paladin gets prefix and surname keys but no N key, and the warrior only N keys, so each
    // chosen part shows whose names it came from.
    for (const char* key : {"#paladinP1", "#paladinS1", "#paladinS2", "#warriorN1", "#warriorN2", "#warriorN3"})
        loc.PutKeyValueComment(key, 0, "x", "", "t.xml", nullptr);
    Utility::LocalizeHeroName& names = Utility::LocalizeHeroName::Instance();
    // The counts live in a shared instance, so they are cleared before use and again at the end,
    // lest other tests see them.
    names.Clear();
    names.CountNameParts(loc, "paladin");
    names.CountNameParts(loc, "warrior");
    // Restarts the random sequence so the choice is repeatable; the checks still accept any
    // numbered name of the right type.
    xRnd::Reset();
    Game::LocalizeUnitName paladin;
    const std::string& shown = paladin.Choose("hero_paladin", true);
    EXPECT_EQ(paladin.nameid, 0) << "the paladin counts no names";
    EXPECT_EQ(paladin.prefix, "#paladinP1");
    // An rfind from position 0 that returns 0 means the text starts with the key.
    EXPECT_EQ(paladin.name.rfind("#warriorN", 0), 0u) << paladin.name;
    EXPECT_EQ(paladin.surname.rfind("#paladinS", 0), 0u) << paladin.surname;
    EXPECT_EQ(shown, paladin.prefix + " " + paladin.name + " " + paladin.surname);
    names.Clear();
    xRnd::Reset();
}

TEST_F(UnitUpgradeTest, TheEditorUpgradesAUnitAndTestsTemporaryActionsPaidByNoOne) {
    // Noted before any order, to be compared at the end when both purchases are done.
    const float treasury = Red().Get(Game::TreasureKeeper::MONEY);
    ASSERT_NE(warrior->ExtenderCreate(Game::DDAFunctionsHelper::NAME), nullptr);
    auto& helper = *dynamic_cast<Game::DDAFunctionsHelper*>(warrior->Extenders().Find(Game::DDAFunctionsHelper::NAME));
    xEntity::eEntity* loner = Place("hero_paladin", "red");
    ASSERT_NE(loner->ExtenderCreate(Game::DDAFunctionsHelper::NAME), nullptr);
    EXPECT_FALSE(dynamic_cast<Game::DDAFunctionsHelper*>(loner->Extenders().Find(Game::DDAFunctionsHelper::NAME))->UpgradeUnit())
        << "no offer for a paladin: no order";

    // The game counts as multiplayer only between Init and Done, so Done has to come before the
    // call that is expected to succeed.
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    {
        xConsole::eCapture console;
        EXPECT_FALSE(helper.UpgradeUnit());
        EXPECT_NE(console.Text().find("refused in a multiplayer game"), string::npos);
    }
    Game::Multiplayer::Done();
    // Called by its name, the way the editor reaches it. The order lands in the tavern's queue,
    // and the offer remembers which unit it is for.
    EXPECT_TRUE(xDda::CallFunction(helper, "Upgrade unit", {}));
    EXPECT_EQ(SellerOf(tavern).CountQueuedOrders(eTag("warrior_to_paladin"), CT_UNIT_UPGRADE), 1);
    EXPECT_EQ(ToPaladin().GetUpgradingUnit(), warrior);

    xEntity::eEntity* castle = Place("castle", "red");
    // The castle has no seller extender by itself here, so one is added before SellerOf
    // dereferences it.
    ASSERT_NE(castle->ExtenderCreate("entity_seller"), nullptr);
    EXPECT_TRUE(xDda::CallFunction(SellerOf(castle), "Test temporary actions", {}));
    EXPECT_EQ(SellerOf(castle).CountQueuedOrders(eTag("test_shot"), CT_TEMPORARY_ACTION), 1);
    Tick(5, 100);
    const Game::TemporaryActionHolder* holder = Game::TemporaryActionHolder::FromEntity(castle);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->GetAction(), nullptr) << "the castle holds the action bought";
    // With the 0.5 s above this makes 2.5 s, enough for the order to finish and the 1 s upgrade
    // delay to pass.
    Tick(20, 100);
    EXPECT_EQ(Red().Get(Game::TreasureKeeper::MONEY), treasury) << "the unlimited keeper paid both";
    // The loner is already a paladin, so the vanished warrior is the sign of the upgrade, not the
    // presence of a paladin.
    EXPECT_TRUE(AllOf("hero_warrior").empty()) << "upgraded";
}

}  // namespace
