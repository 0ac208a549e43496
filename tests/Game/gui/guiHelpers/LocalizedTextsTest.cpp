// Localized texts through the table the interface's start-up loads: names and descriptions of
// game objects, keys replaced in place, and the keys the table holds.
#include <gtest/gtest.h>

#include <string>

#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "Game/gui/InitGUI.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/EntityTexts.h"
#include "Game/guiInterfacesImpl/RegisterGuiInterfacesImpl.h"
#include "Game/gui/GuiStartupFixture.h"
#include "engine/core/ConsoleCapture.h"

namespace {

// Both tests read the localizer that the interface's own start-up fills, so the expected words
// come from the loaded table and not from the test. The base fixture is set up first, and InitGUI
// runs last, after the interface implementations are registered.
class LocalizedTexts : public GuiStartupTest::GuiStartup {
protected:
    void SetUp() override {
        GuiStartup::SetUp();
        Game::RegisterGuiInterfacesImpl();
        Game::InitGUI(GUI::PLATFORM_PC);
    }
};

// "nobody" has no entry, so the bare name comes back, not its key, and replaces the description
// left in the same string.
TEST_F(LocalizedTexts, ObjectNamesFallBackToTheObjectsOwnName) {
    std::string text;
    Game::Ui::LocalizeEntityName("knight", text);
    EXPECT_EQ(text, "Knight");
    Game::Ui::LocalizeEntityDesc("knight", text);
    EXPECT_EQ(text, "A sturdy fighter of the crown");
    Game::Ui::LocalizeEntityName("nobody", text);
    EXPECT_EQ(text, "nobody");
}

// Success returns the address of the string passed in; a miss returns null and writes exactly one
// console line.
TEST_F(LocalizedTexts, KeysAreReplacedInPlaceAndLookedUpExactly) {
    std::string text = "#uiSave";
    ASSERT_EQ(Game::Ui::LocalizeKey(text), &text);
    EXPECT_EQ(text, "Save");
    std::string unknown = "#uiNoSuchKey";
    xConsole::eCapture console;
    EXPECT_EQ(Game::Ui::LocalizeKey(unknown), nullptr) << "an error of the table";
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_TRUE(Game::Ui::HasLocalizationKey("#uiDonExit"));
    EXPECT_FALSE(Game::Ui::HasLocalizationKey("#uiNoSuchKey"));
}

}  // namespace
