// The sample skin's window with an edit box and an options slider, loaded as start-up loads it.
#include <gtest/gtest.h>

#include <string>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/InterfaceFixture.h"

namespace {

class ControlsSample : public GuiTest::InterfaceTest {};

TEST_F(ControlsSample, TheWindowShowsTheEditBoxAndTheSliderWithItsParts) {
    Start();
    // The whole dump is compared as one string, so a child that is added, missing or in another
    // order fails the test. Each level of depth indents by two spaces.
    EXPECT_EQ("CONTROLS_SAMPLE PANEL\n"
              "  name EDIT\n"
              "  level OPTIONSSLIDER\n"
              "    slider_area PANEL\n"
              "    btn_inc BUTTON\n"
              "    btn_dec BUTTON\n"
              "    dent2 PANEL\n"
              "    dent1 PANEL\n"
              "    dent0 PANEL\n"
              "    options_scroller BUTTON\n",
              DumpWindow("CONTROLS_SAMPLE"));
    GUI::Application& app = GUI::Application::Instance();
    // The values come back joined, with a separator after the last one as well.
    EXPECT_EQ("0;2;5;8;10;", app.GetComponentPropertyValue("CONTROLS_SAMPLE", "level", "option_values").GetString());
    // The value is the option's own number and not its index, which would be 2 for the 5 in this
    // list.
    EXPECT_EQ(5, app.GetComponentPropertyValue("CONTROLS_SAMPLE", "level", "value").GetInt());
    EXPECT_EQ("Player", app.GetComponentPropertyValue("CONTROLS_SAMPLE", "name", "text").GetString());
}

}  // namespace
