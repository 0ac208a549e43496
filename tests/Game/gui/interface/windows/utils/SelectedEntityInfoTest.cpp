// The building menu's offers through the selection: a building the selected own building sells
// is hidden while its commodity is disabled, disabled while the kingdom cannot pay, enabled
// otherwise, with its price; a scoped zone takes the building named after it, a temple zone any;
// the next upgrade of the selected building with its price and the states that hide or grey it;
// a hero offer of a guild against its max count, and a building under upgrade counted as built.
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Buildings/UpgradeEventData.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/Management/FakeProductionGUIExtender.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/ProductionPanel.h"
#include "engine/core/Event.h"
#include "engine/scene/Zone.h"

namespace {

using Game::Ui::ProductionPanel;
using Game::Ui::SelectedEntityInfo;

// Asks the selection what the menus may offer and checks the answer: Hidden, Disabled or Enabled,
// with the price handed back through a reference. The offers start in a shop made for an entity
// type, the placed entity's seller builds its price list from that shop, and the selection reads
// the seller. So a test changes the shop, the treasury or the entity first, rebuilds the price
// list where an offer changed, and asks last. The derived guild fixture adds recruits, whose
// offers also depend on members, pending and queued requests and the room in the queue.
class SelectedEntityInfoTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Define("builder", R"({extenders {"entitynationality"} {"entity_seller"} {"health" {value_new {max 100.0}}}
                                          {"building" {building_value 10.0}} {"ideath.buildingdeath"}})");
        auto& shops = *Game::Trading::Shops::Get();
        // The shop is found by the name of the entity type, so it bears the same name as the
        // definition above.
        ASSERT_TRUE(shops.CreateShop("builder"));
        // The price list hands back a general commodity. The cast gives null if a building offer
        // is of another type, and the assertion stops SetUp before it is used.
        hall = dynamic_cast<Game::Trading::CommodityEntity*>(
            shops.FindShop("builder")->GetPriceList(Game::Trading::CT_BUILDING)->Add("hall_lords"));
        ASSERT_NE(hall, nullptr);
        hall->SetEntityName("hall_lords");
        hall->CostParam().Set(Game::TreasureKeeper::FromGold(100.0f));
        hall->MaxCountParam().Set(-1);
        // Red is the player's own kingdom in these tests; the upgrade cases use blue for a
        // building that is not ours.
        selection.Set(Game::EntitySelect::MakeItem(Place("builder", "red")));
    }

    // Points at the shop's own commodity, so a test that changes its parameters changes the offer
    // itself.
    Game::Trading::CommodityEntity* hall = nullptr;
    SelectedEntityInfo selection;
};

TEST_F(SelectedEntityInfoTest, ABuildingOfferIsHiddenDisabledOrEnabledWithItsPrice) {
    struct Case {
        bool enabled;
        float gold;
        SelectedEntityInfo::OfferState state;
    };
    // The hall costs 100. A disabled commodity is hidden even with 500 gold in hand, 50 gold greys
    // it, and 500 gold enables it.
    for (const Case& c : {Case{false, 500.0f, SelectedEntityInfo::Hidden}, Case{true, 50.0f, SelectedEntityInfo::Disabled},
                          Case{true, 500.0f, SelectedEntityInfo::Enabled}}) {
        hall->EnabledParam().Set(c.enabled);
        Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, c.gold);
        Game::Trading::GetEntitySeller(selection.GetEntity())->RebuildPriceList(Game::Trading::CT_BUILDING);  // as a change of the offers does
        float price = -1.0f;
        EXPECT_EQ(selection.CanBuild(eTag("hall_lords"), price), c.state) << c.enabled << " " << c.gold;
        if (c.enabled) {
            EXPECT_FLOAT_EQ(price, 100.0f);
        }
    }
    // The marker -1 cannot be a real price, so finding it again shows that the hidden offer did
    // not write to it.
    float price = -1.0f;
    EXPECT_EQ(selection.CanBuild(eTag("castle"), price), SelectedEntityInfo::Hidden) << "not sold here";
    EXPECT_FLOAT_EQ(price, -1.0f) << "left alone";
}

TEST_F(SelectedEntityInfoTest, AScopedZoneTakesItsBuildingAndATempleZoneAny) {
    // The part behind the at sign decides: "north@tower" takes "tower" and refuses "hall_lords".
    // The word "temple" in that place accepts the hall, though the names differ.
    const xHelper::eZone tower(eTag("north@tower"), Vec3(), 1.0f);
    const xHelper::eZone temple(eTag("south@temple"), Vec3(), 1.0f);
    const xHelper::eZone plain(eTag("tower"), Vec3(), 1.0f);
    EXPECT_TRUE(SelectedEntityInfo::ZoneAcceptsBuilding(&tower, eTag("tower")));
    EXPECT_FALSE(SelectedEntityInfo::ZoneAcceptsBuilding(&tower, eTag("hall_lords")));
    EXPECT_TRUE(SelectedEntityInfo::ZoneAcceptsBuilding(&temple, eTag("hall_lords")));
    EXPECT_FALSE(SelectedEntityInfo::ZoneAcceptsBuilding(&plain, eTag("tower"))) << "no at sign, no building";
}

TEST_F(SelectedEntityInfoTest, SettingTheSameEntityKeepsTheRecord) {
    xEntity::eEntity* builder = selection.GetEntity();
    SelectedEntityInfo copy = selection;
    // Setting the entity that is already selected must not lose what the record knows about it,
    // whereas null has to clear it.
    copy.SetEntity(builder);
    EXPECT_EQ(copy.GetKind(), selection.GetKind());
    copy.SetEntity(nullptr);
    EXPECT_FALSE(copy.IsZoneOrEntitySelected());
}

// Refuses every upgrade check it hears while it lives.
class UpgradeVeto : public eEventable {
public:
    // The handler is registered for the life of the object, so a test limits the refusal by where
    // it declares the veto.
    UpgradeVeto() { SetHandler(Game::Upgrades::EV_CHECK_UPGRADE, true); }
    ~UpgradeVeto() override { SetHandler(Game::Upgrades::EV_CHECK_UPGRADE, false); }
    void HandleEvent(const eEvent& event) override {
        // Events with other data give null here and are left alone. The answer goes back through
        // the event's data, which the sender reads after sending.
        if (auto* data = event.DataAs<Game::UpgradeCheckEventData>()) data->allowed = false;
    }
};

TEST_F(SelectedEntityInfoTest, TheNextUpgradeIsOfferedWithItsPriceOrGreyedOrHidden) {
    // Two upgrade levels at 100 and 200, and a building at full health. A freshly placed one is
    // offered the first level, hence the expected price of 100.
    Define("upgrade_keep", R"({extenders {"entitynationality"} {"health" {value_new {max 100.0} {current 100.0}}}
                                 {"building" {building_value 10.0}} {"ideath.buildingdeath"}
                                 {"upgrades" {available {{cost "money" 100.0}} {{cost "money" 200.0}}}}})");
    struct Case {
        const char* what;
        const char* kingdom;
        // Runs after the building is placed and before it is selected, so the selection meets the
        // state already arranged.
        std::function<void(xEntity::eEntity*)> arrange;
        SelectedEntityInfo::OfferState state;
        // Left alone when the answer comes before the price is known.
        float price = 100.0f;
    };
    // The reserved money leaves 500 - 450 = 50 to spend, less than the 100 needed, though the
    // treasury still holds 500. Greyed cases do report the price, except for the pending request,
    // which is answered before the price is looked up. Hidden cases have no price checked.
    const std::vector<Case> cases = {
        {"may start", "red", [](xEntity::eEntity*) {}, SelectedEntityInfo::Enabled},
        {"money reserved by a request in flight", "red", [](xEntity::eEntity*) { Kingdom()->AddTreasureTurnover(Game::TreasureKeeper::MONEY, -450.0f); },
         SelectedEntityInfo::Disabled},
        {"upgrade requested here, not executed yet", "red",
         [](xEntity::eEntity* e) { Game::Ui::Fake_ProductionGUIExtender::Get()->AddPendingUpgrade(e->ActorId()); }, SelectedEntityInfo::Disabled,
         -1.0f},
        {"damaged", "red", [](xEntity::eEntity* e) { Game::FindExtender<Game::Health>(e)->SetValue(50.0f); }, SelectedEntityInfo::Disabled},
        {"at its cap", "red", [](xEntity::eEntity* e) { Game::Upgrades::FromEntity(e)->SetMaxUpgradeOverride(0); }, SelectedEntityInfo::Hidden},
        {"not ours", "blue", [](xEntity::eEntity*) {}, SelectedEntityInfo::Hidden},
    };
    // The pending case uses this pointer without a check.
    ASSERT_NE(Game::Ui::Fake_ProductionGUIExtender::Get(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
        // A new building for every case, so damage, a cap or a pending request does not reach the
        // next one.
        xEntity::eEntity* keep = Place("upgrade_keep", c.kingdom);
        c.arrange(keep);
        selection.Set(Game::EntitySelect::MakeItem(keep));
        float price = -1.0f;
        EXPECT_EQ(selection.CanUpgrade(price), c.state);
        if (c.state != SelectedEntityInfo::Hidden) {
            EXPECT_FLOAT_EQ(price, c.price);
        }
        // There is no setter in use here, so the difference is added: a turnover of 50 gets 450
        // and is back at 500. Otherwise the reserved money would grey the later cases.
        Kingdom()->AddTreasureTurnover(Game::TreasureKeeper::MONEY, 500.0f - Kingdom()->GetTreasureTurnover(Game::TreasureKeeper::MONEY));
    }

    // Declared after the loop, because it would refuse the checks of the cases above. The building
    // below is in the same state as the "may start" case, so the veto alone makes the difference.
    UpgradeVeto veto;
    float price = -1.0f;
    selection.Set(Game::EntitySelect::MakeItem(Place("upgrade_keep", "red")));
    EXPECT_EQ(selection.CanUpgrade(price), SelectedEntityInfo::Disabled) << "refused by a handler of the check";
}

// A guild whose shop hires "hero_lord" for 50 gold, at most two of them.
class GuildOfferTest : public SelectedEntityInfoTest {
protected:
    void SetUp() override {
        // The base goes first, since it prepares the window, the kingdom and the shops that the
        // guilds are added to.
        SelectedEntityInfoTest::SetUp();
        const std::string extenders = R"({"entitynationality"} {"entity_seller"} {"ideath.buildingdeath"}
                                         {"upgrades" {available {{cost "money" 100.0}} {{cost "money" 200.0}}})";
        // The upgrades block is left open for the saved level; a building placed whole is finished.
        const std::string whole = R"({"health" {value_new {max 100.0}}})";
        // Half the health together with in_build describes a building still being worked on.
        const std::string half = R"({"health" {value_new {max 100.0} {current 50.0}}})";
        Define("guild", "{extenders " + extenders + "} " + whole + R"( {"building" {building_value 10.0}}})");
        Define("guild_new", "{extenders " + extenders + "} " + half + R"( {"building" {building_value 10.0} {in_build true}}})");
        // The saved level is what tells this one from guild_new: both are in build at half health,
        // but a building with an upgrade level was finished once before. The level goes inside the
        // upgrades block, before the brace that closes it.
        Define("guild_upgrading",
               "{extenders " + extenders + " {currentupgrade 1}} " + half + R"( {"building" {building_value 10.0} {in_build true}}})");
        auto& shops = *Game::Trading::Shops::Get();
        // Shops belong to a type, so each of the three definitions needs its own with the same
        // offer.
        for (const char* type : {"guild", "guild_new", "guild_upgrading"}) {
            ASSERT_TRUE(shops.CreateShop(type));
            auto* hire = Game::Trading::CommodityUnit::Cast(shops.FindShop(type)->GetPriceList(Game::Trading::CT_UNIT)->Add("hero_lord"));
            ASSERT_NE(hire, nullptr);
            hire->SetEntityName("hero_lord");
            hire->CostParam().Set(Game::TreasureKeeper::FromGold(50.0f));
            hire->MaxCountParam().Set(2);
        }
    }
    // A guild of red, selected, with its offers read from its shop.
    xEntity::eEntity* SelectGuild(const char* type = "guild") {
        xEntity::eEntity* guild = Place(type, "red");
        // Has to come before the offer is asked for, since the guild's seller takes its offers
        // from the shop here.
        Game::Trading::GetEntitySeller(guild)->RebuildPriceList(Game::Trading::CT_UNIT);
        selection.Set(Game::EntitySelect::MakeItem(guild));
        // The window shows the selected building's queue, which the offer must find room in.
        Window().GetProductionPanel().SetBuilding(guild);
        return guild;
    }
    SelectedEntityInfo::OfferState Offer() const {
        float price = -1.0f;
        const SelectedEntityInfo::OfferState state = selection.CanRecruit("hero_lord", price);
        // A greyed offer must show its price as well; a hidden one has none to check.
        if (state != SelectedEntityInfo::Hidden) {
            EXPECT_FLOAT_EQ(price, 50.0f);
        }
        return state;
    }
};

TEST_F(GuildOfferTest, MembersPendingAndQueuedRecruitsCountAgainstTheMaximum) {
    struct Case {
        const char* what;
        int members, pending, queued;
        SelectedEntityInfo::OfferState state;
    };
    // The three numbers are added and compared with the maximum of 2: 1 + 0 + 0 leaves room, 1 + 1
    // + 0 is full, and 1 + 1 + 1 is past the limit and must be greyed too.
    const std::vector<Case> cases = {
        {"empty", 0, 0, 0, SelectedEntityInfo::Enabled},
        {"one member", 1, 0, 0, SelectedEntityInfo::Enabled},
        {"one requested here, not executed yet", 0, 1, 0, SelectedEntityInfo::Enabled},
        {"one queued", 0, 0, 1, SelectedEntityInfo::Enabled},
        {"full by members", 2, 0, 0, SelectedEntityInfo::Disabled},
        {"full by a member and a pending recruit", 1, 1, 0, SelectedEntityInfo::Disabled},
        {"full by a member and a queued recruit", 1, 0, 1, SelectedEntityInfo::Disabled},
        {"full with pending and queued recruits", 1, 1, 1, SelectedEntityInfo::Disabled},
    };
    // Runs on across the cases, so each queued request gets an id of its own: r1, r2, r3.
    int uid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
        // Members, pending and queued recruits belong to one guild, so a new guild starts every
        // case from zero.
        xEntity::eEntity* guild = SelectGuild();
        for (int i = 0; i < c.members; ++i) ASSERT_TRUE(Game::Building::FromEntity(guild)->AddUnit(Place("hero_lord", "red")));
        // A pending recruit is noted under the guild's actor id and is not yet in the production
        // queue.
        for (int i = 0; i < c.pending; ++i) Game::Ui::Fake_ProductionGUIExtender::Get()->AddPendingRecruit(guild->ActorId());
        for (int i = 0; i < c.queued; ++i)
            ASSERT_TRUE(Game::ProductionManager::Get()->RequestHeroRecruit(guild->ActorId(), eTag("hero_lord"),
                                                                           static_cast<int32_t>(Kingdom()->GetId()), "r" + std::to_string(++uid)));
        // Brings the turnover back to 500 before asking, so that money bound by a queued recruit
        // cannot grey the offer and the count alone decides.
        Kingdom()->AddTreasureTurnover(Game::TreasureKeeper::MONEY, 500.0f - Kingdom()->GetTreasureTurnover(Game::TreasureKeeper::MONEY));
        EXPECT_EQ(Offer(), c.state);
    }
}

TEST_F(GuildOfferTest, ThreeQueuedAndOnePendingRequestsFillTheGuildsQueue) {
    xEntity::eEntity* guild = SelectGuild();
    ProductionPanel& panel = Window().GetProductionPanel();
    // These are inventions and not recruits: they take up room in the queue but do not count
    // against the maximum of two heroes.
    for (const char* uid : {"q1", "q2", "q3"})
        ASSERT_TRUE(Game::ProductionManager::Get()->AddToQueue(
            guild->ActorId(), std::make_unique<Game::ProductionOrderRequest>(Game::ProductionOrderRequest::INVENT, Game::Trading::CT_INVENTION,
                                                                            eTag(uid), guild->ActorId(), 1, uid)));
    EXPECT_TRUE(panel.CanAddRequest());
    // Three queued requests still leave room for one. This pending row is the fourth and fills the
    // queue, although it has not been queued yet.
    panel.AddPendingRow(guild->ActorId(), "p1", "IMG_hero_lord", "hero_lord", 10.0f, 0);
    EXPECT_FALSE(panel.CanAddRequest());
    EXPECT_EQ(Offer(), SelectedEntityInfo::Disabled) << "no room for a recruit";
}

TEST_F(GuildOfferTest, AnUpgradingGuildCountsAsBuiltAndANewOneDoesNot) {
    SelectGuild("guild_upgrading");
    // Makes sure the definition really gives a building under upgrade, or the checks below would
    // prove nothing.
    ASSERT_TRUE(Game::Building::FromEntity(selection.GetEntity())->IsUpgrading());
    EXPECT_EQ(Offer(), SelectedEntityInfo::Enabled);
    EXPECT_TRUE(SelectedEntityInfo::IsOwnBuildingReady(selection.GetEntity(), true, false));
    // Only the last argument differs from the call above, and with it a building under upgrade no
    // longer counts as ready.
    EXPECT_FALSE(SelectedEntityInfo::IsOwnBuildingReady(selection.GetEntity(), true, true));

    SelectGuild("guild_new");
    // The same check for the other state: this guild is being built for the first time.
    ASSERT_TRUE(Game::Building::FromEntity(selection.GetEntity())->IsBuilding());
    EXPECT_EQ(Offer(), SelectedEntityInfo::Disabled) << "at most greyed while it is first built";
    float price = -1.0f;
    // The upgrade is greyed in the same way and not hidden. Its price is left unchecked.
    EXPECT_EQ(selection.CanUpgrade(price), SelectedEntityInfo::Disabled);
}

}  // namespace
