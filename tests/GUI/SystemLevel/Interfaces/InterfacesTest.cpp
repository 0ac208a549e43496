/*
 * Checks the registry through which the GUI reaches its render, localizer, sound, script and input
 * back ends. A back end is registered under a name and becomes current when that name is selected;
 * until then, or for an unknown name, a built-in default answers. The last test leaves the
 * registry and checks the quad buffer of a render, using the recording one to see what was drawn.
 */
#include "GUI/SystemLevel/Interfaces/Interfaces.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "GUI/SystemLevel/Interfaces/System.h"
#include "support/RecordingRender.h"

namespace {

using GUI::System;

// The current interfaces are shared by the whole process, so a selection left by one test would
// reach the next without these resets.
class PlatformInterfaces : public testing::Test {
protected:
    void SetUp() override { GUI::Interfaces::ResetForTests(); }
    void TearDown() override { GUI::Interfaces::ResetForTests(); }
};

// Differs from the default localizer on both counts: it rewrites the text and answers true.
class UpperLocalizer : public GUI::LocalizerInterface {
public:
    bool Localize(std::string& text) override {
        text = "LOCALIZED";
        return true;
    }
};

TEST_F(PlatformInterfaces, BeforeAnyRegistrationTheDefaultsAnswer) {
    GUI::RenderInterface& render = *System::GetRender();
    EXPECT_EQ(nullptr, render.GetTexture("Textures/frames.dds"));
    EXPECT_EQ(0, render.GetScreenSize()->width);
    EXPECT_EQ(0, render.GetScreenSize()->height);
    // The default render accepts a clip rectangle but does not keep it, so reading it back gives
    // an empty one.
    EXPECT_TRUE(render.SetClipRect(GUI::ClipRect{10, 20, 30, 40}));
    EXPECT_EQ(GUI::ClipRect(), render.GetClipRect());
    EXPECT_FALSE(render.DrawQuad(GUI::Quad()));
    EXPECT_TRUE(render.BeginFrame() && render.EndFrame());

    std::string text = "#uiTitle";
    EXPECT_FALSE(System::GetLocalizer()->Localize(text));
    EXPECT_EQ("#uiTitle", text);

    EXPECT_EQ(1, System::GetSoundManager()->setting);
    EXPECT_TRUE(System::GetSoundManager()->Update(0.03f));
    ASSERT_NE(nullptr, System::GetScriptDispatcher());

    GUI::InputDriverInterface& input = *System::GetInputDriver();
    ASSERT_NE(nullptr, input.keyboard);
    ASSERT_NE(nullptr, input.mouse);
    EXPECT_FALSE(input.keyboard->GetKeyPressed('A'));
    EXPECT_EQ(GUI::KeyboardInterface::KEY_UP, input.keyboard->keyStates['A']);
    // The default mouse starts at INT_MIN, not at a point on the screen, until a position is set.
    EXPECT_EQ(INT_MIN, input.mouse->position.x);
    input.mouse->SetPosition({5, 6});
    EXPECT_EQ((GUI::Point{5, 6}), input.mouse->position);
}

TEST_F(PlatformInterfaces, RegisteringNeverChangesTheCurrentInterface) {
    GUI::EmptyInputDriver first;
    GUI::EmptyInputDriver second;
    // A null driver is refused, and the name stays free for the registration that follows.
    EXPECT_FALSE(System::RegisterInputDriver("ZQ_Input", nullptr));
    EXPECT_TRUE(System::RegisterInputDriver("ZQ_Input", &first));
    EXPECT_NE(&first, System::GetInputDriver());
    System::SelectInputDriver("ZQ_Input");
    EXPECT_EQ(&first, System::GetInputDriver());

    // Replaced under its name while current: the current one stays until selected again.
    EXPECT_TRUE(System::RegisterInputDriver("ZQ_Input", &second));
    // The registry still hands out the replaced driver, so its owner must keep it alive until
    // another one is selected.
    EXPECT_EQ(&first, System::GetInputDriver());
    System::SelectInputDriver("ZQ_Input");
    EXPECT_EQ(&second, System::GetInputDriver());
}

TEST_F(PlatformInterfaces, AnUnknownNameSelectsTheDefaultWhichCanAlsoBeSelectedByName) {
    UpperLocalizer localizer;
    ASSERT_TRUE(System::RegisterLocalizer("ZQ_Localizer", &localizer));
    System::SelectLocalizer("ZQ_Localizer");
    EXPECT_EQ(&localizer, System::GetLocalizer());
    // One letter differs from the registered name, so the lookup misses. The current localizer
    // falls back to the default instead of staying as it was.
    System::SelectLocalizer("ZQ_Localiser");
    GUI::LocalizerInterface* defaultLocalizer = System::GetLocalizer();
    EXPECT_NE(&localizer, defaultLocalizer);
    std::string text = "#key";
    EXPECT_FALSE(defaultLocalizer->Localize(text));

    System::SelectLocalizer("ZQ_Localizer");
    System::SelectLocalizer("default_localizer");
    EXPECT_EQ(defaultLocalizer, System::GetLocalizer());

    TestSupport::RecordingRender recording;
    // Constructing the recording render is enough to make it current; no selection by name is
    // needed.
    EXPECT_EQ(&recording, System::GetRender());
    System::SelectRender("default_render");
    EXPECT_NE(&recording, System::GetRender());
    EXPECT_EQ(nullptr, System::GetRender()->GetTexture("x"));
}

TEST_F(PlatformInterfaces, TheQuadBufferDrawsAsOneBatchBoundedByAllItsQuads) {
    TestSupport::RecordingRender render;
    GUI::TextureInterface* texture = render.AddTexture("Fonts/test8.dds", 128, 256);
    // Emptied first, so that the count of 2 covers just the quads added here.
    render.ClearQuadBuffer();
    render.BufferQuad(GUI::RectCorners::FullTexture(), GUI::RectCorners::Box(10, 20, 18, 36));
    render.BufferQuad(GUI::RectCorners::FullTexture(), GUI::RectCorners::Box(18, 15, 30, 31));
    ASSERT_EQ(2, render.GetQuadCount());
    render.DrawQuadBuffer(texture, GUI::Color::FromPacked(0x80FF0010), false);

    const auto batches = render.Batches();
    ASSERT_EQ(1u, batches.size());
    EXPECT_EQ("Fonts/test8.dds", batches[0].texture);
    // The packed value is split from its highest byte down: 0x80, 0xFF, 0x00, 0x10.
    EXPECT_EQ((GUI::Color{0x80, 0xFF, 0x00, 0x10}), batches[0].colour);
    EXPECT_EQ(0x80FF0010u, batches[0].colour.Packed());
    // The bounds take the smallest and largest edges of both quads: left 10 and bottom 36 from the
    // first, top 15 and right 30 from the second.
    EXPECT_EQ(GUI::RectCorners::Box(10, 15, 30, 36), batches[0].rect);
    EXPECT_EQ(2u, batches[0].quads.size());
}

}  // namespace
