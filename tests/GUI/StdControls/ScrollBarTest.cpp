/*
 * Drives a scroll bar through mouse events, direct calls and properties, and checks its position,
 * its parts and what its listener hears. Presses on the buttons or the track and turns of the
 * wheel take effect in the next Frame, whereas SetPosition and a drag of the slider can be read
 * back at once. The position is kept from 0 up to the "size" property, and the slider's place
 * follows from it. Changes of size are followed by a Frame so that the parts are up to date.
 */
#include "GUI/StdControls/ScrollBar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ControlFixture.h"
#include "GUI/SystemLevel/BaseComponents/Panel.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"

namespace {

using GUI::InputEvent;
using GUI::ScrollBar;
using GuiTest::MouseEvent;
using testing::ElementsAre;

// Several listeners can write to one log, which shows the order of calls between them. The log is
// not owned and must outlive them.
class RecordingScrollBarUser : public GUI::GUIPrivate::ScrollBarUser {
public:
    explicit RecordingScrollBarUser(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void OnAttach(ScrollBar&) override { m_log->push_back(m_name + " attach"); }
    void OnDetach(ScrollBar&) override { m_log->push_back(m_name + " detach"); }
    void OnScrollPositionChanged(ScrollBar& bar) override {
        m_log->push_back(m_name + " at " + std::to_string(bar.GetPosition()));
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

// A window holding a bar "bar" at (0, 0), 30 x 200: both buttons and the slider keep the
// default 30 x 30, so the track runs from 30 to 170 and the slider travels 110 pixels.
class ScrollBars : public GuiTest::WindowControlTest {
protected:
    void SetUp() override {
        WindowControlTest::SetUp();
        bar = static_cast<ScrollBar*>(GuiTest::MakeVisual("bar", 0, 0, 30, 200, root.get(), "ScrollBar"));
        MakeWindow();
    }
    void Size(int size) {
        bar->SetPropertyValue("size", size);
        Frame();
    }
    // A press on the increment button, a frame, and the release.
    void ClickIncrement(std::vector<int>& positions) {
        Mouse(InputEvent::MOVE, 15, 185);
        Mouse(InputEvent::PRESS, 15, 185);
        Frame();
        // Two readings tell the step made while the button is held from the one the click adds on
        // release.
        positions.push_back(bar->GetPosition());
        Mouse(InputEvent::RELEASE, 15, 185);
        Frame();
        positions.push_back(bar->GetPosition());
    }

    ScrollBar* bar = nullptr;
};

TEST_F(ScrollBars, TheIncrementPressStepsAtTheNextFrameAndTheClickByItsShareOfTheSize) {
    struct Case {
        int size;
        // After the press, after the click.
        std::vector<int> positions;
    };
    // With the defaults the click adds 5 × 10 / 100 = 0.
    for (const Case& c : {Case{10, {5, 5}}, Case{200, {10, 20}}}) {
        Size(c.size);
        bar->SetPosition(0);
        std::vector<int> positions;
        ClickIncrement(positions);
        // At size 200 the click adds 5 × 200 / 100 = 10, which takes the 10 of the press to 20.
        EXPECT_EQ(c.positions, positions) << "size " << c.size;
        EXPECT_EQ(positions.back(), bar->GetPropertyValue<int>("current_slider_pos"));
        window->ReleasePointer();
    }
}

TEST_F(ScrollBars, TheDecrementButtonAndTheTrackStepTowardTheirPlaceAndTheSliderDragsToIt) {
    Size(100);
    bar->SetPosition(50);
    Mouse(InputEvent::MOVE, 15, 15);
    Mouse(InputEvent::PRESS, 15, 15);
    Frame();
    // At size 100 the press takes 5 and the click another 5 × 100 / 100 = 5, so the position goes
    // 50, 45, 40.
    EXPECT_EQ(45, bar->GetPosition());
    Mouse(InputEvent::RELEASE, 15, 15);
    Frame();
    EXPECT_EQ(40, bar->GetPosition());

    // The slider (30 high, at 30 + 40 × 1.1) is beside the pressed place low on the track.
    Mouse(InputEvent::MOVE, 15, 160);
    Mouse(InputEvent::PRESS, 15, 160);
    Frame();
    EXPECT_EQ(45, bar->GetPosition());
    Mouse(InputEvent::RELEASE, 15, 160);
    Frame();
    // Releasing over the track adds no further step, unlike the buttons.
    EXPECT_EQ(45, bar->GetPosition());
    // Measured from the top of the track: 45 × 1.1 = 49.5, cut to 49.
    EXPECT_EQ(49, bar->GetThumbTop());

    // The slider is dragged to y = 60 + 11: (71 - 60) / 1.1 = 10.
    Mouse(InputEvent::MOVE, 15, 85);
    // The slider now covers 30 + 49 = 79 to 109, so a press at 85 takes hold of it instead of
    // stepping along the track.
    Mouse(InputEvent::PRESS, 15, 85);
    Mouse(InputEvent::MOVE, 15, 80);
    Mouse(InputEvent::MOVE, 15, 71);
    EXPECT_EQ(10, bar->GetPosition());
    Mouse(InputEvent::RELEASE, 15, 71);
    Frame();
    EXPECT_EQ(10, bar->GetPosition());
}

TEST_F(ScrollBars, PositionsAreKeptInRangeAndNoSizeHidesTheSlider) {
    struct Case {
        int size, set, expected;
    };
    // A position of 15 in a size of 10 is cut to 10. A size of zero or less leaves 0 as the only
    // position.
    for (const Case& c : {Case{10, -3, 0}, Case{10, 15, 10}, Case{10, 7, 7}, Case{0, 4, 0}, Case{-5, 4, 0}}) {
        Size(c.size);
        bar->SetPosition(c.set);
        EXPECT_EQ(c.expected, bar->GetPosition()) << c.size << " " << c.set;
        EXPECT_EQ(c.expected, bar->GetPropertyValue<int>("current_slider_pos"));
        Frame();
        EXPECT_EQ(c.size >= 1, bar->GetSlider()->GetPropertyValue<bool>("visible"));
    }
    // At the end of the range the slider sits at the end of its travel.
    Size(10);
    bar->SetPosition(10);
    Frame();
    // The top is relative to the track: 110 plus the slider's own 30 is the track's height of 140.
    EXPECT_EQ(110, bar->GetSlider()->GetPropertyValue<int>("top"));
    EXPECT_EQ(140, bar->GetTrack()->GetPropertyValue<int>("height"));
}

TEST_F(ScrollBars, TheListenerHearsEachPositionAndIsToldWhenItIsReplaced) {
    std::vector<std::string> log;
    RecordingScrollBarUser first("first", &log);
    RecordingScrollBarUser second("second", &log);
    EXPECT_EQ(nullptr, bar->SetUser(&first));
    bar->SetPosition(3);
    EXPECT_EQ(&first, bar->SetUser(&second));
    // The listener is told the position that was kept, 10 at the default size, and not the 99
    // asked for.
    bar->SetPosition(99);
    // The listeners are locals of this test, so the last one is taken off before the bar is left
    // with a pointer to a dead object.
    EXPECT_EQ(&second, bar->SetUser(nullptr));
    EXPECT_THAT(log, ElementsAre("first attach", "first at 3", "first detach", "second attach", "second at 10",
                                 "second detach"));
}

TEST_F(ScrollBars, TheWheelSetsATargetThatTheNextFramesStepToward) {
    Size(100);
    bar->SetPosition(50);
    EXPECT_EQ(2, bar->OnMouseWheel(1));
    // The target is not kept in range: 50 - 125 = -75.
    EXPECT_EQ(50 - 125, bar->GetTarget());
    Frame();
    EXPECT_EQ(45, bar->GetPosition());
    // One frame moves the position by 5, and the target is then the place reached, so the rest of
    // the 125 is dropped.
    EXPECT_EQ(45, bar->GetTarget());
    EXPECT_EQ(2, GUI::PassMouseWheel(bar, -1));
    Frame();
    EXPECT_EQ(50, bar->GetPosition());
    bar->SetPropertyValue("wheel_size", 0);
    bar->OnMouseWheel(-1);
    Frame();
    EXPECT_EQ(50, bar->GetPosition());
}

TEST_F(ScrollBars, ThePartsAreVerticalWhateverTheOrientation) {
    bar->SetPropertyValue("orientation", 0);
    Frame();
    EXPECT_EQ("AL_BOTTOM", bar->GetIncButton()->GetPropertyValue<std::string>("align"));
    // The increment button still sits at the lower end: 200 - 30 = 170.
    EXPECT_EQ(170, bar->GetIncButton()->GetPropertyValue<int>("top"));
    EXPECT_EQ(30, bar->GetTrack()->GetPropertyValue<int>("top"));
    EXPECT_TRUE(bar->GetSlider()->GetPropertyValue<bool>("drag_std_process"));
}

}  // namespace
