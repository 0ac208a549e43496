// The hints of interface controls: a spell's cost, a perk's and an item's statistics, an action's
// attack multiplier, a control's own hint text, and the commodity hints of menu buttons with
// their prerequisite lines.
#include "Game/gui/interface/windows/frames/InterfaceHintSubscribers.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Management/ProductionOrderRequest.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Magic/Spell.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Magic/Spells.h"
#include "Game/RPG/PerksDB.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/EffectorParams.h"
#include "Game/Units/TableText.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/frames/CommodityHint.h"
#include "Game/gui/interface/windows/frames/HintContent.h"
#include "Game/gui/interface/windows/frames/HintStatBlock.h"

namespace {

using Game::Ui::HintContent;
using MainGameWindowTest::LordsFixture;

using Pairs = HintContent::Pairs;

// Strength and movement go to defence, the defence values to defenceEx. Movement is a multiplier,
// so its neutral value is 1 and not 0; an untouched block therefore gives no movement pair.
TEST(HintStatBlock, OnlyNonZeroStatisticsGivePairs) {
    Game::EffectorParams stats;
    stats.SetStrength(3.0f, nullptr, false);
    HintContent content;
    Game::Ui::AppendStatBlock(stats, content);
    EXPECT_EQ(content.defence, (Pairs{{"IMG_TTX_str", "<green>+3</green>"}})) << "no movement pair at exactly 1";
    EXPECT_TRUE(content.defenceEx.empty());

    Game::EffectorParams slow;
    slow.SetMovement(0.8f, nullptr, false);
    // The fraction is not shown: -2.5 comes out as -2. Index 2 selects the magic icon.
    slow.SetDefence(-2.5f, 2, nullptr, false);
    HintContent other;
    Game::Ui::AppendStatBlock(slow, other);
    EXPECT_EQ(other.defence, (Pairs{{"IMG_TTX_speed", "<red>* 0.80</red>"}}));
    EXPECT_EQ(other.defenceEx, (Pairs{{"IMG_TTX_deffence_magic", "<red>-2</red>"}}));
}

// Feeds one prerequisite at a time, so the return value and the text can be traced to a single
// line.
TEST(HintPrerequisiteTexts, EachKindOfLineHasItsText) {
    struct Case {
        int type;
        float value;
        const char* name;
        bool met;
        const char* text;
    };
    // A met building gives no text, but gold and heroes are shown even when met. The number is
    // appended to a building only above 1, so castle at 3 gives "_3" and at 1 nothing. Spaces in
    // names become underscores to form a text key, and gold loses its fraction, 120.7 giving 120.
    const Case cases[] = {
        {Game::PT_BUILDING, 3.0f, "castle", false, "#props_castle_3"},
        {Game::PT_BUILDING, 1.0f, "castle", false, "#props_castle"},
        {Game::PT_BUILDING, 3.0f, "castle", true, ""},
        {Game::PT_INVENTION, 0.0f, "dark arts", false, "#props_dark_arts"},
        {Game::PT_GOLD, 120.7f, "", true, "#props_gold 120"},
        {Game::PT_PRICE, 75.0f, "", false,
         "<block><font face=\"minion_med_caption_c\">$</font><font face=\"minion_med_caption_c\" color=\"red\">75</font></block>"},
        {Game::PT_HEROES, 4.0f, "", true, "#props_heroes_4"},
        {Game::PT_QUEST, 0.0f, "q", false, "#props_quest"},
        {Game::PT_MAX_COUNT, 1.0f, "", false, ""},
    };
    for (const Case& c : cases) {
        Game::PrerequisiteInfoList list;
        list.Append({c.type, c.value, c.name, c.met});
        HintContent content;
        // The result follows the met flag, not the presence of text: the last row is unmet and
        // returns false although it adds nothing to extra.
        EXPECT_EQ(Game::Ui::AppendPrerequisiteTexts(list, content, nullptr), c.met) << c.text;
        EXPECT_EQ(content.extra, c.text);
    }
}

// Swaps the global action and perk databases for small ones owned by the fixture, so the expected
// values depend only on the data written here.
class InterfaceHintSubscribersTest : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        Game::Magic::Spell bolt;
        bolt.name = eTag("hint_bolt");
        bolt.costMoney = 50;
        Game::Magic::GetSpells().Add(bolt);
        // The current instance has to be remembered before SetInstance replaces it, otherwise
        // TearDown would have nothing to put back.
        previousActions = Game::UnitActions::ActionsDB::Instance();
        // Builds an action in which only the name, skill and multiplier vary. Both actions say
        // b_ranged false, so any difference in their hints comes from these three.
        const auto action = [](const char* name, const char* skill, const char* mod) {
            return std::string("<Action><s_name>") + name + "</s_name><b_ranged>false</b_ranged><s_alignment>harm</s_alignment>"
                   "<s_type>attack</s_type><s_used_skill>" + skill + "</s_used_skill><f_skill_mod>" + mod +
                   "</f_skill_mod><s_location>target</s_location><Effects/><Target><Group><s_g>enemy_unit</s_g></Group></Target></Action>";
        };
        actions.LoadFromRoots(
            UnitsTest::Document("<Actions>" + action("plain_cut", "melee", "1") + action("power_shot", "missile", "1.5") + "</Actions>")
                ->GetRoot(),
            UnitsTest::Document("<Effects/>")->GetRoot());
        Game::UnitActions::ActionsDB::SetInstance(&actions);
        previousPerks = Game::PerksDB::Instance();
        perks.LoadFromRoot(UnitsTest::Document("<Perks><Perk><s_name>hint_might</s_name><Effect><s_type>meleeskill</s_type>"
                                               "<f_value>3</f_value></Effect></Perk></Perks>")
                               ->GetRoot());
        Game::PerksDB::SetInstance(&perks);
    }
    // The global pointers are restored here because the databases they point to are members of the
    // fixture and die with it, right after this method. The spell list is reset for the same
    // reason of isolation, as SetUp added hint_bolt to it.
    void TearDown() override {
        Game::PerksDB::SetInstance(previousPerks);
        Game::UnitActions::ActionsDB::SetInstance(previousActions);
        Game::Magic::ResetSpells();
        LordsFixture::TearDown();
    }
    // A control of the main window carrying the tag.
    static GUI::BaseComponent* Tagged(const char* tag) {
        // The same control serves every call, so a new tag replaces the one before; two tagged
        // controls cannot be held at once.
        GUI::BaseComponent* control = GUI::Application::Instance().FindComponent("GAME_WINDOW", "game_day_text");
        control->SetPropertyValue("tag", GUI::PropertyValue(tag));
        return control;
    }
    // Accepts must come before Fill: Fill is not given the control, so it works from what Accepts
    // took from it. EXPECT is used because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    template <class Subscriber>
    static HintContent Filled(Subscriber& subscriber, GUI::BaseComponent* control) {
        HintContent content;
        EXPECT_TRUE(subscriber.Accepts(control));
        EXPECT_TRUE(subscriber.Fill(content));
        return content;
    }

    Game::UnitActions::ActionsDB actions;
    Game::UnitActions::ActionsDB* previousActions = nullptr;
    Game::PerksDB perks;
    Game::PerksDB* previousPerks = nullptr;
};

// The spell costs 50. With 40 in the treasury the price is red; with exactly 50 it is green, so
// equality counts as affordable.
TEST_F(InterfaceHintSubscribersTest, ASpellCostIsRedWhileTheKingdomHoldsLess) {
    Game::Ui::GUIMagicPanel magic;
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 40.0f);
    HintContent poor = Filled(magic, Tagged("magic{hint_bolt}"));
    EXPECT_EQ(poor.name, "#hint_bolt_name");
    EXPECT_EQ(poor.about, "#hint_bolt_desc");
    EXPECT_EQ(poor.extra,
              "<block><font face=\"minion_med_caption_c\">$</font><font face=\"minion_med_caption_c\" color=\"red\">50</font></block>");
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 50.0f);
    EXPECT_NE(Filled(magic, Tagged("magic{hint_bolt}")).extra.find("color=\"green\">50<"), std::string::npos);
    // Refusal happens in Accepts, so neither an unknown spell nor an empty name ever reaches Fill.
    EXPECT_FALSE(magic.Accepts(Tagged("magic{no_such_spell}")));
    EXPECT_FALSE(magic.Accepts(Tagged("magic{}")));
}

// The perk's meleeskill of 3 appears as a single pair in defenceEx, and defence stays empty, so no
// unit's own statistics are mixed in.
TEST_F(InterfaceHintSubscribersTest, APerkShowsWhatItAloneDoes) {
    Game::Ui::GUIPerkHint perk;
    const HintContent content = Filled(perk, Tagged("perk{hint_might}"));
    EXPECT_EQ(content.name, "#hint_might_name");
    EXPECT_TRUE(content.defence.empty());
    EXPECT_EQ(content.defenceEx, (Pairs{{"IMG_TTX_attack_melee", "<green>+3</green>"}}));
    EXPECT_FALSE(perk.Accepts(Tagged("name{A}")));
}

TEST_F(InterfaceHintSubscribersTest, AnActionShowsItsAttackMultiplierUnlessItIsOne) {
    Game::Ui::GUIActionHint action;
    const HintContent plain = Filled(action, Tagged("action{plain_cut}"));
    EXPECT_EQ(plain.name, "#plain_cut_name");
    // A multiplier of 1 drops the text but keeps the pair, so the icon still tells the kind of
    // attack.
    EXPECT_EQ(plain.defenceEx, (Pairs{{"IMG_TTX_attack_melee", ""}}));
    const HintContent power = Filled(action, Tagged("action{power_shot}"));
    // The icon follows the used skill: missile gives the ranged icon even though the action's
    // b_ranged is false.
    EXPECT_EQ(power.defenceEx, (Pairs{{"IMG_TTX_attack_ranged", "* 1.5"}}));
    EXPECT_FALSE(action.Accepts(Tagged("action{}")));
    EXPECT_FALSE(action.Accepts(Tagged("action{unknown}")));
}

// The active property picks between hint and inactive_hint, and it is read again on each pass.
// With show_hint on, the library displays the text itself, so accepting it here as well would show
// it twice.
TEST_F(InterfaceHintSubscribersTest, AControlsOwnHintIsTakenUnlessTheLibraryShowsIt) {
    Game::Ui::GUIStandartHint standard;
    GUI::BaseComponent* control = GUI::Application::Instance().FindComponent("GAME_WINDOW", "game_day_text");
    control->SetPropertyValue("show_hint", GUI::PropertyValue(false));
    control->SetPropertyValue("hint", GUI::PropertyValue("Day"));
    control->SetPropertyValue("inactive_hint", GUI::PropertyValue("Night"));
    EXPECT_EQ(Filled(standard, control).name, "Day");
    control->SetPropertyValue("active", GUI::PropertyValue(false));
    EXPECT_EQ(Filled(standard, control).name, "Night");
    control->SetPropertyValue("show_hint", GUI::PropertyValue(true));
    EXPECT_FALSE(standard.Accepts(control));
    EXPECT_FALSE(standard.Accepts(nullptr));
}

// Each refusal removes one requirement in turn: the unit, the item name, the item in the hero's
// inventory, and finally both sections.
TEST_F(InterfaceHintSubscribersTest, AnInventoryHintNeedsItsUnitAndItemName) {
    Game::Ui::GUIInventaryHint inventory;
    EXPECT_FALSE(inventory.Accepts(Tagged("invent{sword} entity{9999}")));
    xEntity::eEntity* hero = Place("hero_lord", "red");
    const std::string id = std::to_string(hero->ActorId());
    EXPECT_FALSE(inventory.Accepts(Tagged(("invent{} entity{" + id + "}").c_str())));
    EXPECT_FALSE(inventory.Accepts(Tagged(("invent{sword} entity{" + id + "}").c_str()))) << "the hero carries no sword";
    EXPECT_FALSE(inventory.Accepts(Tagged("name{A}"))) << "a control without both sections is no item";

    Game::InventoryItem* armour =
        Game::ZQInventory::FromEntity(hero)->AddItem(Game::InventoryItemFactory().Create("Armour"), true);
    ASSERT_NE(armour, nullptr);
    // The bonus is set on this one item, so the +2 below shows that the hint reads the carried
    // item itself.
    armour->Params().SetStrength(2.0f, nullptr, false);
    // The tag uses the name the item reports, not the "Armour" it was created from, because the
    // lookup goes by the item's own name in that hero's inventory.
    const HintContent content =
        Filled(inventory, Tagged(("name{Plate} invent{" + armour->GetItemName() + "} entity{" + id + "}").c_str()));
    EXPECT_EQ(content.name, "<block align=\"TAL_LEFT\"></block>") << "the panel's tag parse gives the name; here none ran";
    EXPECT_EQ(content.defence, (Pairs{{"IMG_TTX_str", "<green>+2</green>"}}));
}

// Provides two buildings of red's: hint_keep, which can be asked about its own upgrade, and
// hint_guild, a seller whose shop has one good of each kind the tests need.
class CommodityHintTest : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Define("hint_keep", R"({extenders {"entitynationality"} {"entityclasses" "castle"} {"health" {value_new {max 600.0}}}
                               {"building" {building_value 40.0}} {"upgrades"}})");
        Define("hint_guild", R"({extenders {"entitynationality"} {"entityclasses" "guild"} {"health" {value_new {max 600.0}}}
                                {"building" {building_value 40.0}} {"entity_seller"}})");
        auto& shops = *Game::Trading::Shops::Get();
        // The shops are reached through a shared instance, so the goods are added only if the shop
        // is not there yet; filling it again would list them twice.
        if (!shops.FindShop("hint_guild")) {
            ASSERT_TRUE(shops.CreateShop("hint_guild"));
            Game::Trading::Shop* shop = shops.FindShop("hint_guild");
            shop->GetPriceList(Game::Trading::CT_UNIT)->Add("hero_lord");
            // Index 0 is hero_lord, the first unit added to this list. Turning it off is what
            // makes the restricted case below; hint_lore is left as added.
            shop->GetPriceList(Game::Trading::CT_UNIT)->Turn(0, false);
            shop->GetPriceList(Game::Trading::CT_INVENTION)->Add("hint_lore");
        }
    }
};

// Passing the building's own name as the good asks for its upgrade. The keep has the upgrades
// extender but no level defined, so it already stands at its last one, and the description is left
// out. Without a building nothing can be filled and the result is false.
TEST_F(CommodityHintTest, TheOwnUpgradeAtTheLastLevelSaysOnlyThat) {
    xEntity::eEntity* keep = Place("hint_keep", "red");
    HintContent content;
    ASSERT_TRUE(Game::Ui::FillCommodityHint(keep, "hint_keep", content, true));
    EXPECT_EQ(content.name, "#hint_keep_name");
    EXPECT_EQ(content.extra, "#props_maxlevel");
    EXPECT_EQ(content.about, "");
    EXPECT_FALSE(Game::Ui::FillCommodityHint(nullptr, "hint_keep", content, true));
}

TEST_F(CommodityHintTest, AGoodNotEnabledForTheMissionIsRestricted) {
    xEntity::eEntity* guild = Place("hint_guild", "red");
    HintContent content;
    ASSERT_TRUE(Game::Ui::FillCommodityHint(guild, "hero_lord", content, true));
    EXPECT_EQ(content.name, "#hero_lord_name");
    EXPECT_EQ(content.about, "#hero_lord_desc");
    EXPECT_EQ(content.extra, "#props_mission_restricted");
    HintContent unknown;
    // A good the shop does not list is still a success for the caller: it gets the same restricted
    // text as one turned off, and a name key with its spaces turned into underscores.
    ASSERT_TRUE(Game::Ui::FillCommodityHint(guild, "no such good", unknown, true));
    EXPECT_EQ(unknown.name, "#no_such_good_name");
    EXPECT_EQ(unknown.extra, "#props_mission_restricted");
}

// The request has to be queued for the same guild and the same invention before the hint is
// filled; the queued order then decides the text in extra.
TEST_F(CommodityHintTest, AnInventionAlreadyQueuedIsBeingMade) {
    xEntity::eEntity* guild = Place("hint_guild", "red");
    Game::ProductionManager* production = Game::GetProductionManager();
    ASSERT_NE(production, nullptr);
    ASSERT_TRUE(production->CreateRequest(Game::ProductionOrderRequest::INVENT, Game::Trading::CT_INVENTION, guild->ActorId(),
                                          eTag("hint_lore"), Game::ProductionOrderRequest::NO_PURSE, "r1"));
    HintContent content;
    ASSERT_TRUE(Game::Ui::FillCommodityHint(guild, "hint_lore", content, true));
    EXPECT_EQ(content.extra, "#props_invent_take");
}

}  // namespace
