/*
 * Brings the render back end to a known state around each test: SetUp mounts the sample before
 * SelectPlatform reads its folders, TearDown resets the same globals, and EntrySprites lists the
 * cached sprites for comparison.
 */
#include "BackEndFixture.h"

#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "Game/Utility/ZQ_FileStreamProvider.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_TextureStorage.h"
#include "engine/io/Repository.h"
#include "engine/render/Device.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "support/SampleData.h"
#include "txml/Document.h"

namespace GuiBackEndTest {

void BackEndTest::SetUp() {
    xIo::xRepository::Reset();
    ASSERT_TRUE(TestSupport::MountSampleData());
    xRender::screen.Reset();
    xRender::screen.Create();
    SelectPlatform(GUI::PLATFORM_PC);
    // Dropped after the platform is chosen, so the next Instance() call builds a back end that
    // collects from that platform's folders.
    Game::GUI_ZOR_Render::ResetForTests();
    xRender::dev.Reset();
    xRender::eDrawLog::Get().Clear();
}

void BackEndTest::TearDown() {
    Game::GUI_ZOR_Render::ResetForTests();
    GUI::Platform::Reset();
    xRender::screen.Reset();
    xIo::xRepository::Reset();
}

void BackEndTest::SelectPlatform(int platform) {
    Game::ZQ_FileStreamProvider provider;
    TXML::Document folders;
    ASSERT_TRUE(provider.OpenTXML(folders, "/Folders.xml", TXML::Document::FormatAuto));
    ASSERT_NE(nullptr, GUI::Platform::Init(folders.GetRoot(), platform));
}

std::vector<std::string> BackEndTest::EntrySprites() {
    std::vector<std::string> names;
    for (int i = 0; i < Cache().GetEntryCount(); ++i) {
        const auto* sprite = Cache().GetEntry(i).sprite;
        // An entry without a sprite still adds a name, which keeps positions equal to entry
        // indices.
        names.push_back(sprite ? sprite->Name() : "");
    }
    return names;
}

}  // namespace GuiBackEndTest
