// The sample skin's list window, loaded as start-up loads it.
#include <gtest/gtest.h>

#include <string>

#include "GUI/StdControls/ControlsList.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/InterfaceFixture.h"

namespace {

class SampleList : public GuiTest::InterfaceTest {};

TEST_F(SampleList, TheListMakesItsThreeRowsFromTheTemplate) {
    Start();
    const std::string dump = DumpWindow("SAMPLE_LIST");
    for (const char* item : {"    item0 LABEL", "    item1 LABEL", "    item2 LABEL"})
        EXPECT_NE(std::string::npos, dump.find(item)) << item << "\n" << dump;
    auto* list = dynamic_cast<GUI::ControlsList*>(GUI::Application::Instance().FindComponent("SAMPLE_LIST", "list"));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(3, list->GetItemsCount());
    // A radio group: the first row is selected.
    EXPECT_TRUE(list->IsItemSelected("item0"));
}

}  // namespace
