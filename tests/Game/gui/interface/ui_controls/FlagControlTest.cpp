// The flag placement control in the main game window, red (500 gold) at war with blue: a flag
// button posts with the left button and cancels with the right, a hot key the other way round; a
// second attack order of red on one soldier is refused with "bld_cant_place"; prizes are raised,
// never lowered; a fear flag needs explored ground while the fog is on; the target filter keeps
// what the flag type can take.
#include "Game/gui/interface/ui_controls/FlagControl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GUI/SystemLevel/Interfaces/System.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/MainGameWindowKeys.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Localization/LocalizerText.h"
#include "engine/net/Loopback.h"
#include "engine/scene/Fog.h"
#include "support/RecordingSounds.h"

namespace {

using Game::Ui::FlagControl;
namespace Loopback = Game::Multiplayer::Loopback;

// Tests start the flag control, give it a mouse code or a target, and then look at what leaves it:
// the sounds played, the messages on the loopback wire, the window's message text and whether the
// control is still active. Orders that must already exist are attached directly to the kingdom,
// past the control, so they leave no sound behind. The wire keeps earlier messages, so tests
// compare its size with one noted beforehand.
class FlagControlTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Game::RegisterFlags();
        // These two kinds get their own flag extender and a nationality; the kinds defined below
        // need only the view.
        for (const char* kind : {"flag_explore", "flag_fear"}) {
            const std::string extender = std::string(kind) == "flag_explore" ? "exploreflag" : "fearflag";
            Define(kind, R"({extenders {")" + extender + R"("} {"flagview"} {"entitynationality"}})");
        }
        for (const char* kind : {"flag_attack", "flag_protect", "flag_attack_multi", "flag_protect_multi", "flag_fear_multi",
                                 "flag_explore_multi"})
            Define(kind, R"({extenders {"flagview"}})");
        Define("soldier", R"({skeleton {bone "root" {bone "head_fx_point" {at 0.0 0.0 1.8}}}}
            {extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}}
                       {"ideath.unitdeath"} {"unit"}})");
        // A relation is set for one direction at a time, so war between the two takes both calls.
        Game::Diplomacy::Diplomacy::Get()->SetRelation(red, blue, 1);
        Game::Diplomacy::Diplomacy::Get()->SetRelation(blue, red, 1);
        ASSERT_TRUE(Window().OpenInGame());
        Update();
        // The recorder replaces the stock sounds only after the window has opened and updated, so
        // sounds of opening are not recorded.
        GUI::System::RegisterSoundManager("flag_control_sounds", &sounds);
        GUI::System::SelectSoundManager("flag_control_sounds");
    }
    void TearDown() override {
        // The recorder is a member and dies with the fixture, so the stock manager is selected
        // again before that.
        GUI::System::SelectSoundManager("ZQ_SoundManager");
        Game::Ui::MouseLocks::Instance().Reset();
        LordsFixture::TearDown();
    }
    static FlagControl& Flags() { return Window().GetFlagControl(); }
    // Expected messages go through the same table as the window's, so a changed wording does not
    // break a test. Without a localizer the key itself is returned.
    static std::string Localized(const char* key) {
        std::string text = key;
        if (Localization::LocalizerText* localizer = Game::GetLocalizerText()) localizer->LocalizeInPlace(text);
        return text;
    }
    // Red's attack order on the target with the prize.
    static Game::Flags::Flag* Order(xEntity::eEntity* target, float prize) {
        // The result may be null when the flag cannot be attached; the prize is set only on a real
        // flag, and callers check the pointer.
        Game::Flags::Flag* flag = Game::Flags::AttachOrderFlag(*Kingdom(), target, Game::Flags::KIND_ATTACK);
        if (flag) Game::Flags::PlaceOrderWithPrize(*Kingdom(), *flag, prize);
        return flag;
    }
    // Looks through everything recorded since the list was last cleared, not just the latest
    // sound.
    bool Played(const char* sound) const { return std::find(sounds.played.begin(), sounds.played.end(), sound) != sounds.played.end(); }

    TestSupport::RecordingSounds sounds;
};

// Code 256 is the left button and 512 the right. Started from the button, 256 posts and 512
// cancels; started by type, as a hot key does, the two change places.
TEST_F(FlagControlTest, AButtonPostsWithTheLeftAndAHotKeyWithTheRightButton) {
    struct Case {
        bool fromButton;
        int code;
        bool posts;
    };
    for (const Case& c : {Case{true, 256, true}, Case{true, 512, false}, Case{false, 512, true}, Case{false, 256, false}}) {
        SCOPED_TRACE(testing::Message() << "button " << c.fromButton << ", code " << c.code);
        // The four cases share one recorder, so an earlier "flag_explore" would count for a
        // cancelling case.
        sounds.played.clear();
        const std::size_t sent = Loopback::Wire().size();
        if (c.fromButton)
            Flags().StartFromButton("but_create_flag_explore");
        else
            Flags().StartWithType(Game::Flags::KIND_EXPLORE);
        ASSERT_TRUE(Flags().IsActive());
        Flags().HandleInput(c.code, 100, 100);
        EXPECT_FALSE(Flags().IsActive()) << "posting and cancelling both end the control";
        EXPECT_EQ(Played("flag_explore"), c.posts);
        // Posting puts exactly one message on the wire and cancelling none.
        EXPECT_EQ(Loopback::Wire().size() - sent, c.posts ? 1u : 0u);
        EXPECT_FALSE(Window().IsCooldownOver()) << "both end with the control pause";
        // The pause is dropped by hand, as it would keep the next case from starting.
        Window().SetControlCooldown(0.0f);
    }
}

// The first order is attached without the control, so a "flag_attack" sound could come only from
// the refused second one.
TEST_F(FlagControlTest, ASecondAttackOrderOfOneKingdomOnOneEntityIsRefused) {
    xEntity::eEntity* soldier = Place("soldier", "blue");
    ASSERT_NE(Order(soldier, 60.0f), nullptr);
    Flags().StartWithType(Game::Flags::KIND_ATTACK);
    ASSERT_TRUE(Flags().IsActive());
    Flags().PlaceOrderFlag(Game::EntitySelect::MakeItem(soldier));
    EXPECT_TRUE(Played("bld_cant_place"));
    EXPECT_FALSE(Played("flag_attack"));
    EXPECT_TRUE(Flags().IsActive()) << "the control waits for another target";
    // With an order in place the suggested prize is that order's 60, so a player sees the present
    // value.
    EXPECT_EQ(Flags().DefaultPrize(soldier), 60) << "the order's prize";
    // The refusal left the control running, so the test ends it itself.
    Flags().Deactivate(false);
}

// Only the raise reaches the wire. 10 is below the 60 already offered and 5000 is more than red
// holds; each refusal has its own message and sends nothing, so the wire stays one message longer
// than before.
TEST_F(FlagControlTest, APrizeIsRaisedButNeverLowered) {
    xEntity::eEntity* soldier = Place("soldier", "blue");
    Game::Flags::Flag* flag = Order(soldier, 60.0f);
    ASSERT_NE(flag, nullptr);
    const std::size_t sent = Loopback::Wire().size();
    EXPECT_TRUE(Flags().RaisePrize(soldier, 100));
    ASSERT_EQ(Loopback::Wire().size(), sent + 1);
    EXPECT_NE(Loopback::Wire().back().find("ChangeOrderAction"), std::string::npos);
    EXPECT_FALSE(Flags().ChangePrize(flag, soldier, 10));
    EXPECT_EQ(MessageText(), Localized("#uiFlagPrizeChangeFailed"));
    EXPECT_FALSE(Flags().ChangePrize(flag, soldier, 5000));
    EXPECT_EQ(MessageText(), Localized("#uiFlagPrizeMoneyFailed")) << "more than the kingdom's money";
    EXPECT_EQ(Loopback::Wire().size(), sent + 1);
    // The same 100 was accepted for the first soldier, so this refusal comes from the missing
    // order and not from the money.
    xEntity::eEntity* other = Place("soldier", "blue");
    EXPECT_FALSE(Flags().RaisePrize(other, 100)) << "no order to raise";
}

// The main window's E key raises the selected flag's reward by 100 on release, only while the
// kingdom holds 100 gold; otherwise the key goes on to the later shortcuts.
TEST_F(FlagControlTest, TheEKeyRaisesTheSelectedFlagOnlyWithAHundredGold) {
    xEntity::eEntity* soldier = Place("soldier", "blue");
    ASSERT_NE(Order(soldier, 60.0f), nullptr);
    // The soldier carrying the order is selected, not the flag object.
    Window().SelectEntityRef(soldier);
    const std::size_t sent = Loopback::Wire().size();
    // 99 and 100 sit on either side of the limit. The money is set outright, so whatever the order
    // cost earlier does not matter.
    Kingdom()->Set(Game::TreasureKeeper::MONEY, 99.0f);
    EXPECT_EQ(Window().ProcessInput(Key(Game::Ui::GameKeys::KEY_E, GUI::InputEvent::RELEASE)), 0);
    EXPECT_EQ(Loopback::Wire().size(), sent);
    Kingdom()->Set(Game::TreasureKeeper::MONEY, 100.0f);
    EXPECT_EQ(Window().ProcessInput(Key(Game::Ui::GameKeys::KEY_E, GUI::InputEvent::PRESS)), 0) << "nothing until released";
    EXPECT_EQ(Loopback::Wire().size(), sent);
    // The return value tells the outcomes apart: 2 when the key raised the prize, 0 when it was
    // not used.
    EXPECT_EQ(Window().ProcessInput(Key(Game::Ui::GameKeys::KEY_E, GUI::InputEvent::RELEASE)), 2);
    ASSERT_EQ(Loopback::Wire().size(), sent + 1);
    EXPECT_NE(Loopback::Wire().back().find("ChangeOrderAction"), std::string::npos);
}

TEST_F(FlagControlTest, AFearFlagOnUnexploredGroundIsRefusedWhileTheFogIsOn) {
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    // Without fog there is no unexplored ground to refuse, so the test is skipped instead of
    // failing.
    if (!fog) GTEST_SKIP() << "the scene has no fog";
    fog->Enabled(true);
    Flags().StartWithType(Game::Flags::KIND_FEAR);
    ASSERT_TRUE(Flags().IsActive());
    // The control was started by type, so the right button is the one that posts.
    Flags().HandleInput(512, 100, 100);
    EXPECT_TRUE(Played("bld_cant_place"));
    EXPECT_TRUE(Flags().IsActive()) << "a refused flag leaves the control waiting";
    // The fog is switched off and the control ended here, since the refusal changed neither.
    fog->Enabled(false);
    Flags().Deactivate(false);
}

// Attack keeps the enemy and protect keeps red's own soldier, while an explore flag takes no
// entity, so its list ends empty.
TEST_F(FlagControlTest, TheTargetFilterKeepsWhatTheTypeCanTake) {
    xEntity::eEntity* enemy = Place("soldier", "blue");
    xEntity::eEntity* own = Place("soldier", "red");
    struct Case {
        int type;
        std::vector<xEntity::eEntity*> kept;
    };
    for (const Case& c : {Case{Game::Flags::KIND_ATTACK, {enemy}}, Case{Game::Flags::KIND_PROTECT, {own}},
                          Case{Game::Flags::KIND_EXPLORE, {}}}) {
        // The filter removes entries from the list it is given, so each type starts with a fresh
        // one.
        std::vector<Game::EntitySelect::SelectionItem> candidates{Game::EntitySelect::MakeItem(own), Game::EntitySelect::MakeItem(enemy)};
        // The filter judges by the type the control was started with, so starting comes first.
        Flags().StartWithType(c.type);
        Flags().FilterTargets(candidates);
        std::vector<xEntity::eEntity*> kept;
        for (const auto& candidate : candidates) kept.push_back(candidate.Entity());
        EXPECT_EQ(kept, c.kept) << "type " << c.type;
        Flags().Deactivate(false);
    }
}

}  // namespace
