// The option sets: defaults and a profile's own file, the video presets, the shadow qualities,
// the volumes on the engine's channels, the display modes and the default resolution, pending
// changes and their cancelling, a malformed file, a refused file that changes nothing, a file
// deleted as it opens, and quitting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Kingdoms/MissionFixture.h"
#include "Game/SaveLoad/OptionsFixture.h"
#include "StdLibrary/Std/ILogOutput.h"
#include "StdLibrary/Std/LogManager.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/dda/AudioOptions.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/script/Console.h"
#include "support/FileSizeLimit.h"
#include "support/OtherRunLock.h"

namespace {

using namespace OptionsTest;
using Game::ZQOptions;

class ZQOptionsTest : public OptionsFixture {};

int ShadowMapSize() {
    auto* size = static_cast<xSet::eInt*>(xSet::Search("r_shadowSingleSize", xSet::eType::Int));
    return size ? size->Get() : -1;
}

TEST_F(ZQOptionsTest, AProfileWithoutAFileGetsTheDefaultsAndANewFile) {
    Options().LoadDefaults();
    EXPECT_EQ(Option<std::string>("video/screen/resolution"), "1280x1024")
        << "the desktop's 1920 x 1080 is no mode: the largest mode within it";
    Profiles().CreateProfileInSlot(0, "Alice");
    EXPECT_EQ(Options().CurrentFile(), "/profiles/0/zq_options.set");
    const std::string text = Read("profiles/0/zq_options.set");
    EXPECT_NE(text.find("\"1280x1024\""), std::string::npos) << text;
    EXPECT_EQ(text.find("auto_save"), std::string::npos) << "switched on: not written";
    EXPECT_EQ(text.find("startup_video"), std::string::npos);

    GameSpecific().SetOption("auto_save", false);
    ASSERT_TRUE(Options().Save());
    const std::string off = Read("profiles/0/zq_options.set");
    EXPECT_NE(off.find("{auto_save false}"), std::string::npos) << off;
    EXPECT_EQ(off.find("startup_video"), std::string::npos);
}

TEST_F(ZQOptionsTest, AProfileFileLoadsWhenItsProfileBecomesActive) {
    Options().LoadDefaults();
    Profiles().CreateProfileInSlot(0, "Alice");
    Sound().SetOption("zq_audio/music", 0.9f);
    Options().Save();
    Profiles().CreateProfileInSlot(1, "Bob");
    EXPECT_FLOAT_EQ(Sound().Music(), 0.5f) << "a new profile starts from the audio defaults";
    Profiles().SetActiveProfile(0);
    EXPECT_FLOAT_EQ(Sound().Music(), 0.9f);
    EXPECT_FLOAT_EQ(Option<float>("audio/zq_audio/music"), 0.9f);
}

TEST_F(ZQOptionsTest, APresetLoadsItsFileAndFallsBackToCustom) {
    Options().LoadDefaults();
    ASSERT_TRUE(Video().SetOption("video_preset", Game::VP_MEDIUM));
    EXPECT_EQ(Option<std::string>("video/texture_quality"), "medium");
    EXPECT_EQ(Option<int>("video/shadow"), xRender::xShadow::GROUND_SHADOWMAP);
    EXPECT_EQ(Option<int>("video/video_preset"), 0);
    EXPECT_EQ(Video().Preset(), Game::VP_CUSTOM);
}

TEST_F(ZQOptionsTest, ShadowQualitySetsTheMapSizeAndType) {
    struct Case {
        xRender::eShadowQuality quality;
        int size;
        int type;
    };
    // From "high", which the defaults hold, so that every case is a change.
    const Case cases[] = {{xRender::SQ_HIGHEST, 4096, 3}, {xRender::SQ_OFF, 1024, 0}, {xRender::SQ_LOW, 1024, 1},
                          {xRender::SQ_MEDIUM, 2048, 1}};
    for (const Case& c : cases) {
        Options().LoadDefaults();
        Video().StoreOption("shadow_quality", c.quality);
        Options().ApplyChanges(false);
        EXPECT_EQ(ShadowMapSize(), c.size) << c.quality;
        EXPECT_EQ(xRender::xShadow::type, c.type) << c.quality;
    }
    // With the screen made the type goes through the option.
    xRender::screen.Create();
    Video().StoreOption("shadow_quality", xRender::SQ_HIGH);
    Options().ApplyChanges(false);
    EXPECT_EQ(Option<int>("video/shadow"), xRender::xShadow::CROSS_FILTER_SHADOWMAP);
}

TEST_F(ZQOptionsTest, VolumesDriveTheEngineChannels) {
    struct Case {
        float master, environment, voice, interface, sfx, music;
        const char* channel;
        float expected;
    };
    const Case cases[] = {
        {0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, "audio/music/main_music", 0.5f},
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, "audio/music/log", 0.3f},
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, "audio/music/message", 0.45f},
        {1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, "audio/music/ambience", 1.0f},
        {1.0f, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, "audio/sound/environment", 0.4f},
        {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, "audio/music/log", 0.0f},
        {0.5f, 0.5f, 0.5f, 0.8f, 0.5f, 0.5f, "audio/sound/interface", 0.8f},
        {0.75f, 0.5f, 0.5f, 0.5f, 1.0f, 0.5f, "audio/sound/sfx", 1.0f},
    };
    for (const Case& c : cases) {
        Options().LoadDefaults();
        Sound().SetOption("zq_audio/environment", c.environment);
        Sound().SetOption("zq_audio/voice", c.voice);
        Sound().SetOption("zq_audio/interface", c.interface);
        Sound().SetOption("zq_audio/sfx", c.sfx);
        Sound().SetOption("zq_audio/music", c.music);
        Sound().SetOption("zq_audio/master", c.master);
        EXPECT_NEAR(Option<float>(c.channel), c.expected, 1e-6f) << c.channel << " master " << c.master;
    }
}

TEST_F(ZQOptionsTest, DisplayModesListWithTheirAspect) {
    const struct {
        int width, height;
        const char* text;
    } cases[] = {{1680, 1050, "1680x1050\t(16:10)"},
                 {1280, 1024, "1280x1024\t(10:8)"},
                 {1024, 768, "1024x768\t(4:3)"},
                 {1920, 1080, "1920x1080\t(16:9)"},
                 {1366, 768, "1366x768\tTV"}};
    for (const auto& c : cases) EXPECT_EQ(Game::VideoOptions::ResolutionText(c.width, c.height), c.text);

    EXPECT_EQ(Video().Resolutions(), (std::vector<std::string>{"1024x768\t(4:3)", "1280x1024\t(10:8)"}))
        << "modes below 1024 wide are left out";
    EXPECT_EQ(Video().DefaultResolution(), "1280x1024");
    EXPECT_EQ(Video().MultiSampleLevels(), (std::vector<std::string>{"2x", "4x"}));
}

TEST_F(ZQOptionsTest, TheDefaultResolutionIsTheDesktopWhenListedElseTheLargestModeWithinIt) {
    struct Case {
        std::vector<xRender::eDisplayMode> modes;
        xRender::eDisplayMode desktop;
        const char* expected;
    };
    const Case cases[] = {
        {{{1024, 768}, {1680, 1050}, {1920, 1080}, {1680, 1050}}, {1920, 1080}, "1920x1080"},
        {{{1280, 1024}, {1600, 1200}, {1024, 768}}, {1440, 1100}, "1280x1024"},
        {{{2560, 1440}, {3840, 2160}}, {1920, 1080}, "2560x1440"},
    };
    for (const Case& c : cases) {
        xRender::screen_info.SetModes(c.modes);
        xRender::screen_info.SetDesktop(c.desktop);
        Game::ZQOptions::Create();
        EXPECT_EQ(Video().DefaultResolution(), c.expected);
    }
    EXPECT_EQ(Video().Resolutions().size(), 2u) << "a mode listed twice by the adapter shows once";
}

TEST_F(ZQOptionsTest, PendingValuesWinUntilAppliedAndCancellingGoesBackToTheProfileFile) {
    Options().LoadDefaults();
    Profiles().CreateProfileInSlot(0, "Alice");
    KingdomsTest::EventRecorder events{ZQOptions::EV_OPTIONS_APPLIED};
    bool cancelled = false;
    KingdomsTest::EventRecorder data{{ZQOptions::EV_OPTIONS_APPLIED}, [&](const eEvent& e) {
                                         cancelled = e.DataAs<Game::OptionsAppliedEventData>()->cancel;
                                     }};

    Video().StoreOption("texture_quality", std::string("low"));
    EXPECT_EQ(Video().GetOption<std::string>("texture_quality"), "low");
    EXPECT_EQ(Option<std::string>("video/texture_quality"), "high") << "the service keeps its value until applied";
    Sound().SetOption("zq_audio/master", 1.0f);
    Options().ApplyChanges(true);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Video().GetOption<std::string>("texture_quality"), "high");
    EXPECT_FLOAT_EQ(Sound().Master(), 0.5f) << "the profile's saved volume is back";

    Video().StoreOption("texture_quality", std::string("low"));
    Options().ApplyChanges(false);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(Option<std::string>("video/texture_quality"), "low");
    EXPECT_TRUE(Video().Pending().empty());
    EXPECT_EQ(events.received.size(), 2u);
}

TEST_F(ZQOptionsTest, TextureQualityMapsToThePresetIndex) {
    Options().LoadDefaults();
    EXPECT_EQ(Video().TextureQualityIndex(), 2);
    Video().SetTextureQuality(0);
    EXPECT_EQ(Video().TextureQualityIndex(), 0);
    Video().SetTextureQuality(3);
    EXPECT_EQ(Video().GetOption<std::string>("texture_quality"), "low") << "an index past the presets changes nothing";
    Video().StoreOption("texture_quality", std::string("ultra"));
    EXPECT_EQ(Video().TextureQualityIndex(), 0) << "an unknown name";
}

// A profile's file that cannot be read is named and kept as it is, also when the game quits, until
// the player confirms options of his own; meanwhile the profile has what one without a file gets.
TEST_F(ZQOptionsTest, AMalformedProfileFileIsRefusedByNameAndKeptUntilThePlayerConfirmsOptions) {
    Options().LoadDefaults();
    Profiles().CreateProfileInSlot(0, "Alice");
    Sound().SetOption("zq_audio/music", 0.8f);
    Video().SetOption("gamma", 1.5f);
    Options().Save();
    const std::string damaged = "{{audio {zq_audio {music 0.1} {master \"x\"";
    profileFolder.Folder().Write("profiles/0/zq_options.set", damaged);
    Sound().SetOption("zq_audio/music", 0.3f);
    xDebug::eCapture reports;
    Profiles().SetActiveProfile(0);
    ASSERT_FALSE(reports.Errors().empty());
    EXPECT_NE(reports.Errors().front().text.find("zq_options.set(1,"), std::string::npos) << reports.Errors().front().text;
    // Read again unchanged (the start-up, then the main menu), it is not refused again in words.
    Profiles().SetActiveProfile(0);
    EXPECT_EQ(reports.Errors().size(), 1u);
    EXPECT_TRUE(Options().FileRefused());
    EXPECT_FLOAT_EQ(Sound().Music(), 0.5f) << "the audio defaults, as a profile without a file has them";
    EXPECT_FLOAT_EQ(Option<float>("video/gamma"), 1.5f);
    EXPECT_FALSE(Options().Save());
    eEvent(ZQOptions::EV_QUIT).Send();
    EXPECT_EQ(Read("profiles/0/zq_options.set"), damaged) << "the file stays as it was, at quitting too";

    // The next run starts on it: every default, and still no file written over it.
    ZQOptions::Create();
    Profiles().SetActiveProfile(0);
    EXPECT_TRUE(Options().FileRefused());
    EXPECT_FLOAT_EQ(Option<float>("video/gamma"), 1.0f);
    EXPECT_EQ(Option<std::string>("video/screen/resolution"), "1280x1024");
    Profiles().Save();
    EXPECT_EQ(Read("profiles/0/zq_options.set"), damaged);
    // The player accepts the options: they are the profile's from now on.
    Sound().SetOption("zq_audio/music", 0.9f);
    Options().ConfirmChanges();
    EXPECT_FALSE(Options().FileRefused());
    EXPECT_NE(Read("profiles/0/zq_options.set").find("{music 0.9}"), std::string::npos);
}

// A player's file holds each key once in its block, and every number the game writes there within
// its range: another is refused naming the line and the block, and the profile has the values of
// one without a file. What the game reads in it is still read.
TEST_F(ZQOptionsTest, AKeyTwiceOrANumberOutsideItsRangeRefusesTheFileNamingLineAndBlock) {
    Options().LoadDefaults();
    Profiles().CreateProfileInSlot(0, "Alice");
    struct Case {
        const char* file;
        const char* says;
    };
    const Case refused[] = {
        {"{\n{video {gamma 1.2}\n{gamma 1.5}}\n}", "zq_options.set(3,1): key \"gamma\" given twice in block \"video\""},
        // A bare key is the key's item in its block too: the values after it are no others.
        {"{\n{video {gamma}\n{gamma 1.2}\n{gamma 1.3}}\n}", "zq_options.set(3,1): key \"gamma\" given twice in block \"video\""},
        {"{\n{video {gamma} {gamma 99}}\n}", "zq_options.set(2,16): key \"gamma\" given twice in block \"video\""},
        {"{\n{audio {zq_audio}\n{zq_audio {master 0.7}}}\n}", "zq_options.set(3,1): key \"zq_audio\" given twice in block \"audio\""},
        {"{\n{audio {zq_audio {master 0.5}}}\n{audio {zq_audio {music 0.5}}}\n}",
         "zq_options.set(3,1): key \"audio\" given twice in block \"(top level)\""},
        {"{\n{audio {zq_audio {master 0.5} {master 0.7}}}\n}",
         "zq_options.set(2,31): key \"master\" given twice in block \"audio/zq_audio\""},
        {"{\n{video {screen {resolution \"1024x768\"} {resolution \"800x600\"}}}\n}",
         "zq_options.set(2,40): key \"resolution\" given twice in block \"video/screen\""},
        {"{\n{game_specific {auto_pause true} {auto_pause false}}\n}",
         "zq_options.set(2,34): key \"auto_pause\" given twice in block \"game_specific\""},
        {"{\n{video {gamma nan}}\n}", "zq_options.set(2,15): a float must be a finite number, found nan in block \"video/gamma\""},
        {"{\n{video {glow inf}}\n}", "zq_options.set(2,14): a float must be a finite number, found inf in block \"video/glow\""},
        {"{\n{video {gamma 2147483648}}\n}", "zq_options.set(2,25): \"gamma\" must be from 1.0 to 2.0, found 2147483648.0 in block \"video/gamma\""},
        {"{\n{video {gamma 0.5}}\n}", "zq_options.set(2,18): \"gamma\" must be from 1.0 to 2.0, found 0.5 in block \"video/gamma\""},
        {"{\n{audio {zq_audio {master -1}}}\n}", "zq_options.set(2,28): \"master\" must be from 0.0 to 1.0, found -1.0 in block \"audio/zq_audio/master\""},
        {"{\n{audio {zq_audio {music 2147483648}}}\n}",
         "zq_options.set(2,35): \"music\" must be from 0.0 to 1.0, found 2147483648.0 in block \"audio/zq_audio/music\""},
        {"{\n{audio {sound {sfx 1.5}}}\n}", "zq_options.set(2,23): \"sfx\" must be from 0.0 to 1.0, found 1.5 in block \"audio/sound/sfx\""},
        {"{\n{video {shadow_quality 5}}\n}", "zq_options.set(2,25): \"shadow_quality\" must be from -1 to 4, found 5 in block \"video/shadow_quality\""},
        {"{\n{video {model_quality -2147483648}}\n}",
         "zq_options.set(2,34): \"model_quality\" must be from 0 to 1, found -2147483648 in block \"video/model_quality\""},
        {"{\n{game_specific {healthbar_mode 2}}\n}",
         "zq_options.set(2,33): \"healthbar_mode\" must be from -1 to 1, found 2 in block \"game_specific/healthbar_mode\""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.file);
        Sound().SetOption("zq_audio/music", 0.3f);
        profileFolder.Folder().Write("profiles/0/zq_options.set", c.file);
        xDebug::eCapture reports;
        Profiles().SetActiveProfile(0);
        const std::vector<xDebug::eReport> errors = reports.Errors();
        EXPECT_EQ(errors.size(), 1u);
        const std::string said = errors.empty() ? std::string() : errors.front().text;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_TRUE(Options().FileRefused());
        EXPECT_FLOAT_EQ(Sound().Music(), 0.5f);
        EXPECT_FLOAT_EQ(Option<float>("video/gamma"), 1.0f);
        EXPECT_FALSE(Options().Save());
        EXPECT_EQ(Read("profiles/0/zq_options.set"), c.file);
    }

    // Read: the ends of each range, a name outside its list (-1), -1 given as a number, keys the
    // game does not know, passed over however often they come.
    profileFolder.Folder().Write("profiles/0/zq_options.set",
                                 "{\n{video {gamma 2.0} {model_quality 1} {shadow_quality \"ultra\"} {texture_filtering -1} {sharpness 3}"
                                 " {sharpness 4} {hdr}{hdr}}\n{mods {m 1}}\n{mods {m 2}}\n"
                                 "{audio {zq_audio {master 0} {music 1} {speech 0.2} {speech 0.3}}}\n}");
    xDebug::eCapture reports;
    Profiles().SetActiveProfile(0);
    EXPECT_TRUE(reports.Errors().empty()) << reports.Errors().front().text;
    EXPECT_FALSE(Options().FileRefused());
    EXPECT_FLOAT_EQ(Option<float>("video/gamma"), 2.0f);
    EXPECT_EQ(Option<int>("video/model_quality"), 1);
    EXPECT_EQ(Option<int>("video/shadow_quality"), -1);
    EXPECT_EQ(Option<int>("video/texture_filtering"), -1);
    EXPECT_FLOAT_EQ(Sound().Master(), 0.0f);
    EXPECT_FLOAT_EQ(Sound().Music(), 1.0f);
}

// The options as they stand, in the form a store writes them.
std::string Page() {
    return xIo::xSdl::StoreText([](xIo::xSdl::eWriter& writer) { xDda::xService::Store(*ZQOptions::Instance(), writer); });
}

int g_healthBarModesShown = 0;

// An option file is applied whole or not at all. What a refused file holds before its fault - a
// value, a switch written only when off, a preset that loads its own file, a health-bar mode the
// bars would show - never reaches the running options nor sets anything off, pending changes
// stay; the next good file and the next store are as if the refused file had never been read.
TEST_F(ZQOptionsTest, ARefusedFileChangesNothingAndTheNextFileAndStoreAreAsIfItWasNeverRead) {
    Options().LoadDefaults();
    Profiles().CreateProfileInSlot(0, "Alice");
    Video().SetOption("gamma", 1.5f);
    Sound().SetOption("zq_audio/music", 0.4f);
    ASSERT_TRUE(Options().Save());
    const std::string good = Read("profiles/0/zq_options.set");
    Profiles().SetActiveProfile(0);
    const std::string expected = Page();

    // Refused at its last value: out of range in any option file, no finite number in a player's.
    const std::string before =
        "{\n{game_specific {auto_save false} {healthbar_mode \"all\"}}\n"
        "{audio {zq_audio {master 0.1}}}\n"
        "{video {video_preset \"low\"} {refraction false} {gamma 1.9} ";
    const std::string refused = before + "{model_quality 7}}\n}", refusedForAPlayer = before + "{glow inf}}\n}";
    profileFolder.Folder().Write("refused.set", refused);
    Video().StoreOption("gamma", 1.25f);
    Game::GameSpecificOptions::SetHealthBarModeFollower([](Game::Ui::HealthBarsViewMode) { ++g_healthBarModesShown; });
    {
        xDebug::eCapture reports;
        EXPECT_FALSE(Options().Load("@/refused.set", false));
        ASSERT_EQ(reports.Errors().size(), 1u);
        EXPECT_NE(reports.Errors().front().text.find("refused.set(4,76): \"model_quality\" must be from 0 to 1, found 7 in block"),
                  std::string::npos)
            << reports.Errors().front().text;
    }
    Game::GameSpecificOptions::SetHealthBarModeFollower(nullptr);
    EXPECT_EQ(Page(), expected);
    EXPECT_TRUE(GameSpecific().AutoSave());
    EXPECT_EQ(g_healthBarModesShown, 0);
    ASSERT_NE(Video().FindValue("video/gamma"), nullptr) << "the pending change stays";
    Video().DropPending();

    // Such a file refused as the profile's own, then the good one read again and stored.
    profileFolder.Folder().Write("profiles/0/zq_options.set", refusedForAPlayer);
    {
        xDebug::eCapture reports;
        Profiles().SetActiveProfile(0);
        ASSERT_TRUE(Options().FileRefused());
        ASSERT_EQ(reports.Errors().size(), 1u);
        EXPECT_NE(reports.Errors().front().text.find("a float must be a finite number, found inf in block \"video/glow\""), std::string::npos)
            << reports.Errors().front().text;
    }
    profileFolder.Folder().Write("profiles/0/zq_options.set", good);
    Profiles().SetActiveProfile(0);
    EXPECT_FALSE(Options().FileRefused());
    EXPECT_EQ(Page(), expected);
    EXPECT_TRUE(Options().Save());
    EXPECT_EQ(Read("profiles/0/zq_options.set"), good);
}

// Deletes a file the moment a load announces that it opens it - what another run on the same
// profile folder, making a profile anew in the slot, may do at any time.
class DeletingOnOpen : public LogManager::ILogOutput {
public:
    explicit DeletingOnOpen(std::filesystem::path file) : m_file(std::move(file)) {
        LogManager::AddOutput(LogManager::DebugChannel, this);
    }
    ~DeletingOnOpen() override { LogManager::RemoveOutput(LogManager::DebugChannel, this); }
    void Write(const char* text) override {
        std::error_code ec;
        if (std::string_view(text).find("Open file @/profiles/0/zq_options.set") != std::string_view::npos)
            deleted = std::filesystem::remove(m_file, ec) || deleted;
    }
    bool deleted = false;

private:
    std::filesystem::path m_file;
};

// A profile's file that goes between the look for it and its opening is a profile without one:
// the defaults and a new file, with no error (which would fail the console command that chose
// the profile) and not taken for a damaged file (whose options would no longer be saved).
TEST_F(ZQOptionsTest, AProfileFileDeletedAsItOpensCountsAsMissing) {
    Options().LoadDefaults();
    Profiles().CreateProfileInSlot(0, "Alice");
    Sound().SetOption("zq_audio/music", 0.9f);
    ASSERT_TRUE(Options().Save());

    xDebug::eCapture reports;
    {
        DeletingOnOpen other(Disk("profiles/0/zq_options.set"));
        Profiles().SetActiveProfile(0);
        ASSERT_TRUE(other.deleted) << "the load no longer announces the file it opens";
    }
    EXPECT_TRUE(reports.Errors().empty()) << reports.Errors().front().text;
    EXPECT_FLOAT_EQ(Sound().Music(), 0.5f) << "the audio defaults";
    EXPECT_NE(Read("profiles/0/zq_options.set").find("{music 0.5}"), std::string::npos) << "a new file";
    Sound().SetOption("zq_audio/music", 0.7f);
    EXPECT_TRUE(Options().Save());
    EXPECT_NE(Read("profiles/0/zq_options.set").find("{music 0.7}"), std::string::npos);
}

TEST_F(ZQOptionsTest, QuittingSavesOptionsThenProfilesAndLeavesTheInstance) {
    Options().LoadDefaults();
    Profiles().CreateProfileInSlot(0, "Alice");
    Sound().SetOption("zq_audio/sfx", 0.7f);
    eEvent(ZQOptions::EV_QUIT).Send();
    EXPECT_FALSE(ZQOptions::Exists());
    EXPECT_NE(Read("profiles/0/zq_options.set").find("{sfx 0.7}"), std::string::npos);
    EXPECT_NE(Read("profiles/profiles.list").find("{active 0}"), std::string::npos);
    eEvent(ZQOptions::EV_QUIT).Send();  // nothing listens any more
}

TEST_F(ZQOptionsTest, OptionsThisRunLeftAsTheyWereDoNotUndoAnotherRunsChange) {
    Options().LoadDefaults();
    Profiles().CreateProfileInSlot(0, "Alice");
    Sound().SetOption("zq_audio/sfx", 0.7f);
    ASSERT_TRUE(Options().Save());
    // Another run of Alice turns the effects down and quits.
    std::string theirs = Read("profiles/0/zq_options.set");
    const std::string::size_type at = theirs.find("{sfx 0.7}");
    ASSERT_NE(at, std::string::npos) << theirs;
    theirs.replace(at, 9, "{sfx 0.3}");
    profileFolder.Folder().Write("profiles/0/zq_options.set", theirs);
    eEvent(ZQOptions::EV_QUIT).Send();
    EXPECT_EQ(Read("profiles/0/zq_options.set"), theirs);
}

TEST_F(ZQOptionsTest, ShowEmotionsIsTheConsoleSwitch) {
    Options().LoadDefaults();
    GameSpecific().SetOption("show_emotions", false);
    EXPECT_FALSE(Game::ShowEmotes());
    xConsole::ExecString("zqFlagShowEmote 1");
    EXPECT_TRUE(GameSpecific().GetOption<bool>("show_emotions"));
}

TEST_F(ZQOptionsTest, WithoutAFileSavingDoesNothing) {
    EXPECT_TRUE(Options().CurrentFile().empty());
    EXPECT_FALSE(Options().Save());
}

// A write of the options the disk refuses (a file larger than the limit here) is said once while
// it fails for that reason, naming the file on the disk and the system's reason; the file stays as
// it was, and is written once the disk takes it.
TEST_F(ZQOptionsTest, AWriteTheDiskRefusesIsSaidOnceWithTheFileAndTheSystemsReason) {
    Profiles().CreateProfileInSlot(0, "Alice");
    const std::string before = Read("profiles/0/zq_options.set");
    xDebug::eCapture reports;
    {
        const TestSupport::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.Applied());
        GameSpecific().SetOption("auto_save", false);
        EXPECT_FALSE(Options().Save());
        Sound().SetOption("zq_audio/music", 0.9f);
        EXPECT_FALSE(Options().Save());
    }
    std::vector<std::string> said;
    for (const xDebug::eReport& report : reports.Errors()) said.push_back(report.text);
    EXPECT_EQ(said, std::vector<std::string>{Disk("profiles/0/zq_options.set") + ": the file could not be written: File too large"});
    EXPECT_EQ(Read("profiles/0/zq_options.set"), before);
    EXPECT_TRUE(Options().Save());
    EXPECT_NE(Read("profiles/0/zq_options.set").find("{music 0.9}"), std::string::npos);
}

TEST_F(ZQOptionsTest, WhileAnotherRunHoldsTheProfileFolderTheFileIsNotWritten) {
    Profiles().CreateProfileInSlot(0, "Alice");
    const std::string before = Read("profiles/0/zq_options.set");
    GameSpecific().SetOption("auto_save", false);
    const std::string folder = profileFolder.Folder().Path().string();
    xConsole::eCapture console;
    {
        const TestSupport::OtherRunLock other(folder);
        ASSERT_TRUE(other.Held());
        EXPECT_FALSE(Options().Save());
    }
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot write " + Disk("profiles/0/zq_options.set") + ": the profile folder " + folder +
                                                          " is in use by another run of the game"}));
    EXPECT_EQ(Read("profiles/0/zq_options.set"), before);
    EXPECT_TRUE(Options().Save());
}

}  // namespace
