// Changing the skin: the open windows close, the new skin's windows load and the windows open
// again in their stack order; deferred requests wait for the next update.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/DocumentCache.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "txml/Node.h"

namespace {

using GUI::Application;
using GUI::StackWindow;
using testing::ElementsAre;

// Starts the interface with the sample's skin "Pansiel" before each test; "Plain" is the other
// skin to change to.
class Skins : public GuiTest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Start();
    }
    // Looks the root up anew at each call, because a skin change replaces the roots. Null means
    // that the window is not loaded.
    static GUI::BaseComponent* Root(const char* window) {
        GUI::VisualWindow* visual = Application::Instance().FindWindow(window);
        return visual ? visual->GetRoot() : nullptr;
    }
    // Writes each entry as name, layer and flags, beginning with the top window: a modal
    // SYSTEM_MSG on layer 1 becomes "SYSTEM_MSG 1 1".
    static std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (const StackWindow::WindowInfo& entry : Application::Instance().GetWindowStack().GetEntries())
            names.push_back(entry.root->GetName() + " " + std::to_string(entry.layer) + " " +
                            std::to_string(entry.flags));
        return names;
    }

    GuiTest::LogLines debug{0};
};

TEST_F(Skins, AChangeReopensTheOpenWindowsInStackOrderOverTheNewSkin) {
    Application& app = Application::Instance();
    std::vector<std::string> log;
    GuiTest::HookWindow counter("SAMPLE_COUNTER", &log);
    GUI::LogicWindow* box = GUI::LogicWindowManager::Find("SYSTEM_MSG");
    ASSERT_TRUE(counter.Open(2, 0));
    ASSERT_TRUE(box->Open(1, StackWindow::WF_MODAL));
    // The texture of this root tells the skins apart: "frame" in Pansiel, empty in Plain.
    EXPECT_EQ("frame", Root("SAMPLE_COUNTER")->GetPropertyValue<std::string>("texture"));
    log.clear();

    app.SetSkin("Plain", false, true);
    EXPECT_EQ("Plain", app.GetCurrentSkinName());
    // Order, layers and flags are the same as before the change. As each opened window goes on
    // top, the reopening has to run from the bottom entry up.
    EXPECT_THAT(StackNames(), ElementsAre("SYSTEM_MSG 1 1", "SAMPLE_COUNTER 2 0"));
    // Closed with the old skin (the box first, which makes the counter the top window for a
    // moment), opened again over the new one from the last entry to the first.
    EXPECT_THAT(log, ElementsAre("SAMPLE_COUNTER:top", "SAMPLE_COUNTER:lose", "SAMPLE_COUNTER:close",
                                 "SAMPLE_COUNTER:top", "SAMPLE_COUNTER:open", "SAMPLE_COUNTER:lose"));
    EXPECT_EQ("", Root("SAMPLE_COUNTER")->GetPropertyValue<std::string>("texture"));
    // The logic windows outlive the change and must be tied to the new roots; the old ones went
    // with the old skin.
    EXPECT_EQ(Root("SAMPLE_COUNTER"), counter.GetRootComponent());
    EXPECT_EQ(Root("SYSTEM_MSG"), box->GetRootComponent());
    EXPECT_EQ(box, app.GetTopWindow());
}

TEST_F(Skins, TheCurrentSkinDoesNothingAndLogsNothing) {
    Application& app = Application::Instance();
    // Comparing the address of the root before and after shows whether the window was loaded
    // again.
    const GUI::BaseComponent* before = Root("SAMPLE_COUNTER");
    debug.lines.clear();
    app.SetSkin("Pansiel", false, true);
    app.SetSkinDeferred("Pansiel");
    EXPECT_TRUE(debug.lines.empty());
    EXPECT_EQ(before, Root("SAMPLE_COUNTER"));
    EXPECT_EQ("Pansiel", app.GetRequestedSkinName());
}

TEST_F(Skins, ADeferredRequestAppliesAtTheNextUpdate) {
    Application& app = Application::Instance();
    app.SetSkinDeferred("Plain");
    // Until the update only the requested name changes; the current skin and its loaded windows
    // stay as they are, so a request can be made while windows are in use.
    EXPECT_EQ("Pansiel", app.GetCurrentSkinName());
    EXPECT_EQ("Plain", app.GetRequestedSkinName());
    EXPECT_EQ("frame", Root("SAMPLE_COUNTER")->GetPropertyValue<std::string>("texture"));
    app.Update(0.0f);
    EXPECT_EQ("Plain", app.GetCurrentSkinName());
    EXPECT_EQ("", Root("SAMPLE_COUNTER")->GetPropertyValue<std::string>("texture"));
}

TEST_F(Skins, ARequestBackToTheCurrentSkinLeavesTheWindowsAlone) {
    Application& app = Application::Instance();
    const GUI::BaseComponent* before = Root("SAMPLE_COUNTER");
    app.SetSkinDeferred("Plain");
    // The later request replaces the earlier one. At the update the requested skin equals the
    // current one, so nothing is reloaded.
    app.SetSkinDeferred("Pansiel");
    app.Update(0.0f);
    // A second update shows that the dropped request for "Plain" is not still waiting.
    app.Update(0.0f);
    EXPECT_EQ(before, Root("SAMPLE_COUNTER"));
    EXPECT_EQ("Pansiel", app.GetCurrentSkinName());
}

TEST_F(Skins, AnUnknownSkinIsReportedAndTheCurrentOneStays) {
    Application& app = Application::Instance();
    const GUI::BaseComponent* before = Root("SAMPLE_COUNTER");
    app.SetSkin("Fancy", false, true);
    ASSERT_FALSE(boxes.All().empty());
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("Cannot find skin."));
    EXPECT_TRUE(errors.Contains("cannot find skin Fancy"));
    // The skin is looked up before anything is closed or unloaded, so the application, its
    // settings and the windows all keep the old one.
    EXPECT_EQ("Pansiel", app.GetCurrentSkinName());
    EXPECT_EQ("Pansiel", app.GetDataSettings().GetCurrentSkin().name);
    EXPECT_EQ(before, Root("SAMPLE_COUNTER"));
}

TEST_F(Skins, ADuplicateSkinIsReportedAndNotStored) {
    GUI::DataSettings& settings = Application::Instance().GetDataSettings();
    // The first description wins: the folder "Other/" given here must not replace the one read at
    // start-up.
    settings.AddSkinInfo("Plain", "Other/", "w/", "t/", "r.xml");
    EXPECT_EQ(2, settings.GetSkinCount());
    EXPECT_EQ("/resource/interface/Plain/", settings.FindSkin("Plain")->skinFolder);
    EXPECT_TRUE(errors.Contains("duplicate skin = Plain"));
    settings.AddSkinInfo("Third", "Third/", "w/", "t/", "r.xml");
    settings.AddSkinInfo("Fourth", "Fourth/", "w/", "t/", "r.xml");
    // There is room for four skins. The sample brings two, "Third" and "Fourth" fill the rest, and
    // the next one is fatal.
    EXPECT_THROW(settings.AddSkinInfo("Fifth", "Fifth/", "w/", "t/", "r.xml"), GuiTest::FatalErrorThrown);
}

// Five documents are kept; the sixth replaces the one used least (the first of equal counts), and
// a root handed out before keeps its document.
TEST_F(Skins, TheDocumentCacheReplacesTheLeastUsedSlot) {
    for (int i = 1; i <= 6; ++i)
        provider.Put("/doc" + std::to_string(i) + ".xml", "<Doc><i_n>" + std::to_string(i) + "</i_n></Doc>");
    GUI::DocumentCache cache(&provider);
    std::vector<std::shared_ptr<const TXML::Node>> roots;
    // Loading a document counts as its first use, so all five slots stand at 1 after this loop.
    for (int i = 1; i <= 5; ++i) roots.push_back(cache.GetDocument("/doc" + std::to_string(i) + ".xml"));
    cache.GetDocument("/doc1.xml");
    cache.GetDocument("/doc3.xml");
    cache.GetDocument("/doc2.xml");
    cache.GetDocument("/doc2.xml");
    // Slots count from 0, so slot 1 holds doc2: one load and two repeated requests make 3.
    EXPECT_EQ(3, cache.GetSlotUses(1));

    // The uses are now 2, 3, 2, 1 and 1. Slots 3 and 4 share the lowest count and the first of
    // them, slot 3 with doc4, is replaced.
    const std::shared_ptr<const TXML::Node> sixth = cache.GetDocument("/doc6.xml");
    EXPECT_EQ(6, sixth->GetInt("n"));
    EXPECT_EQ("/doc6.xml", cache.GetSlotPath(3));
    // The count starts again with the new document instead of carrying on from the old one.
    EXPECT_EQ(1, cache.GetSlotUses(3));
    // The shared pointer taken earlier keeps doc4 alive although its slot now holds doc6.
    EXPECT_EQ(4, roots[3]->GetInt("n"));

    // No such document was put into the provider. A failed load is fatal and names the path.
    EXPECT_THROW(cache.GetDocument("/doc7.xml"), GuiTest::FatalErrorThrown);
    EXPECT_EQ("Cannot load windows from '/doc7.xml'", boxes.All().back().text);
}

}  // namespace
