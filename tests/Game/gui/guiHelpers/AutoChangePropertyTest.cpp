// Property-change batches over the sample interface: one message per scope, delivered when the
// scope ends; no nesting; list items made on demand; direct setting on a component.
#include "Game/gui/guiHelpers/AutoChangeProperty.h"

#include <gtest/gtest.h>

#include <string>

#include "GUI/StdControls/ControlsList.h"
#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "Game/gui/guiHelpers/DirectPropertySetter.h"

namespace {

// Starts the interface for each test. Results are read back through the application, by window and
// component name, and not from the batch being tested.
class AutoChangePropertyTest : public GuiTest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Start();
    }
    static GUI::PropertyValue Property(const char* window, const char* component, const char* name) {
        return GUI::Application::Instance().GetComponentPropertyValue(window, component, name);
    }
    // Counts the assertion boxes recorded so far, so zero at the end of a test means that no batch
    // raised one.
    int AssertionCount() const { return boxes.Count(xPlatform::eBoxKind::Assertion); }
};

TEST_F(AutoChangePropertyTest, ValuesArriveTogetherWhenTheScopeEnds) {
    {
        GUI::AutoChangeProperty batch("MENU_MAIN", "title");
        batch.Set("caption", "Hello").SetInt("left", 7);
        EXPECT_NE(Property("MENU_MAIN", "title", "caption").GetString(), "Hello") << "nothing before the end";
    }
    EXPECT_EQ(Property("MENU_MAIN", "title", "caption").GetString(), "Hello");
    EXPECT_EQ(Property("MENU_MAIN", "title", "left").GetInt(), 7);
    {
        GUI::AutoChangeProperty batch(GUI::Application::Instance().FindComponent("MENU_MAIN", "news_text"));
        batch.Set("caption", nullptr);
    }
    EXPECT_EQ(Property("MENU_MAIN", "news_text", "caption").GetString(), "") << "null is an empty text; the owner window is found";
    // Each batch has to give its place back when it ends; one still counted would make the next
    // batch look nested.
    EXPECT_EQ(GUI::AutoChangeProperty::LiveCount(), 0);
    EXPECT_EQ(AssertionCount(), 0);
}

TEST_F(AutoChangePropertyTest, AFallbackTextIsSentAsGiven) {
    {
        // The batch is a temporary that ends with this statement, so the text is sent here and not
        // at the closing brace. The key is not found, and the fallback keeps its leading "#"
        // instead of being looked up as another key.
        GUI::AutoChangeProperty("MENU_MAIN", "title").SetLocalizedOrText("caption", "#noSuchKey", "#kept as it is");
    }
    EXPECT_EQ(Property("MENU_MAIN", "title", "caption").GetString(), "#kept as it is");
}

TEST_F(AutoChangePropertyTest, ANestedBatchIsReported) {
    {
        GUI::AutoChangeProperty outer("MENU_MAIN");
        // Created while the outer batch is alive, this one breaks the limit of one. It is reported
        // but still constructed, and both destructors run, so the live count returns to zero.
        GUI::AutoChangeProperty inner("MENU_MAIN", "title");
    }
    // The Russian text says that no more than 1 object of GUI::AutoChangeProperty can be created.
    EXPECT_TRUE(errors.Contains("Нельзя создать объектов GUI::AutoChangeProperty больше 1 штук."));
    // Fatal on failure, because the next line reads the first box.
    ASSERT_GE(AssertionCount(), 1);
    EXPECT_NE(boxes.All()[0].text.find("nCount < MaxCount"), std::string::npos) << boxes.All()[0].text;
    EXPECT_EQ(GUI::AutoChangeProperty::LiveCount(), 0);
    GUI::Application::Instance().ResetMessageStack();
}

TEST_F(AutoChangePropertyTest, AListItemBatchMakesTheMissingItemsFirst) {
    struct Case {
        int itemsBefore;
        int index;
        int itemsAfter;
    };
    // The sample list makes its own rows; as a list of the game's it takes item messages.
    auto* sample = dynamic_cast<GUI::ControlsList*>(GUI::Application::Instance().FindComponent("SAMPLE_LIST", "list"));
    ASSERT_NE(sample, nullptr);
    // Clears the rows the list made for itself, so that the counts below come from SetItemsCount
    // and the batch.
    sample->SetPropertyValue("runtime_items_count", GUI::PropertyValue(0));
    sample->ApplyChanges();
    const ControlsListWrap list("SAMPLE_LIST", "list", false);
    // An index needs index + 1 items. One item and index 3 grow to 4, an empty list and index 0
    // grow to 1, while five items already cover index 3 and stay five.
    for (const Case c : {Case{1, 3, 4}, Case{5, 3, 5}, Case{0, 0, 1}}) {
        ASSERT_TRUE(list.SetItemsCount(c.itemsBefore));
        ASSERT_EQ(list.GetItemsCount(), c.itemsBefore);
        {
            // Nothing is set on the batch: creating and ending it is enough to add the items.
            GUI::AutoChangeProperty batch(list, c.index);
        }
        EXPECT_EQ(list.GetItemsCount(), c.itemsAfter) << c.itemsBefore << " items, index " << c.index;
    }
    const ControlsListWrap missing("SAMPLE_LIST", "no_such_list", false);
    {
        // A list that can't be found reports -1 items, and a batch on it passes without an
        // assertion.
        GUI::AutoChangeProperty batch(missing, 3);
    }
    EXPECT_EQ(missing.GetItemsCount(), -1);
    EXPECT_EQ(AssertionCount(), 0);
}

TEST_F(AutoChangePropertyTest, TheDirectSetterChangesTheComponentAtOnce) {
    auto* title = dynamic_cast<GUI::VisualComponent*>(GUI::Application::Instance().FindComponent("MENU_MAIN", "title"));
    ASSERT_NE(title, nullptr);
    const int left = 33;
    // The cast gives the null the type of a text, which is then stored as an empty caption.
    GUI::DirectPropertySetter(title).Set("caption", static_cast<const char*>(nullptr)).SetInt("left", left);
    EXPECT_EQ(Property("MENU_MAIN", "title", "caption").GetString(), "");
    EXPECT_EQ(Property("MENU_MAIN", "title", "left").GetInt(), 33);
}

}  // namespace
