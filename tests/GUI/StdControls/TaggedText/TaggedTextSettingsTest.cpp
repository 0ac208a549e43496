/*
 * Loads the tagged text settings from XML held in a test file provider and checks the values read,
 * the fallbacks and the failures. Load wraps a piece of content in the root node, stores it under
 * a fixed path and has TaggedTextSettings read it; the results are then read through Settings.
 * Edit mode, a flag of the application, decides whether the editor's values are read, so a test
 * sets it before it loads.
 */
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/StdControls/TaggedText/TaggedTextFixture.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "support/MessageOf.h"
#include "txml/TXMLException.h"

namespace {

using GUI::TaggedText::TaggedTextSettings;
using testing::HasSubstr;

class TaggedTextSettingsTest : public GuiTest::TaggedTextTest {
protected:
    void TearDown() override {
        // Edit mode belongs to the application and not to the fixture; left on, it would make
        // later tests read the editor's values.
        GUI::Application::Instance().SetEditMode(false);
        TaggedTextTest::TearDown();
    }
    // "taggedText.xml" of a folder of its own, with the given contents of the root node.
    void Load(const std::string& content) {
        // LoadFile is given only the folder and adds the file name itself, so the path stored here
        // has to end in "taggedText.xml".
        provider.Put("/test/taggedText.xml", "<TaggedText>" + content + "</TaggedText>");
        TaggedTextSettings::LoadFile(provider, "/test/");
    }
    // The extra part goes in between the kerning and the indent. By default it holds the
    // alignment, so passing an empty string gives a node in which only the alignment is missing.
    static std::string Defaults(const std::string& extra = "<s_text_align>TAL_LEFT</s_text_align>") {
        return "<Defaults><s_font_face>F</s_font_face><s_font_color>red</s_font_color><i_font_kerning>2</i_font_kerning>" +
               extra +
               "<i_text_indent>5</i_text_indent><f_text_lineInterval>1.5</f_text_lineInterval>"
               "<i_text_leftMargin>1</i_text_leftMargin><i_text_topMargin>2</i_text_topMargin>"
               "<i_text_rightMargin>3</i_text_rightMargin><i_text_bottomMargin>4</i_text_bottomMargin></Defaults>";
    }
    // Both values differ from those of the sample file, true and 1024, so a value that was not
    // read shows.
    static constexpr const char* kStandard =
        "<StandardText><b_processStandardText>false</b_processStandardText><i_maxTextLength>7</i_maxTextLength></StandardText>";
    static constexpr const char* kEditor =
        "<Editor><b_useTestFile>true</b_useTestFile><b_debugDrawEnabled>true</b_debugDrawEnabled><s_fileName>t.xml</s_fileName></Editor>";
};

TEST_F(TaggedTextSettingsTest, TheSampleFileGivesTheDefaults) {
    const TaggedTextSettings& settings = Settings();
    EXPECT_EQ("TEST8", settings.style.face);
    EXPECT_EQ("WHITE", settings.style.colour);
    EXPECT_EQ(0, settings.style.kerning);
    EXPECT_EQ("TAL_WIDTH", settings.paragraph.align);
    EXPECT_EQ(1.0f, settings.paragraph.lineInterval);
    EXPECT_TRUE(settings.processStandardText);
    EXPECT_EQ(1024, settings.maxTextLength);
    // Outside edit mode the editor's values are not read.
    EXPECT_FALSE(settings.useTestFile);
    EXPECT_EQ("", settings.testFileName);
}

TEST_F(TaggedTextSettingsTest, EveryValueIsReadAndTheEditorsOnlyInEditMode) {
    Load(Defaults() + kStandard + kEditor);
    // The reference is taken once and also shows the later loads, as each load fills the same
    // object.
    const TaggedTextSettings& settings = Settings();
    EXPECT_EQ("F", settings.style.face);
    EXPECT_EQ("red", settings.style.colour);
    EXPECT_EQ(2, settings.style.kerning);
    EXPECT_EQ("TAL_LEFT", settings.paragraph.align);
    EXPECT_EQ(5, settings.paragraph.indent);
    EXPECT_EQ(1.5f, settings.paragraph.lineInterval);
    EXPECT_EQ(1, settings.paragraph.leftMargin);
    EXPECT_EQ(2, settings.paragraph.topMargin);
    EXPECT_EQ(3, settings.paragraph.rightMargin);
    EXPECT_EQ(4, settings.paragraph.bottomMargin);
    EXPECT_FALSE(settings.processStandardText);
    EXPECT_EQ(7, settings.maxTextLength);
    EXPECT_FALSE(settings.useTestFile);
    EXPECT_FALSE(settings.debugDrawEnabled);

    GUI::Application::Instance().SetEditMode(true);
    Load(Defaults("") + kStandard + kEditor);
    // A missing alignment is no error. It falls back to TAL_WIDTH and does not keep the TAL_LEFT
    // of the load before.
    EXPECT_EQ("TAL_WIDTH", settings.paragraph.align);
    EXPECT_TRUE(settings.useTestFile);
    EXPECT_TRUE(settings.debugDrawEnabled);
    EXPECT_EQ("t.xml", settings.testFileName);
    // Without an "Editor" node its values are off.
    Load(Defaults() + kStandard);
    // Edit mode is still on and the load before had set this to true, so the load itself must have
    // reset it.
    EXPECT_FALSE(settings.useTestFile);
}

// The two failures take different ways: a missing file ends in a fatal error with a log line, a
// missing value in a TXMLException whose text holds the path.
TEST_F(TaggedTextSettingsTest, AMissingFileIsFatalAndAMissingValueNamesTheFile) {
    EXPECT_THROW(TaggedTextSettings::LoadFile(provider, "/nowhere/"), GuiTest::FatalErrorThrown);
    EXPECT_THAT(errors.lines.back(), HasSubstr("Cannot load file \"/nowhere/taggedText.xml\""));

    const std::string withoutIndent = Defaults();
    const std::string broken[] = {
        Defaults(),  // no StandardText
        kStandard,   // no Defaults
        std::string(kStandard) + "<Defaults><s_font_face>F</s_font_face></Defaults>",
    };
    for (const std::string& content : broken) {
        try {
            Load(content);
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining documents.
            ADD_FAILURE() << content;
        } catch (const TXML::TXMLException& error) {
            EXPECT_THAT(error.what(), HasSubstr("\"/test/taggedText.xml\": ")) << content;
        }
        // Nothing changes.
        EXPECT_EQ("TEST8", Settings().style.face) << content;
    }
}

}  // namespace
