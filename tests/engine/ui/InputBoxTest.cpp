// The input box: asked with a title and an offered text, OK or the enter key answers the parent
// with the asker's code from the box, Cancel answers nobody; the parent's one box is asked anew.
#include "engine/ui/InputBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Widgets.h"

namespace {

class Asker : public xUi::eDialog {
public:
    void OnNotifyFrom(const xUi::eNotification& notification) override {
        heard.push_back(notification.code);
        answers.push_back(static_cast<xUi::eInputBox*>(notification.from)->Answer());
    }
    std::vector<int> heard;
    std::vector<std::string> answers;
};

TEST(InputBoxTest, OkAnswersTheParentWithTheAskersCodeAndCancelAnswersNobody) {
    Asker asker;
    xUi::eInputBox* box = xUi::InputBox(asker, "Scale times of whole path", "1", 268);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Title(), "Scale times of whole path");
    EXPECT_EQ(box->Answer(), "1");
    EXPECT_TRUE(box->Line()->AllSelected());
    EXPECT_TRUE(box->Modal());
    box->Line()->Type("2.5");
    EXPECT_TRUE(asker.heard.empty()) << "typing answers nothing";
    ASSERT_TRUE(box->Press("ok"));
    EXPECT_FALSE(box->Visible());
    EXPECT_FALSE(box->Modal());
    EXPECT_EQ(asker.heard, (std::vector<int>{268}));
    EXPECT_EQ(asker.answers, (std::vector<std::string>{"2.5"}));

    EXPECT_EQ(xUi::InputBox(asker, "Again", "7", 300), box) << "one box a parent";
    EXPECT_TRUE(box->Visible());
    EXPECT_EQ(box->Answer(), "7");
    box->Line()->Enter();
    box = xUi::InputBox(asker, "Once more", "8", 301);
    ASSERT_TRUE(box->Press("cancel"));
    EXPECT_EQ(asker.heard, (std::vector<int>{268, 300}));
    EXPECT_EQ(asker.answers.back(), "7");
    EXPECT_EQ(asker.Children().size(), 1u);
}

}  // namespace
