// The magic panel over two spells and two artefacts: the list's items and the artefact buttons,
// an unaffordable spell's tint, a cooling spell's tint by the console gradient, and the limit of
// the console's stops.
#include "Game/gui/interface/windows/frames/MagicPanel.h"

#include <gtest/gtest.h>

#include "Game/Magic/CulldownManager.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/frames/MagicPanelFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "GUI/StdControls/ControlsListWrap.h"
#include "engine/script/Console.h"

namespace {

using Game::Ui::MagicPanelGradient;
using MainGameWindowTest::ItemText;
using MainGameWindowTest::ListItemByTag;

// Opens the window over the magic fixture and runs one update, so the panel's controls exist
// before a test reads them. The helpers look controls up afresh on each call, which keeps them
// valid after a refresh has rebuilt the list.
class MagicPanelTest : public MainGameWindowTest::MagicPanelFixture {
protected:
    void SetUp() override {
        MagicPanelFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        Update();
    }
    // Spells are tagged as magic{name}, for example magic{bolt}. The artefact buttons carry tags
    // of the same form.
    static GUI::BaseComponent* Item(const char* spell) {
        return ListItemByTag(Game::Ui::MainGameWindow::kWindowName, Game::Ui::MagicPanel::kSpellList, std::string("magic{") + spell + "}");
    }
    static std::string Button(const char* button, const char* property) {
        return Property(Game::Ui::MainGameWindow::kWindowName, button, property).GetString();
    }
    static bool ButtonBool(const char* button, const char* property) {
        return Property(Game::Ui::MainGameWindow::kWindowName, button, property).GetBool();
    }
};

TEST_F(MagicPanelTest, TwoSpellsAndTwoArtefactsGiveTwoItemsAndTwoButtons) {
    Panel().Refresh();
    // Of the five spells in the book, orb and crown are special and go to buttons, and plain has
    // no icon, which leaves bolt and hail for the list.
    EXPECT_EQ(ControlsListWrap(Game::Ui::MainGameWindow::kWindowName, Game::Ui::MagicPanel::kSpellList, false).GetItemsCount(), 2)
        << "the spell without an icon is passed over";
    ASSERT_NE(Item("bolt"), nullptr);
    ASSERT_NE(Item("hail"), nullptr);
    EXPECT_EQ(ItemText(Item("bolt"), "spell_cost"), "100");
    EXPECT_EQ(ItemText(Item("bolt"), "active"), "true") << "500 gold, no cool-down";
    struct Case {
        const char* button;
        const char* spell;
    };
    // The button need not be named after its artefact: crown sits on BUT_mantle. The textures
    // follow the spell's icon, so crown gives but_crown_n for the normal state and the endings _p,
    // _h and _d for the others.
    for (const Case& c : {Case{"BUT_orb", "orb"}, Case{"BUT_mantle", "crown"}}) {
        const std::string prefix = std::string("but_") + c.spell;
        EXPECT_EQ(Button(c.button, "tag"), std::string("magic{") + c.spell + "}");
        EXPECT_EQ(Button(c.button, "texture"), prefix + "_n");
        EXPECT_EQ(Button(c.button, "down_texture"), prefix + "_p");
        EXPECT_EQ(Button(c.button, "highlight_texture"), prefix + "_h");
        EXPECT_EQ(Button(c.button, "disabled_texture"), prefix + "_d");
        EXPECT_TRUE(ButtonBool(c.button, "visible")) << "its slot is in use";
    }
    // No artefact in the book belongs to this slot, so its button is hidden, not just greyed.
    EXPECT_FALSE(ButtonBool("BUT_scepter", "visible"));
    EXPECT_TRUE(Property(Game::Ui::MainGameWindow::kWindowName, "spellpanel", "visible").GetBool());
    // Two items have three borders, before, between and after them: 2 * 3 + 32 * 2 + 52 = 122. A
    // further item would add its 32 and one more border.
    EXPECT_EQ(Property(Game::Ui::MainGameWindow::kWindowName, "spellpanel", "width").GetInt(), 2 * 3 + 32 * 2 + 52)
        << "border 2 around two items of 32";
    EXPECT_EQ(Panel().TrackedCount(), 4) << "the spells with a price or a cool-down, artefacts too";
}

TEST_F(MagicPanelTest, ASpellTooDearIsInactiveWithTheFirstStopsTint) {
    // A stop is given as red, green, blue, alpha and a position from 0 to 100, while the tint text
    // puts alpha first. Opaque red, 255 0 0 255, therefore reads 0xffff0000.
    EXPECT_TRUE(MagicPanelGradient::Instance().AddStop(255, 0, 0, 255, 0.0f));
    EXPECT_TRUE(MagicPanelGradient::Instance().AddStop(0, 255, 0, 255, 100.0f));
    // One gold short of bolt's price of 100 but well above the orb's 50, so a single refresh shows
    // both outcomes.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 99.0f);
    Panel().Refresh();
    EXPECT_EQ(ItemText(Item("bolt"), "active"), "false");
    EXPECT_EQ(ItemText(Item("bolt"), "spell_icon_color"), "0xffff0000");
    EXPECT_TRUE(ButtonBool("BUT_orb", "active") ) << "the orb costs 50";
}

TEST_F(MagicPanelTest, AHalfCooledSpellIsTintedByHueHalfWayAndNoStopsTintWhite) {
    MagicPanelGradient::Instance().AddStop(255, 0, 0, 255, 0.0f);
    MagicPanelGradient::Instance().AddStop(0, 255, 0, 255, 100.0f);
    Panel().Refresh();
    ASSERT_NE(Game::Magic::CulldownManager::Get(), nullptr);
    Game::Magic::CulldownManager::Get()->Start(eTag("bolt"));
    // 5 of bolt's 10 seconds have passed, which is position 50 between the stops at 0 and 100. Red
    // has hue 0 and green hue 120, so the middle is hue 60, full yellow. Mixing the channels
    // instead would give about 127, 127, 0.
    Wait(5000);
    // RefreshGold also works out the active state and the tint again, so it is enough to show the
    // progress of a cool-down.
    Panel().RefreshGold();
    EXPECT_EQ(ItemText(Item("bolt"), "active"), "false");
    EXPECT_EQ(ItemText(Item("bolt"), "spell_icon_color"), "0xffffff00") << "yellow, not brown";
    EXPECT_EQ(ItemText(Item("hail"), "spell_icon_color"), "") << "available: no tint";
    // With no stops there is nothing to interpolate between, and the gradient falls back to opaque
    // white for every position tried here. Bolt is still cooling, so it does get a tint.
    MagicPanelGradient::Instance().Clear();
    Panel().RefreshGold();
    EXPECT_EQ(ItemText(Item("bolt"), "spell_icon_color"), "0xffffffff");
    EXPECT_EQ(MagicPanelGradient::Instance().Gradient(0.3f), "0xffffffff");
}

TEST_F(MagicPanelTest, TheSharedCooldownFillsTheRegalBar) {
    Panel().Refresh();
    Game::Magic::CulldownManager::Get()->Start(eTag("orb"));
    // 5 of the 20 shared seconds give 5000 / 20000 = 25 percent on the bar.
    Wait(5000);
    // The panel is reached through the event here, not by a direct call, so this also proves that
    // it listens for the step.
    eEvent(Game::Ui::MagicPanel::EV_MULTIPLAYER_STEP).Send();
    EXPECT_EQ(ItemText(Window().GetRootComponent(), "prog_regal_value"), "25");
    EXPECT_FALSE(ButtonBool("BUT_orb", "active"));
    // The waits add up to 5000 + 15000 = 20000 ms, exactly the length of the cool-down. The bar
    // must read full at that moment and not drop back to empty.
    Wait(15000);
    eEvent(Game::Ui::MagicPanel::EV_MULTIPLAYER_STEP).Send();
    EXPECT_EQ(ItemText(Window().GetRootComponent(), "prog_regal_value"), "100") << "just ended";
}

TEST_F(MagicPanelTest, TheEleventhStopIsRefusedWithTheLimitMessage) {
    Game::Ui::RegisterMagicPanelCommands();
    xConsole::eCapture console;
    // The eleventh command still counts as executed, so ExecString returns true for it too. The
    // refusal shows only in the count, which stays at 10, and in the console text.
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(xConsole::ExecString("zqMagicPanelColor 255 0 0 255 0.0"));
    EXPECT_EQ(MagicPanelGradient::Instance().Count(), 10);
    const std::string text = console.Text();
    const std::string limit = "zqMagicPanelColor exeed limit=10";
    ASSERT_NE(text.find(limit), std::string::npos) << text;
    // The first and the last place of the message are the same, so the ten accepted stops printed
    // no warning.
    EXPECT_EQ(text.find(limit), text.rfind(limit)) << "once";
}

}  // namespace
