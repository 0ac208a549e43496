// The record of a saved game: its file "info.sav", the text save lists show, and the names and
// stamps made from the local time.
#include <gtest/gtest.h>

#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SaveLoadInfo.h"
#include "Game/Utility/Localize.h"
#include "Localization/LocTestSupport.h"
#include "Game/SaveLoad/SaveFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::SaveLoad::SaveLoadInfo;
using SaveLoadTest::Time;

// The save lists' texts in a localizer of their own, installed for the test's life.
class SaveTexts {
public:
    SaveTexts()
        : m_tables({{"Saves.loctable.xml",
                     LocTest::WorkbookXml("Saves", {LocTest::KeyRow("#uiQuicksave", "Quick save"),
                                                    LocTest::KeyRow("#uiAutosave", "Autosave"),
                                                    LocTest::KeyRow("#siege_name", "The Siege")})}}) {
        m_localizer.UseLocalizedTexts(m_tables.Source(), nullptr, m_tables.Columns(), nullptr);
        Game::Ui::SetGlobalLocalizer(&m_localizer);
    }
    ~SaveTexts() { Game::Ui::SetGlobalLocalizer(nullptr); }

private:
    LocTest::TableFolder m_tables;
    xConsole::STDLocFileSystem m_files;
    Localization::LocalizerText m_localizer{&m_files};
};

SaveLoadInfo Record(int method, const char* mission, int day, xPlatform::SYSTEMTIME time) {
    SaveLoadInfo info;
    info.name = "Before the siege";
    info.saveMethod = method;
    info.origin = xScene::eLocation(std::string("campaign_main/") + mission + ":" + mission);
    info.day = day;
    info.time = time;
    return info;
}

TEST(SaveLoadInfoTest, DisplayNames) {
    SaveTexts texts;
    const xPlatform::SYSTEMTIME march = Time(2009, 3, 7, 14, 5, 9);
    struct Case {
        int method;
        int day;
        const char* shown;
    } const cases[] = {
        {2, 12, "Before the siege - The Siege - 12 (3/7 14:5)"},
        {1, 12, "Quick save - The Siege - 12 (3/7 14:5)"},
        {0, 12, "Autosave - The Siege - 12 (3/7 14:5)"},
        {7, -1, "Autosave - The Siege (3/7 14:5)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Record(c.method, "siege", c.day, march).DisplayName(), c.shown);

    // A time stamp of month 0 (an old save) shows neither day nor time, and says why.
    xDebug::eCapture reports;
    EXPECT_EQ(Record(2, "siege", 12, {}).DisplayName(), "Before the siege - The Siege");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"bad game save time - probably game save format is obsolete"}));
}

TEST(SaveLoadInfoTest, TheSampleNamesItsMissionAndTheKindsOfSaves) {
    LocTest::SampleLocalizer sample;
    Game::Ui::SetGlobalLocalizer(sample.localizer.get());
    SaveLoadInfo info;
    info.origin = xScene::eLocation("single_missions/sample:sample");
    info.saveMethod = Game::SaveLoad::SAVE_METHOD_QUICK;
    info.day = 1;
    info.time = Time(2009, 3, 7, 14, 5, 9);
    EXPECT_EQ(info.DisplayName(), "Quick save - The Sample - 1 (3/7 14:5)");
    info.saveMethod = Game::SaveLoad::SAVE_METHOD_AUTO;
    EXPECT_EQ(info.DisplayName(), "Autosave - The Sample - 1 (3/7 14:5)");
    Game::Ui::SetGlobalLocalizer(nullptr);
}

TEST(SaveLoadInfoTest, TimeStampNames) {
    xPlatform::SetLocalTimeSource([] { return Time(2010, 12, 31, 23, 59, 58); });
    EXPECT_EQ(Game::SaveLoad::MakeTimeStampName(), "311210_23-59-58");
    xPlatform::SetLocalTimeSource([] { return Time(2009, 3, 7, 14, 5, 9); });
    EXPECT_EQ(Game::SaveLoad::MakeTimeStampName(), "070309_14-05-09");
    xPlatform::SetLocalTimeSource({});
}

TEST(SaveLoadInfoTest, TheFileReadsBackTheSame) {
    SaveLoadInfo original = Record(1, "siege", 12, Time(2009, 3, 7, 14, 5, 9));
    original.isCampaign = true;
    original.campaignId = StdLib::UID(1, 0xABCDEF, 3, 4);
    SaveLoadInfo fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(original, fresh));
    EXPECT_TRUE(fresh.isCampaign);
    EXPECT_EQ(fresh.origin, original.origin);
}

TEST(SaveLoadInfoTest, WhatTheReaderTakesAndRefuses) {
    struct Case {
        const char* text;
        bool campaign;
        const char* name;
    } const cases[] = {
        {"{campaing_id \"{1 2 3 4}\"}{name \"a\"}", true, "a"},
        {"{name \"a\"}{campaing_id \"{0 0 0 0}\"}", false, "a"},               // the zero id
        {"{name \"a\"}{systime 0 0 0 0 0 0}{day -1}", false, "a"},            // an older stamp, no days counter
        // Extra blocks are passed over, however often and whatever they hold.
        {"{other {x 1} 5}{name \"a\"}{later \"x\"}{later}{{y}}", false, "a"},
        {"{naem \"b\"}{name \"a\"}{campaing_id \"{1 2 3 4}\"}{extra {campaing_id 0}}", true, "a"},
        // An id not in its braced hexadecimal form, whole, is no id: a single save.
        {"{name \"a\"}{campaing_id \"1 2 3 4\"}", false, "a"},
        {"{name \"a\"}{campaing_id \"3.4e38\"}", false, "a"},
        {"{name \"a\"}{campaing_id \"\"}", false, "a"},
        {"{name \"a\"}{campaing_id \"{1 2 3 4}x\"}", false, "a"},
        {"{name \"a\"}{campaing_id \"{1 2 3 4\"}", false, "a"},
        {"{name \"a\"}{campaing_id \"{4294967296 0 0 0}\"}", false, "a"},
        {"{name \"a\"}{campaing_id \"{0 0 0 4294967295}\"}", false, "a"},
        {"{name \"a\"}{campaing_id \"{1e39 -1e39 0 0}\"}", false, "a"},
        {"{name \"a\"}{campaing_id \"{+1e39 0 0 0}\"}", false, "a"},
        // Nor is a value that is no quoted text, an empty item or a block in its place.
        {"{name \"a\"}{campaing_id 3.4e38}", false, "a"},
        {"{name \"a\"}{campaing_id 5}", false, "a"},
        {"{name \"a\"}{campaing_id campaign}", false, "a"},
        {"{name \"a\"}{campaing_id}", false, "a"},
        {"{name \"a\"}{campaing_id {1 2 3 4}}", false, "a"},
    };
    for (const Case& c : cases) {
        auto reader = xIo::xSdl::eReader::FromText(c.text, "info.sav");
        SaveLoadInfo info;
        info.campaignId = StdLib::UID(9, 9, 9, 9);
        EXPECT_EQ(info.Load(reader), c.campaign) << c.text;
        EXPECT_EQ(info.isCampaign, c.campaign) << c.text;
        EXPECT_EQ(info.campaignId.IsNull(), !c.campaign) << c.text;
        EXPECT_EQ(info.name, c.name) << c.text;
    }
    // Broken text is refused naming the place, and the record stays as it was; so are one of the
    // record's keys twice, a stray value, and numbers out of their meaning.
    for (const char* broken : {"{name \"a\"} {day", "{day \"three\"}", "{systime 2009 13}", "{savemethod 1.5}",
                               "{name \"a\"}{name \"b\"}", "{campaing_id \"{1 2 3 4}\"}{other 1}{campaing_id \"{0 0 0 0}\"}",
                               "{name \"a\"} 5", "{day -65536}", "{day 3 4}", "{campaing_id 5 6}", "{savemethod 7}",
                               "{systime 2009 7 3 24 0 0}", "{day 4294967296}", "{name \"a\"} {day 1x}"}) {
        auto reader = xIo::xSdl::eReader::FromText(broken, "info.sav");
        SaveLoadInfo info;
        info.name = "kept";
        try {
            info.Load(reader);
            ADD_FAILURE() << broken << " was read";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("info.sav(1,")) << error.what();
            EXPECT_NE(error.Message().find(" in block \""), std::string::npos) << error.what();
        }
        EXPECT_EQ(info.name, "kept") << broken;
    }
}

}  // namespace
