// The engine's option files: the sample defaults and video presets, a profile's "zq_options.set"
// written and read back unchanged, and a damaged one refused with every value kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/DebugCapture.h"
#include "engine/dda/Options.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/dda/Service.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/render/QualityPresets.h"
#include "engine/render/RenderSwitches.h"
#include "engine/render/VideoOptions.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"

namespace {

namespace xService = xDda::xService;

// Loads and stores the engine's whole option tree through xService and compares it by path, as
// text and through the renderer's own variables. SetUp needs the sample data mounted before a test
// loads its files, and it clears the options before registering them again, because the option
// tree and the render switches are global. Tests that write work in a scoped profile folder, which
// paths beginning with "@/" lead to. Loading changes the tree in place, so each file is laid over
// whatever the one before it left.
class OptionFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        xIo::xRepository::Reset();
        ASSERT_TRUE(TestSupport::MountSampleData()) << "TARVANE_SAMPLE_DATA is not set";
        eOptions::ResetForTests();
        xRender::ResetSwitches();
        xDda::RegisterOptions();
        xRender::RegisterVideoOptions();
    }
    void TearDown() override {
        eOptions::ResetForTests();
        xRender::ResetSwitches();
        xIo::xRepository::Reset();
    }
    // A path that can't be read as T fails the test and returns a value-initialised T, so the
    // caller's own comparison still runs on a defined value.
    template <class T>
    static T Option(const char* path) {
        T value{};
        EXPECT_TRUE(xService::Get(path, value)) << path;
        return value;
    }
    // Writes out every engine option as text, so one string comparison covers the whole tree,
    // including options a test never names.
    static std::string OptionsText() {
        return xIo::xSdl::StoreText([](xIo::xSdl::eWriter& w) { xService::Store(eOptions::Engine(), w); });
    }
};

TEST_F(OptionFilesTest, EngineVideoValuesStartAtTheirDefaults) {
    EXPECT_EQ(Option<string>("video/screen/resolution"), "1024x768");
    EXPECT_FALSE(Option<bool>("video/screen/full_screen"));
    EXPECT_EQ(Option<float>("video/gamma"), 1.0f);
    EXPECT_EQ(Option<string>("video/texture_quality"), "high");
    EXPECT_EQ(Option<int>("video/shadow"), xRender::xShadow::NONE);
    // Calling the registrations again adds nothing.
    xDda::RegisterOptions();
    xRender::RegisterVideoOptions();
    // The counts are taken after the second registration; had it added its parameters again, each
    // group would hold two.
    EXPECT_EQ(eOptions::FindGroup("video")->Parameters().size(), 1u);
    EXPECT_EQ(eOptions::FindGroup("audio")->Parameters().size(), 1u);
}

TEST_F(OptionFilesTest, PresetsSetTextureQualityAndShadows) {
    struct {
        const char* file;
        const char* quality;
        int index;
        int shadow;
    } presets[] = {
        {"\\interface\\cs\\low_video_options.set", "low", 0, xRender::xShadow::NONE},
        {"\\interface\\cs\\medium_video_options.set", "medium", 1, xRender::xShadow::GROUND_SHADOWMAP},
        {"\\interface\\cs\\high_video_options.set", "high", 2, xRender::xShadow::CROSS_FILTER_SHADOWMAP},
    };
    // The presets are loaded one over another without a reset, so each must set both values
    // itself. The last check reads the renderer's own variable, which shows that loading reaches
    // the switch as well as the stored option.
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.file);
        ASSERT_TRUE(xService::Load(eOptions::Engine(), preset.file));
        const string quality = Option<string>("video/texture_quality");
        EXPECT_EQ(quality, preset.quality);
        EXPECT_EQ(eQualityPresets::Index(quality), preset.index);
        EXPECT_EQ(xRender::xShadow::type, preset.shadow);
    }
    // The two lookups fail differently: a name outside the levels gives -1, while an index past
    // the last level, here 3 after 0 to 2, gives a null pointer that must be tested before it is
    // dereferenced.
    EXPECT_EQ(eQualityPresets::Index("ultra"), -1);
    EXPECT_EQ(*eQualityPresets::Name(1), "medium");
    EXPECT_EQ(eQualityPresets::Name(3), nullptr);

    // The defaults hold the game's keys too; the engine takes its own and passes the others over.
    ASSERT_TRUE(xService::Load(eOptions::Engine(), "/interface/cs/default_options.set"));
    EXPECT_EQ(Option<float>("audio/music/log"), 0.3f);
    EXPECT_EQ(Option<float>("audio/sound/sfx"), 0.5f);
    ASSERT_TRUE(xService::Load(eOptions::Engine(), "/interface/cs/default_audio.set"));
}

TEST_F(OptionFilesTest, ProfileOptionsRoundTripAndRewriteByteIdentically) {
    // Must stay in scope for the whole test, since the profile paths below resolve into this
    // folder.
    TestSupport::ScopedProfileFolder profile;
    ASSERT_TRUE(xService::Load(eOptions::Engine(), "/interface/cs/default_options.set"));
    // The updates cover a string, a bool, floats and an integer, so the round trip passes through
    // the text form of each kind.
    ASSERT_TRUE(xService::Update("video/screen/resolution", xDda::eValue::Of(string("1280x1024"))));
    ASSERT_TRUE(xService::Update("video/screen/full_screen", xDda::eValue::Of(true)));
    ASSERT_TRUE(xService::Update("video/gamma", xDda::eValue::Of(1.25f)));
    ASSERT_TRUE(xService::Update("video/shadow", xDda::eValue::Of(int(xRender::xShadow::GROUND_SHADOWMAP))));
    ASSERT_TRUE(xService::Update("audio/music/main_music", xDda::eValue::Of(0.1f)));
    const std::string changed = OptionsText();

    // False is passed here, before this test has written the file; the read further down passes
    // true. Backslashes in the argument come back as forward slashes after the "@" prefix.
    const std::string file = xIo::ProfileResource("profiles\\0\\zq_options.set", false);
    ASSERT_EQ(file, "@/profiles/0/zq_options.set");
    ASSERT_TRUE(xService::Store(eOptions::Engine(), file));
    const std::string written = TestSupport::TempFolder::Read(profile.Folder() / "profiles/0/zq_options.set");

    // The defaults are loaded in between to move the tree away from the changed values. Without
    // this step, and the check that the text now differs, reading the profile back could do
    // nothing and still pass.
    ASSERT_TRUE(xService::Load(eOptions::Engine(), "/interface/cs/default_options.set"));
    ASSERT_NE(OptionsText(), changed);
    ASSERT_TRUE(xService::Load(eOptions::Engine(), xIo::ProfileResource("profiles/0/zq_options.set", true)));
    EXPECT_EQ(OptionsText(), changed);
    EXPECT_EQ(Option<string>("video/screen/resolution"), "1280x1024");
    EXPECT_EQ(xRender::xShadow::type, xRender::xShadow::GROUND_SHADOWMAP);

    // Stores again from the values just read. Equal bytes mean that neither reading nor writing
    // drifts, for example in how 1.25 or 0.1 is printed.
    ASSERT_TRUE(xService::Store(eOptions::Engine(), file));
    EXPECT_EQ(TestSupport::TempFolder::Read(profile.Folder() / "profiles/0/zq_options.set"), written);
}

TEST_F(OptionFilesTest, ADamagedProfileFileIsRefusedByNameAndChangesNothing) {
    TestSupport::ScopedProfileFolder profile;
    ASSERT_TRUE(xService::Load(eOptions::Engine(), "/interface/cs/default_options.set"));
    const std::string before = OptionsText();
    struct {
        const char* what;
        const char* text;
        const char* where;
    } damaged[] = {
        {"cut short", "{\n{video {gamma 2.0}\n{audio {music {log 0.9}", "zq_options.set(3,"},
        {"a value of the wrong type after good ones",
         "{\n{video {gamma 2.0} {texture_quality \"low\"}}\n{audio {music {log \"loud\"}}}\n}\n", "zq_options.set(3,"},
        {"two documents", "{{video {gamma 2.0}}}\n{}\n", "zq_options.set(2,1)"},
    };
    for (const auto& bad : damaged) {
        SCOPED_TRACE(bad.what);
        profile.Folder().Write("profiles/0/zq_options.set", bad.text);
        // Made anew for each file, so the count of one error belongs to this load alone.
        xDebug::eCapture capture;
        EXPECT_FALSE(xService::Load(eOptions::Engine(), "@/profiles/0/zq_options.set"));
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].text.find(bad.where), std::string::npos) << capture.Errors()[0].text;
        EXPECT_EQ(OptionsText(), before);
    }
}

// A name outside the enumeration doesn't fail the load, unlike a value of the wrong type. The
// option and the renderer's shadow variable both become -1, so code that reads the variable can
// meet a value that is none of the named kinds.
TEST_F(OptionFilesTest, AnUnknownEnumerationNameReadsMinusOne) {
    TestSupport::ScopedProfileFolder profile;
    profile.Folder().Write("profiles/0/zq_options.set", "{\n\t{video {shadow soft_shadows}}\n}\n");
    ASSERT_TRUE(xService::Load(eOptions::Engine(), "@/profiles/0/zq_options.set"));
    EXPECT_EQ(Option<int>("video/shadow"), -1);
    EXPECT_EQ(xRender::xShadow::type, -1);
}

}  // namespace
