// The interface editor's operations: pasting (unique names from a shared counter, moved to the
// point, selected and highlighted), selecting by name and dropping a deleted selection, edit mode
// switching the highlight, the property lists; writing a window, its registry entry and the class
// defaults below the editor data root only (nothing without one, nothing outside it), a window
// that is not loaded refused with the Russian line, and a saved window read back equal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "support/TempFolder.h"
#include "support/TxmlRoundTrip.h"
#include "txml/Document.h"

namespace {

using GUI::Application;
using GUI::BaseComponent;

class ApplicationEditingTest : public GuiTest::InterfaceTest {
protected:
    // The base fixture is set up and started before the window is opened. A failing ASSERT in
    // SetUp makes the framework skip the test body, so the tests can use root without checking it.
    void SetUp() override {
        InterfaceTest::SetUp();
        Start();
        ASSERT_TRUE(counter.Open(2, 0));
        root = counter.GetRootComponent();
        ASSERT_NE(root, nullptr);
    }
    static Application& App() { return Application::Instance(); }
    static int Int(const BaseComponent* component, const char* property) { return component->GetPropertyValue<int>(std::string(property)); }
    // The file the editor wrote for an editor path of the current skin.
    std::filesystem::path Written(const std::string& relative) const { return editor.Path() / relative; }
    // Lists the regular files below folder by relative path. A missing folder gives an empty list,
    // since the iterator would throw on one.
    static std::vector<std::string> Files(const std::filesystem::path& folder) {
        std::vector<std::string> files;
        if (!std::filesystem::exists(folder)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).string());
        return files;
    }

    GuiTest::HookWindow counter{"SAMPLE_COUNTER", nullptr};
    // Borrowed from the counter window and valid as long as that window stays loaded.
    BaseComponent* root = nullptr;
    TestSupport::TempFolder editor;
    GuiTest::LogLines debug{0};
};

TEST_F(ApplicationEditingTest, TwoPastesGiveButtonAndButtonOneAtThePoint) {
    App().SetPasteClass("Button", false);
    // A paste needs a selected component to become the parent, so it fails here although a class
    // has been set.
    EXPECT_FALSE(App().PasteComponentAt({150, 130})) << "nothing selected";
    EXPECT_EQ(App().GetSelectedComponent(), nullptr);

    ASSERT_TRUE(App().SelectComponent("SAMPLE_COUNTER"));
    EXPECT_TRUE(root->IsSelected());
    ASSERT_TRUE(App().PasteComponentAt({150, 130}));
    BaseComponent* first = App().GetSelectedComponent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "Button");
    EXPECT_EQ(first->GetParent(), root);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(root->IsSelected()) << "the highlight moves to the new component";
    // The paste point is on the screen while left and top are relative to the parent, so the
    // root's own place is taken off.
    EXPECT_EQ(Int(first, "left"), 150 - Int(root, "left"));
    EXPECT_EQ(Int(first, "top"), 130 - Int(root, "top"));

    // The first paste left the new Button selected, so it becomes the parent of this one. Its left
    // is 160 - root left - (150 - root left) = 10, whatever the root's place is.
    ASSERT_TRUE(App().PasteComponentAt({160, 140}));
    BaseComponent* second = App().GetSelectedComponent();
    EXPECT_EQ(second->GetName(), "Button1");
    EXPECT_EQ(second->GetParent(), first);
    EXPECT_EQ(Int(second, "left"), 10) << "both ancestors' places are taken off";
    // One counter serves different base names: Button1 used up 1, so title, already taken in this
    // window, becomes title2 and not title1. A free name such as Label comes back unchanged.
    EXPECT_EQ(App().MakeUniqueChildName(root, "title"), "title2") << "the counter is shared";
    EXPECT_EQ(App().MakeUniqueChildName(root, "Label"), "Label");

    App().SetPasteClass("", false);
    EXPECT_FALSE(App().PasteComponentAt({1, 1}));
    EXPECT_EQ(App().GetSelectedComponent(), nullptr);
}

TEST_F(ApplicationEditingTest, SelectionByNameTheHighlightAndADeletedComponent) {
    ASSERT_TRUE(App().SelectComponent("title"));
    BaseComponent* title = App().GetSelectedComponent();
    EXPECT_TRUE(title->IsSelected());
    // The selection held by Application and the highlight on the component are separate states. A
    // failed lookup drops the first and does not touch the second.
    EXPECT_FALSE(App().SelectComponent("nope"));
    EXPECT_EQ(App().GetSelectedComponent(), nullptr);
    EXPECT_TRUE(title->IsSelected()) << "the old component keeps its highlight";

    ASSERT_TRUE(App().SelectComponent("speed"));
    const std::vector<GUI::NamedPropertyValue> own = App().GetSelectedComponentOwnProperties();
    EXPECT_FALSE(own.empty());
    EXPECT_EQ(App().GetSelectedComponentEvents().size(), 55u);
    App().SetEditMode(true);
    App().SetEditMode(false);
    EXPECT_FALSE(App().GetSelectedComponent()->IsSelected()) << "leaving edit mode clears the highlight";
    // Leaving edit mode kept the selection itself, so entering it again can put the highlight back
    // on the same component.
    App().SetEditMode(true);
    EXPECT_TRUE(App().GetSelectedComponent()->IsSelected());
    App().SetEditMode(false);

    // Deletes the selected component behind Application's back. The selection must then read as
    // null, not as a pointer to the deleted object.
    EXPECT_TRUE(root->DeleteChild("speed"));
    EXPECT_EQ(App().GetSelectedComponent(), nullptr) << "a deleted component is not kept selected";
    EXPECT_TRUE(App().GetSelectedComponentOwnProperties().empty());
    // The event list has the same 55 entries with nothing selected, whereas the own properties
    // vanish with the component.
    EXPECT_EQ(App().GetSelectedComponentEvents().size(), 55u);
    ASSERT_TRUE(App().SelectComponent("title"));
    // This takes the counter window's components away, so root and title must not be used after
    // it.
    App().UnloadWindows();
    EXPECT_EQ(App().GetSelectedComponent(), nullptr) << "unloaded with its window";
}

TEST_F(ApplicationEditingTest, ASavedWindowReadsBackEqualAndEntersTheEditorsRegistry) {
    App().SetEditorDataRoot(editor.Path().string());
    ASSERT_TRUE(App().SelectComponent("title"));
    ASSERT_TRUE(App().SaveWindow("SAMPLE_COUNTER", "sample_counter.xml"));
    EXPECT_EQ(App().GetSelectedComponent()->GetName(), "title") << "the selection comes back";

    const std::filesystem::path file = Written("resource.src/interface/Pansiel/windows/sample_counter.xml");
    ASSERT_TRUE(std::filesystem::exists(file));
    TXML::Document document;
    ASSERT_TRUE(document.Load(file.string()));
    ASSERT_EQ(document.GetRoot().GetNodeCount(), 1);
    // Builds a second, independent component from the file. It has no parent here, so the test
    // deletes it once the comparison is done.
    BaseComponent* reloaded = App().LoadComponentFromNode(document.GetRoot().GetNode(0));
    ASSERT_NE(reloaded, nullptr);
    auto store = [](BaseComponent& c, TXML::Node& n) { c.TXMLSave(n); };
    // Comparing the stored bytes covers whatever TXMLSave writes, with no need to list properties
    // one by one, and a difference in order would show as well.
    EXPECT_EQ(TestSupport::TxmlStoreBytes(*reloaded, store), TestSupport::TxmlStoreBytes(*root, store));
    delete reloaded;
    // Starts from a newly created component of the root's class, so matching values have to come
    // from the load.
    BaseComponent* fresh = App().CreateComponent(root->GetClassName());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(TestSupport::TxmlStoreLoadStore(*root, *fresh, store, [](BaseComponent& c, const TXML::Node& n) { c.TXMLLoad(n); }));
    delete fresh;

    // Saved again under another name: the editor's registry keeps both and the skin's others.
    ASSERT_TRUE(App().SaveWindowAs("SAMPLE_COUNTER", "COUNTER_COPY", "counter_copy.xml", false));
    TXML::Document registry;
    ASSERT_TRUE(registry.Load(Written("resource.src/interface/Pansiel/windows.xml").string()));
    EXPECT_EQ(registry.GetRoot().GetString("SAMPLE_COUNTER", ""), "sample_counter.xml");
    EXPECT_EQ(registry.GetRoot().GetString("COUNTER_COPY", ""), "counter_copy.xml");
    // HINT is not saved in this test, so its entry has to come from the skin's existing registry,
    // merged into the one the editor writes.
    EXPECT_EQ(registry.GetRoot().GetString("HINT", ""), "hint.xml");

    ASSERT_TRUE(App().SaveDefaultPropertyValues());
    TXML::Document defaults;
    ASSERT_TRUE(defaults.Load(Written("resource.src/interface/Pansiel/DefaultPropertyValues.xml").string()));
    // Asks merely that some entries were written; their values are not compared.
    EXPECT_GT(defaults.GetRoot().GetNodeCount(), 0);
}

TEST_F(ApplicationEditingTest, NothingIsWrittenForAnUnloadedWindowWithoutARootOrOutsideIt) {
    App().SetEditorDataRoot(editor.Path().string());
    // The window name is looked up before anything is written: an unknown one gives false and a
    // log line quoting the requested file.
    EXPECT_FALSE(App().SaveWindow("HINT_NOT_LOADED", "hint.xml"));
    EXPECT_TRUE(debug.Contains("Application::SaveWindowAs: Невозможно сохранить окно в файл  hint.xml  окна не существует!"));
    // Seen from resource.src/interface/Pansiel/windows, the first path climbs to
    // resource.src/interface, still below the editor root, and is refused all the same. The second
    // climbs past the root, and the third names a drive.
    for (const char* escape : {"../../escape.xml", "../../../../../../../../escape.xml", "c:/escape.xml"})
        EXPECT_FALSE(App().SaveWindow("SAMPLE_COUNTER", escape)) << escape;
    EXPECT_FALSE(std::filesystem::exists(editor.Path().parent_path() / "escape.xml"));

    App().SetEditorDataRoot("");
    EXPECT_FALSE(App().SaveWindow("SAMPLE_COUNTER", "sample_counter.xml"));
    EXPECT_FALSE(App().SaveDefaultPropertyValues());
    // Searches the whole editor folder, so a file named after one of the refused paths is noticed
    // wherever below it the file landed.
    for (const std::string& written : Files(editor.Path()))
        EXPECT_EQ(written.find("escape"), std::string::npos) << written;
    EXPECT_EQ(App().EditorFile("/resource.src/interface/x.xml"), "");
}

}  // namespace
