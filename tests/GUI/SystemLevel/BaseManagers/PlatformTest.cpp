/*
 * Covers reading platform records from a folders document and choosing the current one. Init takes
 * the document's root and a platform id, reads both records and returns the chosen one, which
 * GetCurrentPlatform then gives. That choice is static state, so the fixture resets it after each
 * test to keep the tests independent of their order.
 */
#include "GUI/SystemLevel/BaseManagers/Platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/GuiTestSupport.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace {

using GUI::Platform;

class Platforms : public testing::Test {
protected:
    void TearDown() override { Platform::Reset(); }

    // A folders document with both platforms and every attribute, from which a test removes one.
    static void AddPlatform(TXML::Node& root, const char* name, const char* skip = "") {
        TXML::Node& gui = root.AddNode(name).AddNode("GUI");
        // An empty skip equals none of the names, so all seven attributes are added. Each value is
        // its own name between slashes, such as /fontsPath/, which makes a mixed-up path visible.
        for (const char* attribute :
             {"rootPath", "locPath", "editorRootPath", "editorLocPath", "texturesPath", "fontsPath", "commonPath"})
            if (std::string(attribute) != skip) gui.AddAttrString(attribute, std::string("/") + attribute + "/");
    }
};

TEST_F(Platforms, TheSampleFoldersGiveBothPlatformsSevenPaths) {
    GuiTest::FolderProvider provider(GuiTest::SampleDataFolder());
    TXML::Document folders;
    ASSERT_TRUE(provider.OpenTXML(folders, "/Folders.xml", TXML::Document::FormatAuto));

    Platform* xbox = Platform::Init(folders.GetRoot(), GUI::PLATFORM_XBOX360);
    ASSERT_NE(nullptr, xbox);
    EXPECT_EQ(GUI::PLATFORM_XBOX360, xbox->platformID);
    EXPECT_EQ("/resource/interface_xbox/Common/", xbox->commonPath);

    // The second Init switches the current platform, yet the xbox pointer from the first is read
    // again below, so the records must stay in place across calls.
    Platform* pc = Platform::Init(folders.GetRoot(), GUI::PLATFORM_PC);
    ASSERT_EQ(pc, Platform::GetCurrentPlatform());
    EXPECT_STREQ("Platform_PC", pc->name);
    EXPECT_EQ("/resource/interface/", pc->rootPath);
    EXPECT_EQ("/resource/localization/pc/interface/", pc->locPath);
    EXPECT_EQ("/resource.src/interface/", pc->editorRootPath);
    EXPECT_EQ("/resource.src/localization/pc/interface/", pc->editorLocPath);
    EXPECT_EQ("/resource/interface/Pansiel/Textures/", pc->texturesPath);
    EXPECT_EQ("/resource/interface/Pansiel/Fonts/", pc->fontsPath);
    EXPECT_EQ("/resource/interface/Common/", pc->commonPath);
    // Both records were read whatever the choice.
    EXPECT_EQ("/resource/interface_xbox/", xbox->rootPath);
}

TEST_F(Platforms, BothPlatformsAndAllSevenPathsAreRequired) {
    TXML::Node pcOnly("Folders");
    AddPlatform(pcOnly, "Platform_PC");
    // PC is the platform asked for, but the absent Xbox node must still throw, since both records
    // are read.
    EXPECT_THROW(Platform::Init(pcOnly, GUI::PLATFORM_PC), TXML::ENodeNotFound);

    TXML::Node noEditorLoc("Folders");
    AddPlatform(noEditorLoc, "Platform_PC", "editorLocPath");
    AddPlatform(noEditorLoc, "Platform_XBOX360");
    try {
        Platform::Init(noEditorLoc, GUI::PLATFORM_PC);
        FAIL() << "nothing thrown";
    } catch (const TXML::EValueNotFound& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("editorLocPath"));
    }

    TXML::Node complete("Folders");
    AddPlatform(complete, "Platform_PC");
    AddPlatform(complete, "Platform_XBOX360");
    EXPECT_EQ("/fontsPath/", Platform::Init(complete, GUI::PLATFORM_PC)->fontsPath);
}

TEST_F(Platforms, NoPlatformBeforeInit) {
    // The recorder must exist before the query: it answers the assertion box with Cancel, so the
    // call goes on and returns null.
    GuiTest::Boxes boxes;
    EXPECT_EQ(nullptr, Platform::GetCurrentPlatform());
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, testing::HasSubstr("g_CurrentPlatform != NULL"));
}

}  // namespace
