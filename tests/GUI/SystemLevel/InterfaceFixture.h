#pragma once
// The interface of a resource tree loaded as start-up loads it: the sample's PC platform (with
// files of the test laid over the sample, or hidden), a recording render of a 1024 x 768 screen,
// a recording cursor, the library's classes, and GUI::Application::Init with text files and all
// windows. Everything goes again at the end of the test.
//
//   class Skins : public GuiTest::InterfaceTest {};
//   TEST_F(Skins, Something) {
//       Start();
//       EXPECT_EQ("SAMPLE_COUNTER PANEL\n  title LABEL\n...", DumpWindow("SAMPLE_COUNTER"));
//   }
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/Interfaces/ICursor.h"
#include "GUI/SystemLevel/ResourceFixture.h"
#include "support/RecordingRender.h"

namespace GuiTest {

// A cursor driver that keeps its shape, visibility and position and logs its calls.
class RecordingCursor : public GUI::ICursor {
public:
    void SetCursor(const std::string& shapeName) override {
        shape = shapeName;
        calls.push_back("set " + shapeName);
    }
    std::string GetCursorName() override { return shape; }
    void Show() override {
        shown = true;
        calls.push_back("show");
    }
    void Hide() override {
        shown = false;
        calls.push_back("hide");
    }
    bool IsShown() override { return shown; }
    bool IsReady() override { return true; }
    bool Draw(float) override {
        calls.push_back("draw");
        return drawResult;
    }
    void SetPosition(const GUI::Point& point) override { position = point; }
    GUI::Point MapPoint(const GUI::Point& point) override { return point; }
    void Reserved1() override {}
    void Reserved2() override {}
    void SetOption(int) override {}
    void Reserved3() override {}

    std::string shape;
    bool shown = false;
    bool drawResult = true;
    GUI::Point position;
    std::vector<std::string> calls;
};

class InterfaceTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // GUI::Application::Init (all windows, text files) over the provider with the cursor.
    void Start();
    // "<indent><name> <CLASS>" per component of the loaded window, two spaces a level, after one
    // update of its root; empty when the window is not loaded.
    static std::string DumpWindow(const std::string& name);

    LayeredProvider provider;
    TestSupport::RecordingRender render;
    RecordingCursor cursor;
    Boxes boxes;
    LogLines errors{1};
};

}  // namespace GuiTest
