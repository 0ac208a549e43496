// The interface sounds: the seventeen names and their files, a sound not started again while it
// plays, nothing without a scene or an audio device, the table filled once however often it is
// loaded, the scene extender that fills it only for the running interface, and the console's
// count of two-dimensional sounds.
#include "Game/Sound/InterfaceSoundManager.h"

#include <gtest/gtest.h>

#include "Game/Sound/SceneValidListenerInterfaceFixer.h"
#include "Game/Sound/SoundConsoleCommands.h"
#include "SceneSoundFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/script/Console.h"
#include "engine/script/RegisterScript.h"

namespace {

using Game::Sound::InterfaceSoundManager;

class InterfaceSoundManagerTest : public SoundTest::SceneSoundFixture {
protected:
    void TearDown() override {
        xAudio::Provider::SetDevice(true);
        SceneSoundFixture::TearDown();
    }
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& sound : SceneSound().Sounds()) names.push_back(sound.name);
        return names;
    }
    InterfaceSoundManager sounds;
};

TEST_F(InterfaceSoundManagerTest, TheTableBindsSeventeenNamesToTheirFilesInOrder) {
    sounds.LoadTable();
    ASSERT_EQ(sounds.Count(), 17);
    EXPECT_EQ(sounds.At(0).name, "select_button");
    EXPECT_EQ(sounds.At(1).desc->Param().name, "interface/gui_button/push_button");
    EXPECT_EQ(sounds.At(12).name, "call_to_arms_pl");
    EXPECT_EQ(sounds.At(16).desc->Param().name, "interface/samples/sample_voice/sample_voice");
    EXPECT_EQ(sounds.At(4).name, InterfaceSoundManager::BLD_CANT_PLACE);
    EXPECT_EQ(sounds.At(5).name, InterfaceSoundManager::BLD_PLACED);
    EXPECT_EQ(sounds.At(2).name, InterfaceSoundManager::UNIT_RECRUTED);
    for (int i = 0; i < sounds.Count(); ++i) {
        EXPECT_TRUE(sounds.At(i).desc->Template().empty()) << i;
        EXPECT_FALSE(sounds.At(i).desc->Param().looped || sounds.At(i).desc->Param().posi) << i;
    }
    sounds.LoadTable();
    EXPECT_EQ(sounds.Count(), 17) << "a scene made twice: still seventeen, no overflow";
    sounds.Clear();
    EXPECT_EQ(sounds.Count(), 0);
    EXPECT_FALSE(sounds.Update(0.1f));
}

TEST_F(InterfaceSoundManagerTest, ASoundThatStillPlaysIsNotStartedAgain) {
    sounds.LoadTable();
    xDebug::eCapture reports;
    sounds.PlaySound("push_button");
    sounds.PlaySound("push_button");
    EXPECT_EQ(Played(), (std::vector<std::string>{"/sound/interface/gui_button/push_button.wav"}));
    sounds.PlaySound("no such sound");
    sounds.PlaySound("PUSH_BUTTON");
    EXPECT_EQ(Played().size(), 1u) << "names are compared exactly";
    xScene::eScene::the->Quant(1000);
    EXPECT_TRUE(Played().empty());
    sounds.PlaySound("push_button");
    EXPECT_EQ(Played().size(), 1u) << "once it has ended it plays again";
    EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(InterfaceSoundManagerTest, WithoutAScenesTableOrAnAudioDeviceNothingPlaysAndNothingIsSaid) {
    xDebug::eCapture reports;
    xConsole::eCapture console;
    sounds.PlaySound("push_button");
    EXPECT_TRUE(Played().empty()) << "the table is empty while no scene filled it";
    sounds.LoadTable();
    xAudio::Provider::SetDevice(false);
    sounds.PlaySound("push_button");
    EXPECT_TRUE(Played().empty());
    xAudio::Provider::SetDevice(true);
    xScene::Close();
    sounds.PlaySound("push_button");
    EXPECT_TRUE(reports.Texts().empty());
    EXPECT_EQ(console.Text(), "");
}

TEST_F(InterfaceSoundManagerTest, TheSceneExtenderLeavesTheTableAloneWhileTheInterfaceIsNotRunning) {
    EXPECT_NE(xScene::eExtender::FindInfo(Game::Sound::SceneValidListenerInterfaceFixer::NAME), nullptr);
    Game::Sound::SceneValidListenerInterfaceFixer fixer;
    fixer.Init();
    fixer.Destroy();
    EXPECT_EQ(sounds.Count(), 0);
}

TEST_F(InterfaceSoundManagerTest, TheConsoleKeepsTheCountOfTwoDimensionalSounds) {
    xScript::RegisterScript();
    Game::RegisterSound();
    EXPECT_EQ(Game::Sound::Sound2DMaxCount(), 3);
    EXPECT_TRUE(xConsole::ExecString("zqSound2DMaxCount 5"));
    EXPECT_EQ(Game::Sound::Sound2DMaxCount(), 5);
    xDebug::eCapture reports;
    EXPECT_FALSE(xConsole::ExecString("zqSound2DMaxCount abc"));
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"zqSound2DMaxCount: type of expr is wrong <string> (req <int>)"}));
    EXPECT_EQ(Game::Sound::Sound2DMaxCount(), 5);
    Game::Sound::Sound2DMaxCount() = 3;
}

}  // namespace
