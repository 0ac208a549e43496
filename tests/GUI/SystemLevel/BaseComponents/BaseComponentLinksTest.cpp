/*
 * Exercises links, by which a property name on one component stands for a property of another
 * component found by name in its tree. The tests write through a parent and read the target, or
 * the reverse, then change the tree by removal, deletion or renaming and look at what became of
 * the link. A link has two states: bound, with a child pointer, and unbound, with a null pointer
 * and the child's name kept for binding later. The last tests cover links copied from a template
 * instance to its other users, and links that a class makes in its own code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/GuiTestSupport.h"

namespace {

using GUI::BaseComponent;
using GUI::PropertyValue;
using GuiTest::Make;
using GuiTest::TestCounter;
using GuiTest::TestPanel;
using testing::ElementsAre;
using testing::HasSubstr;

// owner
//   label
//   icon
//     glyph
class LinkedProperties : public testing::Test {
protected:
    // Update(0) comes last because the tests on IsChanged need a tree that starts out unchanged.
    // The glyph goes under icon, so that links from owner to it must be resolved two levels down.
    void SetUp() override {
        owner.reset(Make<TestPanel>("TestPanel", "owner"));
        label = Make<TestPanel>("TestPanel", "label");
        icon = Make<TestPanel>("TestPanel", "icon");
        glyph = Make<TestPanel>("TestPanel", "glyph");
        icon->AddChild(glyph);
        owner->AddChild(label);
        owner->AddChild(icon);
        owner->Update(0);
    }
    // Edit mode belongs to the one Application instance, not to the fixture. A test that turns it
    // on would otherwise leave it on for the tests that run after it.
    void TearDown() override { GUI::Application::Instance().SetEditMode(false); }

    // Owns the whole tree, since a parent deletes its children. RemoveChild and RemoveChildByName
    // hand the component back to the caller, which is why the tests wrap their results in a
    // unique_ptr.
    std::unique_ptr<TestPanel> owner;
    // This pointer and the two below only observe the tree. They dangle once a test deletes the
    // component, as DeletingChildrenLeavesNoLinkToThem does.
    TestPanel* label = nullptr;
    TestPanel* icon = nullptr;
    TestPanel* glyph = nullptr;
};

// The value is stored in label, yet owner counts as changed too. Its subtree flag stays clear and
// icon is untouched, whereas a write to a property of its own would mark the children as well.
TEST_F(LinkedProperties, AWriteReachesTheChildAndMarksTheOwnerChanged) {
    // A successful call returns the id of the linking name, here "caption", and not that of the
    // child's property "text".
    EXPECT_EQ(GUI::GetPropertyId("caption"), owner->AddLinkedProperty("caption", "label", "text"));
    EXPECT_TRUE(owner->HasLinks());
    EXPECT_TRUE(owner->SetPropertyValue("caption", "hi"));
    EXPECT_EQ("hi", label->GetPropertyValue<std::string>("text"));
    EXPECT_EQ("hi", owner->GetPropertyValue<std::string>("caption"));
    EXPECT_TRUE(owner->IsChanged());
    EXPECT_FALSE(owner->IsSubtreeChanged());
    EXPECT_TRUE(label->IsChanged());
    EXPECT_FALSE(icon->IsChanged());
}

// TestPanel has a "left" of its own, so this link hides an existing slot. The 4 goes to label
// while the hidden slot keeps its default, and removing the link brings that 0 back into view.
TEST_F(LinkedProperties, TheOwnersOwnSlotIsLeftAlone) {
    owner->AddLinkedProperty("left", "label", "left");
    EXPECT_TRUE(owner->SetPropertyValue("left", 4));
    EXPECT_EQ(4, label->GetPropertyValue<int>("left"));
    owner->RemoveLinkedProperty("left", "label", "left");
    EXPECT_EQ(0, owner->GetPropertyValue<int>("left"));
}

TEST_F(LinkedProperties, APropertyLinkedToTwoChildrenWritesBothAndReadsTheFirst) {
    owner->AddLinkedProperty("font", "glyph", "font");
    owner->AddLinkedProperty("font", "label", "font");
    // The same link a second time is dropped, so three calls leave two links.
    owner->AddLinkedProperty("font", "label", "font");
    EXPECT_EQ(2u, owner->GetLinks().size());
    label->SetPropertyValue("font", "small");
    // Reads follow the link that was added first, the one to glyph, which still holds the empty
    // default. The "small" in label is therefore not seen, although a write through owner reaches
    // both children.
    EXPECT_EQ("", owner->GetPropertyValue<std::string>("font"));
    owner->SetPropertyValue("font", "big");
    EXPECT_EQ("big", glyph->GetPropertyValue<std::string>("font"));
    EXPECT_EQ("big", label->GetPropertyValue<std::string>("font"));
}

// Adding fails with -1 and leaves nothing behind, so there is no link to remove afterwards and the
// removal returns false.
TEST_F(LinkedProperties, AnUnknownChildIsNoLink) {
    std::unique_ptr<TestPanel> lonely(Make<TestPanel>("TestPanel", "lonely"));
    EXPECT_EQ(-1, lonely->AddLinkedProperty("text", "nobody", "text"));
    EXPECT_FALSE(lonely->HasLinks());
    EXPECT_FALSE(lonely->RemoveLinkedProperty("text", "nobody", "text"));
}

TEST_F(LinkedProperties, LinkedPropertiesAreListedAfterTheOwnOnesAndOnce) {
    owner->AddLinkedProperty("visible", "label", "visible");
    owner->AddLinkedProperty("visible", "icon", "visible");
    label->SetPropertyValue("visible", false);
    const auto all = owner->GetAllProperties();
    // TestPanel declares six properties, "visible" among them. Linking it twice adds no entry: it
    // leaves its place among the own properties and appears once at the end.
    ASSERT_EQ(6u, all.size());
    EXPECT_EQ("visible", all.back().name);
    // The value comes from label, the first link, where it was set to false. The owner's own slot
    // would have given the default, true.
    EXPECT_FALSE(all.back().value.GetBool());
    EXPECT_EQ("visible", owner->GetPropertyNames().back());
    EXPECT_EQ(6u, owner->GetPropertyNames().size());
}

// Taking out icon also cuts off glyph beneath it, so both links lose their target although just
// one of them names the removed component.
TEST_F(LinkedProperties, ARemovedChildUnbindsTheLinkAndAddingItAgainInEditModeRebindsIt) {
    owner->AddLinkedProperty("caption", "icon", "text");
    owner->AddLinkedProperty("glyph_font", "glyph", "font");
    std::unique_ptr<BaseComponent> removed(owner->RemoveChildByName("icon"));
    ASSERT_EQ(icon, removed.get());
    EXPECT_EQ(GUI::VT_EMPTY, owner->GetProperty(GUI::GetPropertyId("caption")).GetType());
    EXPECT_EQ(GUI::VT_EMPTY, owner->GetProperty(GUI::GetPropertyId("glyph_font")).GetType());
    // A write through an unbound link still reports true, but the value reaches no child, as
    // icon's empty text shows. A true result is thus no proof that something was stored.
    EXPECT_TRUE(owner->SetPropertyValue("caption", "x"));
    EXPECT_EQ("", icon->GetPropertyValue<std::string>("text"));

    // With edit mode on, AddChild looks up unbound links by child name. The new panel is a
    // different object from the removed one and is matched purely because it is also called
    // "icon".
    GUI::Application::Instance().SetEditMode(true);
    TestPanel* again = Make<TestPanel>("TestPanel", "icon");
    owner->AddChild(again);
    owner->SetPropertyValue("caption", "y");
    EXPECT_EQ("y", again->GetPropertyValue<std::string>("text"));
}

// Removing by pointer erases the link held by icon, the component that removes. The ancestor's
// link stays with a null child and the remembered name. RemoveChildByName in the test above
// differs: there the remover's own link survives unbound.
TEST_F(LinkedProperties, ALinkFromAnAncestorAboveTheRemovingComponentIsUnbound) {
    owner->AddLinkedProperty("glyph_font", "glyph", "font");
    icon->AddLinkedProperty("glyph_font", "glyph", "font");
    std::unique_ptr<BaseComponent> removed(icon->RemoveChild(glyph));
    ASSERT_EQ(glyph, removed.get());
    EXPECT_TRUE(icon->GetLinks().empty());
    ASSERT_EQ(1u, owner->GetLinks().size());
    EXPECT_EQ(nullptr, owner->GetLinks().begin()->second.child);
    EXPECT_EQ("glyph", owner->GetLinks().begin()->second.childName);
}

TEST_F(LinkedProperties, DeletingChildrenLeavesNoLinkToThem) {
    owner->AddLinkedProperty("caption", "label", "text");
    owner->AddLinkedProperty("glyph_font", "glyph", "font");
    icon->AddLinkedProperty("glyph_font", "glyph", "font");
    std::unique_ptr<TestPanel> top(Make<TestPanel>("TestPanel", "top"));
    // For the rest of this test owner has two holders, the fixture's unique_ptr and top as its
    // parent.
    top->AddChild(owner.get());
    // The lookup goes down the whole tree: glyph sits three levels below top, under owner and
    // icon.
    top->AddLinkedProperty("deep_font", "glyph", "font");

    // The deletion must reach links at three heights: icon's own is erased, while those of owner
    // and top lose their child pointer. A pointer left in place would refer to freed memory on the
    // next read.
    icon->DeleteAllChildren();
    EXPECT_TRUE(icon->GetLinks().empty());
    EXPECT_EQ(nullptr, owner->GetLinks().find(GUI::GetPropertyId("glyph_font"))->second.child);
    EXPECT_EQ(nullptr, top->GetLinks().begin()->second.child);
    EXPECT_EQ(GUI::VT_EMPTY, top->GetProperty(GUI::GetPropertyId("deep_font")).GetType());

    EXPECT_TRUE(owner->DeleteChild(std::string("label")));
    EXPECT_TRUE(owner->GetLinks().find(GUI::GetPropertyId("caption")) == owner->GetLinks().end());
    // Has to run before top is destroyed at the end of the body. Otherwise top would delete owner,
    // and the fixture's unique_ptr would delete it a second time.
    top->RemoveChild(owner.get());
}

TEST_F(LinkedProperties, TheCheckedFormReportsMissingChildrenAndProperties) {
    GuiTest::LogLines errors(1);
    EXPECT_EQ(-1, icon->AddLinkedPropertyChecked("caption", "nobody", "text"));
    // The child exists here, but TestPanel declares no "value". The checked form looks at the
    // property as well as the child and logs one line for either failure.
    EXPECT_EQ(-1, icon->AddLinkedPropertyChecked("caption", "glyph", "value"));
    ASSERT_EQ(2u, errors.lines.size());
    EXPECT_THAT(errors.lines[0], HasSubstr("Missed child component nobody of component icon (parent 'owner', "
                                           "template 'n/a', root 'owner', window 'NULL')"));
    EXPECT_THAT(errors.lines[1], HasSubstr("Child component glyph of component icon hasn't property value (parent "
                                           "'owner', template 'n/a', root 'owner', window 'NULL')"));
    EXPECT_FALSE(icon->HasLinks());
    EXPECT_EQ(GUI::GetPropertyId("caption"), icon->AddLinkedPropertyChecked("caption", "glyph", "text"));
}

// A component may name itself as the child, so a loop needs no second component. The unchecked
// form refuses loops as well and logs them: the second of the two lines comes from it.
TEST_F(LinkedProperties, ALinkThatLeadsBackToItselfIsRefusedAndReported) {
    GuiTest::LogLines errors(1);
    // Directly, and through a chain that crosses a component boundary.
    EXPECT_EQ(-1, icon->AddLinkedPropertyChecked("text", "icon", "text"));
    EXPECT_EQ(GUI::GetPropertyId("left"), icon->AddLinkedProperty("left", "glyph", "left"));
    EXPECT_EQ(GUI::GetPropertyId("left"), glyph->AddLinkedProperty("left", "glyph", "scale"));
    // glyph.left already leads to glyph.scale, so a link from scale to left would run left, scale,
    // left without end. The call returns -1 and the earlier links stay.
    EXPECT_EQ(-1, glyph->AddLinkedProperty("scale", "glyph", "left"));
    ASSERT_EQ(2u, errors.lines.size());
    EXPECT_THAT(errors.lines[0], HasSubstr("Link of property text of component icon to property text of component "
                                           "icon leads back to itself, not made (parent 'owner', template 'n/a', "
                                           "root 'owner', window 'NULL', file 'n/a')"));
    EXPECT_THAT(errors.lines[1], HasSubstr("Link of property scale of component glyph to property left of component "
                                           "glyph leads back to itself"));
    EXPECT_EQ(1u, icon->GetLinks().size());
    EXPECT_EQ(1u, glyph->GetLinks().size());

    // The refused link leaves scale with its own slot. Reading icon.left goes to glyph.left, then
    // to glyph.scale, and yields 3.0 as a float although "left" is declared as an int.
    glyph->SetPropertyValue("scale", 3.0f);
    EXPECT_EQ(3.0f, icon->GetProperty(GUI::GetPropertyId("left")).GetFloat());
    EXPECT_TRUE(icon->SetPropertyValue("text", "still its own"));
}

TEST_F(LinkedProperties, ARenameThatWouldCloseALoopLeavesTheLinkUnbound) {
    owner->AddLinkedProperty("text", "icon", "text");
    std::unique_ptr<BaseComponent> removed(owner->RemoveChildByName("icon"));
    // The link still remembers the child name "icon". After the rename that name fits owner
    // itself, so binding would join owner.text to owner.text.
    owner->SetName("icon");
    GuiTest::LogLines errors(1);
    owner->RebindLinks();
    EXPECT_TRUE(errors.Contains("Link of property text of component icon to property text of component icon leads "
                                "back to itself"));
    EXPECT_EQ(nullptr, owner->GetLinks().begin()->second.child);
    // An unbound link still hides the property of the same name, so the read is empty and does not
    // fall back to owner's own text.
    EXPECT_EQ(GUI::VT_EMPTY, owner->GetProperty(GUI::GetPropertyId("text")).GetType());
}

TEST_F(LinkedProperties, LoadedLinksAreBoundByChildName) {
    GuiTest::LogLines debug(0);
    std::multimap<int, GUI::LoadedPropertyLink> loaded{
        {GUI::GetPropertyId("caption"), {"label", "text"}},
        {GUI::GetPropertyId("other"), {"nobody", "text"}},
    };
    // Of the two loaded entries just the one for label becomes a link. The entry for "nobody" is
    // logged and dropped, not kept unbound for later.
    owner->BindLinkedProperties(loaded);
    EXPECT_EQ(1u, owner->GetLinks().size());
    EXPECT_TRUE(debug.Contains("Not found loaded child component to whitch linked property! Component Name = owner; "
                               "Child Name = nobody; Property Name = other; Child Property Name = text"));
}

// The walk from root finds the component with the same template name and gives it the instance's
// link. Binding goes by name within that component, so the caption ends in its own "face" and not
// in the instance's.
TEST(TemplateLinks, InstancesOfATemplateReceiveTheLinksTheyLack) {
    std::unique_ptr<TestPanel> instance(Make<TestPanel>("TestPanel", "proto"));
    instance->SetTemplate(true, "button_tmpl");
    instance->AddChild(Make<TestPanel>("TestPanel", "face"));
    instance->AddLinkedProperty("caption", "face", "text");

    std::unique_ptr<TestPanel> root(Make<TestPanel>("TestPanel", "window"));
    TestPanel* use = Make<TestPanel>("TestPanel", "ok_button");
    use->SetTemplate(true, "button_tmpl");
    TestPanel* face = Make<TestPanel>("TestPanel", "face");
    use->AddChild(face);
    root->AddChild(use);

    root->PropagateTemplateLinks(*instance);
    // The second pass must add nothing, since the link is already there.
    root->PropagateTemplateLinks(*instance);
    ASSERT_EQ(1u, use->GetLinks().size());
    use->SetPropertyValue("caption", "OK");
    EXPECT_EQ("OK", face->GetPropertyValue<std::string>("text"));
}

TEST(TemplateLinks, AComponentNamedLikeTheTemplateEndsTheWalk) {
    std::unique_ptr<TestPanel> instance(Make<TestPanel>("TestPanel", "proto"));
    instance->SetTemplate(true, "tmpl");
    instance->AddChild(Make<TestPanel>("TestPanel", "face"));
    instance->AddLinkedProperty("caption", "face", "text");

    std::unique_ptr<TestPanel> root(Make<TestPanel>("TestPanel", "window"));
    // This sibling bears the template's name as its component name and comes before the user of
    // the template. The walk stops at it, so the later component gets no link, unlike in the test
    // above.
    root->AddChild(Make<TestPanel>("TestPanel", "tmpl"));
    TestPanel* use = Make<TestPanel>("TestPanel", "use");
    use->SetTemplate(true, "tmpl");
    use->AddChild(Make<TestPanel>("TestPanel", "face"));
    root->AddChild(use);
    root->PropagateTemplateLinks(*instance);
    EXPECT_TRUE(use->GetLinks().empty());
}

TEST(CodeMadeChildren, ACounterForwardsToItsLabelAndLocksWhatItImposes) {
    std::unique_ptr<TestCounter> counter(Make<TestCounter>("TestCounter", "speed"));
    BaseComponent* label = counter->FindChild("label");
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->IsCreatedByCode());
    EXPECT_TRUE(counter->SetPropertyValue("caption", "fast"));
    EXPECT_EQ("fast", label->GetPropertyValue<std::string>("text"));
    // The counter's code has locked "left" at 5, so an ordinary write is refused.
    EXPECT_FALSE(label->SetPropertyValue("left", 1));
    EXPECT_EQ(5, label->GetPropertyValue<int>("left"));
    // The label exists and can be found by name, yet this listing leaves out children made by
    // code.
    EXPECT_TRUE(counter->ListDescendants(0).empty());
}

TEST(TemplateLinks, ATemplateLinkThatWouldCloseALoopInAnInstanceIsSkipped) {
    std::unique_ptr<TestPanel> instance(Make<TestPanel>("TestPanel", "proto"));
    instance->SetTemplate(true, "tmpl");
    instance->AddLinkedProperty("left", "proto", "scale");

    std::unique_ptr<TestPanel> root(Make<TestPanel>("TestPanel", "window"));
    // Named "proto" like the instance, so that links naming "proto" resolve to the component
    // itself in both trees.
    TestPanel* use = Make<TestPanel>("TestPanel", "proto");
    use->SetTemplate(true, "tmpl");
    root->AddChild(use);
    use->AddLinkedProperty("scale", "proto", "left");

    GuiTest::LogLines errors(1);
    // The instance offers left to scale, but this component already links scale to left. Copying
    // it would close the loop, so it is logged and skipped.
    root->PropagateTemplateLinks(*instance);
    EXPECT_TRUE(errors.Contains("Link of property left of component proto to property scale of component proto "
                                "leads back to itself"));
    ASSERT_EQ(1u, use->GetLinks().size());
    // The surviving link makes scale read the int in left. The component's own scale would have
    // been a float.
    EXPECT_EQ(GUI::VT_INT, use->GetProperty(GUI::GetPropertyId("scale")).GetType());
}

}  // namespace
