// The music manager: its channels, Play answering a handle or -1, Stop, the test's end of a track
// sending 10019 {true, handle}, volumes; and its life as a module of the application's group.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/Music.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/io/Repository.h"
#include "support/SampleData.h"

namespace {

using namespace xAudio::xMusic;

// Keeps each finished event as a (finished, handle) pair, so a test can check both what was sent
// and that nothing was.
class Finished : public eEventable {
public:
    Finished() { SetHandler(EV_MUSIC_FINISHED, true); }
    void HandleEvent(const eEvent& event) override {
        const auto* data = event.DataAs<eFinishedEventData>();
        // A failed ASSERT returns from the handler, so the lines after it can't read through null.
        ASSERT_NE(data, nullptr);
        heard.push_back({data->finished, data->handle});
    }
    std::vector<std::pair<bool, int>> heard;
};

class MusicTest : public ::testing::Test {
protected:
    // Starts each test from empty state. The audio module is registered before the "app" group is
    // created, and the manager can be asked for only after that.
    void SetUp() override {
        xIo::xRepository::Reset();
        ASSERT_TRUE(TestSupport::MountSampleData());
        eGlobalModule::ResetForTests();
        xAudio::RegisterAudio();
        GlobalCreate("app");
        manager = eManager::Get();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        eGlobalModule::ResetForTests();
        xIo::xRepository::Reset();
    }
    // Builds a request by path and channel; the fade is the same in all of them, as no test here
    // depends on it.
    static eInfo Request(const char* path, const char* channel) {
        eInfo info;
        info.path = path;
        info.channel = channel;
        info.fade = 0.1f;
        return info;
    }
    eManager* manager = nullptr;
};

// A volume belongs to one channel: setting "ambience" leaves "main_music" at 1. An unknown channel
// name is refused with false.
TEST_F(MusicTest, TheFourChannelsInOrder) {
    EXPECT_EQ(manager->Channels(), (std::vector<eTag>{"main_music", "ambience", "message", "log"}));
    EXPECT_LE(manager->Channels().size(), static_cast<size_t>(eManager::MAX_CHANNELS));
    EXPECT_TRUE(manager->SetVolume("ambience", 0.5f));
    EXPECT_EQ(manager->Volume("ambience"), 0.5f);
    EXPECT_EQ(manager->Volume("main_music"), 1.0f);
    EXPECT_FALSE(manager->SetVolume("sound", 0.5f)) << "no such channel";
}

TEST_F(MusicTest, PlayAnswersAHandleForASampleTrackAndMinusOneForAMissingOne) {
    Finished finished;
    const int theme = Play(Request("/music/main_theme", "main_music"));
    // Handles count up from 1 in a newly created manager, so the first track gets 1 and the second
    // 2.
    EXPECT_EQ(theme, 1);
    EXPECT_EQ(manager->Tracks().back().file, "/music/main_theme.ogg");
    const int tavern = Play(Request("/music/tavern", "ambience"));
    EXPECT_EQ(tavern, 2);
    EXPECT_EQ(manager->Tracks().back().file, "/music/tavern.mp3") << "the .mp3 when there is no .ogg";
    // A request names its track without an extension, so even the existing main_theme.ogg is
    // refused when spelled out, as are an empty path and one with "..". The capture is made anew
    // for each path, so exactly one warning is counted for each.
    for (const char* missing : {"/music/no_such_song", "/music/../music/main_theme", "", "/music/main_theme.ogg"}) {
        xDebug::eCapture capture;
        EXPECT_EQ(Play(Request(missing, "main_music")), -1) << missing;
        EXPECT_EQ(capture.Warnings().size(), 1u) << missing;
    }
    EXPECT_EQ(Play(Request("/music/main_theme", "no_channel")), -1);
    // A track ending sends 10019 {true, handle}.
    EXPECT_TRUE(manager->Finish(theme));
    // The theme could still be finished, so the failed requests on "main_music" before it did not
    // replace it.
    EXPECT_EQ(finished.heard, (std::vector<std::pair<bool, int>>{{true, theme}}));
    EXPECT_FALSE(manager->Finish(theme)) << "it ended already";
    // The tavern track on "ambience" is the one left.
    EXPECT_EQ(manager->Tracks().size(), 1u);
}

// Play takes the path without an extension, while Stop needs the full file name, and both the file
// and the channel must match the playing track.
TEST_F(MusicTest, StopTakesThePathWithItsExtensionAndANewTrackReplacesTheChannels) {
    Finished finished;
    const int first = Play(Request("/music/main_theme", "main_music"));
    // The same channel again: the theme gives way to this track, which gets a handle of its own.
    const int second = Play(Request("/music/tavern", "main_music"));
    EXPECT_NE(first, second);
    ASSERT_EQ(manager->Tracks().size(), 1u) << "one track a channel";
    EXPECT_EQ(manager->Tracks()[0].handle, second);
    EXPECT_FALSE(Stop(Request("/music/tavern.mp3", "ambience"))) << "another channel";
    EXPECT_TRUE(Stop(Request("/music/tavern.mp3", "main_music")));
    EXPECT_TRUE(manager->Tracks().empty());
    EXPECT_TRUE(finished.heard.empty()) << "neither a replaced nor a stopped track sends 10019";
}

// Once the modules are reset there is no manager, so the test goes through the free functions,
// which answer -1 and false instead of needing one.
TEST_F(MusicTest, WithoutTheModuleNothingPlays) {
    eGlobalModule::ResetForTests();
    EXPECT_EQ(eManager::Get(), nullptr);
    EXPECT_EQ(Play(Request("/music/main_theme", "main_music")), -1);
    EXPECT_FALSE(Stop(Request("/music/main_theme.ogg", "main_music")));
}

}  // namespace
