/*
 * Puts the process-wide repository, screen, device, interface library and scene into a known state
 * before a test and clears them again after it. SetUp stops short of InitGUI, so a test can still
 * add mounts and pick the platform before it starts the interface. LogMessages and BoxTexts then
 * turn what the captures hold into plain strings for comparison.
 */
#include "GuiStartupFixture.h"

#include <cstdlib>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Interfaces/Interfaces.h"
#include "Game/CSS/RegisterCSS.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "engine/io/Repository.h"
#include "engine/render/Device.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Screen.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Hid.h"
#include "support/SampleData.h"
#include "support/TestPaths.h"

namespace GuiStartupTest {

void GuiStartup::SetUp() {
    xIo::xRepository::Reset();
    ASSERT_TRUE(TestSupport::MountSampleData());
    ASSERT_TRUE(xIo::xRepository::Mount(TestPaths::SampleLocdata(), "/locdata.md"));
    xRender::screen.Reset();
    xRender::screen.Create();
    xRender::dev.Reset();
    xRender::eDrawLog::Get().Clear();
    xHid::Clear();
    // The devices the start-up state adds before the interface starts.
    xHid::Add("dx_mouse");
    xHid::Add("dx_keyboard");
    GUI::Application::ResetForTests();
    GUI::Interfaces::ResetForTests();
    GUI::Platform::Reset();
    Game::GUI_ZOR_Render::ResetForTests();
    Game::Ui::StdMessagesQueue::ResetForTests();
    Game::RegisterCSS();
    xScene::Close();
    new xScene::eScene(true);
    log.Record(0);
}

void GuiStartup::TearDown() {
    // Runs first, while the scene, the interface library and the render are still in place. Either
    // condition is enough: a start-up that broke off before it counted as initialized is still
    // released if its cursor exists, and a test that released the interface itself does not get a
    // second release here.
    if (Game::IsGUIInitialized() || Game::GetGUICursor()) Game::ReleaseGUI();
    xScene::Close();
    xHid::Clear();
    GUI::Application::ResetForTests();
    GUI::Interfaces::ResetForTests();
    GUI::Platform::Reset();
    Game::GUI_ZOR_Render::ResetForTests();
    xRender::screen.Reset();
    xIo::xRepository::Reset();
}

void GuiStartup::MountXboxInterface() {
    const std::string sample = std::getenv("TARVANE_SAMPLE_DATA");
    ASSERT_TRUE(xIo::xRepository::Mount(sample + "/resource/interface", "/resource/interface_xbox/"));
    ASSERT_TRUE(xIo::xRepository::Mount(sample + "/resource/localization/pc/interface",
                                        "/resource/localization/xbox/interface/"));
}

std::vector<std::string> GuiStartup::LogMessages() const {
    std::vector<std::string> messages;
    for (const std::string& line : log.debug.lines) {
        // The first "] " ends the prefix and later ones belong to the message: in "[gui] a] b" it
        // is found at 4, so the text from 6 on, "a] b", is kept.
        const size_t end = line.find("] ");
        std::string message = end == std::string::npos ? line : line.substr(end + 2);
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
        messages.push_back(message);
    }
    return messages;
}

std::vector<std::string> GuiStartup::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes()) texts.push_back(box.text);
    return texts;
}

}  // namespace GuiStartupTest
