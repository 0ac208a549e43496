// The selection panel's settings: the shipped file gives its five keys; a value out of its range
// or of another kind refuses the whole document (named with its line) and keeps every default.
#include "Game/gui/interface/windows/frames/EntityInfoSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SampleData.h"

namespace {

using Game::Ui::EntityInfoSettings;

// Every text puts a valid delay_up on its first line and one faulty value on its second: a speed
// of 0, a negative delay, a number where a flag belongs, and nan.
TEST(EntityInfoSettings, AFaultyValueRefusesTheDocumentAndKeepsTheDefaults) {
    for (const char* text : {"{entity_info_setting {delay_up 0.5}\n {speed_up 0.0}}", "{entity_info_setting {delay_up 0.5}\n {delay_down -1.0}}",
                             "{entity_info_setting {delay_up 0.5}\n {auto_minimize 3}}", "{entity_info_setting {delay_up 0.5}\n {speed_down nan}}"}) {
        SCOPED_TRACE(text);
        auto reader = xIo::xSdl::eReader::FromText(text, EntityInfoSettings::kFile);
        EntityInfoSettings settings;
        try {
            Game::Ui::ReadEntityInfoSettings(reader, settings);
            // Reached only when the read did not throw. ADD_FAILURE does not return, so the
            // remaining texts are still tried.
            ADD_FAILURE() << "read";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), EntityInfoSettings::kFile);
            EXPECT_EQ(error.Line(), 2);
        }
        EXPECT_FLOAT_EQ(settings.delayUp, 0.0f);
        EXPECT_TRUE(settings.autoMinimize);
        EXPECT_FLOAT_EQ(settings.speedUp, 1000.0f);
    }
}

TEST(EntityInfoSettings, TheShippedFileGivesItsFiveKeysAndAMissingFileTheDefaults) {
    ASSERT_TRUE(TestSupport::MountSampleData());
    EntityInfoSettings settings;
    // These two fields are moved off their defaults first, so the checks below prove that the load
    // writes them: false becomes true and 9 becomes 0.
    settings.autoMinimize = false;
    settings.delayDown = 9.0f;
    EXPECT_TRUE(Game::Ui::LoadEntityInfoSettings(EntityInfoSettings::kFile, settings));
    EXPECT_TRUE(settings.autoMinimize);
    EXPECT_FLOAT_EQ(settings.speedUp, 1000.0f);
    EXPECT_FLOAT_EQ(settings.speedDown, 1000.0f);
    EXPECT_FLOAT_EQ(settings.delayUp, 0.0f);
    EXPECT_FLOAT_EQ(settings.delayDown, 0.0f);
    EntityInfoSettings defaults;
    EXPECT_FALSE(Game::Ui::LoadEntityInfoSettings("/set/no_such_info_panel.set", defaults));
    EXPECT_FLOAT_EQ(defaults.speedDown, 1000.0f);
    // The repository is reached through static calls and outlives this test, so it is reset for
    // the tests that follow.
    xIo::xRepository::Reset();
}

}  // namespace
