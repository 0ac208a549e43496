/*
 * Checks the life of component templates: loading them from a document, making instances of them,
 * and saving them so that they load again. The tests build their documents as TXML nodes, register
 * them with the one TemplatesManager, and look at the components it makes, at the saved nodes and
 * at the reported faults. Instances inside a window are also followed through the window's own
 * save and load. The last test covers ComponentCopyHolder, which keeps a copy of a component for
 * later cloning.
 */
#include "GUI/SystemLevel/Templates/TemplatesManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/Templates/ComponentCopyHolder.h"
#include "GUI/SystemLevel/Templates/Template.h"
#include "support/TxmlRoundTrip.h"
#include "txml/Node.h"

namespace {

using GUI::BaseComponent;
using GUI::TemplatesManager;
using GuiTest::Make;
using GuiTest::TestPanel;
using testing::ElementsAre;
using testing::HasSubstr;

// A component node as a window file or templates document writes it.
TXML::Node& AddComponent(TXML::Node& parent, const char* className, const char* name) {
    // The node's own name is the class to create, and that may also be the name of a template
    // registered earlier.
    TXML::Node& node = parent.AddNode(className);
    node.AddString("name", name);
    node.AddString("alias", name);
    return node;
}

class Templates : public testing::Test {
protected:
    void SetUp() override { GuiTest::SetUpInterfaceLibrary(); }
    // The manager outlives each test, so templates left in it would show up in the next one.
    void TearDown() override { manager.Clear(); }

    // ITEM: root (alias root) with a child icon.
    void RegisterItem() {
        // A document holds one node per template, and each of these holds the prototype component,
        // whose children lie under "components".
        TXML::Node document("templates");
        TXML::Node& root = AddComponent(document.AddNode("ITEM"), "TestPanel", "root");
        // Property values go into the difference list; the 4 written here is read back later from
        // an instance.
        root.AddNode("difference_list").AddInt("left", 4);
        AddComponent(root.AddNode("components"), "TestPanel", "icon");
        // The document ends with this function, so whatever instances need later must have been
        // taken over by the manager during the call.
        manager.LoadTemplates(document);
    }

    TemplatesManager& manager = TemplatesManager::Instance();
};

TEST_F(Templates, AnInstanceIsNamedAfterItsTemplateAndMarksItsInside) {
    RegisterItem();
    std::unique_ptr<BaseComponent> instance(manager.IntanceTemplate("ITEM"));
    ASSERT_NE(nullptr, instance);
    // The name is put together from the prototype's name and the template's: "root" and "ITEM"
    // give "root_ITEM".
    EXPECT_EQ("root_ITEM", instance->GetName());
    EXPECT_EQ("root_ITEM", instance->GetAlias());
    EXPECT_TRUE(instance->IsTemplateInstance());
    EXPECT_EQ("ITEM", instance->GetTemplateName());
    // The two marks are kept apart: the outermost component is the instance, and the children it
    // got from the template are parts. Saving a window depends on this difference.
    EXPECT_FALSE(instance->IsTemplatePart());
    EXPECT_EQ(4, instance->GetPropertyValue<int>("left"));
    BaseComponent* icon = instance->FindChild("icon");
    ASSERT_NE(nullptr, icon);
    EXPECT_TRUE(icon->IsTemplatePart());
    EXPECT_FALSE(icon->IsTemplateInstance());
}

TEST_F(Templates, TheApplicationCreatesTemplatesByUpperCasedName) {
    RegisterItem();
    GUI::Application& application = GUI::Application::Instance();
    // Registering a template also makes its name usable as a component class, so window code can
    // create either without knowing which it is.
    EXPECT_TRUE(application.IsComponentClassRegistered("item"));
    EXPECT_TRUE(manager.HasTemplate("Item"));
    std::unique_ptr<BaseComponent> instance(application.CreateComponent("iTeM"));
    ASSERT_NE(nullptr, instance);
    EXPECT_EQ("ITEM", instance->GetTemplateName());
    EXPECT_THAT(manager.TemplateNames(), ElementsAre("ITEM"));
}

TEST_F(Templates, AnUnknownTemplateIsReported) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    // The caller gets null besides the log line and the box, so the result has to be checked.
    EXPECT_EQ(nullptr, manager.IntanceTemplate("NOPE"));
    EXPECT_TRUE(errors.Contains("Template is not registered:  NOPE"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("Template is not registered.\r\nSee log for details"));
    // FindTemplate fails a check for an unknown name as well, so it is not the way to ask whether
    // a template exists; HasTemplate answers that.
    EXPECT_EQ(nullptr, manager.FindTemplate("NOPE"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("i != registred_tempates.end()"));
}

TEST_F(Templates, DocumentFaultsFailTheirChecks) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    TXML::Node twice("templates");
    AddComponent(twice.AddNode("DUP"), "TestPanel", "a");
    // "dup" differs from "DUP" just in letter case, which makes it the same template.
    AddComponent(twice.AddNode("dup"), "TestPanel", "b");
    manager.LoadTemplates(twice);
    EXPECT_TRUE(errors.Contains("Trying to register duplicate template:  dup"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("Trying to register duplicate template.\r\nSee log for details"));
    // The first definition stays and the second is dropped, the opposite of texture units and
    // sets, where the later one wins.
    EXPECT_EQ("a", manager.FindTemplate("DUP")->GetPrototype()->GetName());

    TXML::Node unknown("templates");
    AddComponent(unknown.AddNode("BAD"), "NoSuchClass", "a");
    manager.LoadTemplates(unknown);
    EXPECT_THAT(boxes.All().back().text,
                HasSubstr("Невозможно создать объект класса: NoSuchClass возможно класс незарегистрирован, либо не существует."));
    EXPECT_FALSE(manager.HasTemplate("BAD"));
    // Loading a document discards the templates of the one before: DUP is gone although the second
    // document never mentions it.
    EXPECT_FALSE(manager.HasTemplate("DUP"));

    TXML::Node empty("templates");
    empty.AddNode("EMPTY");
    // A template node without a component inside it is thrown as an exception, not reported
    // through a box.
    EXPECT_THROW(manager.LoadTemplates(empty), TXML::EInvalidArgument);
}

TEST_F(Templates, TemplatesAreSavedAfterTheTemplatesTheyUse) {
    // AAA's prototype is an instance of ZZZ (its node is named by the template); MMM uses none.
    TXML::Node document("templates");
    AddComponent(AddComponent(document.AddNode("ZZZ"), "TestPanel", "z").AddNode("components"), "TestPanel",
                 "z_child");
    AddComponent(document.AddNode("MMM"), "PlainComponent", "m");
    // ZZZ comes earlier in the document, so it is already registered when the prototype of AAA has
    // to be created from it.
    AddComponent(document.AddNode("AAA"), "ZZZ", "a");
    manager.LoadTemplates(document);
    ASSERT_EQ(3u, manager.TemplateNames().size());

    std::vector<std::string> dependencies;
    manager.FindTemplate("AAA")->FindDependencies(dependencies);
    EXPECT_THAT(dependencies, ElementsAre("ZZZ"));

    TXML::Node saved("templates");
    manager.TXMLSaveTemplates(saved);
    std::vector<std::string> order;
    for (int i = 0; i < saved.GetNodeCount(); ++i) order.push_back(saved.GetNode(i).GetName());
    // By name AAA would come first, but it is built from ZZZ, so ZZZ is written before it. MMM
    // depends on nothing and follows. In any order that put AAA before ZZZ, the saved document
    // could not be loaded again.
    EXPECT_THAT(order, ElementsAre("ZZZ", "AAA", "MMM"));

    // The saved document loads back into the same templates, byte for byte.
    auto store = [](TemplatesManager& m, TXML::Node& node) { m.TXMLSaveTemplates(node); };
    auto load = [](TemplatesManager& m, const TXML::Node& node) { m.LoadTemplates(node); };
    // The same manager is both source and target, which works because loading discards what was
    // there before.
    EXPECT_TRUE(TestSupport::TxmlStoreLoadStore(manager, manager, store, load));
    std::unique_ptr<BaseComponent> instance(manager.IntanceTemplate("AAA"));
    // The child comes from ZZZ, so an instance of AAA also carries what its prototype got from the
    // other template.
    EXPECT_NE(nullptr, instance->FindChild("z_child"));
}

TEST_F(Templates, ACycleIsDetectedWhenSaving) {
    GuiTest::Boxes boxes;
    std::unique_ptr<TestPanel> loop(Make<TestPanel>("TestPanel", "LOOP"));
    TestPanel* inner = Make<TestPanel>("TestPanel", "inner");
    // Marks a child of LOOP's prototype as an instance of LOOP itself, the shortest possible
    // cycle.
    inner->SetTemplate(true, "LOOP");
    loop->AddChild(inner);
    // Registering does not look for cycles and succeeds; the fault comes to light when saving
    // follows the dependencies.
    ASSERT_TRUE(manager.RegisterFromComponent(loop.get(), false));
    TXML::Node saved("templates");
    manager.TXMLSaveTemplates(saved);
    // Must hold before the first box is read below, as indexing an empty list would be undefined.
    ASSERT_GE(boxes.All().size(), 1u);
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("Cyclic templates dependicies"));
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("std::find(path.begin(), path.end(), templ) == path.end()"));
}

TEST_F(Templates, AWindowKeepsItsInstancesThroughSaveAndLoad) {
    RegisterItem();
    std::unique_ptr<TestPanel> window(Make<TestPanel>("TestPanel", "win"));
    // The template's name is passed where a class name is expected, and the instance gets the
    // given name "slot" in place of "root_ITEM".
    BaseComponent* instance = window->CreateChild("ITEM", "slot");
    ASSERT_NE(nullptr, instance);
    instance->AddChild(Make<TestPanel>("TestPanel", "extra"));
    instance->SetPropertyValue("left", 9);

    TXML::Node node("TestPanel");
    window->TXMLSave(node);
    // The instance is saved under the class of its prototype, TestPanel; the template it came from
    // is kept in a separate string.
    const TXML::Node& saved = node.GetExistingNode("components").GetExistingNode("TestPanel");
    EXPECT_EQ("ITEM", saved.GetString("template_name"));
    EXPECT_TRUE(saved.GetBool("is_template_instance"));
    // Only the child the template did not make.
    ASSERT_EQ(1, saved.FindNode("components").GetNodeCount());
    EXPECT_EQ("extra", saved.FindNode("components").GetNode(0).GetString("name"));

    std::unique_ptr<TestPanel> loaded(Make<TestPanel>("TestPanel", "x"));
    ASSERT_TRUE(loaded->TXMLLoad(node));
    BaseComponent* slot = loaded->FindChild("slot");
    ASSERT_NE(nullptr, slot);
    std::vector<std::string> children;
    for (const BaseComponent* child : slot->GetChildren()) children.push_back(child->GetName());
    // "icon" is not in the saved node: it comes from the template again when loading, and "extra"
    // from the file is added after it.
    EXPECT_THAT(children, ElementsAre("icon", "extra"));
    EXPECT_TRUE(slot->FindChild("icon")->IsTemplatePart());
    // The value set on the instance, 9, is saved and wins over the template's 4.
    EXPECT_EQ(9, slot->GetPropertyValue<int>("left"));

    // The component is wrapped in a node named after its class, and loading takes the first child
    // to get back to it. The two lambdas have to agree on this.
    auto store = [](TestPanel& c, TXML::Node& n) { c.TXMLSave(n.AddNode(c.GetClassName())); };
    auto load = [](TestPanel& c, const TXML::Node& n) { c.TXMLLoad(n.GetNode(0)); };
    std::unique_ptr<TestPanel> fresh(Make<TestPanel>("TestPanel", "fresh"));
    EXPECT_TRUE(TestSupport::TxmlStoreLoadStore(*window, *fresh, store, load));
}

TEST_F(Templates, AnInstanceOfAMissingTemplateLoadsAsFalse) {
    GuiTest::Boxes boxes;
    TXML::Node node("TestPanel");
    node.AddString("name", "orphan");
    node.AddString("alias", "orphan");
    node.AddString("template_name", "GONE");
    node.AddBool("is_template_instance", true);
    std::unique_ptr<TestPanel> panel(Make<TestPanel>("TestPanel", "x"));
    // Nothing has registered GONE, so the instance cannot be rebuilt, and the caller learns it
    // from the return value.
    EXPECT_FALSE(panel->TXMLLoad(node));
}

TEST(ComponentCopyHolder, KeepsAnIndependentClone) {
    GUI::ComponentCopyHolder& holder = GUI::ComponentCopyHolder::Instance();
    std::unique_ptr<TestPanel> panel(Make<TestPanel>("TestPanel", "copied"));
    panel->SetPropertyValue("left", 3);
    holder.Store(panel.get());
    // The original is destroyed before any clone is taken, so the holder cannot get by with a
    // pointer to it.
    panel.reset();
    std::unique_ptr<BaseComponent> first(holder.TakeClone());
    // Taking a clone does not empty the holder: a second call gives another object with the same
    // property values, and each belongs to the caller.
    std::unique_ptr<BaseComponent> second(holder.TakeClone());
    ASSERT_NE(nullptr, first);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(3, second->GetPropertyValue<int>("left"));
    // Storing null is the way to empty the holder; it also leaves nothing behind in this shared
    // object for other tests.
    holder.Store(nullptr);
    EXPECT_TRUE(holder.IsEmpty());
    EXPECT_EQ(nullptr, holder.TakeClone());
}

}  // namespace
