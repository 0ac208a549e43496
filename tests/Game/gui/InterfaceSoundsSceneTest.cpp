// The game's interface sound manager with the scenes: its table comes with each scene and goes
// with it, two scenes of the process (two peers) leave seventeen entries, and without a scene
// nothing plays.
#include <gtest/gtest.h>

#include "GUI/SystemLevel/Interfaces/System.h"
#include "Game/Sound/InterfaceSoundManager.h"
#include "Game/Sound/RegisterSound.h"
#include "Game/gui/InitGUI.h"
#include "GuiStartupFixture.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sound.h"

namespace {

using GuiStartupTest::GuiStartup;
using Game::Sound::InterfaceSoundManager;

TEST_F(GuiStartup, TheInterfaceSoundsComeWithEachSceneAndGoWithIt) {
    Game::InitGUI(GUI::PLATFORM_PC);
    // Registered after the fixture has made its scene, which therefore stands without the sound
    // table. The scene loaded below is made afterwards and gets it.
    xScene::RegisterScene();
    Game::RegisterSound();
    auto* sounds = dynamic_cast<InterfaceSoundManager*>(GUI::System::GetSoundManager());
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->Count(), 0) << "the start-up's scene has no fixer";

    // The old scene has to go before the manager loads the next one, so that the 17 entries
    // counted below come from the new scene alone.
    xScene::Close();
    xScene::eManager manager(xScene::eManager::MODE_LOAD);
    manager.Prepare(xScene::eLocation());
    ASSERT_TRUE(manager.Process());
    EXPECT_EQ(sounds->Count(), 17);
    GUI::System::GetSoundManager()->PlaySound("push_button");
    // The same sound asked for twice in a row leaves one entry in the scene's list, not two.
    GUI::System::GetSoundManager()->PlaySound("push_button");
    ASSERT_EQ(xScene::xSound::eSceneSound::Get()->Sounds().size(), 1u);
    EXPECT_EQ(xScene::xSound::eSceneSound::Get()->Sounds()[0].name, "/sound/interface/gui_button/push_button.wav");

    {
        // The peers live only in this block. Their scenes fill the same table while the first
        // scene still stands, and the count stays 17 instead of growing to 34 or more.
        Game::Multiplayer::Loopback::ePeerScenes peers(2);
        ASSERT_TRUE(peers.Load(xScene::eLocation()));
        EXPECT_EQ(sounds->Count(), 17) << "a second scene made while the first stands";
    }
    xScene::Close();
    EXPECT_EQ(sounds->Count(), 0);
    // Must return quietly: with no scene there is no eSceneSound to play in, as the null below
    // shows.
    GUI::System::GetSoundManager()->PlaySound("push_button");
    EXPECT_EQ(xScene::xSound::eSceneSound::Get(), nullptr);
}

}  // namespace
