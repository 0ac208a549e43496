/*
 * Starts the interface through InitGUI and checks the state it leaves: the logged steps, the
 * drivers plugged into the library, the platform's folders, the window behind each id, and what is
 * gone after ReleaseGUI. The fixture has prepared the repository, screen and scene by then, so a
 * test first adds its own mounts, then calls InitGUI, then asks the global accessors. Message
 * boxes are captured throughout, so a healthy start-up is one that leaves no box text, and a fatal
 * one arrives as an exception.
 */
#include "Game/gui/InitGUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <functional>
#include <memory>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Interfaces/Interfaces.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "Game/Sound/InterfaceSoundManager.h"
#include "Game/gui/MinimapPanel.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/interface/windows/AftermathWindow.h"
#include "Game/gui/interface/windows/BriefingWindow.h"
#include "Game/gui/interface/windows/CampaignSelectWindow.h"
#include "Game/gui/interface/windows/CampaignWindow.h"
#include "Game/gui/interface/windows/ClientLoginWindow.h"
#include "Game/gui/interface/windows/CreditsWindow.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/InternetStatisticsWindow.h"
#include "Game/gui/interface/windows/LoadingScreenWindow.h"
#include "Game/gui/interface/windows/LoginInternetWindow.h"
#include "Game/gui/interface/windows/LordsTransferWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MainMenuWindow.h"
#include "Game/gui/interface/windows/MissionLoadWindow.h"
#include "Game/gui/interface/windows/MissionSaveWindow.h"
#include "Game/gui/interface/windows/MultiplayerLobbyWindow.h"
#include "Game/gui/interface/windows/MultiplayerMenuWindow.h"
#include "Game/gui/interface/windows/OptionsWindow.h"
#include "Game/gui/interface/windows/ProfileWindow.h"
#include "Game/gui/interface/windows/QuestlogWindow.h"
#include "Game/gui/interface/windows/SelectSingleMissionWindow.h"
#include "Game/gui/interface/windows/ServerLoginWindow.h"
#include "Game/gui/interface/windows/SingleMissionMenuWinow.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "Game/gui/interface/windows/SysWaitWindow.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "Game/guiInterfacesImpl/GUILocalizer.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_InputDriver.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "GuiStartupFixture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/io/Repository.h"

namespace {

using GuiStartupTest::GuiStartup;

TEST_F(GuiStartup, LogsEachStepAndPlugsInTheGamesDrivers) {
    Game::InitGUI(GUI::PLATFORM_PC);
    ASSERT_TRUE(Game::IsGUIInitialized());
    EXPECT_THAT(BoxTexts(), testing::IsEmpty());

    // Steps in the order they must be logged. The entries stop at "started in " because the rest
    // of such a message varies from run to run, so they are compared as prefixes.
    const char* const expected[] = {">>>> InitGUI starting...",
                                    ">> Register controls started in ",
                                    ">> RegisterActions started in ",
                                    ">> RegisterGUIWindow started in ",
                                    ">> GUI::GetApplication().Init started in ",
                                    ">> RegisterGUIActions started in ",
                                    ">> Setup drivers started in ",
                                    ">> Load localization started in ",
                                    ">> Setup drivers - part 2 started in ",
                                    ">> Show cursor started in ",
                                    ">>>> InitGUI started in "};
    std::vector<std::string> steps;
    for (const std::string& message : LogMessages()) {
        // The search finds the leftmost ">>", which for ">>>> InitGUI" is the start of all four
        // signs, so the longer marks compare correctly. Messages without the sign are other log
        // output and do not count.
        const size_t at = message.find(">>");
        if (at == std::string::npos) continue;
        // No entry is a prefix of another ("Setup drivers started" and "Setup drivers - part 2"
        // part after "drivers "), so a message adds at most one step. A step logged twice or out
        // of order then fails the exact comparison below.
        for (const char* step : expected)
            if (message.compare(at, std::string(step).size(), step) == 0) steps.push_back(step);
    }
    EXPECT_THAT(steps, testing::ElementsAreArray(expected));

    // The render is a singleton, so its address can be compared. The next three drivers are
    // recognised by their dynamic type instead, and a driver of the library's own would make the
    // cast null.
    EXPECT_EQ(&Game::GUI_ZOR_Render::Instance(), GUI::System::GetRender());
    EXPECT_NE(nullptr, dynamic_cast<Game::GUI_ZOR_InputDriver*>(GUI::System::GetInputDriver()));
    EXPECT_NE(nullptr, dynamic_cast<Game::GUILocalizer*>(GUI::System::GetLocalizer()));
    EXPECT_NE(nullptr, dynamic_cast<Game::Sound::InterfaceSoundManager*>(GUI::System::GetSoundManager()));
    EXPECT_EQ(Game::GetGUICursor(), GUI::Application::Instance().GetCursorDriver());
    EXPECT_EQ(GUI::PLATFORM_PC, GUI::Platform::GetCurrentPlatform()->platformID);
    // An interface editor writes below the profile's "editor/" folder only.
    const std::string editorRoot = GUI::Application::Instance().GetEditorDataRoot();
    EXPECT_FALSE(editorRoot.empty());
    // filename() is empty for a path that ends in a separator, so this also requires the root to
    // be given as ".../editor" and not ".../editor/".
    EXPECT_EQ(std::filesystem::path(editorRoot).filename(), "editor") << editorRoot;

    // Localize replaces the key in place. Both the answer and the changed text are checked,
    // because a key left as it was would otherwise pass for a translation.
    std::string text = "#uiQuicksave";
    EXPECT_TRUE(GUI::System::GetLocalizer()->Localize(text));
    EXPECT_NE("#uiQuicksave", text);
}

TEST_F(GuiStartup, TheXboxPlatformReadsItsOwnFolders) {
    // Has to precede InitGUI, which reads the interface from the platform's root during the
    // start-up. The files are the PC ones under a second path, so the test shows which folder is
    // read, not different content.
    MountXboxInterface();
    Game::InitGUI(GUI::PLATFORM_XBOX360);
    ASSERT_TRUE(Game::IsGUIInitialized());
    const GUI::Platform* platform = GUI::Platform::GetCurrentPlatform();
    EXPECT_STREQ("Platform_XBOX360", platform->name);
    EXPECT_EQ("/resource/interface_xbox/", platform->rootPath);
    // The name is relative to the platform's root, so finding the texture shows that loading went
    // through the Xbox folder as well as the platform record naming it.
    EXPECT_NE(nullptr, Game::GUI_ZOR_Render::Instance().FindTexture("textures/buttons.dds"));
}

// Makes a type check that can be stored in a table: the class is fixed in the lambda's cast, while
// std::function gives the checks for all classes one common type. A null window answers false.
template <class T>
std::function<bool(GUI::LogicWindow*)> Is() {
    return [](GUI::LogicWindow* window) { return dynamic_cast<T*>(window) != nullptr; };
}

TEST_F(GuiStartup, EveryWindowIdResolvesToItsClass) {
    Game::InitGUI(GUI::PLATFORM_PC);
    using namespace Game::Ui;
    // Pairs the id by which the game looks a window up with the class that must stand behind it. A
    // window whose id is registered with a base or wrong class is found by Find but fails its
    // cast. A new window needs its line here to be covered.
    const std::pair<const char*, std::function<bool(GUI::LogicWindow*)>> windows[] = {
        {"CAMPAIGN_SELECT", Is<CampaignSelectWindow>()},
        {"MENU_MAIN", Is<MainMenuWindow>()},
        {"MENU_CAMPAIGN", Is<CampaignWindow>()},
        {"GAME_MSG", Is<ZQMessageBox>()},
        {"MPLAYER_LOBBY_NEW", Is<MultiplayerLobbyWindow>()},
        {"MENU_MULTIPLAYER", Is<MultiplayerMenuWindow>()},
        {"INTERNET_LOGIN", Is<LoginInternetWindow>()},
        {"INTERNET_STATISTICS", Is<InternetStatisticsWindow>()},
        {"SERVER_NAME_POPUP", Is<ServerLoginWindow>()},
        {"LOGIN_POPUP", Is<ClientLoginWindow>()},
        {"SYSTEM_WAIT", Is<SysWaitWindow>()},
        {"BRIEFING", Is<BriefingWindow>()},
        {"AFTERMATH", Is<AftermathWindow>()},
        {"LOADING_SCR", Is<LoadingScreenWindow>()},
        {"MENU_INGAME", Is<IngameMenuWindow>()},
        {"LOAD_GAME", Is<MissionLoadWindow>()},
        {"SAVE_GAME", Is<MissionSaveWindow>()},
        {"QUEST_LOG", Is<QuestlogWindow>()},
        {"MENU_SINGLE", Is<SingleMissionMenuWinow>()},
        {"MISSION_SINGLE", Is<SelectSingleMissionWindow>()},
        {"CAMPAIGN_MAP", Is<StrategicMapWindow>()},
        {"OPTIONS", Is<OptionsWindow>()},
        {"CREDITS", Is<CreditsWindow>()},
        {"PROFILES", Is<ProfileWindow>()},
        {"LORD_TRANSFER", Is<LordsTransferWindow>()},
        {"GAME_WINDOW", Is<MainGameWindow>()},
    };
    for (const auto& [id, is] : windows) {
        GUI::LogicWindow* window = GUI::LogicWindowManager::Find(id);
        // Fatal, since GetName below would go through the null pointer. The id is printed because
        // the line number is the same for each entry.
        ASSERT_NE(nullptr, window) << id;
        EXPECT_TRUE(is(window)) << id;
        EXPECT_EQ(id, window->GetName());
    }
    // The class's own Instance() and the lookup by id must lead to one object, otherwise code
    // using one way would change a window that the other never shows.
    EXPECT_EQ(MainMenuWindow::Instance(), GUI::LogicWindowManager::Find("MENU_MAIN"));
    EXPECT_EQ("list_load", MissionLoadWindow::Instance()->GetListName());
    EXPECT_EQ("pss_bg", MissionSaveWindow::Instance()->GetPictureName());
    // Stands before the lookup of an unknown id, which adds a box itself. Up to here the start-up
    // and the lookups above must have reported nothing.
    EXPECT_THAT(BoxTexts(), testing::IsEmpty());

    // An id no window has is reported by its name.
    EXPECT_EQ(nullptr, GUI::LogicWindowManager::Find("MENU_NOWHERE"));
    // Fatal because back() on an empty vector is undefined.
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_THAT(boxes.Boxes().back().text, testing::HasSubstr("MENU_NOWHERE"));
}

// Counts deliveries of the release event. It subscribes to that one event only, so HandleEvent
// needs no look at what it was given.
class ReleaseCounter : public eEventable {
public:
    ReleaseCounter() { SetHandler(Game::EV_GUI_RELEASE, true); }
    void HandleEvent(const eEvent&) override { ++count; }
    int count = 0;
};

TEST_F(GuiStartup, ReleaseSendsItsEventOnceAndTakesEverythingDown) {
    Game::InitGUI(GUI::PLATFORM_PC);
    // Gives the manager something to lose. Without a group the check for an empty list after the
    // release could pass although nothing was cleared.
    GUI::Dynamic::ControlGroupManager::Instance().AddGroup(std::make_unique<GUI::Dynamic::ControlGroup>("build"));
    ReleaseCounter counter;
    // Called by the test itself. The expectations below also make the condition in TearDown false,
    // so the interface is not released a second time.
    Game::ReleaseGUI();
    EXPECT_EQ(1, counter.count);
    EXPECT_TRUE(GUI::Dynamic::ControlGroupManager::Instance().Groups().empty()) << "no group outlives the windows";
    EXPECT_FALSE(Game::IsGUIInitialized());
    EXPECT_EQ(nullptr, Game::GetGUICursor());
    EXPECT_EQ(nullptr, Game::GetLocalizerText());
    EXPECT_EQ(nullptr, Game::GUI_ZOR_Render::Instance().GetRenderCache());
    EXPECT_EQ(0u, Game::GUI_ZOR_Render::Instance().GetTextureCount());
    // The library is left with its own drivers, not the deleted ones.
    EXPECT_EQ(nullptr, dynamic_cast<Game::GUILocalizer*>(GUI::System::GetLocalizer()));
    EXPECT_EQ(nullptr, dynamic_cast<Game::GUI_ZOR_InputDriver*>(GUI::System::GetInputDriver()));
    // No result to compare: drawing with neither cache nor textures must simply return.
    Game::GUI_ZOR_Render::Instance().RenderFrame();
}

TEST_F(GuiStartup, ABadLocalizationDumpIsFatalAndNamesTheFile) {
    TestSupport::TempFolder folder;
    const std::string bad = folder.Write("locdata.md", "not a dump");
    // Mounted over the path the fixture has already given the good dump, so InitGUI meets the bad
    // text at the place where it looks for the localization.
    ASSERT_TRUE(xIo::xRepository::Mount(bad, "/locdata.md"));
    try {
        Game::InitGUI(GUI::PLATFORM_PC);
        // Reached only if InitGUI returns normally. The box capture turns the fatal message into
        // an exception, which is what ends the start-up here.
        FAIL() << "the start-up went on";
    } catch (const TestSupport::FatalBoxThrown& fatal) {
        EXPECT_THAT(fatal.what(), testing::HasSubstr("/locdata.md"));
    }
    // The flag must not be set by a start-up that broke off, as other code takes it to mean that
    // the windows and drivers are there.
    EXPECT_FALSE(Game::IsGUIInitialized());
}

TEST_F(GuiStartup, AMinimapPanelDrawsThroughItsCallbackOrAsAPlainPanel) {
    GUI::MinimapPanel panel;
    EXPECT_EQ("MinimapPanel", panel.GetClassName());
    int calls = 0;
    // The callback holds a reference to calls, so it must not be run after the test's locals end.
    // It is taken off again below.
    EXPECT_TRUE(GUI::MinimapPanel::SetDrawCallback(&panel, [&](float) { return ++calls; }));
    panel.Draw(0.03f);
    EXPECT_EQ(1, calls);
    // A null callback removes the old one. The second Draw then takes the plain panel's way, which
    // the count staying at 1 shows.
    GUI::MinimapPanel::SetDrawCallback(&panel, nullptr);
    panel.Draw(0.03f);
    EXPECT_EQ(1, calls);
    GUI::Panel plain;
    // A panel of another class is refused with false, so a caller learns that the name it looked
    // up was not a minimap.
    EXPECT_FALSE(GUI::MinimapPanel::SetDrawCallback(&plain, [](float) { return 0; }));
}

}  // namespace
