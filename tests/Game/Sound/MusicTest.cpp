// The music channels: single songs, song lists with their pauses, the engine's finished tracks,
// the entry points, and the channels saved with the scene.
#include <gtest/gtest.h>

#include "Game/Sound/MusicEntryPoints.h"
#include "Game/Sound/ZQMusicStorer.h"
#include "MusicFixture.h"
#include "support/SdlRoundTrip.h"
#include "engine/core/DebugCapture.h"

namespace {

using namespace Game::Sound;

class MusicTest : public SoundTest::MusicFixture {
protected:
    // Runs until the channel plays something new, at most `limit` seconds; the time it took.
    float UntilPlaying(const char* channel, float limit = 30.0f) {
        float waited = 0.0f;
        while (Playing(channel).empty() && waited < limit) {
            Run(0.01f);
            waited += 0.01f;
        }
        return waited;
    }
    // Ends the channel's track as the engine would.
    void Finish(const char* channel) { ASSERT_TRUE(Manager().Finish(TrackHandle(channel))); }

    static MusicList List(std::initializer_list<const char*> songs, float pausemin, float pausemax) {
        MusicList list;
        list.count = static_cast<int>(songs.size());
        int i = 0;
        for (const char* song : songs) list.songs[i++] = eTag(song);
        list.pausemin = pausemin;
        list.pausemax = pausemax;
        return list;
    }
};

TEST_F(MusicTest, ASingleSongPlaysOnceThenTheListWithRandomPauses) {
    xRnd::std.SetState(12345);
    PlayDefault({eTag("/music/tavern"), 0.5f, 0.5f});
    PlayList(List({"/music/battle", "/music/tavern"}, 1.0f, 2.0f));
    UntilPlaying(CHANNEL_MAIN);
    EXPECT_EQ(Playing(CHANNEL_MAIN), "/music/tavern.mp3");
    EXPECT_EQ(Channel(CHANNEL_MAIN).playposi, 0);
    Finish(CHANNEL_MAIN);
    // After slot 0 the list starts at once (0.0001 s).
    EXPECT_LE(UntilPlaying(CHANNEL_MAIN), 0.05f);
    EXPECT_EQ(Playing(CHANNEL_MAIN), "/music/battle.mp3");
    const char* expected[] = {"/music/tavern.mp3", "/music/battle.mp3", "/music/tavern.mp3", "/music/battle.mp3"};
    for (const char* next : expected) {
        Finish(CHANNEL_MAIN);
        const float pause = UntilPlaying(CHANNEL_MAIN);
        EXPECT_GE(pause, 1.0f - 0.03f);
        EXPECT_LE(pause, 2.0f + 0.03f);
        EXPECT_EQ(Playing(CHANNEL_MAIN), next);
        EXPECT_NE(Channel(CHANNEL_MAIN).playposi, 0) << "slot 0 is never returned to";
    }
    EXPECT_EQ(xRnd::synced.Counter(), 0u) << "pauses are drawn locally";
}

TEST_F(MusicTest, WithoutPausesTheNextSongFollowsAlmostAtOnceAndMissingFilesAreSkipped) {
    PlayList(List({"/music/nowhere", "/music/battle"}, 0.0f, 0.0f));
    UntilPlaying(CHANNEL_MAIN, 1.0f);
    EXPECT_EQ(Playing(CHANNEL_MAIN), "/music/battle.mp3");
    Finish(CHANNEL_MAIN);
    EXPECT_LE(UntilPlaying(CHANNEL_MAIN, 1.0f), 0.05f);
    EXPECT_EQ(Playing(CHANNEL_MAIN), "/music/battle.mp3") << "the missing song is skipped again";
}

TEST_F(MusicTest, TheSameSingleSongAgainChangesNothingEvenAfterItEnded) {
    const MusicDesc desc{eTag("/music/battle"), 0.2f, 0.2f};
    PlayDefault(desc);
    UntilPlaying(CHANNEL_MAIN);
    const int handle = TrackHandle(CHANNEL_MAIN);
    PlayDefault(desc);
    Run(0.5f);
    EXPECT_EQ(TrackHandle(CHANNEL_MAIN), handle);
    // A finished event with the bool false changes nothing.
    eEvent(xAudio::xMusic::EV_MUSIC_FINISHED, new xAudio::xMusic::eFinishedEventData(false, handle)).Send();
    EXPECT_TRUE(Channel(CHANNEL_MAIN).IsPlaying());
}

TEST_F(MusicTest, AListWhileASingleSongPlaysFollowsIt) {
    PlayDefault({eTag("/music/battle"), 0.1f, 0.1f});
    UntilPlaying(CHANNEL_MAIN);
    PlayList(List({"/music/tavern"}, 0.0f, 0.0f));
    Run(0.5f);
    EXPECT_EQ(Playing(CHANNEL_MAIN), "/music/battle.mp3") << "the single song keeps playing";
    Finish(CHANNEL_MAIN);
    UntilPlaying(CHANNEL_MAIN, 1.0f);
    EXPECT_EQ(Playing(CHANNEL_MAIN), "/music/tavern.mp3");
}

TEST_F(MusicTest, ChannelsWithoutPlayableSongsPlayNothing) {
    PlayList(List({"/music/battle"}, 0.0f, 0.0f));
    UntilPlaying(CHANNEL_MAIN);
    PlayForState(2);  // the list cleared: slot 1 retried after every pause
    Run(2.0f);
    EXPECT_FALSE(Channel(CHANNEL_MAIN).IsPlaying());
    MusicList none;
    none.count = -1;
    PlayList(none);
    EXPECT_EQ(Channel(CHANNEL_MAIN).songs.Size(), 0);
    Run(2.0f);
    EXPECT_FALSE(Channel(CHANNEL_MAIN).IsPlaying());
    std::string text;
    music->GetChannelsDebugText(text);
    EXPECT_EQ(text.substr(0, 15), "main_music=X x ");
    // A single song brings the channel back.
    PlayDefault({eTag("/music/battle"), 0.1f, 0.1f});
    EXPECT_LE(UntilPlaying(CHANNEL_MAIN, 1.0f), 0.5f);
}

TEST_F(MusicTest, AmbienceFollowsTheSceneAndStateFlagsStopByChannel) {
    PlayAmbience("/music/tavern");
    UntilPlaying(CHANNEL_AMBIENCE);
    EXPECT_EQ(Playing(CHANNEL_AMBIENCE), "/music/tavern.mp3");
    eEvent(xScene::EV_SCENE_CLOSING).Send();
    Run(0.2f);
    EXPECT_EQ(Playing(CHANNEL_AMBIENCE), "");
    Channel(CHANNEL_LOG).PlaySingle({eTag("/music/battle"), 0.1f, 0.1f});
    UntilPlaying(CHANNEL_LOG);
    PlayForState(16);
    Run(0.2f);
    EXPECT_EQ(Playing(CHANNEL_LOG), "");
}

TEST_F(MusicTest, AdvancingSoundTimeIsBounded) {
    struct Counter : eEventable {
        Counter() { SetHandler(xScene::EV_SOUND_UPDATE, true); }
        void HandleEvent(const eEvent&) override { ++count; }
        int count = 0;
    };
    const std::tuple<float, float, int> cases[] = {
        {1.0f, 0.25f, 4}, {0.001f, 0.0f, 10}, {1.0e9f, 0.02f, MAX_ADVANCE_UPDATES}, {-1.0f, 0.02f, 0}};
    for (const auto& [seconds, delta, expected] : cases) {
        Counter counter;
        eQuantImpl::delta = delta;
        AdvanceSoundTime(seconds);
        EXPECT_EQ(counter.count, expected) << seconds << " s in steps of " << delta;
    }
}

TEST_F(MusicTest, AChannelSavedMidPauseResumesItsCountdownAndPlaysTheSavedSlot) {
    xRnd::std.SetState(99);
    MusicChannel& main = Channel(CHANNEL_MAIN);
    PlayList(List({"/music/battle", "/music/tavern"}, 2.0f, 2.0f));
    UntilPlaying(CHANNEL_MAIN);
    Finish(CHANNEL_MAIN);
    Run(0.5f);  // 1.5 s of the pause before slot 2 left
    ASSERT_EQ(main.playposi, 2);
    ASSERT_FALSE(main.IsPlaying());
    PlayAmbience("/music/battle");

    ZQMusicStorer storer, fresh;
    std::string text;
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(storer, fresh,
        [](ZQMusicStorer& s, xIo::xSdl::eWriter& w) { s.Store(w, nullptr); },
        [&](ZQMusicStorer& s, xIo::xSdl::eReader& r) {
            // A new game: the channels as the start-up makes them.
            music = std::make_unique<ZQMusic>();
            ZQMusic::SetInstance(music.get());
            music->Init(mixer.get());
            s.Load(r);
        },
        &text));
    EXPECT_NE(text.find("{playlist \"main_music\"\n\t{pausemin 2.0}\n\t{pausemax 2.0}\n\t{playposi 2}\n\t{pause 1.0 1.5"),
              std::string::npos) << text;

    MusicChannel& loaded = Channel(CHANNEL_MAIN);
    EXPECT_EQ(loaded.playposi, 2);
    EXPECT_NEAR(loaded.pause.TimeLeft(), 1.5f, 0.02f);
    EXPECT_FALSE(loaded.IsPlaying()) << "nothing plays right after a load";
    const float waited = UntilPlaying(CHANNEL_MAIN);
    EXPECT_NEAR(waited, 1.5f, 0.03f);
    EXPECT_EQ(Playing(CHANNEL_MAIN), "/music/tavern.mp3");
}

TEST_F(MusicTest, SavedBlocksOfOtherChannelsOlderFormsAndTooManySongs) {
    xDebug::eCapture reports;
    ZQMusicStorer storer;
    auto reader = xIo::xSdl::eReader::FromText(
        "{music 1 2} {tag_v2 x}"
        "{playlist \"nowhere\" {fadein 3.0} {songs \"\" \"/music/battle\"} {vol 1} {advance 2}}"
        "{playlist \"ambience\" {fadein 4.0} {songs a b c d e f g h i}}",
        "state.sav");
    storer.Load(reader);
    EXPECT_EQ(Channel(CHANNEL_MAIN).fadein, 3.0f) << "an unknown channel's block goes to the first";
    EXPECT_EQ(Channel(CHANNEL_MAIN).songs.Size(), 2);
    EXPECT_EQ(Channel(CHANNEL_AMBIENCE).fadein, 0.1f) << "a refused block changes nothing";
    EXPECT_EQ(Channel(CHANNEL_AMBIENCE).songs.Size(), 2);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].file, "state.sav");
    EXPECT_NE(reports.Errors()[0].text.find("9 songs"), std::string::npos) << "slot 0 and seven fit" << reports.Errors()[0].text;
}

}  // namespace
