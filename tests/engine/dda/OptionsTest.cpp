// The option registry: groups of parameters as one page, values read and written by path, the
// engine's audio channels and their event, and a property of another server set by path.
#include "engine/dda/Options.h"

#include <gtest/gtest.h>

#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/dda/AudioOptions.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"

namespace {

namespace xService = xDda::xService;

// A game's parameter beside the engine's in a group: an enumeration, a value in a sub-level it
// shares its name with another parameter's, and a record of what was applied.
class GameVideo : public eOptions::eParameter {
public:
    GameVideo() : eParameter("video") {}
    void Update() override {
        xDda::eValueInfo info;
        info.names = &Presets();
        if (xDda::Exchange("video_preset", preset, info)) ++presetChanges;
        if (xDda::SublevelBegin("screen")) {
            xDda::Exchange("antialiasing", antialiasing);
            xDda::SublevelEnd();
        }
    }
    void ApplyChanges(bool cancel) override { applied.push_back(cancel); }
    static const xDda::eEnumType& Presets() {
        static const xDda::eEnumType type("VideoPreset", {"custom", "low", "medium", "high"});
        return type;
    }
    int preset = 0;
    int antialiasing = 0;
    int presetChanges = 0;
    std::vector<bool> applied;
};

// The engine's video values as the render library declares them, for a test without it.
class EngineVideo : public eOptions::eParameter {
public:
    EngineVideo() : eParameter("video") {}
    void Update() override {
        if (xDda::SublevelBegin("screen")) {
            xDda::Exchange("resolution", resolution);
            xDda::SublevelEnd();
        }
        xDda::Exchange("gamma", gamma);
    }
    string resolution = "1024x768";
    float gamma = 1.0f;
};

class AudioEvents : public eEventable {
public:
    AudioEvents() { SetHandler(EV_AUDIO_OPTIONS_CHANGED, true); }
    void HandleEvent(const eEvent&) override { ++count; }
    int count = 0;
};

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eOptions::ResetForTests();
        xDda::RegisterOptions();
    }
    void TearDown() override { eOptions::ResetForTests(); }
};

TEST_F(OptionsTest, GroupsAreSubLevelsOfOnePageInRegistrationOrder) {
    EngineVideo engine;
    GameVideo game;
    eOptions::eGroup gameSpecific("game_specific");
    ASSERT_EQ(eOptions::Groups().size(), 3u);
    EXPECT_EQ(eOptions::Groups()[0]->Name(), "video");
    EXPECT_EQ(eOptions::Groups()[1]->Name(), "audio");
    EXPECT_EQ(eOptions::FindGroup("GAME_SPECIFIC"), &gameSpecific);
    EXPECT_EQ(engine.Group(), eOptions::FindGroup("video"));

    game.preset = 2;
    const std::string text = xIo::xSdl::StoreText([](xIo::xSdl::eWriter& w) { xService::Store(eOptions::Engine(), w); });
    EXPECT_EQ(text,
              "{video\n"
              "\t{screen\n\t\t{resolution \"1024x768\"}\n\t}\n"
              "\t{gamma 1.0}\n"
              "\t{video_preset \"medium\"}\n"
              "\t{screen\n\t\t{antialiasing 0}\n\t}\n"
              "}\n"
              "{audio\n"
              "\t{music\n\t\t{main_music 1.0}\n\t\t{message 1.0}\n\t\t{log 1.0}\n\t\t{ambience 1.0}\n\t}\n"
              "\t{sound\n\t\t{sfx 1.0}\n\t\t{interface 1.0}\n\t\t{voice 1.0}\n\t\t{environment 1.0}\n\t}\n"
              "}\n"
              "{game_specific}\n");

    // ApplyChanges reaches every group's parameters; a group that goes leaves its parameters alone.
    eOptions::Engine().ApplyChanges(true);
    EXPECT_EQ(game.applied, std::vector<bool>{true});
}

TEST_F(OptionsTest, ValuesAreReadAndWrittenByPath) {
    EngineVideo engine;
    GameVideo game;
    string resolution;
    ASSERT_TRUE(xService::Get("video/screen/resolution", resolution));
    EXPECT_EQ(resolution, "1024x768");
    // A path names the first parameter with its names, wherever its sub-level was opened.
    ASSERT_TRUE(xService::Update("Video/Screen/Antialiasing", xDda::eValue::Of(4)));
    EXPECT_EQ(game.antialiasing, 4);
    ASSERT_TRUE(xService::Update("video/video_preset", xDda::eValue::Of(3)));
    EXPECT_EQ(game.preset, 3);
    EXPECT_EQ(game.presetChanges, 1);
    float gamma = 0.0f;
    ASSERT_TRUE(xService::Update("video/gamma", xDda::eValue::Of(1.5f)));
    ASSERT_TRUE(xService::Get("video/gamma", gamma));
    EXPECT_EQ(gamma, 1.5f);

    xDebug::eCapture capture;
    EXPECT_FALSE(xService::Get("video/screen/nothing", resolution));
    EXPECT_FALSE(xService::Update("sound/gamma", xDda::eValue::Of(1.0f)));
    EXPECT_FALSE(xService::Update("video/gamma", xDda::eValue::Of(string("bright"))));
    EXPECT_EQ(engine.gamma, 1.5f);
    ASSERT_EQ(capture.Errors().size(), 3u);
    EXPECT_EQ(capture.Errors()[0].text, "Property \"video/screen/nothing\": item not found");
    EXPECT_EQ(capture.Errors()[1].text, "Property \"sound/gamma\": item not found");
    EXPECT_EQ(capture.Errors()[2].text, "Property \"video/gamma\": type of value is wrong <string> (req <float>)");
}

TEST_F(OptionsTest, AudioChannelsAreInForceAtOnceAndAnnounced) {
    AudioEvents events;
    auto* audio = dynamic_cast<eAudioOptions*>(eOptions::FindGroup("audio")->Parameters().at(0));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Volume("music/main_music"), 1.0f);

    ASSERT_TRUE(xService::Update("audio/sound/sfx", xDda::eValue::Of(0.25f)));
    EXPECT_EQ(audio->Volume("sound/sfx"), 0.25f);
    EXPECT_EQ(events.count, 1);
    // The same value again changes nothing, nor does a value past the ends, which is not taken.
    ASSERT_TRUE(xService::Update("audio/sound/sfx", xDda::eValue::Of(0.25f)));
    EXPECT_EQ(events.count, 1);
    ASSERT_TRUE(xService::Update("audio/music/log", xDda::eValue::Of(3.0f)));
    EXPECT_EQ(audio->Volume("music/log"), 1.0f);
    ASSERT_TRUE(xService::Update("audio/music/message", xDda::eValue::Of(-2.0f)));
    EXPECT_EQ(audio->Volume("music/message"), 1.0f);
    EXPECT_EQ(events.count, 1);
    ASSERT_TRUE(xService::Update("audio/music/message", xDda::eValue::Of(0.0f)));
    EXPECT_EQ(audio->Volume("music/message"), 0.0f);
    EXPECT_EQ(events.count, 2);

    // The group applying its changes tells the sound code too; cancelling does not.
    eOptions::Engine().ApplyChanges(false);
    EXPECT_EQ(events.count, 3);
    eOptions::Engine().ApplyChanges(true);
    EXPECT_EQ(events.count, 3);

    float sfx = 0.0f;
    ASSERT_TRUE(xService::Get("audio/sound/sfx", sfx));
    EXPECT_EQ(sfx, 0.25f);
    EXPECT_EQ(audio->Volume("sound/nothing"), -1.0f);
}

TEST_F(OptionsTest, APropertyOfAnyServerIsSetByPath) {
    struct View : xDda::eServer {
        void DDA_Handle() override {
            if (xDda::SublevelBegin("shutter")) {
                xDda::Exchange("on", on);
                xDda::SublevelEnd();
            }
        }
        bool on = false;
    } view;
    xDebug::eCapture capture;
    EXPECT_TRUE(xService::Set(xService::eProperty(view, "shutter/on"), xDda::eValue::Of(true)));
    EXPECT_TRUE(view.on);
    // Refused quietly: the caller reports it.
    EXPECT_FALSE(xService::Set(xService::eProperty(view, "shutter/off"), xDda::eValue::Of(true)));
    EXPECT_FALSE(xService::Set(xService::eProperty(view, "shutter/on"), xDda::eValue::Of(1.0f)));
    EXPECT_TRUE(view.on);
    EXPECT_TRUE(capture.Errors().empty());
}

}  // namespace
