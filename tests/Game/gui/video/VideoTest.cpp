// The video dialog: modal playback from the interface layer with its pause and events, the stop
// keys, the missing file and its error video, the extension rule, background loops (left running
// for hours with a bounded decoder log), the volume
// from the master option, and the dialog destroyed by a quit from its own handler.
#include "Game/gui/video/Video.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Game/gui/video/VideoFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/render/Device.h"
#include "engine/ui/Cursor.h"

namespace VideoTest {
namespace {

using Game::Ui::Video;

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST_F(VideoFixture, ModalVideoPlaysThreeUpdatesPausesAndSendsItsEvents) {
    SetMaster(0.5f);
    Video::Start("/video/intro", true, false);
    ASSERT_TRUE(Video::IsPlaying());
    EXPECT_TRUE(Dialog().Modal());
    EXPECT_TRUE(Dialog().Enable());
    EXPECT_EQ(xUi::KeyboardFocus(), &Dialog());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(events.ids, std::vector<int>({Video::EV_VIDEO_STARTED}));
    EXPECT_EQ(Decoder().Log().front(), "initialise");
    EXPECT_TRUE(Contains(Decoder().Log(), "open 12288")) << "the name was given \".ogg\"";

    // The 12 KiB sample plays three updates: Open used the first, frames use the rest.
    int frames = 0;
    while (Video::IsPlaying() && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(std::count(Decoder().Log().begin(), Decoder().Log().end(), "update 1"), 3);
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(events.ids, std::vector<int>({Video::EV_VIDEO_STARTED, Video::EV_VIDEO_STOPPED}));
    EXPECT_FALSE(Dialog().Modal());
}

TEST_F(VideoFixture, StopKeysAndClicksOfAFullScreenVideo) {
    struct Case {
        int code;
        uint32_t flags;
        bool stops;
    };
    const Case cases[] = {
        {1, 1, true},     // Escape pressed
        {57, 2, true},    // Space released
        {28, 1, false},   // Enter: taken, no stop
        {512, 1, true},   // right click
        {256, 1, false},  // left click: taken, no stop
    };
    for (const Case& c : cases) {
        Video::Start("/video/sample", true, false);
        ASSERT_TRUE(Video::IsPlaying());
        events.ids.clear();
        const auto event = Key(c.code, c.flags);
        const bool taken = c.code >= 256 ? Dialog().OnMouse(event) : Dialog().OnKeyDown(event);
        EXPECT_TRUE(taken) << c.code;
        EXPECT_EQ(Video::IsPlaying(), !c.stops) << c.code;
        if (c.stops) {
            EXPECT_EQ(events.ids, std::vector<int>({Video::EV_VIDEO_STOPPED}));
            EXPECT_FALSE(Paused());
        }
        Video::StopCurrent();
    }
}

TEST_F(VideoFixture, AMissingVideoFallsBackToTheErrorVideoOnce) {
    xConsole::eCapture console;
    Video::Start("/video/nothing_here", true, false);
    EXPECT_TRUE(Contains(LogMessages(), "Cannot find '/video/nothing_here.ogg'"));
    EXPECT_TRUE(Contains(console.Lines(), "can not open video file: \"/video/nothing_here\""));
    EXPECT_TRUE(Video::IsPlaying()) << "the error video plays instead";
    EXPECT_EQ(Dialog().CurrentName(), Video::kErrorVideo);
    Video::StopCurrent();

    // Without the error video as well: one attempt each, nothing plays.
    xIo::xRepository::Reset();
    console.Clear();
    Video::Start("/video/nothing_here", true, false);
    EXPECT_FALSE(Video::IsPlaying());
    int failures = 0;
    for (const std::string& line : console.Lines()) failures += line.find("can not open video file") != std::string::npos;
    EXPECT_EQ(failures, 2);
}

TEST_F(VideoFixture, AnOggExtensionInCapitalsIsKept) {
    xConsole::eCapture console;
    Video::Start("/video/SAMPLE.OGG", true, false);
    EXPECT_TRUE(Video::IsPlaying());
    EXPECT_FALSE(Contains(LogMessages(), "SAMPLE.OGG.ogg"));
}

TEST_F(VideoFixture, ABackgroundLoopKeepsPlayingAndTakesNoInput) {
    Decoder().SetUpdatesPerVideo(2);
    Video::Start("/video/sample", false, true);
    ASSERT_TRUE(Video::IsPlaying());
    EXPECT_FALSE(Dialog().Modal());
    for (int frame = 0; frame < 6; ++frame) Frame();
    EXPECT_TRUE(Video::IsPlaying());
    EXPECT_GE(std::count(Decoder().Log().begin(), Decoder().Log().end(), "start"), 3) << "restarted at each end";
    EXPECT_TRUE(Contains(xRender::eDrawLog::Get().Lines(), "Clear 0 3 ")) << "a full-screen frame clears the target";
}

TEST_F(VideoFixture, ABackgroundLoopLeftRunningKeepsTheDecodersLogBounded) {
    // The menus' loop plays behind a lobby for as long as it waits: every frame writes to the
    // decoder's log, which held every line and grew by megabytes a second in the host.
    using xPlatform::xTheora::eDecoder;
    Decoder().SetUpdatesPerVideo(2);
    Video::Start("/video/sample", false, true);
    ASSERT_TRUE(Video::IsPlaying());
    const auto run = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) Frame();
        xRender::eDrawLog::Get().Clear();  // the test's own recorder: the host turns it off
    };
    run(2 * static_cast<int>(eDecoder::LOG_LINES));
    const std::size_t settled = Decoder().Log().size();
    for (int round = 0; round < 4; ++round) {
        run(static_cast<int>(eDecoder::LOG_LINES));
        EXPECT_LE(Decoder().Log().size(), 2 * eDecoder::LOG_LINES) << "round " << round << ", from " << settled;
        EXPECT_GE(Decoder().Log().size(), eDecoder::LOG_LINES) << "the latest lines are kept";
    }
    EXPECT_TRUE(Video::IsPlaying());
    EXPECT_NE(Decoder().Log().front(), "initialise") << "the oldest lines went";
}

TEST_F(VideoFixture, DecoderVolumeFollowsTheMasterOption) {
    const std::pair<float, std::string> cases[] = {{0.3f, "volume 60"}, {0.5f, "volume 100"}, {0.9f, "volume 100"}, {0.0f, "volume 0"}};
    for (const auto& [master, expected] : cases) {
        SetMaster(master);
        Decoder().ClearLog();
        Video::Start("/video/sample", true, false);
        EXPECT_TRUE(Contains(Decoder().Log(), expected)) << master;
        Video::StopCurrent();
    }
}

TEST_F(VideoFixture, AQuitDestroysThePlayingDialogForGood) {
    Video::Start("/video/sample", true, false);
    ASSERT_TRUE(Video::IsPlaying());
    eEvent(16).Send();
    EXPECT_EQ(Video::Instance(), nullptr) << "gone at once";
    EXPECT_FALSE(Paused());
    EXPECT_EQ(events.ids.back(), Video::EV_VIDEO_STOPPED);
    EXPECT_EQ(Decoder().Log().back(), "release");
    Video::FreeDestroyed();
    debugReports.Clear();
    Video::Start("/video/sample", true, false);
    EXPECT_FALSE(Video::IsPlaying());
    EXPECT_TRUE(Contains(debugReports.Texts(), "can not create video object!"));
}

TEST_F(VideoFixture, APlayingVideoInsideAControlDrawsIntoItsRectangle) {
    Video::StartInControl("/video/sample", nullptr, true);
    ASSERT_TRUE(Video::IsPlaying());
    EXPECT_FALSE(Dialog().Fullscreen());
    EXPECT_FALSE(Dialog().Modal()) << "only full-screen interface videos are modal";
    Frame();
    EXPECT_FALSE(Contains(Decoder().Log(), "draw -1 -1 -1 -1"));
}

}  // namespace
}  // namespace VideoTest
