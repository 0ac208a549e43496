// Run-time behaviour of the groups: clicks that walk to another group, state cycles, blocked
// controls and their saved list, stable names and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "Game/gui/dynamic/AdvanceRequest.h"
#include "Game/gui/dynamic/ControlGroupManagerSDLHelper.h"
#include "Game/gui/dynamic/ControlNames.h"
#include "Game/gui/dynamic/DynamicGroupsFixture.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/io/MemoryStream.h"
#include "engine/scene/Extender.h"
#include "support/SdlRoundTrip.h"

namespace DynamicTest {
namespace {

using GUI::Dynamic::ControlGroup;
using GUI::Dynamic::ControlItem;

// A state action that records the userdata it was run with and asks to advance while told to.
struct StateProbe : GUI::Action {
    // The name is what the stateAction attribute in the group files refers to, so the two must
    // stay the same.
    StateProbe() : Action(true) { m_name = "TestStateProbe"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        // The userdata reaches the action as a parameter, because the item that is being updated
        // is not passed to it in any other way this probe could use.
        seen.push_back(GetParameters().GetString("userdata"));
        if (advance) GUI::Dynamic::SetAdvanceRequest(true);
    }
    // Static because the registered probe is shared by the tests and they hold no pointer to it.
    // SetUp must therefore clear both fields, or one test would see the entries of another.
    static inline std::vector<std::string> seen;
    static inline bool advance = false;
};

class ControlGroupStatesTest : public DynamicGroupsTest {
protected:
    void SetUp() override {
        DynamicGroupsTest::SetUp();
        // The registration can outlast a single test, so the probe is added only when it is not
        // yet known.
        if (!GUI::ActionsManager::Instance().FindRegisteredAction("TestStateProbe"))
            GUI::ActionsManager::Instance().RegisterAction(new StateProbe);
        StateProbe::seen.clear();
        StateProbe::advance = false;
        for (const char* t : {"A", "B", "C", "G1", "G2", "H1"}) render.AddTexture(t, 10, 10);
    }
    void TearDown() override {
        // The advance request is shared state outside the fixture. Left set, it could make the
        // first click of a later test move to the next appearance.
        GUI::Dynamic::SetAdvanceRequest(false);
        DynamicGroupsTest::TearDown();
    }
    // Groups g (two buttons, the first leading to h) and h (one button leading back to g).
    void LoadTwoGroups(const std::string& gFlags) {
        // The flags are pasted as attributes into the first button of g. The edges g to h and h to
        // g form a ring, which the closing test needs.
        Load(R"(<groups>
            <g id="g"><controlsLayout><rectangularLayout columns="4"/></controlsLayout><controlItems>
              <i class="button" transition="h" )" + gFlags + R"(><l texture="g1"/></i>
              <i class="button"><l texture="g2"/></i></controlItems></g>
            <g id="h"><controlsLayout><rectangularLayout/></controlsLayout><controlItems>
              <i class="button" transition="g"><l texture="h1"/></i></controlItems></g>
        </groups>)");
    }
    // The clicked control is the third argument; the handlers tested here need neither a window
    // nor an input event.
    static void Click(GUI::BaseComponent* control, const char* action) {
        GUI::ActionsManager::Instance().FindRegisteredAction(action)->ActionExecute(nullptr, nullptr, control, nullptr);
    }
};

TEST_F(ControlGroupStatesTest, AClickHidesOrDeactivatesItsGroupAndShowsTheNext) {
    // Hiding and deactivating are alternatives: a hidden button keeps its active property, and one
    // that stays visible loses it instead. In either case the group itself is no longer active.
    const struct {
        const char* flags;
        bool visible;
        bool active;
        bool atControl;
    } cases[] = {
        {"", false, true, false},
        {R"(hideGroupOnDeactivate="false" nextGroupAtActiveElement="true")", true, false, true},
    };
    for (const auto& c : cases) {
        LoadTwoGroups(c.flags);
        ControlGroup& g = ShowActive("g", 30, 40);
        GUI::BaseComponent* button = g.GetItemControl(1);
        ASSERT_NE(button, nullptr);
        Click(button, "_GuiDynamicControlTransition");
        EXPECT_FALSE(g.IsActive()) << c.flags;
        EXPECT_EQ(Bool(*button, "visible"), c.visible) << c.flags;
        EXPECT_EQ(Bool(*button, "active"), c.active) << c.flags;
        ControlGroup* h = Manager().FindGroup("h");
        ASSERT_TRUE(h->IsActive()) << c.flags;
        const auto centre = dynamic_cast<GUI::VisualComponent*>(button)->GetAbsolutePosition();
        // By default the next group opens at the position of its source, 30 and 40. With
        // nextGroupAtActiveElement it opens at the centre of the clicked button.
        const int x = c.atControl ? centre.x + centre.width / 2 : 30;
        const int y = c.atControl ? centre.y + centre.height / 2 : 40;
        EXPECT_EQ(h->GetX(), x) << c.flags;
        EXPECT_EQ(h->GetY(), y) << c.flags;
        EXPECT_EQ(Manager().FirstActiveGroup(), h);
        EXPECT_TRUE(Manager().FirstActiveGroupHasControl(h->GetItemControl(1)));
        // Releasing the groups leaves their controls with the parent. They are deleted by name so
        // that the next case can create controls with the same names.
        Manager().Release();
        Parent()->DeleteChild("BUTTON_1_g_dynamic");
        Parent()->DeleteChild("BUTTON_2_g_dynamic");
        Parent()->DeleteChild("BUTTON_1_h_dynamic");
    }
}

TEST_F(ControlGroupStatesTest, TagsThatDoNotLeadAnywhereDoNothingBeyondTheSource) {
    LoadTwoGroups("");
    ControlGroup& g = ShowActive("g");
    GUI::BaseComponent* button = g.GetItemControl(1);
    // The handler works from the tag alone, so changing the tag is enough to give it a broken
    // transition without loading another file.
    button->SetPropertyValue("tag", GUI::PropertyValue(std::string("g;h;1")));
    Click(button, "_GuiDynamicControlTransition");
    EXPECT_TRUE(g.IsActive()) << "three parts: nothing";
    button->SetPropertyValue("tag", GUI::PropertyValue(std::string("gone;h;1;0")));
    Click(button, "_GuiDynamicControlTransition");
    EXPECT_TRUE(g.IsActive()) << "a lost source: skipped";
    EXPECT_FALSE(Manager().FindGroup("h")->IsShown());
    // The source is dealt with before the target is looked up, so it is deactivated although
    // "gone" does not exist. It stays visible because the hide flag is 0.
    button->SetPropertyValue("tag", GUI::PropertyValue(std::string("g;gone;0;0")));
    Click(button, "_GuiDynamicControlTransition");
    EXPECT_FALSE(g.IsActive()) << "a missing target: only the source's deactivation";
    EXPECT_TRUE(Bool(*button, "visible"));
}

TEST_F(ControlGroupStatesTest, StateCyclesWalkTheChainWhileTheActionAsksAndStopAtARevisit) {
    // Three items for three cases: a chain that ends at "c", a loop between "a" and "b", and an
    // action name that nobody registered, which leaves the item without a state action.
    Load(R"(<groups><g id="s"><controlsLayout><rectangularLayout/></controlsLayout><controlItems>
        <i class="button" stateAction="TestStateProbe">
          <l id="a" nextId="b" texture="a" userdata="ua"/><l id="b" nextId="c" texture="b" userdata="ub"/>
          <l id="c" texture="c" userdata="uc"/></i>
        <i class="button" stateAction="TestStateProbe">
          <l id="a" nextId="b" texture="a"/><l id="b" nextId="a" texture="b"/></i>
        <i class="button" stateAction="NotRegistered"><l texture="a"/></i>
        </controlItems></g></groups>)");
    ControlGroup& s = ShowActive("s");
    ControlItem& chain = *s.Items()[0];
    ControlItem& loop = *s.Items()[1];
    EXPECT_EQ(s.Items()[2]->GetStateAction(), nullptr);
    StateProbe::advance = true;
    // While the probe keeps asking, each item follows its nextId. The chain goes a, b, c and stops
    // for want of a successor; the loop goes a, b and then stops on reaching a again.
    Manager().UpdateNow(true);
    EXPECT_EQ(chain.GetCurrentAppearance()->id, "c") << "the chain's last";
    EXPECT_EQ(Text(*chain.GetControl(), "texture"), "C");
    EXPECT_EQ(loop.GetCurrentAppearance()->id, "a") << "the loop ends at the first appearance it revisits";
    EXPECT_TRUE(chain.GetControl()->GetEventActions(GUI::MT_MOUSELCLICK)->HasAction("_GuiDynamicControlAprTransition"));

    StateProbe::advance = false;
    StateProbe::seen.clear();
    // The chain stood at "c" before this call. With true the walk starts again from the first
    // appearance, and since the probe no longer asks to advance it stays at "a".
    Manager().UpdateNow(true);
    EXPECT_EQ(chain.GetCurrentAppearance()->id, "a") << "the first appearance applies";
    ASSERT_FALSE(StateProbe::seen.empty());
    EXPECT_EQ(StateProbe::seen.front(), "ua");

    // A click advances only when asked to.
    Click(chain.GetControl(), "_GuiDynamicControlAprTransition");
    EXPECT_EQ(chain.GetCurrentAppearance()->id, "a");
    // The request is set by hand in place of a click action that would ask for it. The same click
    // that did nothing above now moves from "a" to "b".
    GUI::Dynamic::SetAdvanceRequest(true);
    Click(chain.GetControl(), "_GuiDynamicControlAprTransition");
    EXPECT_EQ(chain.GetCurrentAppearance()->id, "b");

    // Requested updates wait for Update; auto-updating items run every time.
    StateProbe::seen.clear();
    Manager().RequestUpdate(0);
    // Asking for an update runs nothing by itself; the actions run in the Update below.
    EXPECT_TRUE(StateProbe::seen.empty());
    Manager().Update();
    // Three items but two entries, because the third has no action. The probe is not asking to
    // advance, so each walk runs its action just once.
    EXPECT_EQ(StateProbe::seen.size(), 2u) << "each item with an action, once";
    StateProbe::seen.clear();
    Manager().Update();
    EXPECT_TRUE(StateProbe::seen.empty()) << "the request is used up";
}

TEST_F(ControlGroupStatesTest, BlockedControlsStayInactiveAndComeBackFromSaves) {
    LoadTwoGroups("");
    ControlGroup& g = ShowActive("g");
    GUI::BaseComponent* first = g.GetItemControl(1);
    const std::string name = first->GetName();
    // The result tells whether a control of that name was found, not whether the name was stored.
    EXPECT_TRUE(Manager().Block(kWindow, name));
    EXPECT_FALSE(Manager().Block(kWindow, "~UNKNOWN")) << "recorded all the same";
    EXPECT_TRUE(Manager().IsBlocked("~UNKNOWN"));
    // Activating the whole group would make the first button usable again. The block has to win
    // over it, while the second button is still switched on.
    g.Activate(true);
    EXPECT_FALSE(Bool(*first, "active")) << "after an update";
    Manager().UpdateNow(false);
    EXPECT_FALSE(Bool(*first, "active"));
    EXPECT_TRUE(Bool(*g.GetItemControl(2), "active"));

    // store -> load -> store, and the load blocks again.
    GUI::Dynamic::ControlGroupManager fresh;
    std::string stored;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Manager(), fresh, [](auto& m, xIo::xSdl::eWriter& w) { m.Save(w); },
                                               [](auto& m, xIo::xSdl::eReader& r) { m.Load(r); }, &stored));
    EXPECT_NE(stored.find("\"" + name + "\""), std::string::npos) << stored;
    // The order of blocking is kept as well, which makes the stored text the same on the second
    // store.
    EXPECT_EQ(fresh.BlockedNames(), (std::vector<std::string>{name, "~UNKNOWN"}));

    Manager().Unblock(kWindow, name);
    EXPECT_FALSE(Manager().IsBlocked(name));
    // The button was made inactive by the block, so the update and the activation are run before
    // it is expected to respond again.
    Manager().Update();
    g.Activate(true);
    EXPECT_TRUE(Bool(*first, "active"));
    EXPECT_EQ(Manager().BlockedNames(), (std::vector<std::string>{"~UNKNOWN"}));

    auto saved = xIo::xSdl::eReader::FromText("{block \"" + name + "\"}", "saved");
    Manager().Load(saved);
    // Loading replaces the list instead of adding to it: "~UNKNOWN" was blocked before and is gone
    // now.
    EXPECT_EQ(Manager().BlockedNames(), (std::vector<std::string>{name}));
    Manager().UpdateNow(false);
    EXPECT_FALSE(Bool(*first, "active"));
}

TEST_F(ControlGroupStatesTest, AMalformedSavedBlockIsRefusedNamingThePlaceAndKeepsTheList) {
    Manager().Block(kWindow, "kept");
    // In turn: a number where a name belongs, two names in one entry, a nested entry instead of a
    // name, and an entry that is never closed.
    for (const char* text : {"{block 12}", "{block \"a\" \"b\"}", "{block {x}}", "{block"}) {
        auto reader = xIo::xSdl::eReader::FromText(text, "mission.sav");
        try {
            Manager().Load(reader);
            ADD_FAILURE() << text << ": taken";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("mission.sav"), std::string::npos) << error.what();
        }
        // The second text begins with a valid name, so this also shows that nothing is taken over
        // until the entry has been read completely.
        EXPECT_EQ(Manager().BlockedNames(), (std::vector<std::string>{"kept"})) << text;
    }
}

TEST_F(ControlGroupStatesTest, TheSceneHelperStoresOnlyWithTheMission) {
    Manager().Block(kWindow, "x");
    // The helper is given no manager, so it stores the list of the shared one, where "x" was
    // blocked just above.
    GUI::Dynamic::ControlGroupManagerSDLHelper helper;
    EXPECT_EQ(helper.StorePlace(), xScene::PLACE_MISSION);
    for (int place : {xScene::PLACE_MAP, xScene::PLACE_MISSION, xScene::PLACE_STATE}) {
        // Each place gets its own stream, so that text written for the mission cannot be found
        // again in the check for the next place.
        xIo::eMemoryStream stream;
        {
            // The inner scope ends the writer before the stream's content is taken, so nothing is
            // still using the stream at that point.
            xIo::xSdl::eWriter writer(stream);
            helper.StoreTo(writer, place);
            writer.Close();
        }
        // Both sides are truth values: the word must be present for the mission and absent for the
        // map and the state.
        EXPECT_EQ(stream.Take().find("block") != std::string::npos, place == xScene::PLACE_MISSION) << place;
    }
}

TEST_F(ControlGroupStatesTest, StableNamesExpandToEveryControlOfTheirTexture) {
    Load(R"(<groups><g id="k"><controlsLayout><rectangularLayout/></controlsLayout><controlItems>
        <i class="ButtonWithText"><l texture="a"/></i><i class="button"><l texture="b"/><l texture="a"/></i>
        <i class="ButtonWithText"><l texture="c"/></i></controlItems></g></groups>)");
    ShowActive("k");
    std::vector<std::string> names;
    // A stable name matches a control if any of its appearances uses the texture. BUTTON_2 is
    // found through its second appearance, although its first one uses B.
    GUI::Dynamic::ExpandName("~A", names);
    EXPECT_EQ(names, (std::vector<std::string>{"BUTTONWITHTEXT_1_k_dynamic", "BUTTON_2_k_dynamic"}));
    // The list is not cleared before this call, so the same two controls are found again and must
    // not be added twice.
    GUI::Dynamic::ExpandName("~A", names);
    EXPECT_EQ(names.size(), 2u) << "each once";
    names.clear();
    GUI::Dynamic::ExpandName("", names);
    EXPECT_TRUE(names.empty());
    GUI::Dynamic::ExpandName("plain", names);
    EXPECT_EQ(names, (std::vector<std::string>{"plain"}));

    std::string stable = "BUTTON_2_k_dynamic";
    // The way back is not symmetrical: "~A" leads to this control, but the control's own stable
    // name is "~B", because only the first appearance counts here.
    GUI::Dynamic::ToStableName(stable);
    EXPECT_EQ(stable, "~B") << "the first appearance's texture";
    names.clear();
    // The class is matched without regard to case. The true asks for stable names, so the two
    // matching controls appear as "~A" and "~C", and the plain button is left out.
    GUI::Dynamic::CollectControlNamesByClass("buttonwithtext", names, true);
    EXPECT_EQ(names, (std::vector<std::string>{"~A", "~C"}));
}

TEST_F(ControlGroupStatesTest, AScriptsGroupNameExpandsToTheGroupsControls) {
    Load(R"(<groups><g id="k"><controlsLayout><rectangularLayout/></controlsLayout><controlItems>
        <i class="ButtonWithText"><l texture="a"/></i><i class="dummy"/><i class="button"><l texture="b"/></i>
        </controlItems></g><g id="other"><controlsLayout><rectangularLayout/></controlsLayout><controlItems>
        <i class="button"><l texture="a"/></i></controlItems></g></groups>)");
    // Both groups are shown first, because the names can only expand to controls that have been
    // created.
    ShowActive("k");
    ShowActive("other");
    // A group's id is tried before a texture's name. "~k" names a group and gives its controls,
    // while "~A" is no group and so gives the controls using texture A, from both groups.
    const struct {
        const char* name;
        std::vector<std::string> expanded;
    } cases[] = {
        {"~k", {"BUTTONWITHTEXT_1_k_dynamic", "BUTTON_2_k_dynamic"}},  // the group's controls, no gap
        {"~A", {"BUTTONWITHTEXT_1_k_dynamic", "BUTTON_1_other_dynamic"}},  // no such group: a stable name
        {"~none", {}},
        {"plain", {"plain"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        GUI::Dynamic::ExpandControlName(c.name, names);
        // The call is repeated on the same list to see whether names already there are added
        // again.
        GUI::Dynamic::ExpandControlName(c.name, names);
        if (c.expanded.size() == 1 && c.expanded[0] == "plain") {
            EXPECT_EQ(names, (std::vector<std::string>{"plain", "plain"})) << "a plain name is added as it is";
            continue;
        }
        EXPECT_EQ(names, c.expanded) << c.name << ": each once";
    }
}

TEST_F(ControlGroupStatesTest, ClosingFollowsTransitionsAndVisitsEachGroupOnce) {
    LoadTwoGroups("");
    ControlGroup& g = ShowActive("g");
    ControlGroup& h = ShowActive("h");
    // Only g is closed directly. Its edge leads on to h, and the edge from h back to g would never
    // end if a group already visited were closed again.
    Manager().FindGroup("g")->Close(true);
    EXPECT_FALSE(g.IsShown());
    EXPECT_FALSE(h.IsShown());
    EXPECT_FALSE(Bool(*h.GetItemControl(1), "visible"));
    EXPECT_TRUE(g.HasControls()) << "controls are kept";
    // Measured after closing, so that showing g again can be seen to reuse the kept controls
    // instead of creating new ones.
    const std::size_t children = Parent()->GetChildren().size();
    ShowActive("g");
    EXPECT_EQ(Parent()->GetChildren().size(), children);
    // The button was hidden when its group closed, so reusing it also means making it visible
    // again.
    EXPECT_TRUE(Bool(*g.GetItemControl(1), "visible"));
    Manager().CloseAll();
    EXPECT_EQ(Manager().FirstActiveGroup(), nullptr);
}

}  // namespace
}  // namespace DynamicTest
