// Video play lists: the line format with its "once" option, consume lists with and without an
// active profile, cycles of three and of one, and lists that play nothing.
#include "Game/gui/video/VideoPlayList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Game/gui/video/VideoFixture.h"
#include "Game/user/ProfileManager.h"
#include "support/TempFolder.h"

namespace VideoTest {
namespace {

using Game::Ui::Video;
using Game::Ui::VideoPlayList;

class VideoPlayListTest : public VideoFixture {
protected:
    // The base set-up runs first because it resets the decoder; the two updates per video are set
    // after that.
    void SetUp() override {
        VideoFixture::SetUp();
        // Three playable videos beside the sample's and the lists the tests read.
        const std::string sample = std::string(std::getenv("TARVANE_SAMPLE_DATA")) + "/video/sample.ogg";
        // All three are copies of one video, so a test can tell them apart only by the name the
        // dialog gives.
        for (const char* name : {"intro", "logo", "credits"})
            std::filesystem::copy_file(sample, folder.Path() / (std::string(name) + ".ogg"));
        Write("consume.playlist", "intro\nlogo   once  \ncredits\n");
        Write("cycle.playlist", "intro\nlogo\ncredits\n");
        Write("empty.playlist", "\nintro\n");
        ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/video/"));
        Decoder().SetUpdatesPerVideo(2);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the folder is mounted. Binary mode keeps each "\n" as written on every platform.
        std::ofstream(folder.Path() / name, std::ios::binary) << text;
    }
    // Each video plays two updates: Open uses the first, a frame the second and ends it, so one
    // frame moves a list on by one video.
    void FinishCurrent() { Frame(); }
    TestSupport::TempFolder folder;
};

TEST(VideoPlayListFormat, LinesAndTheOnceOption) {
    const std::string text = "intro\nlogo   once  \nextra keep\ncredits\r\n\nafter_the_end\n";
    // The flag says whether "once" tracks are kept. "extra keep" yields "extra", as an unknown
    // option is ignored; the "\r" after credits is dropped; the blank line ends the list, so
    // after_the_end is never reached.
    EXPECT_EQ(VideoPlayList::ParseTracks(text, true), (std::vector<std::string>{"intro", "logo", "extra", "credits"}));
    EXPECT_EQ(VideoPlayList::ParseTracks(text, false), (std::vector<std::string>{"intro", "extra", "credits"}));
    EXPECT_TRUE(VideoPlayList::ParseTracks("\nintro\n", true).empty()) << "an empty first line ends the list";
}

TEST_F(VideoPlayListTest, AConsumeListPlaysOnceTracksOnlyWithoutAProfile) {
    struct Case {
        bool profile;
        std::vector<std::string> expected;
    };
    // The case without a profile has to come first, because the profile added for the second is
    // not removed again.
    const Case cases[] = {{false, {"/video/intro", "/video/logo", "/video/credits"}},
                          {true, {"/video/intro", "/video/credits"}}};
    for (const Case& c : cases) {
        if (c.profile) {
            ASSERT_TRUE(Profiles().AddProfile("player"));
        }
        VideoPlayList list;
        std::vector<std::string> names;
        ASSERT_TRUE(list.PlayListFile("/video/consume.playlist", VideoPlayList::MODE_CONSUME));
        // The cap of six ends the loop even if the list never does, so a fault shows as a wrong
        // list of names and not as a hang.
        while (Video::IsPlaying() && names.size() < 6) {
            names.push_back(Dialog().CurrentName());
            FinishCurrent();
        }
        EXPECT_EQ(names, c.expected) << c.profile;
        EXPECT_TRUE(list.Active()) << "an ended consume list stays active with no tracks";
        EXPECT_TRUE(list.Tracks().empty());
    }
}

TEST_F(VideoPlayListTest, ACycleOfThreeGoesRoundAndACycleOfOneLoops) {
    VideoPlayList list;
    ASSERT_TRUE(list.PlayListFile("/video/cycle.playlist", VideoPlayList::MODE_CYCLE | VideoPlayList::MODE_BACKGROUND));
    std::vector<std::string> names;
    // Four rounds for three tracks: the fourth must show intro again.
    for (int i = 0; i < 4; ++i) {
        names.push_back(Dialog().CurrentName());
        EXPECT_FALSE(Dialog().InterfaceLayer()) << "background lists take no input";
        FinishCurrent();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"/video/intro", "/video/logo", "/video/credits", "/video/intro"}));
    list.Stop();
    EXPECT_FALSE(Video::IsPlaying());

    // A bare name is looked up under "/video/". With a single track the dialog itself loops the
    // video, so the list has nothing to move on to.
    ASSERT_TRUE(list.PlayFile("logo", VideoPlayList::MODE_CYCLE));
    EXPECT_TRUE(Dialog().Loop());
    // Five frames are well past the two updates of one play, so the video must have started over.
    for (int i = 0; i < 5; ++i) FinishCurrent();
    EXPECT_TRUE(Video::IsPlaying());
    EXPECT_EQ(Dialog().CurrentName(), "/video/logo");
}

TEST_F(VideoPlayListTest, TheSampleStartUpListPlaysItsThreeVideos) {
    VideoPlayList list;
    ASSERT_TRUE(list.PlayListFile("/video/startup.playlist", VideoPlayList::MODE_CONSUME));
    int videos = 0;
    // Each pass ends one video, so the passes count the tracks; a list that never ended would give
    // six.
    while (Video::IsPlaying() && videos < 6) {
        ++videos;
        FinishCurrent();
    }
    EXPECT_EQ(videos, 3);
}

TEST_F(VideoPlayListTest, ListsThatPlayNothingAnswerFalse) {
    VideoPlayList list;
    // The file does name intro, but after a blank first line, so it has no tracks. Unlike a
    // consume list that has run out, a list that never began is not active.
    EXPECT_FALSE(list.PlayListFile("/video/empty.playlist", VideoPlayList::MODE_CONSUME));
    EXPECT_FALSE(list.PlayListFile("/video/missing.playlist", VideoPlayList::MODE_CONSUME));
    EXPECT_FALSE(Video::IsPlaying());
    EXPECT_FALSE(list.Active());
}

}  // namespace
}  // namespace VideoTest
