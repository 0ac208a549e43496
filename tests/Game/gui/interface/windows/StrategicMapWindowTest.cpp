// The strategic map over the sample's main campaign after its first level: the markers' kinds,
// looks and order, the hint beside a hovered marker with the prerequisites still to complete, and
// which marker starts which level.
#include "Game/gui/interface/windows/StrategicMapWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/gui/interface/windows/FrontEndCampaignsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/Repository.h"
#include "support/TempFolder.h"

namespace {

using Game::Ui::StrategicMapWindow;

// Puts the sample campaign into a state where one level is completed, hands its levels to the map
// in four sets and checks markers, hint and start actions against the level data. Show() comes
// before Lay(), and both before a marker is used. Expected positions, textures and folders are
// computed from the campaign itself, so they follow its data. Hovering or starting a level also
// changes the shared currentMission.
class StrategicMapWindowTest : public FrontEndTest::FrontEndCampaigns {
protected:
    // The campaign has to be selected before a level of it is completed. Completing m01_landing is
    // what makes m02_river and m03_gold_mine playable.
    void SetUp() override {
        FrontEndCampaigns::SetUp();
        Campaigns().SelectCampaign("sample_main");
        Main().CompleteLevel("m01_landing", 3);
    }

    static StrategicMapWindow& Window() { return *StrategicMapWindow::Instance(); }
    // The sets as the mission-select state hands them over.
    static void Lay() {
        // A level counts as locked when it is in none of the three collected sets. After
        // m01_landing is completed, that leaves m05_ruins locked, because its prerequisites are
        // still open.
        StrategicMapWindow::LevelSet completed, playable, hidden, locked;
        Main().CollectCompletedLevels(completed);
        Main().CollectAvailableLevels(playable);
        Main().CollectHiddenLevels(hidden);
        for (int i = 0; i < Main().LevelCount(); ++i) {
            Campaigns::Level* level = &Main().LevelAt(i);
            bool listed = false;
            // Compares addresses, not names: the sets hold pointers to the campaign's own levels.
            // Once found, "listed" stays true through the remaining sets.
            for (const auto* set : {&completed, &playable, &hidden})
                for (int j = 0; j < set->Size(); ++j) listed = listed || (*set)[j] == level;
            if (!listed) locked.Add(level);
        }
        // The order is hidden, locked, completed, playable, unlike the declaration above. All four
        // have the same type, so the compiler would not notice a swap. A failed ASSERT here leaves
        // only this helper; the calling test goes on.
        ASSERT_TRUE(Window().SetLevels(hidden, locked, completed, playable));
    }
    // Markers are numbered from 1, as in "battle_1". The result is not checked, so Button() needs
    // a number that the layout has.
    static GUI::BaseComponent* Marker(int n) {
        return GUI::Application::Instance().FindComponent("CAMPAIGN_MAP", "battle_" + std::to_string(n));
    }
    static GUI::BaseComponent* Button(int n, const char* button) { return Marker(n)->FindChild(button, true); }
    template <class T>
    static T Get(GUI::BaseComponent* component, const char* property) {
        return component->GetPropertyValue<T>(std::string(property));
    }
    // Level texts are stored as references into the campaign's pool, so only the campaign that
    // owns them can turn them into strings.
    static std::string Text(StdLib::PoolRef ref) { return std::string(Main().Text(ref)); }
    static std::string Hint(const char* property) { return Property("CAMPAIGN_MAP", "PANEL_hint", property).GetString(); }
    static int HintInt(const char* property) { return Property("CAMPAIGN_MAP", "PANEL_hint", property).GetInt(); }
};

TEST_F(StrategicMapWindowTest, CompletedThenPlayableThenLockedMarkers) {
    ASSERT_TRUE(Window().Show());
    Lay();
    EXPECT_FALSE(IsOpen("CAMPAIGN_SELECT"));
    EXPECT_TRUE(Property("CAMPAIGN_MAP", "panel_mission_buttons", "visible").GetBool());

    const Campaigns::Level& first = *Main().FindLevel(std::string_view("m01_landing"));
    // What one marker should look like. "ended" and "opened" tell which of its two buttons is
    // visible, "active" whether it can be used, and "suffix" which variant of the texture it
    // shows.
    struct Case {
        int marker;
        const char* level;
        bool ended, opened, active;
        const char* suffix;
    };
    // Marker 1 is the completed level, 2 and 3 are the playable ones and 5 is the locked one. A
    // locked level shows the same button as a playable one, but both the button and its marker are
    // inactive.
    for (const Case& c : {Case{1, "m01_landing", true, false, true, "_f"}, Case{2, "m02_river", false, true, true, "_n"},
                          Case{3, "m03_gold_mine", false, true, true, "_n"}, Case{5, "m05_ruins", false, true, false, "_n"}}) {
        SCOPED_TRACE(c.level);
        const Campaigns::Level& level = *Main().FindLevel(std::string_view(c.level));
        EXPECT_TRUE(Get<bool>(Marker(c.marker), "visible"));
        EXPECT_EQ(Get<bool>(Marker(c.marker), "active"), c.active);
        EXPECT_EQ(Get<bool>(Button(c.marker, "but_ended"), "visible"), c.ended);
        EXPECT_EQ(Get<bool>(Button(c.marker, "but_opened"), "visible"), c.opened);
        EXPECT_EQ(Get<bool>(Button(c.marker, "but_opened"), "active"), c.active);
        EXPECT_FALSE(Get<bool>(Button(c.marker, "but_hidden"), "visible"));
        EXPECT_EQ(Get<std::string>(Button(c.marker, "but_opened"), "tag"), c.level);
        // The suffix is checked on both buttons, so the one that is not visible has to carry it
        // too.
        EXPECT_EQ(Get<std::string>(Button(c.marker, "but_ended"), "texture"), Text(level.levelButtonPassed) + c.suffix);
        EXPECT_EQ(Get<std::string>(Button(c.marker, "but_opened"), "texture"), Text(level.levelButtonActive) + c.suffix);
        // Locations are fractions of a 1024 by 768 screen, and the cast drops the rest: 0.3 gives
        // 307.2 and so 307.
        EXPECT_EQ(Get<int>(Marker(c.marker), "left"), static_cast<int>(1024.0f * level.locationX));
        EXPECT_EQ(Get<int>(Marker(c.marker), "top"), static_cast<int>(768.0f * level.locationY));
    }
    EXPECT_EQ(Get<std::string>(Button(1, "but_ended"), "highlight_texture"), Text(first.levelButtonPassed) + "_h");
    EXPECT_FALSE(Get<bool>(Marker(4), "visible")) << "the interlude is not shown on the map";
    // The remaining markers have no level and must be hidden, up to the last one the layout
    // provides.
    for (int n = 6; n <= StrategicMapWindow::kMarkers; ++n) EXPECT_FALSE(Get<bool>(Marker(n), "visible")) << n;
}

TEST_F(StrategicMapWindowTest, TheHintOpensBesideTheMarkerAndListsWhatIsLeft) {
    ASSERT_TRUE(Window().Show());
    Lay();
    const Campaigns::Level& ruins = *Main().FindLevel(std::string_view("m05_ruins"));
    // Right of the middle, above it: the panel opens to the marker's left, below it.
    Window().OnMessage(StrategicMapWindow::MT_MOUSEENTER, Button(5, "but_opened"));
    EXPECT_EQ(Campaigns().data.currentMission, ruins.levelName) << "hovering makes the level current";
    EXPECT_TRUE(Property("CAMPAIGN_MAP", "PANEL_hint", "visible").GetBool());
    const int markerX = static_cast<int>(1024.0f * ruins.locationX);
    const int markerY = static_cast<int>(768.0f * ruins.locationY);
    // The panel is shifted 300 to the left and 16 back towards the marker: a marker at 700 would
    // give 416.
    EXPECT_EQ(HintInt("left"), markerX - 300 + 16);
    EXPECT_EQ(HintInt("top"), markerY + 16);
    EXPECT_TRUE(Property("CAMPAIGN_MAP", "mission_pprereq_LIST", "visible").GetBool());
    const ControlsListWrap list("CAMPAIGN_MAP", "mission_pprereq_LIST", false);
    // Two levels are still to be completed before the ruins, and the interlude is one of them. The
    // list therefore has a single row.
    EXPECT_EQ(list.GetItemsCount(), 1) << "the interlude is left out by the ignore table";
    EXPECT_EQ(Property("CAMPAIGN_MAP", "panel_mission_state", "caption").GetString(),
              Localized("#uiNeedCompliteOtherMission"));

    // Below the middle: the panel opens above the marker.
    const Campaigns::Level& landing = *Main().FindLevel(std::string_view("m01_landing"));
    Window().OnMessage(StrategicMapWindow::MT_MOUSEENTER, Button(1, "but_ended"));
    // Here the panel's height is subtracted: a marker at 500 with a panel 200 high would give 500
    // - 200 + 16 = 316.
    EXPECT_EQ(HintInt("top"), static_cast<int>(768.0f * landing.locationY) - HintInt("height") + 16);
    EXPECT_EQ(HintInt("left"), static_cast<int>(1024.0f * landing.locationX) + 16);
    // The landing is completed, so nothing is left to list, and the list shown for the ruins has
    // to disappear again.
    EXPECT_FALSE(Property("CAMPAIGN_MAP", "mission_pprereq_LIST", "visible").GetBool());

    Window().OnMessage(StrategicMapWindow::MT_MOUSEEXIT, Button(1, "but_ended"));
    EXPECT_FALSE(Property("CAMPAIGN_MAP", "PANEL_hint", "visible").GetBool());
    Window().Close();
    // Sends the message straight to the closed window, so the window itself must refuse to show
    // the hint.
    Window().OnMessage(StrategicMapWindow::MT_MOUSEENTER, Button(5, "but_opened"));
    EXPECT_FALSE(Property("CAMPAIGN_MAP", "PANEL_hint", "visible").GetBool()) << "no hint while the map is closed";
}

TEST_F(StrategicMapWindowTest, TheIgnoreTableAnswersPerCampaign) {
    Game::Ui::IgnoreLevelsTable table;
    ASSERT_TRUE(table.Load());
    EXPECT_TRUE(table.IsHidden("m04_interlude", "sample_main"));
    // An entry belongs to one campaign: the same level is not hidden for sample_side, nor for a
    // campaign the table does not know.
    EXPECT_FALSE(table.IsHidden("m04_interlude", "sample_side"));
    EXPECT_FALSE(table.IsHidden("m03_gold_mine", "sample_main"));
    EXPECT_FALSE(table.IsHidden("m04_interlude", "no_campaign"));
}

TEST_F(StrategicMapWindowTest, AnUnreadableIgnoreTableIsReportedOnceAndTheHintStillShows) {
    TestSupport::TempFolder folder;
    // One text leaves its elements unclosed, the other is an empty file. Both must end in the same
    // report.
    for (const char* broken : {"<Campaings><sample_main>", ""}) {
        SCOPED_TRACE(broken);
        // The hint uses a table shared between calls. Without the reset the second text would not
        // be read, and no report would follow.
        Game::Ui::IgnoreLevelsTable::ResetShared();
        // Mounts the broken text under the table's own name, so the window reads it in place of
        // the sample's file.
        ASSERT_TRUE(xIo::xRepository::Mount(folder.Write("ignore.xml", broken), Game::Ui::IgnoreLevelsTable::kFileName));
        ASSERT_TRUE(Window().Show());
        Lay();
        // Capturing starts after the map is laid out, so the lines counted come from the two
        // hovers.
        xConsole::eCapture console;
        Window().OnMessage(StrategicMapWindow::MT_MOUSEENTER, Button(5, "but_opened"));
        // The second hover must not try again and repeat the report.
        Window().OnMessage(StrategicMapWindow::MT_MOUSEENTER, Button(5, "but_opened"));
        int reports = 0;
        for (const auto& line : console.Lines())
            if (line.find("/gameData/Campaigns/IgnoreLevelsGUI.xml") != std::string::npos) ++reports;
        EXPECT_EQ(reports, 1);
        EXPECT_TRUE(Property("CAMPAIGN_MAP", "PANEL_hint", "visible").GetBool());
        // One row more than with the readable table, because the interlude is now listed too.
        EXPECT_EQ(ControlsListWrap("CAMPAIGN_MAP", "mission_pprereq_LIST", false).GetItemsCount(), 2)
            << "nothing is left out";
    }

    // With nothing under this name, Load() returns false. A missing file is thus an ordinary
    // answer and does not throw.
    xIo::xRepository::Delete(Game::Ui::IgnoreLevelsTable::kFileName);
    Game::Ui::IgnoreLevelsTable table;
    EXPECT_FALSE(table.Load()) << "a missing file";
}

TEST_F(StrategicMapWindowTest, AnIgnoreTableWithAnotherRootIsFatal) {
    TestSupport::TempFolder folder;
    // Well-formed, but its root differs from the <Campaings> used in the test before. Unlike a
    // missing file, this makes Load() throw.
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Write("ignore.xml", "<Campaigns/>"), Game::Ui::IgnoreLevelsTable::kFileName));
    Game::Ui::IgnoreLevelsTable table;
    EXPECT_ANY_THROW(table.Load());
}

TEST_F(StrategicMapWindowTest, EachMarkerStartsOnlyItsOwnKindOfLevel) {
    ASSERT_TRUE(Window().Show());
    Lay();
    const Campaigns::Level& landing = *Main().FindLevel(std::string_view("m01_landing"));
    GUI::Action* play = GUI::ActionsManager::Instance().FindRegisteredAction("OpenSelectedCampaignMissionBriefingAction");
    GUI::Action* replay = GUI::ActionsManager::Instance().FindRegisteredAction("OpenSelectedCampaignMissionAftermathAction");
    ASSERT_TRUE(play && replay);
    // The third argument is the button that was clicked, and the actions take the level from it.
    // Here each action gets a button of the other kind: the briefing a completed level, the
    // aftermath a playable one.
    play->ActionExecute(nullptr, nullptr, Button(1, "but_ended"), nullptr);
    replay->ActionExecute(nullptr, nullptr, Button(2, "but_opened"), nullptr);
    EXPECT_TRUE(events.received.empty()) << "the two actions never start a level of the other set";

    play->ActionExecute(nullptr, nullptr, Button(2, "but_opened"), nullptr);
    replay->ActionExecute(nullptr, nullptr, Button(1, "but_ended"), nullptr);
    // A location is campaign, folder and level. The folder comes from levelTrueFolder and may
    // differ from the level's name, as m02_river_crossing does for m02_river.
    EXPECT_EQ(locations, (std::vector<std::string>{"sample_main/m02_river_crossing:m02_river",
                                                   "sample_main/" + Text(landing.levelTrueFolder) + ":m01_landing"}));
    // The replay ran last, so its level is the current one.
    EXPECT_EQ(Campaigns().data.currentMission, landing.levelName);

    // This action starts nothing and just shows a fixed message under its title.
    Run("OpenSelectedCampaignMissionInfoAction");
    EXPECT_EQ(MessageText(), "Info not yet realized!");
    EXPECT_EQ(MessageTitle(), "Open info");
}

}  // namespace
