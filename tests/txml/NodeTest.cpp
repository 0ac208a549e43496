/*
 * Exercises a tree node through its public calls: names, children and attributes, with the exact
 * texts of the errors thrown. Most tests build a small tree in memory, change it and read it back
 * by index or by name; one sends a very deep tree through the binary and the text form. Three
 * rules run through them: a parent owns its children, the first of several equal names answers,
 * and attributes are kept in the order added and read as text or converted on reading. Lookups
 * report a missing name softly, while calls that add a name or insist on one throw.
 */
#include "support/MessageOf.h"
#include "txml/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TxmlTestSupport.h"
#include "support/TempFolder.h"

namespace {

using TestSupport::MessageOf;

// Looks at children and attributes; values added with AddInt and its like are not counted here.
bool IsBlank(const TXML::Node& node) {
    return node.GetNodeCount() == 0 && node.GetAttrCount() == 0;
}

// ---- construction and identity ----

TEST(NodeTest, EveryConstructorRefusesAnEmptyName) {
    // One text serves each form of the constructor, and it carries no node name because there is
    // none yet.
    const std::string expected = "TXML::Node - non-empty name expected while create node";
    EXPECT_EQ(expected, MessageOf<TXML::ESyntaxError>([] { TXML::Node n{std::string()}; }));
    EXPECT_EQ(expected, MessageOf<TXML::ESyntaxError>([] { TXML::Node n(static_cast<const char*>(nullptr)); }));
    EXPECT_EQ(expected, MessageOf<TXML::ESyntaxError>([] { TXML::Node n(""); }));
    // The length decides, not the characters behind the pointer: a RefString of length 0 over
    // "abc" is an empty name. Likewise, length 5 over "unitsXYZ" below gives "units", so the
    // constructor must not read on to the terminating zero.
    EXPECT_EQ(expected, MessageOf<TXML::ESyntaxError>([] { TXML::Node n(StdLib::RefString("abc", 0)); }));

    const char text[] = "unitsXYZ";
    EXPECT_EQ("units", TXML::Node(StdLib::RefString(text, 5)).GetName());
    EXPECT_EQ(TXML::TYPE_NODE, TXML::Node("a").GetType());
}

TEST(NodeTest, IsNameComparesExactly) {
    const TXML::Node node("Unit");
    EXPECT_TRUE(node.IsName("Unit"));
    EXPECT_FALSE(node.IsName("unit"));
    EXPECT_FALSE(node.IsName("Uni"));
    // The cast picks the pointer overload; a null name compares as unequal instead of failing.
    EXPECT_FALSE(node.IsName(static_cast<const char*>(nullptr)));
}

// A wrong name is fatal here, not an exception, so a caller cannot catch it and go on. EXPECT_EXIT
// runs the call in a child process, which lets the test program survive, and matches the message
// as a regular expression, hence the escaped brackets.
TEST(NodeTest, CheckNameEndsTheProcessOnAnotherName) {
    TestSupport::ScopedProfileFolder profile;
    const TXML::Node node("Units");
    node.CheckName("Units");  // the right name returns
    EXPECT_EXIT(node.CheckName("Unit"), testing::ExitedWithCode(1),
                "TXML::Node\\(Units\\): node name is 'Units' but 'Unit' required");
}

// Clear has to drop the whole subtree, not just the direct children: b hangs below a and would
// leak if a were merely unlinked.
TEST(NodeTest, ClearKeepsOnlyTheName) {
    TXML::Node node("root");
    node.AddNode("a").AddNode("b");
    node.AddAttrInt("x", 1);
    node.Clear();
    EXPECT_EQ("root", node.GetName());
    EXPECT_TRUE(IsBlank(node));
}

TEST(NodeTest, CopyIsDeepAndKeepsOrder) {
    TXML::Node original("root");
    original.AddAttrString("id", "r1");
    original.AddNode("first").AddAttrInt("n", 1);
    original.AddNode("second").AddNode("inner");

    TXML::Node copy(original);
    ASSERT_EQ(2, copy.GetNodeCount());
    EXPECT_EQ("first", copy.GetNode(0).GetName());
    EXPECT_EQ("second", copy.GetNode(1).GetName());
    EXPECT_EQ(1, copy.GetNode(0).GetAttrInt("n"));
    EXPECT_TRUE(copy.GetNode(1).HasNode("inner"));
    EXPECT_NE(&original.GetNode(0), &copy.GetNode(0));

    // The changes go to three places in the copy: an attribute of a child, a new grandchild and an
    // attribute of the root. If any part were shared with the original, one of the checks below
    // would see the change.
    copy.GetNode(0).SetOrAddAttr("n", 2);
    copy.GetNode(1).AddNode("extra");
    copy.SetOrAddAttr("id", "r2");
    EXPECT_EQ(1, original.GetNode(0).GetAttrInt("n"));
    EXPECT_EQ(1, original.GetNode(1).GetNodeCount());
    EXPECT_EQ("r1", original.GetAttrString("id"));
}

// Complements the deep single chain below with branches: a copy that does not recurse must find
// its way back to the right parent after each leaf. Each of the three "a" nodes gets b, c, b, and
// the c in the middle holds a leaf, so that for i = 1 its text is "1.1". Comparing the written
// texts checks names, order, attributes and values in one go.
TEST(NodeTest, CopyKeepsTheShapeOfABranchingTree) {
    TXML::Node original("root");
    for (int i = 0; i < 3; ++i) {
        TXML::Node& a = original.AddNode("a");
        a.AddAttrInt("i", i);
        for (int j = 0; j < 3; ++j) {
            TXML::Node& b = a.AddNode(j % 2 == 0 ? "b" : "c");
            b.AddInt("j", j);
            if (j == 1)
                b.AddNode("leaf").AddString("at", std::to_string(i) + "." + std::to_string(j));
        }
    }
    original.AddNode("last");
    const TXML::Node copy(original);
    EXPECT_EQ(TxmlTest::WriteText(&original, true), TxmlTest::WriteText(&copy, true));
}

// A file can hold a tree far deeper than the stack could follow: the binary form holds one of
// 100,000 levels in 1.6 MB. Reading it, copying it, saving it as text and reading that back must
// not recurse.
TEST(NodeTest, ADeepTreeCopiesAndSavesAsTextAndBack) {
    constexpr int kDepth = 100000;
    std::vector<unsigned char> binary;
    {
        // The block ends the life of the built tree before the load, so destroying 100,000 levels
        // is tried here as well and must not recurse either.
        TXML::Node built("n");
        TXML::Node* deepest = &built;
        // Starts at 1 because the root is the first level. The root has no "d", and the levels
        // below it carry 1 to 99,999.
        for (int i = 1; i < kDepth; ++i) {
            deepest = &deepest->AddNode("n");
            deepest->AddAttrInt("d", i);
        }
        deepest->AddString("bottom", "here");
        ASSERT_TRUE(TXML::Node::SaveToXML(&built, binary, 2, "deep.bin"));
    }
    std::unique_ptr<TXML::Node> loaded(TXML::Node::LoadFromXML(binary, 2, "deep.bin", false));
    ASSERT_NE(nullptr, loaded);
    const TXML::Node copy(*loaded);
    loaded.reset();  // the copy owns all it holds

    std::vector<unsigned char> text;
    // With one more tab for each level, the opening tags alone would need about 100,000 * 100,000
    // / 2 = 5 billion tabs. The bound below allows 200 bytes a level, 20 MB in all.
    ASSERT_TRUE(TXML::Node::SaveToXML(&copy, text, 1, "deep.xml"));
    // The indentation stops growing, so the text grows with the depth, not with its square.
    EXPECT_LT(text.size(), static_cast<size_t>(kDepth) * 200);
    const std::unique_ptr<TXML::Node> back(TXML::Node::LoadFromXML(text, 2, "deep.xml", false));
    ASSERT_NE(nullptr, back);

    const TXML::Node* node = back.get();
    int depth = 1;
    bool levelsNumbered = true;
    // Walks down with a loop, since the test must not recurse either. The first child is compared
    // with depth 1, the next with 2. The walk stops at the deepest node, whose "bottom" is a value
    // and not a child, with depth at 100,000.
    while (node->GetNodeCount() == 1) {
        node = &node->GetNode(0);
        levelsNumbered = levelsNumbered && node->GetAttrInt("d") == depth;
        ++depth;
    }
    EXPECT_EQ(kDepth, depth);
    EXPECT_TRUE(levelsNumbered);
    EXPECT_EQ("here", node->GetString("bottom"));
}

// ---- the shared node "Empty" ----

TEST(NodeTest, MissingChildReadsAsTheSharedEmptyNode) {
    // FindNode returns a reference even when nothing matches, so calls can be chained without a
    // null check. The price is that a miss looks like a real node: only its address, or the name
    // "Empty", tells it apart.
    TXML::Node root("root");
    root.AddNode("present");

    TXML::Node& missing = root.FindNode("absent");
    EXPECT_EQ("Empty", missing.GetName());
    EXPECT_TRUE(IsBlank(missing));
    EXPECT_EQ(&missing, &TXML::Node::GetEmptyNode());
    EXPECT_EQ(&root.GetNode(0), &root.FindNode("present"));
}

// The shared node is emptied each time it is handed out, as otherwise the junk of one caller would
// show up as data for the next. A reference kept from an earlier miss is therefore no place to
// store things: the second FindNode wipes what was put into scratch.
TEST(NodeTest, WhatACallerAddsToTheEmptyNodeIsGoneOnTheNextFetch) {
    TXML::Node root("root");
    TXML::Node& scratch = root.FindNode("absent");
    scratch.AddNode("junk").AddNode("deeper");
    scratch.AddAttrString("k", "v");

    const TXML::Node& again = root.FindNode("other");
    EXPECT_EQ("Empty", again.GetName());
    EXPECT_TRUE(IsBlank(again));
    EXPECT_FALSE(again.HasNode("junk"));
}

// ---- children ----

TEST(NodeTest, GetNodeOutOfRangeThrowsWithIndexAndCount) {
    // The valid indexes are 0 to count - 1, so with three children 3 is the first one refused.
    // GetNode throws with the index and the count, while GetNodePtr answers null for the same
    // indexes and suits callers that expect a miss.
    TXML::Node root("root");
    root.AddNode("a");
    root.AddNode("b");
    root.AddNode("c");
    EXPECT_EQ("TXML::Node(root)->GetNode(): Invalid index 3 (container.count=3)",
              MessageOf<TXML::EInvalidArgument>([&] { root.GetNode(3); }));
    EXPECT_EQ("TXML::Node(root)->GetNode(): Invalid index -1 (container.count=3)",
              MessageOf<TXML::EInvalidArgument>([&] { root.GetNode(-1); }));
    EXPECT_EQ(nullptr, root.GetNodePtr(3));
    EXPECT_EQ(nullptr, root.GetNodePtr(-1));
    EXPECT_EQ("c", root.GetNodePtr(2)->GetName());
}

// AddNode appends even when the name is taken, whereas GetOrAddNode appends only when no child has
// it. Comparing addresses also shows that a reference to a child stays good while siblings are
// added, which callers that keep such references rely on.
TEST(NodeTest, DuplicateNamesResolveToTheFirstChild) {
    TXML::Node root("root");
    TXML::Node& first = root.AddNode("item");
    root.AddNode("item");

    EXPECT_EQ(0, root.FindNodeIndex("item"));
    EXPECT_EQ(&first, root.FindNodePtr("item"));
    EXPECT_EQ(&first, &root.GetOrAddNode("item"));
    EXPECT_EQ(2, root.GetNodeCount());
    root.AddNode(std::string("item"));
    EXPECT_EQ(3, root.GetNodeCount());

    TXML::Node& added = root.GetOrAddNode("other");
    EXPECT_EQ(4, root.GetNodeCount());
    EXPECT_EQ(&added, &root.GetNode(3));
}

// Asking with no name is a plain miss, not an error. The calls that must have a name throw
// instead, as the next test shows.
TEST(NodeTest, NameLookupsTreatNullAndEmptyAsNoName) {
    TXML::Node root("root");
    root.AddNode("a");
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(-1, root.FindNodeIndex(name));
        EXPECT_FALSE(root.HasNode(name));
        EXPECT_EQ(nullptr, root.FindNodePtr(name));
        EXPECT_EQ("Empty", root.FindNode(name).GetName());
        EXPECT_FALSE(root.RemoveNode(name));
    }
    EXPECT_EQ(-1, root.FindNodeIndex("A"));  // case matters
}

TEST(NodeTest, RefusedNamesNameTheOperation) {
    TXML::Node root("root");
    // The part before this text names the node and the public call that was made, so GetOrAddNode
    // must report itself and not the AddNode it may end in.
    const std::string nodeText = "node name must be non-empty string";
    EXPECT_EQ("TXML::Node(root)->AddNode(): " + nodeText,
              MessageOf<TXML::EInvalidArgument>([&] { root.AddNode(""); }));
    EXPECT_EQ("TXML::Node(root)->AddNode(): " + nodeText,
              MessageOf<TXML::EInvalidArgument>([&] { root.AddNode(static_cast<const char*>(nullptr)); }));
    EXPECT_EQ("TXML::Node(root)->GetOrAddNode(): " + nodeText,
              MessageOf<TXML::EInvalidArgument>([&] { root.GetOrAddNode(""); }));
    EXPECT_EQ("TXML::Node(root)->GetExistingNode(): " + nodeText,
              MessageOf<TXML::EInvalidArgument>([&] { root.GetExistingNode(std::string()); }));
    EXPECT_EQ("TXML::Node(root)->GetExistingNode(): cannot find node 'hero'",
              MessageOf<TXML::ENodeNotFound>([&] { root.GetExistingNode("hero"); }));
    // A refused name must leave nothing behind: the check comes before a child is created.
    EXPECT_EQ(0, root.GetNodeCount());
}

// The last argument says whether case matters. With false "X7" finds "x7"; with true it does not,
// and FindExistingNode throws with the pair it looked for.
TEST(NodeTest, FindByAttributeComparesValuesWithOrWithoutCase) {
    TXML::Node root("root");
    root.AddNode("a").AddAttrString("name", "x7");  // another attribute name
    TXML::Node& target = root.AddNode("b");
    target.AddAttrString("id", "x7");
    TXML::Node& blank = root.AddNode("c");
    blank.AddAttrString("id", "");

    EXPECT_EQ(&target, &root.FindExistingNode("id", "X7", false));
    EXPECT_EQ(1, root.FindNodeIndexByAttr("id", "x7", true));
    EXPECT_EQ("TXML::Node(root)->FindExistingNode(): cannot find node 'with [id]=[X7]'",
              MessageOf<TXML::ENodeNotFound>([&] { root.FindExistingNode("id", "X7", true); }));
    // The answer is 2, not 0: the child "a" has no "id" at all, and a missing attribute does not
    // count as an empty one. Only "c", whose "id" is present and empty, matches.
    EXPECT_EQ(2, root.FindNodeIndexByAttr("id", nullptr, true));  // null value counts as empty
    EXPECT_EQ(-1, root.FindNodeIndexByAttr("id", "x", false));    // whole text must match
    EXPECT_EQ(-1, root.FindNodeIndexByAttr("", "x7", false));
    EXPECT_EQ(-1, root.FindNodeIndexByAttr(nullptr, "x7", false));
}

// The pointer form hands the child over to the parent when it returns true, so the test does not
// delete it. If the second call stored the same pointer again, the parent would free the child
// twice. On false nothing has been taken over.
TEST(NodeTest, AddingAnExistingChildAgainChangesNothing) {
    TXML::Node root("root");
    TXML::Node* child = new TXML::Node("child");
    EXPECT_TRUE(root.AddNode(child));
    EXPECT_FALSE(root.AddNode(child));
    // The cast is needed because a bare null could mean a name as well as a node.
    EXPECT_FALSE(root.AddNode(static_cast<TXML::Node*>(nullptr)));
    ASSERT_EQ(1, root.GetNodeCount());
    EXPECT_EQ(child, &root.GetNode(0));
}

TEST(NodeTest, DeleteFreesTheChildAndRemoveHandsItBack) {
    TXML::Node root("root");
    TXML::Node& a = root.AddNode("a");
    a.AddNode("grandchild");  // freed with a; the sanitizer reports a leak otherwise
    TXML::Node& b = root.AddNode("b");
    root.AddNode("c");

    // The stranger lives on the stack, so DeleteNode must look for the pointer among its own
    // children before it frees anything.
    TXML::Node stranger("stranger");
    EXPECT_FALSE(root.DeleteNode(&stranger));
    // From here on the reference a is dangling. Its siblings move up by one, which is why "b" is
    // now at index 0.
    EXPECT_TRUE(root.DeleteNode(&a));
    ASSERT_EQ(2, root.GetNodeCount());
    EXPECT_EQ("b", root.GetNode(0).GetName());

    // RemoveNode unlinks without freeing, so b stays valid but has no owner until the unique_ptr
    // on the next line takes it. A caller that ignores this leaks the node and its subtree.
    EXPECT_TRUE(root.RemoveNode("b"));
    std::unique_ptr<TXML::Node> taken(&b);  // now the caller's
    EXPECT_EQ("b", taken->GetName());
    ASSERT_EQ(1, root.GetNodeCount());
    EXPECT_EQ("c", root.GetNode(0).GetName());
    EXPECT_FALSE(root.RemoveNode("b"));
}

// Children made by AddNode with a name and children passed in as pointers must be owned alike, so
// the tree holds both kinds.
TEST(NodeTest, DeletingAParentDeletesTheWholeSubtree) {
    auto* parent = new TXML::Node("parent");
    parent->AddNode("a").AddNode("b").AddNode("c");
    parent->AddNode(new TXML::Node("adopted"));
    delete parent;  // the leak checker fails the run if a child survives
    SUCCEED();
}

// ---- attributes ----

TEST(NodeTest, BoolAttributesAcceptOnlyTheWholeWords) {
    // Case is ignored, but the whole text must match: "yes " with a trailing space and "truex" are
    // false, and so is "2", since "1" is the one number taken as true.
    const struct {
        const char* text;
        bool expected;
    } cases[] = {{"YES", true},  {"True", true},  {"1", true},   {"yes ", false},
                 {"2", false},   {"", false},     {"no", false}, {"truex", false}};
    TXML::Node node("n");
    // The attributes all get the same name, which is allowed. They have to be read by index, and
    // attribute i belongs to cases[i].
    for (const auto& c : cases)
        node.AddAttrString("b", c.text);
    for (int i = 0; i < node.GetAttrCount(); ++i)
        EXPECT_EQ(cases[i].expected, node.GetAttrBoolAt(i)) << '"' << cases[i].text << '"';
    // An index out of range reads as false and does not throw, unlike GetNode with a bad index.
    EXPECT_FALSE(node.GetAttrBoolAt(-1));
    EXPECT_FALSE(node.GetAttrBoolAt(node.GetAttrCount()));
}

// Leading blanks are skipped and reading stops at the first character that does not fit: "12abc"
// gives 12, and "0.5x" gives 0 as an int because the point ends it, but 0.5 as a float. Text
// without a number gives 0. A number too large for an int is held at 2147483647 and does not wrap
// round.
TEST(NodeTest, NumberAttributesReadTheLeadingNumber) {
    const struct {
        const char* text;
        int asInt;
        float asFloat;
    } cases[] = {{"12abc", 12, 12.0f}, {"abc", 0, 0.0f},  {"-7", -7, -7.0f},
                 {"0.5x", 0, 0.5f},    {"  3", 3, 3.0f},  {"99999999999", 2147483647, 99999999999.0f}};
    TXML::Node node("n");
    for (const auto& c : cases)
        node.AddAttrString("v", c.text);
    for (int i = 0; i < node.GetAttrCount(); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(cases[i].asInt, node.GetAttrIntAt(i));
        EXPECT_FLOAT_EQ(cases[i].asFloat, node.GetAttrFloatAt(i));
    }
    EXPECT_EQ(0, node.GetAttrIntAt(99));
    EXPECT_EQ(0.0f, node.GetAttrFloatAt(-1));
}

TEST(NodeTest, AttributeTextsOutOfRangeAreTheSharedEmptyString) {
    TXML::Node node("n");
    node.AddAttrString("a", "1");
    EXPECT_EQ("a", node.GetAttrNameAt(0));
    EXPECT_EQ("1", node.GetAttrStringAt(0));
    EXPECT_EQ("", node.GetAttrNameAt(1));
    // The addresses are compared, not the texts: the getters return references, so a miss needs a
    // string that outlives the call.
    EXPECT_EQ(&node.GetAttrNameAt(1), &node.GetAttrStringAt(-1));
}

TEST(NodeTest, NamedAttributeGettersFallBackToTheDefault) {
    TXML::Node node("n");
    node.AddAttrString("s", "text");
    node.AddAttrInt("i", -4);
    node.AddAttrFloat("f", 0.25f);
    node.AddAttrBool("b", true);
    // This second "s" gets index 4 and can be reached by index only, since searches by name stop
    // at the first.
    node.AddAttrString("s", "second");  // duplicates allowed; the first one answers

    EXPECT_EQ("text", node.GetAttrString("s", "d"));
    EXPECT_EQ(-4, node.GetAttrInt("i", 9));
    EXPECT_FLOAT_EQ(0.25f, node.GetAttrFloat("f", 9.0f));
    EXPECT_TRUE(node.GetAttrBool("b", false));
    EXPECT_EQ("d", node.GetAttrString("missing", "d"));
    EXPECT_EQ(9, node.GetAttrInt("missing", 9));
    // A null or empty name gives the default as well, so a getter with a default does not throw
    // for lack of a name, while the adding calls do.
    EXPECT_FLOAT_EQ(9.0f, node.GetAttrFloat(nullptr, 9.0f));
    EXPECT_TRUE(node.GetAttrBool("", true));
    EXPECT_EQ(0, node.FindAttribute("s"));
    EXPECT_EQ(-1, node.FindAttribute("S"));
    EXPECT_FALSE(node.HasAttribute(nullptr));
    EXPECT_EQ(5, node.GetAttrCount());
}

// Floats get eight decimals and no exponent. The float nearest to 1e30 has 31 digits before the
// point, so its text takes 31 + 1 + 8 = 40 characters, which any buffer used for the writing must
// hold.
TEST(NodeTest, NumbersAreWrittenInTheirFixedForms) {
    TXML::Node node("n");
    node.AddAttrInt("i", -12);
    node.AddAttrFloat("f", 0.5f);
    node.AddAttrBool("t", true);
    node.AddAttrBool("b", false);
    node.AddAttrFloat("big", 1e30f);
    EXPECT_EQ("-12", node.GetAttrStringAt(0));
    EXPECT_EQ("0.50000000", node.GetAttrStringAt(1));
    EXPECT_EQ("true", node.GetAttrStringAt(2));
    EXPECT_EQ("false", node.GetAttrStringAt(3));
    EXPECT_EQ("1000000015047466219876688855040.00000000", node.GetAttrStringAt(4));

    // Attributes are kept as text and have no fixed kind, so a setter may put any kind in any
    // place: index 3 held a bool and now takes free text. The name and the position stay as they
    // were.
    node.SetAttrIntAt(0, 7);
    node.SetAttrFloatAt(1, 2.0f);
    node.SetAttrBoolAt(2, false);
    node.SetAttrStringAt(3, "free");
    node.SetAttrIntAt(99, 1);  // out of range: nothing
    EXPECT_EQ("7", node.GetAttrStringAt(0));
    EXPECT_EQ("2.00000000", node.GetAttrStringAt(1));
    EXPECT_EQ("false", node.GetAttrStringAt(2));
    EXPECT_EQ("free", node.GetAttrStringAt(3));
    EXPECT_EQ(5, node.GetAttrCount());
}

TEST(NodeTest, SetOrAddAttrAppendsOnceThenReplacesTheFirst) {
    TXML::Node node("n");
    node.SetOrAddAttr("scale", 1.5f);
    ASSERT_EQ(1, node.GetAttrCount());
    EXPECT_EQ("1.50000000", node.GetAttrStringAt(0));
    node.SetOrAddAttr("scale", 2.5f);
    ASSERT_EQ(1, node.GetAttrCount());
    EXPECT_EQ("2.50000000", node.GetAttrStringAt(0));

    node.AddAttrString("tag", "first");
    node.AddAttrString("tag", "second");
    // With "scale" at 0, the two tags are at 1 and 2, and the change must reach index 1 alone. The
    // literal also tests the choice of overload: C++ converts a char pointer to bool sooner than
    // to std::string, so without a form for char pointers this would store "true".
    node.SetOrAddAttr("tag", "changed");
    EXPECT_EQ("changed", node.GetAttrStringAt(1));
    EXPECT_EQ("second", node.GetAttrStringAt(2));

    node.SetOrAddAttr("count", 3);
    node.SetOrAddAttr("on", true);
    node.SetOrAddAttr("label", std::string("x"));
    EXPECT_EQ("3", node.GetAttrString("count"));
    EXPECT_EQ("true", node.GetAttrString("on"));
    EXPECT_EQ("x", node.GetAttrString("label"));
}

// The message names the call that does the work. AddAttrInt appears as AddAttrString because it
// makes its number into text and adds that, while SetOrAddAttr reports under its own name.
TEST(NodeTest, EmptyAttributeNamesAreRefusedUnderTheOperationsName) {
    TXML::Node node("n");
    const std::string text = "non-empty name expected while set attribute";
    EXPECT_EQ("TXML::Node(n)->SetOrAddAttr(): " + text,
              MessageOf<TXML::EInvalidArgument>([&] { node.SetOrAddAttr("", 1); }));
    EXPECT_EQ("TXML::Node(n)->SetOrAddAttr(): " + text,
              MessageOf<TXML::EInvalidArgument>([&] { node.SetOrAddAttr(nullptr, "v"); }));
    EXPECT_EQ("TXML::Node(n)->AddAttrString(): " + text,
              MessageOf<TXML::EInvalidArgument>([&] { node.AddAttrString("", std::string("v")); }));
    EXPECT_EQ("TXML::Node(n)->AddAttrString(): " + text,
              MessageOf<TXML::EInvalidArgument>([&] { node.AddAttrInt(nullptr, 1); }));
    EXPECT_EQ(0, node.GetAttrCount());
}

// The count rules even where the buffer goes on: 5 characters of "valueTAIL" are "value". A count
// of 0 still adds the attribute, so "b" exists with an empty text and the default is not used.
TEST(NodeTest, CountedAttributeTextsTakeExactlyTheirLength) {
    TXML::Node node("n");
    const char buffer[] = "valueTAIL";
    node.AddAttrString("a", buffer, 5);
    node.AddAttrString(std::string("b"), buffer, 0);
    EXPECT_EQ("value", node.GetAttrString("a"));
    EXPECT_EQ("", node.GetAttrString("b", "default"));
    EXPECT_TRUE(node.HasAttribute("b"));
}

}  // namespace
