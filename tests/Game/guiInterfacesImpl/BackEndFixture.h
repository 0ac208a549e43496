#pragma once
// The render back end over the sample resources: the sample mounted at the repository's root,
// the headless screen with its render device, the sample's PC platform current, a fresh back end
// and texture storage, and fatal errors thrown as test exceptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "Game/guiInterfacesImpl/RenderCache.h"
#include "engine/core/ConsoleCapture.h"
#include "support/BoxCapture.h"

namespace GuiBackEndTest {

class BackEndTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects the sample's platform (0 PC, 1 XBOX360) from "/Folders.xml".
    static void SelectPlatform(int platform);

    static Game::GUI_ZOR_Render& Render() { return Game::GUI_ZOR_Render::Instance(); }
    static Game::RenderCache& Cache() { return *Game::GUI_ZOR_Render::Instance().GetRenderCache(); }
    // The name of each entry's sprite in order ("" for none).
    static std::vector<std::string> EntrySprites();

    TestSupport::BoxCapture boxes{TestSupport::BoxCapture::ThrowOnFatal{}};
    xConsole::eCapture console;
};

}  // namespace GuiBackEndTest
