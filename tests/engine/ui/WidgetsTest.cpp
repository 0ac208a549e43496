// The editors' widgets: a click on a colour square reaches the dialog with its button, groups pass
// what their children tell on, a dialog's codes are mapped on the way, lists keep their rows and
// selection, and the tree editor's and the combo box's user actions tell the parent.
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/DDAEditor.h"

namespace {

class Listener : public xUi::eDialog {
public:
    void OnNotifyFrom(const xUi::eNotification& n) override { heard.push_back(n); }
    std::vector<xUi::eNotification> heard;
};

TEST(Widgets, ClicksAndSelectionsReachTheDialogThroughGroupsAndMaps) {
    Listener box;
    auto* group = static_cast<xUi::Group*>(box.AddChild(std::make_unique<xUi::Group>("group", " Title ")));
    auto* square = static_cast<xUi::ColorQuad*>(group->AddChild(std::make_unique<xUi::ColorQuad>("square")));
    square->Skin(xUi::SKIN_COLOR, xColors::RED);
    EXPECT_EQ(square->Color(), xColors::RED);

    EXPECT_TRUE(square->Click());
    EXPECT_TRUE(square->Click(xUi::xInput::MOUSE_RIGHT));
    ASSERT_EQ(box.heard.size(), 2u) << "the group passes the clicks on";
    EXPECT_EQ(box.heard[0].code, 265);
    EXPECT_EQ(box.heard[0].from, square);
    EXPECT_EQ(box.heard[0].field, 256);
    EXPECT_EQ(box.heard[1].field, 512);

    square->MouseEnabled(false);
    EXPECT_FALSE(square->Click()) << "blind to the mouse";
    square->MouseEnabled(true);
    square->Enable(false);
    EXPECT_FALSE(square->Click()) << "disabled";
    EXPECT_FALSE(square->OnMouse(xUi::xInput::eEvent{xUi::xInput::MOUSE_MIDDLE, xUi::xInput::F_PRESSED}));
    EXPECT_EQ(box.heard.size(), 2u);

    // The tree editor's selection reaches the box as the code it is mapped to.
    auto* tree = static_cast<xUi::eDDAEditor*>(group->AddChild(std::make_unique<xUi::eDDAEditor>("tree")));
    tree->MapNotify(4358, 265);
    tree->Choose({"folder", "item"});
    tree->Changed();
    ASSERT_EQ(box.heard.size(), 4u);
    EXPECT_EQ(box.heard[2].code, 265);
    EXPECT_EQ(box.heard[3].code, xUi::eDDAEditor::NOTIFY_CHANGED) << "an unmapped code as it is";
    EXPECT_EQ(tree->Selected().back(), "item");

    auto* combo = static_cast<xUi::eComboBox*>(box.AddChild(std::make_unique<xUi::eComboBox>("combo")));
    combo->Add("a");
    combo->Add("b");
    EXPECT_FALSE(combo->Choose(2));
    EXPECT_TRUE(combo->Choose(1));
    EXPECT_EQ(box.heard.back().code, xUi::eComboBox::NOTIFY_CHANGE);
    EXPECT_EQ(combo->SelectedText(), "b");
}

TEST(Widgets, AListKeepsItsRowsAndItsSelection) {
    Listener box;
    auto* list = static_cast<xUi::eList*>(box.AddChild(std::make_unique<xUi::eList>("list")));
    list->Add("b");
    list->Add("c");
    list->SetSelected(1);
    list->Insert(0, "a");
    EXPECT_EQ(list->Rows(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list->SelectedText(), "c") << "the selection stays on its row";
    list->Insert(99, "d");
    EXPECT_EQ(list->Row(3), "d") << "past the end: appended";
    EXPECT_TRUE(list->Remove(0));
    EXPECT_EQ(list->Selected(), 1);
    EXPECT_TRUE(list->Remove(1));
    EXPECT_EQ(list->Selected(), -1) << "the selected row removed";
    EXPECT_FALSE(list->Remove(5));
    EXPECT_EQ(list->Find("d"), 1);
    EXPECT_EQ(list->Row(7), "");
    EXPECT_TRUE(box.heard.empty()) << "nothing the user did";
    EXPECT_FALSE(list->Select(2));
    EXPECT_TRUE(list->Select(0));
    ASSERT_EQ(box.heard.size(), 1u);
    EXPECT_EQ(box.heard[0].code, xUi::eList::NOTIFY_SELECT);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->Selected(), -1);
}

}  // namespace
