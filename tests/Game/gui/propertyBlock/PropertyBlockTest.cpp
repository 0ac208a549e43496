// Property blocks: the file's blocks and typed entries, applying by class, and loads that fail.
#include "Game/gui/propertyBlock/PropertyBlockManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Repository.h"
#include "support/SampleData.h"

namespace {

using GUI::PropertyBlockManager;
using GUI::PropertyValue;

class PropertyBlockTest : public GuiTest::InterfaceTest {
protected:
    // The block manager and the repository are both global and outlive the test, so blocks or
    // mounts left behind would reach the next one.
    void TearDown() override {
        PropertyBlockManager::Instance().Clear();
        InterfaceTest::TearDown();
        xIo::xRepository::Reset();
    }
    static PropertyBlockManager& Blocks() { return PropertyBlockManager::Instance(); }
    // Gives null when the class is not a visual component. The caller owns the result and deletes
    // it.
    static GUI::VisualComponent* Make(const char* className) {
        return dynamic_cast<GUI::VisualComponent*>(GUI::Application::Instance().CreateComponent(className));
    }
};

TEST_F(PropertyBlockTest, EntryValuesAreTypedAndNamesLowerCased) {
    // The second "sizes" block is empty on purpose: it still counts, but a search by name must
    // give the first one with its eight entries.
    Blocks().LoadFromText(R"(<blocks>
        <b name="sizes"><p name="Width" value="12"/><p name="w" value="12.5"/><p name="on" value="TRUE"/>
           <p name="odd" value="12abc"/><p name="none" value=""/><p name="neg" value="-7"/><p name="word" value="off"/>
           <p name="sign" value="+"/></b>
        <b name="sizes"/>
    </blocks>)", "blocks.xml");
    ASSERT_EQ(Blocks().Count(), 2);
    const GUI::PropertyBlock* block = Blocks().Find("sizes");
    ASSERT_EQ(block, &Blocks().At(0)) << "the first of a name";
    struct Expected {
        const char* name;
        int type;
        std::string text;
    };
    // The type follows from the text. A whole number is an int, and "TRUE" is a bool in any case,
    // but "off" is not one. "12abc" becomes the float 12 from its leading digits, while "+" has no
    // digits and stays a string.
    const Expected expected[] = {
        {"width", GUI::VT_INT, "12"},  {"w", GUI::VT_FLOAT, "12.5"},
        {"on", GUI::VT_BOOL, "true"},  {"odd", GUI::VT_FLOAT, "12"},
        {"none", GUI::VT_STRING, ""},  {"neg", GUI::VT_INT, "-7"},
        {"word", GUI::VT_STRING, "off"}, {"sign", GUI::VT_STRING, "+"},
    };
    // Must be an assertion, since the loop below indexes Entries() by the length of the expected
    // table.
    ASSERT_EQ(block->Entries().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& [name, value] = block->Entries()[i];
        EXPECT_EQ(name, expected[i].name);
        EXPECT_EQ(value.GetType(), expected[i].type) << name;
        // Chooses the getter by the type the value really has, so a wrong type is reported by the
        // line above and not read through the wrong getter.
        switch (value.GetType()) {
            case GUI::VT_INT: EXPECT_EQ(std::to_string(value.GetInt()), expected[i].text); break;
            case GUI::VT_FLOAT: EXPECT_FLOAT_EQ(value.GetFloat(), std::stof(expected[i].text)); break;
            case GUI::VT_BOOL: EXPECT_TRUE(value.GetBool()); break;
            default: EXPECT_EQ(value.GetString(), expected[i].text); break;
        }
    }
    EXPECT_EQ(Blocks().Find("SIZES"), nullptr) << "block names are matched exactly";
}

TEST_F(PropertyBlockTest, ABlockFitsOnlyItsClass) {
    Start();
    ASSERT_TRUE(TestSupport::MountSampleData());
    // The path lies in the sample data, so the mount has to come first.
    ASSERT_NO_THROW(Blocks().Load(PropertyBlockManager::kDefaultPath));
    GUI::VisualComponent* button = Make("BUTTON");
    GUI::VisualComponent* label = Make("LABEL");
    ASSERT_TRUE(button && label);
    button->SetName("ok");
    label->SetName("caption");
    // Opened after the load, so that only what Apply reports is counted.
    xDebug::eCapture warnings;
    EXPECT_TRUE(Blocks().Apply(*button, "menu_button")) << "\"button\" fits BUTTON";
    EXPECT_EQ(button->GetPropertyValue<int>(std::string("width")), 96);
    EXPECT_FALSE(Blocks().Apply(*label, "menu_button"));
    EXPECT_FALSE(Blocks().Apply(*button, "no_such_block"));
    // Two of the calls above fail but only one warns: a class that does not fit is reported, an
    // unknown block name is answered with false alone.
    ASSERT_EQ(warnings.Reports().size(), 1u);
    EXPECT_EQ(warnings.Reports()[0].text,
              "attempt to apply property block \"menu_button\" to control \"caption\" of unsuitable class");
    EXPECT_TRUE(Blocks().Apply(*label, "caption")) << "a block without a class fits any";
    delete button;
    delete label;
}

TEST_F(PropertyBlockTest, ALaterEntryOfTheSameNameWins) {
    Start();
    // Both names become "left" when lower-cased, and the block keeps both entries. They are
    // applied in order, so 1 is written first and 9 replaces it.
    Blocks().LoadFromText(R"(<r><b name="twice"><p name="left" value="1"/><p name="LEFT" value="9"/></b></r>)", "twice.xml");
    EXPECT_TRUE(Blocks().ApplyAsMessage("MENU_MAIN", "title", "twice"));
    EXPECT_EQ(GUI::Application::Instance().GetComponentPropertyValue("MENU_MAIN", "title", "left").GetInt(), 9);
    EXPECT_FALSE(Blocks().ApplyAsMessage("MENU_MAIN", "title", "missing"));
}

TEST_F(PropertyBlockTest, AFailedLoadKeepsTheBlocksItHad) {
    Blocks().LoadFromText(R"(<r><b name="kept"/></r>)", "kept.xml");
    ASSERT_TRUE(TestSupport::MountSampleData());
    // One path that does not exist and one that names a folder; both must give the same error
    // text.
    for (const char* path : {"/interface/dynamic/propertyBlocks/missing.xml", "/interface/dynamic/propertyBlocks"}) {
        try {
            Blocks().Load(path);
            ADD_FAILURE() << path;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), std::string("can not load \"") + path + "\"");
        }
    }
    // The tags are never closed. Had the parser's blocks gone straight into the manager, "x" would
    // have joined or replaced "kept", which the count and the search below would show.
    EXPECT_THROW(Blocks().LoadFromText("<r><b name=\"x\">", "broken.xml"), std::runtime_error);
    ASSERT_EQ(Blocks().Count(), 1);
    EXPECT_NE(Blocks().Find("kept"), nullptr);
}

}  // namespace
