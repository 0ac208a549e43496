// The ducking mixer over the sample table: channels lowered while others play, the fade times,
// the options' volumes, and a table that is malformed.
#include <gtest/gtest.h>

#include "Game/Sound/MusicEntryPoints.h"
#include "Game/Sound/SoundConsoleCommands.h"
#include "MusicFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/Service.h"
#include "engine/script/Console.h"
#include "engine/script/RegisterScript.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sound.h"

namespace {

using namespace Game::Sound;

// Looks at the mixer from two sides: Volume gives what has reached the music manager, MixerChannel
// the mixer's own state, such as the duck factor before the options' volume is applied.
class DuckingMixerTest : public SoundTest::MusicFixture {
protected:
    float Volume(const char* channel) { return Manager().Volume(eTag(channel)); }
    const DuckingMixer::Channel& MixerChannel(const char* tag) {
        for (const auto& channel : mixer->Channels())
            if (channel.tag == eTag(tag)) return channel;
        // There is no channel to return a reference to, so a wrong tag ends the test with an
        // exception.
        throw std::runtime_error("no channel");
    }
};

TEST_F(DuckingMixerTest, TheSampleTableHasFiveChannelsWithSoundAlwaysActive) {
    ASSERT_EQ(mixer->Channels().Size(), 5);
    EXPECT_EQ(mixer->Channels()[0].tag, eTag("sound"));
    EXPECT_TRUE(mixer->Channels()[0].active);
    EXPECT_EQ(mixer->Matrix().Size(), 25);
    // The matrix is one flat array, row after row: row 2, column 1 of five columns is element 11,
    // counting from 0.
    EXPECT_EQ(mixer->Matrix()[2 * 5 + 1], 0.3f) << "ambience while main_music plays";
}

TEST_F(DuckingMixerTest, MusicDucksTheAmbienceWithinTheDuckDownTimeAndReleasesIt) {
    ASSERT_TRUE(xDda::xService::Update("audio/music/ambience", xDda::eValue::Of(0.8f)));
    // Lets the option's volume arrive first, so that 0.8 is the level the ducking starts from.
    Run(0.05f);
    EXPECT_FLOAT_EQ(Volume(CHANNEL_AMBIENCE), 0.8f);
    // Down in 0.5 s, back in 1 s. The two differ so that the checks below can tell which one is in
    // use.
    DuckingMixer::SetFadeTimes(0.5f, 1.0f);
    // The track does not play at once, so the loop steps in 0.01 s until it does; the fade is
    // timed from there.
    PlayDefault({eTag("/music/battle"), 0.1f, 0.1f});
    while (Playing(CHANNEL_MAIN).empty()) Run(0.01f);
    // Halfway through the fade. The goal is the option times the matrix value, 0.8 * 0.3 = 0.24,
    // and the volume must still be clearly above it.
    Run(0.25f);
    EXPECT_GT(Volume(CHANNEL_AMBIENCE), 0.3f * 0.8f + 0.01f) << "still fading";
    // 0.55 s in all, just past the 0.5 s of the fade.
    Run(0.3f);
    EXPECT_FLOAT_EQ(Volume(CHANNEL_AMBIENCE), 0.3f * 0.8f);
    EXPECT_FLOAT_EQ(Volume(CHANNEL_MAIN), 1.0f) << "a channel's own column is 1";

    ASSERT_TRUE(Manager().Finish(TrackHandle(CHANNEL_MAIN)));
    // This would be long enough for a fade down, so a volume still below 0.8 shows that the
    // restore time is used. After 0.6 s more, 1.1 s have passed and the fade is over.
    Run(0.5f);
    EXPECT_LT(Volume(CHANNEL_AMBIENCE), 0.8f) << "restoring takes the restore time";
    Run(0.6f);
    EXPECT_FLOAT_EQ(Volume(CHANNEL_AMBIENCE), 0.8f);
}

TEST_F(DuckingMixerTest, OfTwoDuckersTheLowerWins) {
    // Channels are switched and updated by hand here, without playing tracks, to look at the
    // matrix alone.
    mixer->SetChannelActive(eTag(CHANNEL_LOG), true);
    mixer->Update(1.0f);
    mixer->Update(1.0f);
    EXPECT_FLOAT_EQ(MixerChannel(CHANNEL_AMBIENCE).duck.value, 0.5f);
    mixer->SetChannelActive(eTag(CHANNEL_MAIN), true);
    mixer->Update(1.0f);
    mixer->Update(1.0f);
    // The lower of 0.5 and 0.3 counts; the factors are not multiplied, which would give 0.15.
    EXPECT_FLOAT_EQ(MixerChannel(CHANNEL_AMBIENCE).duck.value, 0.3f);
    mixer->SetChannelActive(eTag("nothing"), true);  // ignored
    mixer->SetChannelActive(eTag("sound"), false);
    EXPECT_TRUE(MixerChannel("sound").active) << "the sound effects count as active for good";
}

TEST_F(DuckingMixerTest, TheFadeTimesAreClampedByTheConsoleCommand) {
    // The commands are run through the script console, so scripting is registered before them.
    xScript::RegisterScript();
    RegisterSoundConsoleCommands();
    // The rows build on each other: 0 and 20 are clamped to 0.1 and 7, then 0.5 and 2 are taken as
    // they are. The last row has a word for a number, so the whole command is refused and both
    // times stay, although its 3 would be valid.
    const std::tuple<const char*, float, float> cases[] = {
        {"zqSoundDuck 0 20", 0.1f, 7.0f}, {"zqSoundDuck 0.5 2", 0.5f, 2.0f}, {"zqSoundDuck \"x\" 3", 0.5f, 2.0f}};
    for (const auto& [line, down, restore] : cases) {
        xConsole::ExecString(line);
        EXPECT_FLOAT_EQ(DuckingMixer::DuckDownTime(), down) << line;
        EXPECT_FLOAT_EQ(DuckingMixer::RestoreTime(), restore) << line;
    }
}

TEST_F(DuckingMixerTest, AnOptionsChangePassesEveryVolumeOnce) {
    Run(0.05f);
    ASSERT_TRUE(xDda::xService::Update("audio/music/message", xDda::eValue::Of(0.25f)));  // sends 10020
    Run(0.01f);
    EXPECT_FLOAT_EQ(Volume(CHANNEL_MESSAGE), 0.25f);
    // Its option was not touched, so it gets its full volume in the same pass.
    EXPECT_FLOAT_EQ(Volume(CHANNEL_LOG), 1.0f);
    // Nothing fades: the next frames pass nothing.
    Manager().SetVolume(eTag(CHANNEL_LOG), 0.123f);
    // The odd value was set past the mixer. If the mixer passed its volumes again, it would be
    // overwritten with 1.
    Run(0.05f);
    EXPECT_FLOAT_EQ(Volume(CHANNEL_LOG), 0.123f);
}

TEST_F(DuckingMixerTest, TheSoundChannelGoesToTheScenesFourChannelsScaledByTheirOptions) {
    // The scene's extenders must be registered before the scene is created, or it would have no
    // scene sound to receive the volumes.
    xScene::eExtender::ResetRegistry();
    xScene::RegisterScene();
    new xScene::eScene(true);
    ASSERT_TRUE(xDda::xService::Update("audio/sound/sfx", xDda::eValue::Of(0.4f)));
    Run(0.05f);
    mixer->SetChannelActive(eTag(CHANNEL_MESSAGE), true);  // the sound effects fall to 0.5
    mixer->Update(1.0f);
    mixer->Update(1.0f);
    auto* sound = xScene::xSound::eSceneSound::Get();
    ASSERT_NE(sound, nullptr);
    // Option times duck factor: 0.4 * 0.5 = 0.2. The interface's option was left at 1, so the same
    // factor gives 0.5 there.
    EXPECT_FLOAT_EQ(sound->Volume(eTag("sfx")), 0.4f * 0.5f);
    EXPECT_FLOAT_EQ(sound->Volume(eTag("interface")), 0.5f);
    EXPECT_FLOAT_EQ(Volume(CHANNEL_MESSAGE), 1.0f) << "the music manager has no channel \"sound\"";
    xScene::Close();
}

TEST_F(DuckingMixerTest, AShortRowIsReportedNamingFileAndRowAndLeavesTheTableEmpty) {
    TestSupport::TempFolder folder;
    // The header names two channels, but the last row has one value. Rows are counted from 1 with
    // the header included, so it is reported as row 3.
    folder.Write("ducking.xml", SoundTest::SpreadsheetXml("ducking", {{"", "sound", "main_music"}, {"sound", "1", "0.5"}, {"main_music", "1"}}));
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/gamedata/music/"));
    xDebug::eCapture reports;
    mixer->LoadDuckingTable();
    // The fixture's mixer already held the sample's five channels. A failed load drops these as
    // well, instead of keeping the old table or half of the new one.
    EXPECT_EQ(mixer->Channels().Size(), 0);
    EXPECT_EQ(mixer->Matrix().Size(), 0);
    ASSERT_EQ(reports.Errors().size(), 1u);
    const std::string text = reports.Errors()[0].text;
    EXPECT_NE(text.find("ducking.xml"), std::string::npos) << text;
    EXPECT_NE(text.find("row #3"), std::string::npos) << text;
    mixer->Update(0.1f);  // an empty table mixes nothing
}

}  // namespace
