/*
 * Builds small component trees and checks that name lookups, child order, change flags and error
 * reports stay right as components are added, renamed, moved, removed and deleted. The tree tests
 * start from one freshly made tree whose root is owned by the fixture; a component taken out of it
 * by a test needs an owner of its own. Lookups are asked of several ancestors, because a change
 * deep in the tree has to show in the index of each one. The update tests count how often a
 * component applied its changes, and call Update first to clear the flags that new components
 * start with.
 */
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/GuiTestSupport.h"

namespace {

using GUI::BaseComponent;
using GuiTest::Make;
using GuiTest::PlainComponent;
using GuiTest::TestPanel;
using testing::ElementsAre;
using testing::Pair;

// The pointer comes back without an owner, so the caller must attach it to a tree or wrap it.
TestPanel* Panel(const std::string& name) { return Make<TestPanel>("TestPanel", name); }

// root
//   a
//     a1
//     a2
//   b
class ComponentTree : public testing::Test {
protected:
    void SetUp() override {
        root.reset(Panel("root"));
        a = Panel("a");
        a1 = Panel("a1");
        a2 = Panel("a2");
        b = Panel("b");
        // The children of a are attached before a joins the root, so adding a has to bring a whole
        // subtree into the root's index. Lookups such as root->FindChildByHash("a1") depend on
        // that.
        a->AddChild(a1);
        a->AddChild(a2);
        root->AddChild(a);
        root->AddChild(b);
    }
    // Owns the tree through its root. The raw pointers below are plain handles and dangle once
    // their component is deleted.
    std::unique_ptr<TestPanel> root;
    TestPanel* a = nullptr;
    TestPanel* a1 = nullptr;
    TestPanel* a2 = nullptr;
    TestPanel* b = nullptr;
};

TEST_F(ComponentTree, FindsEveryDescendantByHashAndItselfByItsOwnName) {
    EXPECT_EQ(root.get(), root->FindChildByHash("root"));
    EXPECT_EQ(a1, root->FindChildByHash("a1"));
    EXPECT_EQ(a2, a->FindChildByHash("a2"));
    // A lookup covers the component and what is below it: b is a sibling of a, so a does not find
    // it.
    EXPECT_EQ(nullptr, a->FindChildByHash("b"));
    EXPECT_EQ(b, root->FindChild("b"));
    EXPECT_EQ(nullptr, root->FindChild(""));
    // The second argument lets the search go below the direct children. a2 is a grandchild of the
    // root, so it is found with true and missed with false.
    EXPECT_EQ(a2, root->FindChild("a2", true, false));
    EXPECT_EQ(nullptr, root->FindChild("a2", false, false));
    EXPECT_EQ(root.get(), a2->GetRoot());
    EXPECT_EQ(a, a2->FindAncestorByName("a"));
    EXPECT_EQ(nullptr, a2->FindAncestorByName(""));
}

TEST_F(ComponentTree, RemovingAChildTakesItsWholeSubtreeOutOfEveryIndex) {
    // RemoveChild detaches without deleting, so the unique_ptr takes over a and the subtree below
    // it.
    std::unique_ptr<BaseComponent> removed(root->RemoveChild(a));
    ASSERT_EQ(a, removed.get());
    EXPECT_EQ(nullptr, root->FindChildByHash("a"));
    EXPECT_EQ(nullptr, root->FindChildByHash("a1"));
    // The detached subtree keeps its own index: a still finds a1 after the root has lost both.
    EXPECT_EQ(a1, a->FindChildByHash("a1"));
    EXPECT_THAT(root->GetChildren(), ElementsAre(b));
    EXPECT_EQ(nullptr, root->RemoveChild(a));
}

TEST_F(ComponentTree, RenameMovesTheIndexEntries) {
    // The entry for a1 sits in the indexes of both a and the root, so a rename has to drop the old
    // key and add the new one all the way up.
    a1->Rename("first");
    EXPECT_EQ(nullptr, root->FindChildByHash("a1"));
    EXPECT_EQ(a1, root->FindChildByHash("first"));
    EXPECT_EQ(a1, a->FindChildByHash("first"));
}

TEST_F(ComponentTree, AddingAChildWithAKnownNameReplacesTheEntryButKeepsEntriesBelowIt) {
    TestPanel* second = Panel("b");
    // The name of the component being added wins over an older entry, so the root now finds this
    // deeper "b" instead of its own direct child.
    a->AddChild(second);
    EXPECT_EQ(second, root->FindChildByHash("b"));

    TestPanel* holder = Panel("holder");
    TestPanel* inner = Panel("a1");
    holder->AddChild(inner);
    // Names below the added component do not displace older ones. The root keeps the first a1,
    // while holder, which had no such entry before, finds inner.
    root->AddChild(holder);
    EXPECT_EQ(a1, root->FindChildByHash("a1"));
    EXPECT_EQ(inner, holder->FindChildByHash("a1"));
}

TEST_F(ComponentTree, DeleteChildByNameDeletesAtAnyDepth) {
    EXPECT_FALSE(root->DeleteChild(std::string("nobody")));
    EXPECT_TRUE(root->DeleteChild(std::string("a2")));
    EXPECT_EQ(nullptr, root->FindChildByHash("a2"));
    EXPECT_THAT(a->GetChildren(), ElementsAre(a1));
    // Its own name finds the component itself, which it neither removes nor deletes.
    EXPECT_FALSE(root->DeleteChild(std::string("root")));
    // b is a child of the root and not of a, so the call refuses and b stays alive. The root still
    // has its two children.
    EXPECT_FALSE(a->DeleteChild(b));
    EXPECT_EQ(2u, root->GetChildren().size());
}

TEST_F(ComponentTree, DeleteChildWithoutANameIsAnAssertion) {
    // Created ahead of the failing calls so that it records their message boxes, which are then
    // read in call order.
    GuiTest::Boxes boxes;
    EXPECT_FALSE(root->DeleteChild(std::string()));
    EXPECT_FALSE(root->DeleteChild(static_cast<BaseComponent*>(nullptr)));
    ASSERT_EQ(2, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, testing::HasSubstr("!child_name.empty(), Child name is empty"));
    EXPECT_THAT(boxes.All()[1].text, testing::HasSubstr("child_component, Child component is null"));
}

TEST_F(ComponentTree, RemoveChildByNameSearchesDepthFirst) {
    // a2 is a grandchild of the root, so the search by name has to go below the direct children.
    // The caller then owns the result, and a second search for the name gives null.
    std::unique_ptr<BaseComponent> removed(root->RemoveChildByName("a2"));
    EXPECT_EQ(a2, removed.get());
    EXPECT_EQ(nullptr, root->FindChildByHash("a2"));
    EXPECT_EQ(nullptr, root->RemoveChildByName("a2"));
    EXPECT_EQ(nullptr, root->RemoveChildByName(""));
}

TEST_F(ComponentTree, DetachedChildrenCanBeAttachedElsewhere) {
    // Between detaching and attaching, the children belong to no parent, and the root no longer
    // finds them. Attaching them to b sets their parent and fills the root's index again through
    // b.
    std::vector<BaseComponent*> children = a->DetachChildren();
    EXPECT_THAT(children, ElementsAre(a1, a2));
    EXPECT_TRUE(a->GetChildren().empty());
    EXPECT_EQ(nullptr, root->FindChildByHash("a1"));
    b->AttachChildren(children);
    EXPECT_EQ(b, a1->GetParent());
    EXPECT_EQ(a2, root->FindChildByHash("a2"));
}

TEST_F(ComponentTree, DeleteAllChildrenEmptiesTheIndexes) {
    a->DeleteAllChildren();
    EXPECT_TRUE(a->GetChildren().empty());
    EXPECT_EQ(nullptr, root->FindChildByHash("a1"));
    EXPECT_EQ(a, root->FindChildByHash("a"));
}

TEST_F(ComponentTree, OrderOperations) {
    // A component without a parent reports index 0, the same value as a first child.
    EXPECT_EQ(0, root->GetIndexInParent());
    EXPECT_EQ(1, b->GetIndexInParent());
    TestPanel* c = Panel("c");
    root->AddChild(c, true);
    EXPECT_THAT(root->GetChildren(), ElementsAre(c, a, b));
    // A value past either end stops at that end, and c trades places with the child there instead
    // of shifting those between: c, a, b becomes b, a, c.
    c->MoveInParent(5);
    EXPECT_THAT(root->GetChildren(), ElementsAre(b, a, c));
    c->MoveInParent(-9);
    EXPECT_THAT(root->GetChildren(), ElementsAre(c, a, b));
    root->SwapChildren("a", "missing");
    EXPECT_THAT(root->GetChildren(), ElementsAre(c, a, b));

    EXPECT_FALSE(GUI::MoveComponentBackward(c));
    EXPECT_FALSE(GUI::MoveComponentForward(nullptr));
    EXPECT_FALSE(GUI::MoveComponentBackward(root.get()));
    EXPECT_TRUE(GUI::MoveComponentForward(a));
    EXPECT_THAT(root->GetChildren(), ElementsAre(c, b, a));
    // False does not mean that nothing moved: b goes from index 1 to index 0 here, as the next
    // check shows.
    EXPECT_FALSE(GUI::MoveComponentBackward(b));
    EXPECT_THAT(root->GetChildren(), ElementsAre(b, c, a));
}

TEST_F(ComponentTree, FirstAndNextChildWalkFromTheLastChild) {
    TestPanel* c = Panel("c");
    root->AddChild(c);
    // The walk keeps its position inside the parent, so FirstChild must be called before
    // NextChild. It runs from the last child to the first and ends with null.
    EXPECT_EQ(c, root->FirstChild());
    EXPECT_EQ(b, root->NextChild());
    EXPECT_EQ(a, root->NextChild());
    EXPECT_EQ(nullptr, root->NextChild());
    EXPECT_EQ(nullptr, a1->FirstChild());
}

TEST_F(ComponentTree, ListsDescendantsWithoutThoseMadeByCodeOrTemplates) {
    a2->SetCreatedByCode(true, false);
    // The number in each pair is the depth: the argument plus one for direct children, plus two
    // for theirs. a2 is left out because it was marked as created by code.
    EXPECT_THAT(root->ListDescendants(0), ElementsAre(Pair(1, "a"), Pair(2, "a1"), Pair(1, "b")));
    // The recursive mark covers a and its children, leaving b alone, at depth 3 + 1 = 4.
    a->SetTemplatePart(true, true);
    EXPECT_THAT(root->ListDescendants(3), ElementsAre(Pair(4, "b")));
    // Being a template part is not enough to have an instance root; an ancestor must itself be
    // marked as a template, which a becomes next.
    EXPECT_EQ(nullptr, a1->GetTemplateInstanceRoot());
    a->SetTemplate(true, "tmpl");
    EXPECT_EQ(a, a1->GetTemplateInstanceRoot());
    std::string name;
    root->FindTemplateName(name);
    EXPECT_EQ("tmpl", name);
}

TEST_F(ComponentTree, DumpsTheTreeBelowTheComponent) {
    std::ostringstream out;
    root->DumpComponentsTree(out, 0);
    std::ostringstream expected;
    // The root itself is not printed, direct children have no indent, and the next level is
    // indented by five spaces.
    expected << "a - " << static_cast<const void*>(a) << "\n     a1 - " << static_cast<const void*>(a1)
             << "\n     a2 - " << static_cast<const void*>(a2) << "\nb - " << static_cast<const void*>(b) << "\n";
    EXPECT_EQ(expected.str(), out.str());
}

TEST_F(ComponentTree, MemoryReportAddsUpTheSubtree) {
    std::ostringstream out;
    const int total = root->MemoryReport(&out, 0);
    EXPECT_EQ(total, root->MemoryReport(nullptr, 0));
    // The total is strictly greater than the sum for the two children because the root's own size
    // is part of it. A null stream gives the same number without writing a report.
    EXPECT_GT(total, a->MemoryReport(nullptr, 0) + b->MemoryReport(nullptr, 0));
    EXPECT_THAT(out.str(), testing::StartsWith("TestPanel\n base_size\t\t= "));
    EXPECT_THAT(out.str(), testing::HasSubstr("\n    TestPanel\n     base_size"));
}

TEST(ComponentNames, TwoNamesWithOneHashInOneTreeAreAFatalError) {
    GuiTest::Boxes boxes;
    std::unique_ptr<TestPanel> root(Panel("root"));
    // "hqpb" and "jvub" are picked because their hashes are equal. Other names would not reach the
    // error.
    root->AddChild(Panel("hqpb"));
    TestPanel* other = Panel("jvub");
    EXPECT_THROW(root->AddChild(other), GuiTest::FatalErrorThrown);
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("\"hqpb\" and \"jvub\" have the same hash"));
    // Detached before it is deleted, so that the root cannot be left holding a pointer to it after
    // the exception.
    root->RemoveChild(other);
    delete other;

    // The same through a subtree, and through the holder's own name.
    std::unique_ptr<TestPanel> holder(Panel("holder"));
    holder->AddChild(Panel("jvub"));
    EXPECT_THROW(root->AddChild(holder.get()), GuiTest::FatalErrorThrown);
    root->RemoveChild(holder.get());
    std::unique_ptr<TestPanel> named(Panel("hqpb"));
    std::unique_ptr<TestPanel> refused(Panel("jvub"));
    EXPECT_THROW(named->AddChild(refused.get()), GuiTest::FatalErrorThrown);
}

TEST(ComponentCreation, CreateChildNamesAndAddsTheNewComponent) {
    std::unique_ptr<TestPanel> root(Panel("root"));
    // The class is given in lower case and still found; the new component reports the registered
    // spelling. The alias starts out equal to the name.
    BaseComponent* child = root->CreateChild("testpanel", "kid", true, false);
    ASSERT_NE(nullptr, child);
    EXPECT_EQ("TestPanel", child->GetClassName());
    EXPECT_EQ("kid", child->GetName());
    EXPECT_EQ("kid", child->GetAlias());
    EXPECT_TRUE(child->IsCreatedByCode());
    EXPECT_TRUE(child->IsFilled());
    EXPECT_EQ(child, root->FindChildByHash("kid"));
}

TEST(ComponentCreation, AnUnknownClassIsReportedAndNothingIsAdded) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    std::unique_ptr<TestPanel> root(Panel("root"));
    EXPECT_EQ(nullptr, root->CreateChild("NoSuchClass", "kid"));
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_TRUE(errors.Contains("Cannot create child component: root NoSuchClass"));
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("Cannot create child component.\r\nSee log for details"));

    // An empty class or an empty name also gives null. The last box recorded comes from the empty
    // name.
    EXPECT_EQ(nullptr, root->CreateChild("", "kid"));
    EXPECT_EQ(nullptr, root->CreateChild("TestPanel", ""));
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("Child name is empty"));
}

TEST(ComponentDeclaration, DeclaringTwiceIsFatal) {
    GuiTest::Boxes boxes;
    std::unique_ptr<TestPanel> panel(Panel("p"));
    try {
        // Make has already returned a panel with its properties declared, so this single call is
        // the second declaration.
        panel->FillProperties();
        FAIL() << "no fatal error";
    } catch (const GuiTest::FatalErrorThrown& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Попытка повторного заполнения свойств! Component Class Name = TestPanel"));
    }
    EXPECT_THROW(panel->FillMessageHandlers(), GuiTest::FatalErrorThrown);
}

class ComponentUpdate : public ComponentTree {};

TEST_F(ComponentUpdate, ANewComponentAppliesItsChangesAtItsFirstUpdate) {
    EXPECT_TRUE(root->IsChanged());
    // New components start out changed. The first update applies each one once and clears the
    // flag, so a second update leaves the counters at 1.
    EXPECT_TRUE(root->Update(0.1f));
    EXPECT_EQ(1, root->applied);
    EXPECT_FALSE(root->IsChanged());
    EXPECT_EQ(1, a1->applied);
    root->Update(0.1f);
    EXPECT_EQ(1, root->applied);
    EXPECT_EQ(1, a1->applied);
}

TEST_F(ComponentUpdate, SetChangedMarksTheSubtreeOnlyWhenRecursive) {
    root->Update(0);
    a->SetChanged(true, false);
    EXPECT_TRUE(a->IsChanged());
    EXPECT_FALSE(a1->IsChanged());
    // Passing false does not take back a pending change; the flag stays set until an update
    // applies it.
    a->SetChanged(false, false);
    EXPECT_TRUE(a->IsChanged());
    root->Update(0);
    root->SetChanged(true, true);
    EXPECT_TRUE(a2->IsChanged());
    EXPECT_TRUE(a2->IsSubtreeChanged());
}

TEST_F(ComponentUpdate, HiddenChildrenAreUpdatedOnlyWithChangesOrAnEffect) {
    root->Update(0);
    a->SetPropertyValue("visible", false);
    root->Update(0);
    const int applied = a1->applied;
    root->Update(0);
    // The flag is set on a alone, yet a1 is applied once more: a change in the hidden parent
    // itself carries the update down to its child.
    a->SetChanged(true, false);
    root->Update(0);
    EXPECT_EQ(applied, a1->applied - 1);

    // A hidden component running an effect is updated all the same.
    a->SetPropertyValue("effect_enabled", true);
    root->Update(0);
    int before = a1->applied;
    a1->SetChanged(true, false);
    root->Update(0);
    EXPECT_EQ(before + 1, a1->applied);

    a->SetPropertyValue("effect_enabled", false);
    // Settles the property change before the counter is read. After that, a change in a1 alone
    // stays unapplied, since its parent is hidden and runs no effect.
    root->Update(0);
    before = a1->applied;
    a1->SetChanged(true, false);
    root->Update(0);
    EXPECT_EQ(before, a1->applied);
}

TEST_F(ComponentUpdate, ANonVisualChildIsUpdatedWhenChangedWithoutReadingVisualProperties) {
    PlainComponent* plain = Make<PlainComponent>("PlainComponent", "plain");
    PlainComponent* below = Make<PlainComponent>("PlainComponent", "below");
    plain->AddChild(below);
    root->AddChild(plain);
    root->Update(0);
    EXPECT_EQ(1, plain->applied);
    EXPECT_EQ(1, below->applied);
    root->Update(0);
    EXPECT_EQ(1, plain->applied);
    // Only plain is changed, but its child below is applied again too, so both counters go from 1
    // to 2.
    plain->SetPropertyValue("value", 3);
    root->Update(0);
    EXPECT_EQ(2, plain->applied);
    EXPECT_EQ(2, below->applied);
}

}  // namespace
