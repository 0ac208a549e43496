// The visual component's side of input: regions and hit tests, the pointer and key walks, the
// click emulation and dragging, and the regions in window files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/ComponentLoadFile.h"
#include "GUI/SystemLevel/BaseComponents/Region.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "support/RecordingRender.h"
#include "support/TxmlRoundTrip.h"
#include "txml/Node.h"

namespace {

using GUI::InputEvent;
using GUI::Point;
using GUI::VisualComponent;
using GuiTest::MakeVisual;
using GuiTest::MouseEvent;
using testing::ElementsAre;

// A root of 200 x 200 holding, in order: "button" (20, 20, 60, 30) and "cover" (0, 0, 100, 100),
// so the cover lies over the button.
class Pointer : public testing::Test {
protected:
    // The tree is laid out once here. Tests that later change geometry, transparency or visibility
    // call Update again before they hit test.
    void SetUp() override {
        root.reset(MakeVisual("root", 0, 0, 200, 200));
        button = MakeVisual("button", 20, 20, 60, 30, root.get());
        cover = MakeVisual("cover", 0, 0, 100, 100, root.get());
        root->Update(0.0f);
    }
    // Returns the dispatch result, 2 for a taken event and 0 for one nobody took, and hands the
    // hit component back through target. Tests clear target before a new check so that an old
    // pointer cannot pass for a new hit.
    int Press(int x, int y, VisualComponent*& target) { return root->DispatchPointer(MouseEvent(InputEvent::PRESS, x, y), target); }
    // A second call for the same type adds an action rather than replacing the first; the one-shot
    // test relies on this with two click actions on one button.
    void Bind(VisualComponent* component, int type, const std::string& action) {
        component->SetEventAction(type, action, false);
    }

    // Declared before root, so it is constructed first and destroyed last: the components live
    // entirely within the renderer's lifetime.
    TestSupport::RecordingRender render;
    std::unique_ptr<VisualComponent> root;
    // Borrowed from the tree under root, like cover. The fixture does not delete either of them.
    VisualComponent* button = nullptr;
    VisualComponent* cover = nullptr;
};

TEST_F(Pointer, ATransparentPanelPassesAPressToTheComponentUnderIt) {
    std::vector<std::string> log;
    GuiTest::RegisterRecordingAction("PointerPressButton", &log);
    Bind(button, GUI::MT_MOUSELDOWN, "PointerPressButton");

    VisualComponent* target = nullptr;
    // At (30, 30) both children match: the button spans 20 to 79 by 20 to 49 and the cover 0 to 99
    // both ways. The later child wins, and the button's action stays silent although it lies under
    // the pointer.
    EXPECT_EQ(2, Press(30, 30, target));
    EXPECT_EQ(cover, target);
    EXPECT_TRUE(log.empty());

    cover->SetPropertyValue("transparent", true);
    root->Update(0.0f);
    target = nullptr;
    EXPECT_EQ(2, Press(30, 30, target));
    EXPECT_EQ(button, target);
    EXPECT_THAT(log, ElementsAre("PointerPressButton"));

    // The transparent panel itself is never the target, and is hit only through its children.
    target = nullptr;
    // (90, 90) is inside the cover but past the button's last column, 79, so with the cover out of
    // the way the press falls through to the root.
    EXPECT_EQ(2, Press(90, 90, target));
    EXPECT_EQ(root.get(), target);
    EXPECT_TRUE(cover->HitTest(Point{30, 30}) == false);
    // The badge spans 25 to 34 both ways, so the same point (30, 30) that missed the panel a
    // moment ago now hits it through this child.
    cover->AddChild(MakeVisual("badge", 25, 25, 10, 10));
    root->Update(0.0f);
    EXPECT_TRUE(cover->HitTest(Point{30, 30}));
}

// Refuses every press.
class Refusing : public VisualComponent {
public:
    // Answering 0 here makes PointerDown return 0 as well and keeps it from writing the target.
    int OnMouseDown(const InputEvent&) override { return 0; }
};

TEST_F(Pointer, AComponentRefusingThePressIsNoTargetAndThePressIsNotTakenThere) {
    // Created with new because the override is needed, then handed to root by AddChild. Initialize
    // comes first, before the name, the place and the parent are set.
    auto* refusing = new Refusing();
    refusing->Initialize();
    refusing->SetName("refusing");
    refusing->SetPropertyValue("left", 150);
    refusing->SetPropertyValue("top", 150);
    root->AddChild(refusing);
    root->Update(0.0f);

    VisualComponent* target = nullptr;
    // Called straight on the component to see its own answer; the Press below sends the same point
    // through the whole tree. The target is still null by then, so it needs no reset.
    EXPECT_EQ(0, refusing->PointerDown(MouseEvent(InputEvent::PRESS, 160, 160), target));
    EXPECT_EQ(nullptr, target);
    // The root under it takes the press instead.
    EXPECT_EQ(2, Press(160, 160, target));
    EXPECT_EQ(root.get(), target);
}

TEST_F(Pointer, AMoveIsTakenWhereverThePointerIsAndTargetsOnlyWhatItIsOver) {
    VisualComponent* target = nullptr;
    // (500, 500) lies outside the 200 by 200 root, yet the move is answered with 2 and leaves the
    // target null. (150, 150) is clear of both children, whose extents end at 99 or before, so
    // there the root itself is the target.
    EXPECT_EQ(2, root->DispatchPointer(MouseEvent(InputEvent::MOVE, 500, 500), target));
    EXPECT_EQ(nullptr, target);
    EXPECT_EQ(2, root->DispatchPointer(MouseEvent(InputEvent::MOVE, 150, 150), target));
    EXPECT_EQ(root.get(), target);

    // Visibility comes before the rule that moves are taken anywhere: a hidden root answers 0 even
    // for a point inside it.
    root->SetPropertyValue("visible", false);
    root->Update(0.0f);
    target = nullptr;
    EXPECT_EQ(0, root->DispatchPointer(MouseEvent(InputEvent::MOVE, 150, 150), target));
}

TEST_F(Pointer, AClippingParentLimitsWhereItsChildrenAreHit) {
    // At 80 with size 50 it spans 80 to 129 both ways and sticks out 30 pixels past the cover,
    // which ends at 99. can_be_outside lets the layout leave it there.
    VisualComponent* overhang = MakeVisual("overhang", 80, 80, 50, 50, cover);
    overhang->SetPropertyValue("can_be_outside", true);
    root->Update(0.0f);
    EXPECT_TRUE(overhang->HitTest(Point{120, 120}));

    // Clipping cuts the child's hit area to the overlap with the cover, 80 to 99 both ways, so
    // (90, 90) still hits and (120, 120) no longer does.
    cover->SetPropertyValue("clip", true);
    root->Update(0.0f);
    EXPECT_TRUE(overhang->HitTest(Point{90, 90}));
    EXPECT_FALSE(overhang->HitTest(Point{120, 120}));
    // x 100 is the first column past the cover, which pins the clipped edge to the pixel.
    EXPECT_FALSE(overhang->ContainsPoint(Point{100, 90}));

    // The result comes back through both reference parameters. With the overhang cut off and the
    // cover ending at 99, the root is what remains at (120, 120).
    VisualComponent* found = nullptr;
    bool isFound = false;
    root->FindComponentAt(Point{120, 120}, found, isFound);
    EXPECT_EQ(root.get(), found);
}

TEST_F(Pointer, ClicksFireByButtonAndAnInactiveComponentTakesThemSilently) {
    std::vector<std::string> log;
    GuiTest::RegisterRecordingAction("PointerLeftClick", &log);
    GuiTest::RegisterRecordingAction("PointerRightClick", &log);
    GuiTest::RegisterRecordingAction("PointerDoubleClick", &log);
    Bind(button, GUI::MT_MOUSELCLICK, "PointerLeftClick");
    Bind(button, GUI::MT_MOUSERCLICK, "PointerRightClick");
    Bind(button, GUI::MT_MOUSELDBLCLICK, "PointerDoubleClick");

    const InputEvent leftRelease = MouseEvent(InputEvent::RELEASE, 30, 30);
    // EmulateClick chooses the action type from the event: a release with the helper's default
    // button runs the left click action, RIGHT_BUTTON the right one. The result is 2 in each case.
    EXPECT_EQ(2, button->EmulateClick(leftRelease));
    EXPECT_EQ(2, button->EmulateClick(MouseEvent(InputEvent::RELEASE, 30, 30, InputEvent::RIGHT_BUTTON)));
    EXPECT_EQ(2, button->EmulateDoubleClick(MouseEvent(InputEvent::DOUBLE, 30, 30)));
    // A released key clicks like the left button; a key double click fires nothing.
    EXPECT_EQ(2, button->EmulateClick(GuiTest::KeyEvent(InputEvent::RELEASE, 28)));
    EXPECT_EQ(2, button->EmulateDoubleClick(GuiTest::KeyEvent(InputEvent::DOUBLE, 28)));
    EXPECT_THAT(log, ElementsAre("PointerLeftClick", "PointerRightClick", "PointerDoubleClick", "PointerLeftClick"));

    log.clear();
    button->SetPropertyValue("active", false);
    // The inactive button still answers 2, so the result does not tell a caller whether an action
    // ran; the log does. The property works at once, without an Update in between.
    EXPECT_EQ(2, button->EmulateClick(leftRelease));
    EXPECT_EQ(2, button->WheelEvent(InputEvent{0, 0, 0, 3, 0, InputEvent::WHEEL}));
    EXPECT_TRUE(log.empty());
}

TEST_F(Pointer, AOneShotActionRunsOnceAndNothingRunsInEditMode) {
    std::vector<std::string> log;
    // The last argument makes the action one-shot. The first release logs both actions and the
    // second logs PointerEvery alone, which gives the three entries checked below.
    GuiTest::RegisterRecordingAction("PointerOnce", &log, true);
    GuiTest::RegisterRecordingAction("PointerEvery", &log);
    Bind(button, GUI::MT_MOUSELCLICK, "PointerOnce");
    Bind(button, GUI::MT_MOUSELCLICK, "PointerEvery");
    const InputEvent release = MouseEvent(InputEvent::RELEASE, 30, 30);
    button->EmulateClick(release);
    button->EmulateClick(release);
    EXPECT_THAT(log, ElementsAre("PointerOnce", "PointerEvery", "PointerEvery"));

    // Edit mode belongs to the shared Application, so it is switched off again before the check
    // and does not carry over into later tests. The third release must leave the log at three
    // entries.
    GUI::Application::Instance().SetEditMode(true);
    button->EmulateClick(release);
    GUI::Application::Instance().SetEditMode(false);
    EXPECT_EQ(3u, log.size());
}

TEST_F(Pointer, KeysGoToTheLastChildFirstAndAreTakenOnlyWithActions) {
    std::vector<std::string> log;
    GuiTest::RegisterRecordingAction("PointerKeyButton", &log);
    const InputEvent key = GuiTest::KeyEvent(InputEvent::PRESS, 30);
    // Unlike clicks, a key is not taken merely because a component is there: without a key action
    // the walk returns 0. Binding MT_KEYDOWN turns the press into 2, while the release, another
    // type, still gives 0.
    EXPECT_EQ(0, root->DispatchKey(key));
    Bind(button, GUI::MT_KEYDOWN, "PointerKeyButton");
    EXPECT_EQ(2, root->DispatchKey(key));
    EXPECT_EQ(0, root->DispatchKey(GuiTest::KeyEvent(InputEvent::RELEASE, 30)));
    EXPECT_THAT(log, ElementsAre("PointerKeyButton"));
}

TEST_F(Pointer, DraggingMovesTheNearestComponentThatFollowsThePointer) {
    VisualComponent* grip = MakeVisual("grip", 5, 5, 10, 10, cover);
    // Neither the grip nor the root follows the pointer, so a drag begun on the grip has to move
    // the cover between them.
    grip->SetPropertyValue("drag_std_process", false);
    root->SetPropertyValue("drag_std_process", false);
    root->Update(0.0f);

    grip->BeginDrag(MouseEvent(InputEvent::MOVE, 10, 10));
    // Each step is measured from the previous pointer place: (10, 10) to (14, 17) adds 4 and 7,
    // then (15, 17) adds 1 and 0. The cover starts at 0, 0 and so ends at left 5, top 7.
    grip->Drag(MouseEvent(InputEvent::MOVE, 14, 17));
    grip->Drag(MouseEvent(InputEvent::MOVE, 15, 17));
    EXPECT_EQ(5, cover->GetPropertyValue<int>("left"));
    EXPECT_EQ(7, cover->GetPropertyValue<int>("top"));
    // The grip's left is relative to the cover, so it stays 5 while the grip travels along on the
    // screen.
    EXPECT_EQ(5, grip->GetPropertyValue<int>("left"));
    // The anchor is read through a static call and so is not tied to one component. It holds the
    // last pointer place until EndDrag puts it back to the origin.
    EXPECT_EQ((Point{15, 17}), VisualComponent::GetDragAnchor());
    grip->EndDrag(InputEvent{});
    EXPECT_EQ((Point{0, 0}), VisualComponent::GetDragAnchor());
}

TEST_F(Pointer, HintsComeFromTheDeepestComponentThatHasOne) {
    VisualComponent* found = nullptr;
    root->FindHintComponent(Point{30, 30}, found);
    EXPECT_EQ(nullptr, found);

    button->SetPropertyValue("hint", "Press me");
    // An inactive_hint does not count while its component is active: the cover lies over the
    // button at (30, 30), yet the button's hint is found.
    cover->SetPropertyValue("inactive_hint", "Not now");
    root->FindHintComponent(Point{30, 30}, found);
    EXPECT_EQ(button, found);

    found = nullptr;
    // Once inactive, the cover offers its inactive_hint, here at (90, 90) where the button does
    // not reach. Turning show_hint off then silences it although the text is still set.
    cover->SetPropertyValue("active", false);
    root->FindHintComponent(Point{90, 90}, found);
    EXPECT_EQ(cover, found);
    cover->SetPropertyValue("show_hint", false);
    found = nullptr;
    root->FindHintComponent(Point{90, 90}, found);
    EXPECT_EQ(nullptr, found);
}

TEST_F(Pointer, TheTabOrderIsDepthFirstEachBeforeItsChildren) {
    VisualComponent* inner = MakeVisual("inner", 0, 0, 10, 10, cover);
    // The flags are set in another order than the tree's, so the expected order can come from the
    // walk alone. The root was not given wants_focus and is missing from the result.
    for (VisualComponent* c : {inner, button, cover}) c->SetPropertyValue("wants_focus", true);
    std::vector<VisualComponent*> order;
    root->CollectFocusable(order);
    EXPECT_THAT(order, ElementsAre(button, cover, inner));
}

// ---- regions

TEST(RectRegion, HoldsItsEdgesAndNothingBeyond) {
    const GUI::RectRegion region(GUI::Rect{10, 20, 5, 3});
    struct Case {
        Point point;
        bool inside;
    };
    // Inside means x from 10 to 14 and y from 20 to 22. The outside points are one step past the
    // right, bottom and left edges.
    for (const Case& c : {Case{{10, 20}, true}, Case{{14, 22}, true}, Case{{15, 22}, false}, Case{{14, 23}, false},
                          Case{{9, 20}, false}})
        EXPECT_EQ(c.inside, region.Contains(c.point)) << c.point.x << "," << c.point.y;
    // With zero width no x is both at least 0 and below 0 + 0, so even the corner is outside.
    EXPECT_FALSE(GUI::RectRegion(GUI::Rect{0, 0, 0, 5}).Contains(Point{0, 0}));
    EXPECT_EQ(nullptr, GUI::RectRegion::Create("CircleRegion"));
}

TEST(VisualComponentRegions, RegionsTravelWithTheComponentInWindowFiles) {
    TestSupport::RecordingRender render;
    std::unique_ptr<VisualComponent> saved(MakeVisual("shape", 10, 20, 30, 40));
    saved->Update(0.0f);
    saved->AddRegion(std::make_unique<GUI::RectRegion>(GUI::Rect{1, 2, 3, 4}));
    std::unique_ptr<VisualComponent> fresh(MakeVisual("other", 0, 0, 1, 1));
    const auto store = [](VisualComponent& c, TXML::Node& node) { c.TXMLSave(node); };
    const auto load = [](VisualComponent& c, const TXML::Node& node) { c.TXMLLoad(node); };
    EXPECT_TRUE(TestSupport::TxmlStoreLoadStore(*saved, *fresh, store, load));
    EXPECT_TRUE(TestSupport::TxmlStoreLoadStore(*saved, *fresh, store, load, 2));
    // One region is the component's own and the other was added above. Loading into the same
    // component again keeps the count at 2, so a load replaces the list instead of appending to
    // it.
    ASSERT_EQ(2u, fresh->GetRegions().size());
    EXPECT_EQ((GUI::Rect{10, 20, 30, 40}), fresh->GetFirstRegionRect());

    // A node of an unknown kind is skipped; the first region follows the layout again.
    TXML::Node node("shape");
    saved->TXMLSave(node);
    node.FindNode("regions").AddNode("CircleRegion");
    fresh->TXMLLoad(node);
    EXPECT_EQ(2u, fresh->GetRegions().size());
    // Moving left from 10 to 50 must shift the first region's x alone; its y and size stay as
    // loaded.
    fresh->SetPropertyValue("left", 50);
    fresh->Update(0.0f);
    EXPECT_EQ((GUI::Rect{50, 20, 30, 40}), fresh->GetFirstRegionRect());
}

TEST(VisualComponentRegions, ARegionWithoutItsSizeEndsTheLoadNamingTheFile) {
    // Has to exist before the load, because the text of the fatal error box is read from it after
    // the throw.
    GuiTest::Boxes boxes;
    std::unique_ptr<VisualComponent> component(MakeVisual("shape", 0, 0, 1, 1));
    TXML::Node node("shape");
    component->TXMLSave(node);
    // The added region has its coord but no size, so reading it fails part way through the
    // component's load.
    node.FindNode("regions").AddNode("RectRegion").AddIPoint2("coord", TXML::IPoint2{1, 2});
    // Must be alive while TXMLLoad runs: the node carries no path, so the error text takes the
    // file's name from this object.
    GUI::ComponentLoadFile file("/resource/interface/windows/shape.xml");
    EXPECT_THROW(component->TXMLLoad(node), GuiTest::FatalErrorThrown);
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("File = /resource/interface/windows/shape.xml"));
}

}  // namespace
