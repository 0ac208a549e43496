// The panels' settings files: keys of the named block replace the defaults, wherever the block
// stands among unnamed ones; a fault names the file, line and column and keeps every default.
#include "Game/gui/interface/windows/frames/PanelSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/gui/interface/windows/frames/EntityListSettings.h"
#include "Game/gui/interface/windows/frames/EventLogSettings.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SampleData.h"

namespace {

using Game::Ui::EntityListSettings;
using Game::Ui::EventLogSettings;

// Reads the text into settings that start with their defaults. The file name only labels the
// reader for error messages; nothing is loaded from disk. A fault throws out of this helper and
// fails the test.
EventLogSettings ReadLog(const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, EventLogSettings::kFile);
    EventLogSettings settings;
    Game::Ui::ReadEventLogSettings(reader, settings);
    return settings;
}

TEST(PanelSettings, KeysOfTheNamedBlockReplaceTheDefaultsOthersArePassedOver) {
    // The 9 in the other block must not reach maxMessages, and inside the right block an unknown
    // key and a bare 7 are stepped over without stopping the keys after them. The named block also
    // sits inside an unnamed one, so it has to be searched for.
    const EventLogSettings s = ReadLog(
        "{ {other_setting {max_messages 9}} {event_log_setting {time_fade 4.5} {unknown 1 2} 7 {max_messages 8}"
        " {min_catle_money -20} {treasure_day 3}} }");
    EXPECT_FLOAT_EQ(s.timeFade, 4.5f);
    EXPECT_EQ(s.maxMessages, 8);
    EXPECT_EQ(s.minCastleMoney, -20);
    EXPECT_EQ(s.treasureDay, 3);
    // Missing keys keep the defaults the files may leave out.
    EXPECT_FLOAT_EQ(s.minTimeTopFade, 3.0f);
    EXPECT_EQ(s.attackDay, 0);
}

TEST(PanelSettings, AnEmptyDocumentKeepsEveryDefault) {
    // An empty text is not a fault: the block is simply absent, and no exception is thrown.
    const EventLogSettings s = ReadLog("");
    EXPECT_FLOAT_EQ(s.timeFade, 10.0f);
    EXPECT_FLOAT_EQ(s.minTimeTopFade, 3.0f);
    EXPECT_EQ(s.maxMessages, 5);
    EXPECT_EQ(s.minCastleMoney, 100);
}

TEST(PanelSettings, AFaultRefusesTheWholeFileAtItsPlace) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{event_log_setting {time_fade 2}\n {max_messages 0}}", "\"max_messages\" must be from 1 to 100, found 0"},
        {"{event_log_setting {time_fade 2}\n {time_fade nan}}", "\"time_fade\" must be from 0.0 to 3600.0, found nan in block \"event_log_setting/time_fade\""},
        {"{event_log_setting {time_fade 2}\n {attack_day 1.5}}", ""},
        {"{event_log_setting {time_fade 2}\n {max_messages}}", ""},
        {"{event_log_setting {time_fade 2}\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto reader = xIo::xSdl::eReader::FromText(c.text, EventLogSettings::kFile);
        EventLogSettings settings;
        try {
            Game::Ui::ReadEventLogSettings(reader, settings);
            // Reached only when the read did not throw, which would otherwise let a faulty text
            // pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), EventLogSettings::kFile);
            EXPECT_EQ(error.Line(), 2);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // The valid 2 had been read before the fault, yet the default of 10 stands, so values must
        // be handed over only after the whole text was accepted.
        EXPECT_FLOAT_EQ(settings.timeFade, 10.0f);
    }
}

TEST(PanelSettings, ASlideSpeedOfZeroIsRefused) {
    // Zero is well formed as a number, so it is the range check that refuses it, and the default
    // of 500 stays.
    auto reader = xIo::xSdl::eReader::FromText("{entity_list_setting {speed_up 0}}", EntityListSettings::kFile);
    EntityListSettings settings;
    EXPECT_THROW(Game::Ui::ReadEntityListSettings(reader, settings), xIo::xSdl::EFormat);
    EXPECT_FLOAT_EQ(settings.speedUp, 500.0f);
}

// Mounts the sample data for tests that read real files. The repository is shared, so it is reset
// afterwards to keep the mount out of other tests.
class PanelSettingsFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TestSupport::MountSampleData()); }
    void TearDown() override { xIo::xRepository::Reset(); }
};

TEST_F(PanelSettingsFiles, TheShippedFilesAreReadAndAMissingOneIsSilent) {
    EntityListSettings list;
    EventLogSettings log;
    xDebug::eCapture reports;
    EXPECT_TRUE(Game::Ui::LoadEntityListSettings(EntityListSettings::kFile, list));
    EXPECT_TRUE(Game::Ui::LoadEventLogSettings(EventLogSettings::kFile, log));
    EXPECT_EQ(log.maxMessages, 5);
    // A missing file gives false without a report, unlike a malformed one. The caller can tell
    // that nothing was read and carry on with its settings.
    EXPECT_FALSE(Game::Ui::LoadEventLogSettings("/set/no_such_panel.set", log));
    EXPECT_TRUE(reports.Texts().empty());
}

}  // namespace

namespace {

TEST_F(PanelSettingsFiles, AMalformedFileIsReportedWithItsPlace) {
    xDebug::eCapture reports;
    // The callback fails on purpose, so the outcome does not depend on the file's contents.
    // LoadPanelFile has to turn that failure into a false result and one report, and let no
    // exception out.
    const bool read = Game::Ui::LoadPanelFile(EventLogSettings::kFile, [](xIo::xSdl::eReader& reader) {
        reader.Fail("bad value");
    });
    EXPECT_FALSE(read);
    // A fatal check, because the lines below index the first report.
    ASSERT_EQ(reports.Errors().size(), 1u);
    // The place follows the file name in brackets, so the name with an opening bracket is looked
    // for.
    EXPECT_NE(reports.Texts()[0].find(std::string(EventLogSettings::kFile) + "("), std::string::npos) << reports.Texts()[0];
    EXPECT_NE(reports.Texts()[0].find("bad value"), std::string::npos);
}

}  // namespace
