// Components as nodes of window files: saving, loading, their failures, and cloning.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/ComponentLoadFile.h"
#include "GUI/SystemLevel/BaseComponents/ComponentTXML.h"
#include "GUI/SystemLevel/BaseManagers/FileSystemStreamProvider.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "support/TempFolder.h"
#include "support/TxmlRoundTrip.h"
#include "txml/Document.h"

namespace {

using GUI::BaseComponent;
using GuiTest::Make;
using GuiTest::TestCounter;
using GuiTest::TestPanel;
using testing::ElementsAre;
using testing::HasSubstr;

// A component without a slot for the type gives a null pointer, which becomes an empty list. The
// order of the actions is kept, as the tests compare it.
std::vector<std::string> Actions(BaseComponent& component, int type) {
    std::vector<std::string> names;
    const GUI::ComponentEvent* slot = component.GetEventActions(type);
    if (slot)
        for (unsigned i = 0; i < slot->count; ++i) names.push_back(slot->actions[i].name);
    return names;
}

std::vector<std::string> ChildNames(const BaseComponent& component) {
    std::vector<std::string> names;
    for (const BaseComponent* child : component.GetChildren()) names.push_back(child->GetName());
    return names;
}

// Puts the component in a child node named after its class. Load below reads the first child node,
// so the two fit together only when the component is stored into a node that has no children yet.
void Store(BaseComponent& component, TXML::Node& node) { component.TXMLSave(node.AddNode(component.GetClassName())); }
void Load(BaseComponent& component, const TXML::Node& node) { component.TXMLLoad(node.GetNode(0)); }

// win (tab order 3, "link_left" linked to a.left)
//   a      (alias "A alias", typed values, one- and two-action events, tab order 1)
//     deep (PlainComponent, value 42)
//   counter (TestCounter: its code made "label" and "label2" and links "caption" to label.text)
std::unique_ptr<TestPanel> MakeWindow() {
    // Gives the save and clone tests one tree with the cases they must tell apart: different value
    // types, nested children, events in two forms, and children made by a class beside those added
    // here. The caller owns the result.
    std::unique_ptr<TestPanel> win(Make<TestPanel>("TestPanel", "win"));
    win->SetTabOrder(3);
    TestPanel* a = Make<TestPanel>("TestPanel", "a");
    a->SetAlias("A alias");
    a->SetTabOrder(1);
    a->SetPropertyValue("left", 7);
    a->SetPropertyValue("scale", 2.5f);
    a->SetPropertyValue("visible", false);
    // Text outside ASCII, so that a slip in the encoding on the way to the file and back shows up.
    a->SetPropertyValue("text", "Привет, мир");
    a->SetEventAction(GUI::MT_MOUSELCLICK, "act_click", false);
    a->SetEventAction(GUI::MT_PROPERTIES_CHANGE, "act_change", false);
    // A second action of the same type joins the first one in its slot and does not replace it.
    a->SetEventAction(GUI::MT_PROPERTIES_CHANGE, "act_change2", false);
    auto* deep = Make<GuiTest::PlainComponent>("PlainComponent", "deep");
    deep->SetPropertyValue("value", 42);
    a->AddChild(deep);
    win->AddChild(a);
    TestCounter* counter = Make<TestCounter>("TestCounter", "counter");
    counter->SetPropertyValue("caption", "count");
    win->AddChild(counter);
    // Comes last because the checked form needs the child "a" and its "left" to exist already.
    win->AddLinkedPropertyChecked("link_left", "a", "left");
    return win;
}

TEST(ComponentFile, ATreeSavedToATextFileLoadsBackEqual) {
    GuiTest::SetUpInterfaceLibrary();
    TestSupport::TempFolder folder;
    const std::string path = folder / "window.xml";
    {
        // The tree and its document live in an inner scope and are gone before loading starts, so
        // the comparison below can rest on nothing but the file.
        std::unique_ptr<TestPanel> win = MakeWindow();
        TXML::Document document;
        Store(*win, document.CreateRoot("Root", true));
        document.Save(path, 0);
    }

    GUI::FileSystemStreamProvider provider;
    TXML::Document document;
    ASSERT_TRUE(provider.OpenTXML(document, path, TXML::Document::FormatAuto));
    // Loading overwrites the name "fresh" with the "win" from the file, which shows that the root
    // itself is filled and not just its children.
    std::unique_ptr<TestPanel> win(Make<TestPanel>("TestPanel", "fresh"));
    {
        // Names the file being loaded for messages that arise meanwhile. It has to live as long as
        // the TXMLLoad call and gives the name up at the end of the block.
        GUI::ComponentLoadFile file(path);
        ASSERT_TRUE(win->TXMLLoad(document.GetRoot().GetExistingNode("TestPanel")));
    }

    EXPECT_EQ("win", win->GetName());
    EXPECT_EQ(3, win->GetTabOrder());
    EXPECT_THAT(ChildNames(*win), ElementsAre("a", "counter"));
    BaseComponent* a = win->FindChild("a");
    ASSERT_NE(nullptr, a);
    EXPECT_EQ("A alias", a->GetAlias());
    EXPECT_EQ(1, a->GetTabOrder());
    EXPECT_EQ(7, a->GetPropertyValue<int>("left"));
    EXPECT_EQ(2.5f, a->GetProperty(GUI::GetPropertyId("scale")).GetFloat());
    EXPECT_FALSE(a->GetPropertyValue<bool>("visible"));
    EXPECT_EQ("Привет, мир", a->GetPropertyValue<std::string>("text"));
    EXPECT_THAT(Actions(*a, GUI::MT_MOUSELCLICK), ElementsAre("act_click"));
    EXPECT_THAT(Actions(*a, GUI::MT_PROPERTIES_CHANGE), ElementsAre("act_change", "act_change2"));
    EXPECT_EQ(42, win->FindChild("deep")->GetPropertyValue<int>("value"));
    EXPECT_EQ("PlainComponent", win->FindChild("deep")->GetClassName());

    // The counter's own children and its link come from its class, once.
    BaseComponent* counter = win->FindChild("counter");
    // Creating the counter makes both labels again. Had the file held them too, the list would
    // show them twice.
    EXPECT_THAT(ChildNames(*counter), ElementsAre("label", "label2"));
    EXPECT_EQ(1u, counter->GetLinks().size());
    EXPECT_EQ("count", counter->GetPropertyValue<std::string>("caption"));
    // The saved link to a child that the file made is bound again.
    EXPECT_EQ(7, win->GetPropertyValue<int>("link_left"));
    // Reading 7 could also come from a copied value. Writing 9 and finding it in "a" proves that
    // the link is bound to the loaded child.
    win->SetPropertyValue("link_left", 9);
    EXPECT_EQ(9, a->GetPropertyValue<int>("left"));
}

// A window whose links would loop: "self" links its text to its own text, "pair" links left and
// scale to each other, "ring" goes round three properties. "win" reaches into "pair" from above.
constexpr const char* kLoopingLinks = R"(<?xml version="1.0" encoding="windows-1251"?>
<Root>
  <TestPanel>
    <s_name>win</s_name><s_alias>win</s_alias>
    <link_table>
      <pair_left><s_child_name>pair</s_child_name><s_child_property_name>left</s_child_property_name></pair_left>
    </link_table>
    <components>
      <TestPanel>
        <s_name>self</s_name><s_alias>self</s_alias>
        <link_table>
          <text><s_child_name>self</s_child_name><s_child_property_name>text</s_child_property_name></text>
        </link_table>
      </TestPanel>
      <TestPanel>
        <s_name>pair</s_name><s_alias>pair</s_alias>
        <link_table>
          <left><s_child_name>pair</s_child_name><s_child_property_name>scale</s_child_property_name></left>
          <scale><s_child_name>pair</s_child_name><s_child_property_name>left</s_child_property_name></scale>
        </link_table>
      </TestPanel>
      <TestPanel>
        <s_name>ring</s_name><s_alias>ring</s_alias>
        <link_table>
          <text><s_child_name>ring</s_child_name><s_child_property_name>font</s_child_property_name></text>
          <font><s_child_name>ring</s_child_name><s_child_property_name>visible</s_child_property_name></font>
          <visible><s_child_name>ring</s_child_name><s_child_property_name>text</s_child_property_name></visible>
        </link_table>
      </TestPanel>
    </components>
  </TestPanel>
</Root>
)";

// Loads links that loop through one, two and three properties. In each loop the link that would
// close it is refused and logged, and the rest are made, so a faulty link table does not stop the
// window from loading.
TEST(ComponentFile, LinksThatLoopAreRefusedNamingComponentAndFile) {
    GuiTest::SetUpInterfaceLibrary();
    TestSupport::TempFolder folder;
    const std::string path = folder.Write("looping.xml", kLoopingLinks);
    GUI::FileSystemStreamProvider provider;
    TXML::Document document;
    ASSERT_TRUE(provider.OpenTXML(document, path, TXML::Document::FormatAuto));

    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    std::unique_ptr<TestPanel> win(Make<TestPanel>("TestPanel", "fresh"));
    {
        GUI::ComponentLoadFile file(path);
        ASSERT_TRUE(win->TXMLLoad(document.GetRoot().GetExistingNode("TestPanel")));
    }
    // The refusals go to the log without a message box, fatal or otherwise.
    EXPECT_TRUE(boxes.All().empty());

    std::vector<std::string> refused;
    for (const std::string& line : errors.lines)
        if (line.find("leads back to itself") != std::string::npos) refused.push_back(line);
    ASSERT_EQ(3u, refused.size());
    for (const char* name : {"self", "pair", "ring"}) {
        // The trailing "to property" pins the match to the component that holds the link. The
        // target's name is followed by other words, and here it is the same component.
        const std::string component = std::string("of component ") + name + " to property";
        EXPECT_EQ(1, std::count_if(refused.begin(), refused.end(),
                                   [&](const std::string& line) { return line.find(component) != std::string::npos; }))
            << name;
    }
    for (const std::string& line : refused) EXPECT_THAT(line, HasSubstr("file '" + path + "')"));

    BaseComponent* self = win->FindChild("self");
    BaseComponent* pair = win->FindChild("pair");
    BaseComponent* ring = win->FindChild("ring");
    EXPECT_TRUE(self->GetLinks().empty());
    // One of the two links remains, and two of the ring's three. The test leaves open which one
    // was refused, as this depends on the order of binding.
    EXPECT_EQ(1u, pair->GetLinks().size());
    EXPECT_EQ(2u, ring->GetLinks().size());

    // Every property reads and writes without running round; what is left of each loop is a chain
    // that ends in one slot.
    EXPECT_TRUE(self->SetPropertyValue("text", "mine"));
    EXPECT_EQ("mine", self->GetPropertyValue<std::string>("text"));
    // Runs from win into pair and along its remaining link to a single slot. Both "left" and
    // "scale" then read 6, whichever of them holds it.
    win->SetPropertyValue("pair_left", 6);
    for (const char* name : {"left", "scale"}) EXPECT_EQ(6, pair->GetPropertyValue<int>(name)) << name;
    EXPECT_EQ(6, win->GetPropertyValue<int>("pair_left"));
    // The three names now lead to one slot, so each write replaces the one before. The last value
    // written, "round visible", is what they all give back, even for "visible", which was declared
    // as a bool.
    for (const char* name : {"text", "font", "visible"}) ring->SetPropertyValue(name, std::string("round ") + name);
    for (const char* name : {"text", "font", "visible"})
        EXPECT_EQ("round visible", ring->GetPropertyValue<std::string>(name)) << name;
}

// Labels and the caption link come back whenever a counter is created. Writing them would give a
// loaded counter duplicates.
TEST(ComponentFile, WhatTheClassMakesIsNotWritten) {
    std::unique_ptr<TestCounter> counter(Make<TestCounter>("TestCounter", "counter"));
    TXML::Node node("TestCounter");
    counter->TXMLSave(node);
    EXPECT_EQ(0, node.FindNode("components").GetNodeCount());
    EXPECT_EQ(0, node.FindNode("link_table").GetNodeCount());
}

TEST(ComponentFile, StoreLoadStoreIsByteIdenticalInBothForms) {
    std::unique_ptr<TestPanel> original = MakeWindow();
    for (const int format : {0, 2}) {
        // A new target for each format, so that nothing loaded in the first round can stand in for
        // something the second one loses.
        std::unique_ptr<TestPanel> fresh(Make<TestPanel>("TestPanel", "fresh"));
        EXPECT_TRUE(TestSupport::TxmlStoreLoadStore(*original, *fresh, Store, Load, format)) << "format " << format;
    }
}

TEST(ComponentFile, EventFormsAndDefaults) {
    std::unique_ptr<TestPanel> panel(Make<TestPanel>("TestPanel", "p"));
    TXML::Node saved("TestPanel");
    panel->TXMLSave(saved);
    // An event type that the class declares but that has no action leaves no trace in the node,
    // and neither do unset template values.
    EXPECT_EQ(0, saved.FindNode("events").GetValueCount());
    EXPECT_EQ(0, saved.FindNode("events").GetNodeCount());
    EXPECT_FALSE(saved.HasValue("template_name"));
    EXPECT_FALSE(saved.HasValue("is_template_instance"));

    panel->SetEventAction(GUI::MT_MOUSELCLICK, "one", false);
    panel->SetEventAction(GUI::MT_PROPERTIES_CHANGE, "first", false);
    panel->SetEventAction(GUI::MT_PROPERTIES_CHANGE, "second", false);
    // A slot the class never declared is not written.
    panel->SetEventAction(GUI::MT_DROP, "undeclared", false);
    TXML::Node events("events");
    panel->SaveEvents(events);
    // The form depends on the number of actions: one is written as a plain string under the
    // event's name, two or more as a node of that name with a list of "action_name" values.
    // Loading has to accept both.
    EXPECT_EQ("one", events.GetString("MT_MOUSELCLICK"));
    std::vector<std::string> names;
    events.GetExistingNode("MT_PROPERTIES_CHANGE").LoadList("action_name", names);
    EXPECT_THAT(names, ElementsAre("first", "second"));
    // One value for the click and one node for the property change. The action on MT_DROP would
    // have added a second value.
    EXPECT_EQ(1, events.GetValueCount());
    EXPECT_EQ(1, events.GetNodeCount());

    // A node with only the required values: tab order -1, nothing else.
    TXML::Node minimal("TestPanel");
    minimal.AddString("name", "m");
    minimal.AddString("alias", "m");
    std::unique_ptr<TestPanel> loaded(Make<TestPanel>("TestPanel", "x"));
    // Starts from 5 so that the -1 below can be told from a tab order that loading did not touch.
    loaded->SetTabOrder(5);
    ASSERT_TRUE(loaded->TXMLLoad(minimal));
    EXPECT_EQ(-1, loaded->GetTabOrder());
    EXPECT_EQ("m", loaded->GetName());

    // Loading replaces a slot; an empty first action leaves it alone.
    TXML::Node more("events");
    more.AddString("MT_MOUSELCLICK", "replaced");
    // An empty action name does not clear the slot, so "kept" survives. The click slot, with a
    // real name, loses "old" and holds "replaced" alone.
    more.AddNode("MT_DROP").AddString("action_name", "");
    loaded->SetEventAction(GUI::MT_DROP, "kept", false);
    loaded->SetEventAction(GUI::MT_MOUSELCLICK, "old", false);
    loaded->LoadEvents(more);
    EXPECT_THAT(Actions(*loaded, GUI::MT_MOUSELCLICK), ElementsAre("replaced"));
    EXPECT_THAT(Actions(*loaded, GUI::MT_DROP), ElementsAre("kept"));
}

// One bad entry must not cost the rest of the window: the load returns true and the sibling after
// the unknown class is there.
TEST(ComponentFile, UnknownClassesAndEventTypesAreSkipped) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    TXML::Node node("TestPanel");
    node.AddString("name", "root");
    node.AddString("alias", "root");
    node.AddNode("events").AddString("MT_NO_SUCH_TYPE", "act");
    TXML::Node& components = node.AddNode("components");
    TXML::Node& unknown = components.AddNode("NoSuchClass");
    unknown.AddString("name", "ghost");
    TXML::Node& known = components.AddNode("TestPanel");
    known.AddString("name", "real");
    known.AddString("alias", "real");

    std::unique_ptr<TestPanel> root(Make<TestPanel>("TestPanel", "x"));
    EXPECT_TRUE(root->TXMLLoad(node));
    EXPECT_THAT(ChildNames(*root), ElementsAre("real"));
    EXPECT_TRUE(errors.Contains("Failed create object: NoSuchClass class unregistered!"));
    // The two problems are reported in different ways. An unknown class gives a log line, an
    // unknown event type an assertion box.
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("event_id != MT_INVALID_MESSAGE"));
}

TEST(ComponentFile, DifferenceListValuesOfUnknownProperties) {
    GuiTest::LogLines errors(1);
    TXML::Node node("TestPanel");
    node.AddString("name", "p");
    node.AddString("alias", "p");
    TXML::Node& differences = node.AddNode("difference_list");
    differences.AddInt("value", 5);                         // another class's property: ignored
    differences.AddInt("no_class_declares_this_one", 5);    // above the limit: reported
    std::unique_ptr<TestPanel> panel(Make<TestPanel>("TestPanel", "x"));
    panel->TXMLLoad(node);
    // The last word is the property's name, so this looks for a report about "value" in particular
    // and not for invalid values in general.
    EXPECT_FALSE(errors.Contains("Invalid property value"));
    EXPECT_TRUE(errors.Contains("Invalid property no_class_declares_this_one"));
}

TEST(ComponentFile, DocumentErrorsAreTheFatalComponentLoadError) {
    GuiTest::Boxes boxes;
    TXML::Node node("TestPanel");
    // Gives an alias but no name. The name is required, so the error from the document layer comes
    // up during the load and is turned into the fatal one.
    node.AddString("alias", "nameless");
    std::unique_ptr<TestPanel> panel(Make<TestPanel>("TestPanel", "before"));
    {
        GUI::ComponentLoadFile file("/resource/interface/windows/broken.xml");
        EXPECT_THROW(panel->TXMLLoad(node), GuiTest::FatalErrorThrown);
    }
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Fatal));
    const std::string& text = boxes.All()[0].text;
    EXPECT_THAT(text, HasSubstr("Ошибка загрузки компонентаTXML::Node(TestPanel)->GetString(): cannot find value 'name'"));
    // The load failed while reading the name, so the message carries the one the component had
    // before.
    EXPECT_THAT(text, HasSubstr("\n Component Name = before"));
    EXPECT_THAT(text, HasSubstr("\n File = /resource/interface/windows/broken.xml"));
    // The file name is cleared at the end of the block even though the load inside it failed. A
    // name left behind would turn up in later messages about other files.
    EXPECT_TRUE(GUI::ComponentLoadFile::Current().empty());

    TXML::Node oddKind("TestPanel");
    oddKind.AddString("name", "p");
    oddKind.AddString("alias", "p");
    // The document can store a point, but there is no property type for it. The load ends in a
    // fatal error and does not skip the value.
    oddKind.AddNode("difference_list").AddIPoint2("coord", TXML::IPoint2{1, 2});
    EXPECT_THROW(panel->TXMLLoad(oddKind), GuiTest::FatalErrorThrown);
    EXPECT_THAT(boxes.All()[1].text, HasSubstr("Cannot determine property type."));
}

TEST(ComponentFile, ValuesAreWrittenByType) {
    GuiTest::Boxes boxes;
    TXML::Node node("difference_list");
    GUI::SaveNamedValue(node, "i", GUI::PropertyValue(1));
    GUI::SaveNamedValue(node, "b", GUI::PropertyValue(true));
    GUI::SaveNamedValue(node, "f", GUI::PropertyValue(0.25f));
    GUI::SaveNamedValue(node, "s", GUI::PropertyValue("t"));
    // A value of the empty type is not written, so five calls leave four entries.
    GUI::SaveNamedValue(node, "e", GUI::PropertyValue());
    ASSERT_EQ(4, node.GetValueCount());
    std::vector<GUI::NamedPropertyValue> list;
    // The types come back from the kind of each entry in the node, and the order is that of
    // writing. Comparing the float for equality works because 0.25 has an exact binary form.
    GUI::LoadDifferenceList(node, list);
    ASSERT_EQ(4u, list.size());
    EXPECT_EQ(GUI::VT_INT, list[0].value.GetType());
    EXPECT_EQ(GUI::VT_BOOL, list[1].value.GetType());
    EXPECT_EQ(0.25f, list[2].value.GetFloat());
    EXPECT_EQ("t", list[3].value.GetString());
}

TEST(ComponentClone, CopiesTheTreeButNotWhatTheClassMakes) {
    std::unique_ptr<TestPanel> win = MakeWindow();
    // The caller owns the clone, which has no parent and shares no component with the original.
    std::unique_ptr<BaseComponent> copy(win->Clone());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("win", copy->GetName());
    EXPECT_EQ(3, copy->GetTabOrder());
    EXPECT_THAT(ChildNames(*copy), ElementsAre("a", "counter"));
    // As with loading, the clone's counter makes its own labels, so copying them too would double
    // them.
    EXPECT_THAT(ChildNames(*copy->FindChild("counter")), ElementsAre("label", "label2"));
    EXPECT_EQ("count", copy->FindChild("counter")->GetPropertyValue<std::string>("caption"));
    BaseComponent* a = copy->FindChild("a");
    EXPECT_EQ("Привет, мир", a->GetPropertyValue<std::string>("text"));
    EXPECT_THAT(Actions(*a, GUI::MT_PROPERTIES_CHANGE), ElementsAre("act_change", "act_change2"));
    EXPECT_EQ(1, a->GetTabOrder());

    // The copy is independent, its link bound to its own child.
    copy->SetPropertyValue("link_left", 100);
    // Here "a" is the child of the copy. Had the link kept its pointer to the original, the 100
    // would have landed there, and the 7 checked next would be gone.
    EXPECT_EQ(100, a->GetPropertyValue<int>("left"));
    EXPECT_EQ(7, win->FindChild("a")->GetPropertyValue<int>("left"));
}

// The panel's "text" holds an int after the write, but a new TestPanel declares it as a string,
// and the clone carries the value over in that type. The 5 arrives as "5", and the typed read
// would be a fatal conflict if it had stayed an int.
TEST(ComponentClone, AStringPropertyTurnedIntoAnIntIsCopiedAsText) {
    std::unique_ptr<TestPanel> panel(Make<TestPanel>("TestPanel", "p"));
    panel->SetPropertyValue("text", 5);
    std::unique_ptr<BaseComponent> copy(panel->Clone());
    EXPECT_EQ("5", copy->GetPropertyValue<std::string>("text"));
}

}  // namespace
