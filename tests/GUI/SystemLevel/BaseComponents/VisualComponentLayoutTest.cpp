/*
 * Pins down how a visual component turns its properties into a place on the screen, how it runs
 * effects and how it draws. Layout is worked out in Update, so the tests set properties, update
 * the top component and then read the results back. Effects advance by the seconds passed to
 * Update, which lets a test stop halfway through one. Drawing is judged through a RecordingRender
 * that keeps the clip rectangles and outlines. Edit mode is state shared through Application, so
 * the test that turns it on also turns it off.
 */
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/Align.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "support/RecordingRender.h"

namespace {

using GUI::Rect;
using GUI::VisualComponent;
using GuiTest::MakeVisual;
using TestSupport::RecordedDraw;

int Int(const VisualComponent& c, const char* name) { return c.GetPropertyValue<int>(name); }

// Reads properties rather than screen rectangles, so left and top are relative to the parent: a
// child at 5 in a parent at 40 gives 5 here and 45 from GetInnerRect.
Rect Placed(const VisualComponent& c) {
    return Rect{Int(c, "left"), Int(c, "top"), Int(c, "width"), Int(c, "height")};
}

// A parent of 800 x 600 on the screen with one child (100 x 50 at 5, 7; right 10, bottom 20).
class Layout : public testing::Test {
protected:
    void SetUp() override {
        parent.reset(MakeVisual("parent", 0, 0, 800, 600));
        child = MakeVisual("child", 5, 7, 100, 50, parent.get());
        child->SetPropertyValue("right", 10);
        child->SetPropertyValue("bottom", 20);
    }
    // Zero seconds, so the layout is worked out without moving the time of an effect forward.
    void Apply() { parent->Update(0.0f); }

    TestSupport::RecordingRender render;
    std::unique_ptr<VisualComponent> parent;
    VisualComponent* child = nullptr;
};

struct AlignCase {
    const char* align;
    int width;
    Rect expected;
};

TEST_F(Layout, AlignmentPlacesTheChildInItsParent) {
    // AL_RIGHT gives left 800 - 100 - 10 = 690 and AL_BOTTOM gives top 600 - 50 - 20 = 530.
    // Centring leaves the margins out: (800 - 100) / 2 = 350 and (600 - 50) / 2 = 275. AL_VCLIENT
    // takes the bottom margin off the height, 600 - 20 = 580, and AL_HCLIENT the right one off the
    // width, 800 - 10 = 790, while AL_CLIENT fills the parent without margins.
    const AlignCase cases[] = {
        {"AL_NONE", 100, {5, 7, 100, 50}},
        {"AL_CLIENT", 100, {0, 0, 800, 600}},
        {"AL_RIGHT", 100, {690, 7, 100, 50}},
        {"AL_CENTER", 100, {350, 275, 100, 50}},
        {"AL_LEFT|AL_VCENTER", 100, {0, 275, 100, 50}},
        {"AL_BOTTOM AL_HCENTER", 100, {350, 530, 100, 50}},
        {"AL_CLIENT|AL_BOTTOM", 100, {0, 530, 800, 50}},
        {"AL_VCLIENT", 100, {5, 7, 100, 580}},
        {"AL_HCLIENT|AL_BOTTOM", 100, {5, 530, 790, 50}},
        // Wider than the parent: the clamp to 0 comes last.
        {"AL_NONE", 900, {0, 7, 900, 50}},
    };
    for (const AlignCase& c : cases) {
        // Rebuilds the tree for each row, because an alignment writes into the child's place and
        // would carry over into the next case. The reset inside releases the previous parent.
        SetUp();
        child->SetPropertyValue("width", c.width);
        child->SetPropertyValue("align", c.align);
        Apply();
        EXPECT_EQ(c.expected, Placed(*child)) << c.align << " width " << c.width;
    }
}

TEST_F(Layout, AClientChildKeepsItsPlaceWhenAlignIsCleared) {
    child->SetPropertyValue("align", "AL_CLIENT");
    Apply();
    child->SetPropertyValue("align", "");
    Apply();
    // AL_CLIENT wrote its result into the properties, so clearing align leaves the filled size and
    // does not bring 5, 7, 100, 50 back. The place is not locked either.
    EXPECT_EQ((Rect{0, 0, 800, 600}), Placed(*child));
    EXPECT_TRUE(child->SetPropertyValue("left", 3));
}

TEST_F(Layout, CentringLocksThePlaceUntilAlignIsClearedWhichRestoresIt) {
    child->SetPropertyValue("align", "AL_CENTER");
    Apply();
    // While centred, setting left is refused with false, and the next Update still yields 350.
    EXPECT_FALSE(child->SetPropertyValue("left", 3));
    Apply();
    EXPECT_EQ(350, Int(*child, "left"));

    child->SetPropertyValue("align", "");
    Apply();
    // Unlike AL_CLIENT, centring keeps the earlier place aside: clearing align brings 5, 7 back,
    // and left can be set again.
    EXPECT_EQ((Rect{5, 7, 100, 50}), Placed(*child));
    EXPECT_TRUE(child->SetPropertyValue("left", 3));
}

TEST_F(Layout, ProportionsFollowTheParentInWholePixels) {
    parent->SetPropertyValue("width", 333);
    child->SetPropertyValue("parent_proportions", true);
    child->SetPropertyValue("of_parent_width", 50);
    Apply();
    // Half of 333 is 166.5, which is cut to 166 rather than rounded up.
    EXPECT_EQ(166, Int(*child, "width"));
    EXPECT_EQ(180, Int(*child, "height"));  // the default 30 % of 600
}

TEST_F(Layout, RectanglesAreOnTheScreenAndTheOuterOneTakesTheBorders) {
    parent->SetPropertyValue("left", 40);
    parent->SetPropertyValue("top", 30);
    child->SetPropertyValue("left_border", 2);
    child->SetPropertyValue("top_border", 3);
    Apply();
    // The inner corner adds the parent's place to the child's: 40 + 5 = 45 and 30 + 7 = 37. The
    // outer corner lies the borders further out, 45 - 2 = 43 and 37 - 3 = 34, with the size still
    // 100 by 50.
    EXPECT_EQ((Rect{45, 37, 100, 50}), child->GetInnerRect());
    EXPECT_EQ((Rect{43, 34, 100, 50}), child->GetOuterRect());
    EXPECT_EQ(child->GetInnerRect(), child->GetFirstRegionRect());
    EXPECT_EQ((Rect{45, 37, 100, 50}), child->GetAbsolutePosition());
    EXPECT_EQ((Rect{43, 34, 100, 50}), child->GetRect());
    // The flag changes the corner but not the size: with true it is 5, 7, the same numbers as the
    // child's relative place, and with false the parent's own 40, 30.
    EXPECT_EQ((Rect{5, 7, 800, 600}), parent->GetBoundingRect(true));
    EXPECT_EQ((Rect{40, 30, 800, 600}), parent->GetBoundingRect(false));
}

TEST_F(Layout, AComponentWithoutParentIsPlacedAtTheOriginUnlessItMayBeOutside) {
    std::unique_ptr<VisualComponent> alone(MakeVisual("alone", 40, 30, 100, 50));
    alone->SetPropertyValue("can_be_outside", false);
    alone->Update(0.0f);
    EXPECT_EQ((Rect{0, 0, 100, 50}), Placed(*alone));

    // Without a parent AL_CLIENT fills the screen, so the renderer's size has to be set before the
    // Update that reads it.
    render.SetScreen(1024, 768, true);
    alone->SetPropertyValue("align", "AL_CLIENT");
    alone->Update(0.0f);
    EXPECT_EQ((Rect{0, 0, 1024, 768}), Placed(*alone));
}

TEST(Align, NamesAndTextsGiveTheFlags) {
    EXPECT_EQ(0x1010000u, GUI::ParseAlign("AL_LEFT|AL_VCENTER"));
    // Names are found inside the text without needing a separator between them, so this gives the
    // same flags as the line above; a comma works as well.
    EXPECT_EQ(0x1010000u, GUI::ParseAlign("AL_LEFTAL_VCENTER"));
    EXPECT_EQ(GUI::AL_VCLIENT | GUI::AL_HCENTER, GUI::ParseAlign("AL_VCLIENT,AL_HCENTER"));
    EXPECT_EQ(0u, GUI::ParseAlign("AL_NONE"));
    EXPECT_EQ(GUI::AL_HCLIENT, GUI::AlignNameToValue("AL_HCLIENT"));
    // Matching is case sensitive, and an unknown name gives 0 just as AL_NONE does, so the result
    // cannot tell the two apart.
    EXPECT_EQ(0u, GUI::AlignNameToValue("al_left"));
    EXPECT_EQ("AL_RIGHT", GUI::AlignValueToName(GUI::AL_RIGHT));
    EXPECT_EQ("AL_NONE", GUI::AlignValueToName(0));
    EXPECT_EQ("AL_DEFAULT", GUI::AlignValueToName(GUI::AL_LEFT | GUI::AL_TOP));
}

// ---- effects

// Counts its effect steps.
class Stepping : public VisualComponent {
public:
    // Notes the progress and then lets the base class do the step, so the effect runs as it would
    // in a plain component.
    bool EffectStep(float progress) override {
        steps.push_back(progress);
        return VisualComponent::EffectStep(progress);
    }
    std::vector<float> steps;
};

TEST_F(Layout, AMovingEffectClearsAlignWhileItRunsAndWritesItBack) {
    child->SetPropertyValue("align", "AL_RIGHT");
    child->SetPropertyValue("effect_enabled", true);
    child->SetPropertyValue("effect_type", "scroll_left");
    // The time is in milliseconds while Update takes seconds: 100 is used up by two updates of
    // 0.05.
    child->SetPropertyValue("effect_time", 100);
    Apply();

    child->SetPropertyValue("visible", false);
    parent->Update(0.05f);
    EXPECT_FALSE(child->IsEffectFinished());
    EXPECT_TRUE(child->IsEffectHiding());
    // AL_RIGHT would put the child back at left 690 at each Update and undo the scroll, so align
    // stays cleared until the effect ends.
    EXPECT_EQ("", child->GetPropertyValue<std::string>("align"));
    parent->Update(0.05f);
    EXPECT_TRUE(child->IsEffectFinished());
    EXPECT_EQ("AL_RIGHT", child->GetPropertyValue<std::string>("align"));
}

TEST_F(Layout, AFadeLeavesAlignAndFadesTheVisibleChildren) {
    auto* shown = new Stepping();
    shown->Initialize();
    shown->SetName("shown");
    child->AddChild(shown);
    VisualComponent* hidden = MakeVisual("hidden", 0, 0, 10, 10, child);
    hidden->SetPropertyValue("visible", false);
    child->SetPropertyValue("align", "AL_RIGHT");
    child->SetPropertyValue("effect_enabled", true);
    Apply();

    // No effect_type was chosen, so hiding starts the default effect, a fade. It does not move the
    // child, and so align can stay in force.
    child->SetPropertyValue("visible", false);
    parent->Update(0.25f);
    EXPECT_EQ("AL_RIGHT", child->GetPropertyValue<std::string>("align"));
    EXPECT_FALSE(child->IsEffectFinished());
    // A step of 0 marks the start and 0.25 follows after a quarter of a second, so the default
    // effect lasts one second. The child shown has no effect settings of its own here; its steps
    // come from the parent's fade.
    EXPECT_THAT(shown->steps, testing::ElementsAre(0.0f, 0.25f));
    EXPECT_TRUE(hidden->IsEffectFinished());
}

// ---- drawing

// Records its name and the clip rectangle in force when it draws.
class Drawing : public VisualComponent {
public:
    explicit Drawing(std::vector<std::string>* log) : m_log(log) {}
    bool Draw(float seconds) override {
        // Read before the base class draws, so the entry shows the clip left by the ancestors and
        // not the one this component sets for its children.
        const GUI::ClipRect clip = GUI::System::GetRender()->GetClipRect();
        m_log->push_back(GetName() + " " + std::to_string(clip.x) + "," + std::to_string(clip.y) + "," +
                         std::to_string(clip.width) + "," + std::to_string(clip.height));
        return VisualComponent::Draw(seconds);
    }

private:
    // Borrowed: the vector must outlive the component, which is why the test declares its log
    // before the root.
    std::vector<std::string>* m_log;
};

// With a parent the new component is handed to it; with nullptr the caller owns the returned
// pointer, as the test's root does through its unique_ptr.
VisualComponent* MakeDrawing(const std::string& name, int left, int top, int width, int height,
                             GUI::BaseComponent* parent, std::vector<std::string>* log) {
    GuiTest::SetUpInterfaceLibrary();
    auto* component = new Drawing(log);
    component->Initialize();
    component->SetName(name);
    component->SetPropertyValue("left", left);
    component->SetPropertyValue("top", top);
    component->SetPropertyValue("width", width);
    component->SetPropertyValue("height", height);
    // Lets a child overhang its parent, which the clip test needs: inner starts at 40, 30 with
    // size 50 by 50 in a panel of just 50 by 40.
    component->SetPropertyValue("can_be_outside", true);
    if (parent) parent->AddChild(component);
    return component;
}

TEST(VisualComponentDrawing, AClippingComponentCutsItsChildrenToItsInnerRectangle) {
    TestSupport::RecordingRender render;
    std::vector<std::string> log;
    std::unique_ptr<VisualComponent> root(MakeDrawing("root", 10, 20, 100, 80, nullptr, &log));
    VisualComponent* panel = MakeDrawing("panel", 5, 5, 50, 40, root.get(), &log);
    MakeDrawing("inner", 40, 30, 50, 50, panel, &log);
    MakeDrawing("after", 0, 0, 5, 5, root.get(), &log);
    root->SetPropertyValue("clip", true);
    panel->SetPropertyValue("clip", true);
    root->Update(0.0f);

    // The saved clip starts empty (no clipping), so the root's clip is its own rectangle; the
    // panel's is cut by it; each is put back after the children.
    root->DrawTree(0.0f);
    // The panel stands at 10 + 5 = 15 and 20 + 5 = 25 and lies wholly inside the root's rectangle,
    // so inner sees it uncut at 50 by 40. The root's clip is back in force by the time after
    // draws.
    EXPECT_THAT(log, testing::ElementsAre("root 0,0,0,0", "panel 10,20,100,80", "inner 15,25,50,40",
                                          "after 10,20,100,80"));
    EXPECT_EQ(GUI::ClipRect{}, render.GetClipRect());
    // Four clip calls: the root and the panel each set their own and later restore the one before.
    EXPECT_EQ(4u, render.OfKind(RecordedDraw::Kind::Clip).size());

    // A hidden component is skipped with its children once no effect runs.
    log.clear();
    panel->SetPropertyValue("visible", false);
    root->Update(0.0f);
    root->DrawTree(0.0f);
    EXPECT_THAT(log, testing::ElementsAre("root 0,0,0,0", "after 10,20,100,80"));
}

TEST(VisualComponentDrawing, EditorOutlinesShowTheSelectionTheChangedAndTheFocused) {
    TestSupport::RecordingRender render;
    std::unique_ptr<VisualComponent> component(MakeVisual("framed", 10, 20, 100, 50));
    component->SetPropertyValue("left_border", 2);
    component->SetPropertyValue("right_border", 3);
    component->Update(0.0f);
    component->Draw(0.0f);
    EXPECT_TRUE(render.draws.empty());

    component->SetSelected(true);
    component->Draw(0.0f);
    const auto outlines = render.OfKind(RecordedDraw::Kind::Outline);
    ASSERT_EQ(2u, outlines.size());
    // The first outline takes in the side borders, 10 - 2 = 8 and 10 + 100 + 3 = 113; top and
    // bottom have none and stay at 20 and 70. The second is the inner rectangle.
    EXPECT_EQ(GUI::RectCorners::Box(8, 20, 113, 70), outlines[0].rect);
    EXPECT_EQ((GUI::Color{255, 0, 0, 255}), outlines[0].colour);
    EXPECT_EQ(GUI::RectCorners::Box(10, 20, 110, 70), outlines[1].rect);

    render.Clear();
    // The selection is taken off, so the two outlines of this pass come from the changed mark and
    // the focus.
    component->SetSelected(false);
    GUI::Application::Instance().SetEditMode(true);
    component->SetChanged(true, false);
    component->HandleSetFocus(GUI::InterfaceMessage());
    component->Draw(0.0f);
    // Switched off before the checks, because a failing ASSERT_EQ leaves the test at once and
    // would otherwise leave the shared Application in edit mode.
    GUI::Application::Instance().SetEditMode(false);
    const auto edited = render.OfKind(RecordedDraw::Kind::Outline);
    ASSERT_EQ(2u, edited.size());
    EXPECT_EQ((GUI::Color{255, 255, 0, 0}), edited[0].colour);
    // The focus outline sits 2 pixels inside the inner rectangle: 10 + 2, 20 + 2, 110 - 2 and 70 -
    // 2.
    EXPECT_EQ(GUI::RectCorners::Box(12, 22, 108, 68), edited[1].rect);
}

}  // namespace
