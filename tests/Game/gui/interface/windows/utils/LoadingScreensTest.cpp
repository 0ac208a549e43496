// The loading screen's lists: setting lines, the sample's lists with their include, includes that
// come back (the base file and a cycle through a second file), names that leave the repository,
// the slide show and the tip picker, and the list chosen for a running campaign.
#include "Game/gui/interface/windows/utils/loadingScreens.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/gui/interface/windows/FrontEndOptionsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/io/Repository.h"
#include "support/TempFolder.h"

namespace {

using Game::Ui::ScreenList;
using Game::Ui::ScreenListManager;

// Feeds list texts and files to the loading screen's parser, then checks the settings, pictures
// and console messages that come out, the order in which pictures and tips are picked, and which
// list the manager selects. Files are written to a temporary folder and mounted over the sample's
// list folder, so a load goes through the repository as in the game. The repository, the random
// source, the tip picker with its key source, and the main menu flag outlive a single test, so the
// fixtures reset them.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class LoadingScreensTest : public testing::Test {
protected:
    void SetUp() override {
        xIo::xRepository::Reset();
        // The sample data folder comes from the environment. Without it the assertion below ends
        // SetUp, and the test body is not run.
        const char* sample = std::getenv("TARVANE_SAMPLE_DATA");
        ASSERT_NE(sample, nullptr);
        ASSERT_TRUE(xIo::xRepository::Mount(sample, "/"));
        ScreenList::ResetTipPicker();
        xRnd::Reset();
    }
    void TearDown() override {
        // The tip test's key source refers to a local set of that test, so it must not stay
        // installed once the test is over.
        ScreenList::SetTipKeySource({}, {});
        xIo::xRepository::Reset();
    }
    // A list file beside the sample's (the repository takes files in when a folder is mounted).
    void Write(const std::string& name, const std::string& text) {
        // Write first, mount second: a file written after the mount would not be taken in. A test
        // with three files therefore mounts the same folder three times.
        folder.Write(name, text);
        ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/interface/screen_list/"));
    }
    TestSupport::TempFolder folder;
    xConsole::eCapture console;
};

TEST_F(LoadingScreensTest, SettingLines) {
    struct Case {
        const char* text;
        bool shuffle;
        float slide;
        float tip;
        int width;
        int height;
        const char* console;
    };
    // Where a line sets nothing, the defaults remain: both periods 3 s and a target of 0 by 0. In
    // "@slideshow9" the 9 is itself the one character skipped, so no number is left and 3 s stays.
    // A bad "@target" does not keep the earlier 320 by 240 but falls back to 0 by 0.
    const Case cases[] = {
        {"; only a comment", false, 3.0f, 3.0f, 0, 0, nullptr},
        {"@shuffle\n@!shuffle", false, 3.0f, 3.0f, 0, 0, nullptr},
        {"@SHUFFLE", true, 3.0f, 3.0f, 0, 0, nullptr},
        {"@slideshow 5  ; five seconds", false, 5.0f, 3.0f, 0, 0, nullptr},
        // The period starts one character past the word, whatever that character is, then past blanks.
        {"@slideshow=4", false, 4.0f, 3.0f, 0, 0, nullptr},
        {"@slideshow   6\n@tipshow 7", false, 6.0f, 7.0f, 0, 0, nullptr},
        {"@tipshow=2.5", false, 3.0f, 2.5f, 0, 0, nullptr},
        {"@slideshow9\n@tipshow", false, 3.0f, 3.0f, 0, 0, nullptr},
        {"@target 320 240", false, 3.0f, 3.0f, 320, 240, nullptr},
        {"@target 320 240\n@target 1 x", false, 3.0f, 3.0f, 0, 0, "Cannot parse attribute '@target [Width] [Height]'"},
    };
    for (const Case& c : cases) {
        // Without this, the message of an earlier case could satisfy a later one.
        console.Clear();
        ScreenList list;
        list.ParseText(c.text, "case.pls");
        EXPECT_EQ(list.shuffle, c.shuffle) << c.text;
        EXPECT_FLOAT_EQ(list.slidePeriod, c.slide) << c.text;
        EXPECT_FLOAT_EQ(list.tipPeriod, c.tip) << c.text;
        EXPECT_EQ(list.targetWidth, c.width) << c.text;
        EXPECT_EQ(list.targetHeight, c.height) << c.text;
        if (c.console) {
            EXPECT_TRUE(Contains(console.Lines(), c.console)) << c.text;
        }
        // Setting lines and comments must not end up as pictures, not even the line that fails to
        // parse.
        EXPECT_TRUE(list.pictures.empty());
    }
    ScreenList flags;
    // The lines apply in order, so the last one wins: background is switched on first and off at
    // the end.
    flags.ParseText("@background\n@stretch\n@showtips\n@showlegal\n@showlogo\n@tipshow 2\n@!background", "f.pls");
    EXPECT_FALSE(flags.background);
    EXPECT_TRUE(flags.stretch && flags.showtips && flags.showlegal && flags.showlogo);
    EXPECT_FLOAT_EQ(flags.tipPeriod, 2.0f);
}

TEST_F(LoadingScreensTest, TheSampleListReadsItsIncludeAndSkipsMissingPictures) {
    // The included list already brings slide1, so the repeated name must not add a second entry,
    // and the missing file must add none.
    Write("extra.pls", "@include single_mission.pls\nslide1.dds ; twice\nmissing.dds\n");
    ScreenList list;
    list.Load("extra.pls");
    const std::string textures = ScreenList::kTextures;
    EXPECT_EQ(list.pictures,
              (std::vector<std::string>{textures + "slide1.dds", textures + "slide2.dds", textures + "slide3.dds"}));
    // The period and target size are not set in extra.pls. They come from the included file, so
    // settings cross an include as pictures do.
    EXPECT_FLOAT_EQ(list.slidePeriod, 5.0f);
    EXPECT_EQ(list.targetWidth, 320);
    EXPECT_TRUE(list.showtips);
    // The base file stays the outer one even after an include was read.
    EXPECT_EQ(list.baseFile, "extra.pls");
    EXPECT_TRUE(Contains(console.Lines(), "ScreenList: Warning! Does not exist file '" + textures + "missing.dds'. Ignore"));
}

TEST_F(LoadingScreensTest, IncludesThatComeBackAreReadOnce) {
    // Two kinds of loop: base.pls names itself, and second and third name each other. Each file
    // holds one slide, so three pictures mean that each was read exactly once.
    Write("base.pls", "slide1.dds\n@include base.pls\n@include second.pls\n");
    Write("second.pls", "slide2.dds\n@include third.pls\n");
    Write("third.pls", "slide3.dds\n@include second.pls\n");
    ScreenList list;
    list.Load("base.pls");
    EXPECT_EQ(list.pictures.size(), 3u) << "the cycle second -> third -> second stops";
    EXPECT_TRUE(Contains(console.Lines(), "ScreenList: Ignore include file base.pls in base file base.pls"));
    EXPECT_TRUE(Contains(console.Lines(), "ScreenList: Ignore include file second.pls"));
}

TEST_F(LoadingScreensTest, NamesOutsideTheRepositoryAreMissingFiles) {
    // One name is used as a picture and one as an include. Both are joined to their folder as
    // written, which is why the message below still shows the dots.
    Write("escape.pls", "../../video/sample.ogg\n@include ../../video/startup.playlist\n");
    ScreenList list;
    list.Load("escape.pls");
    EXPECT_TRUE(list.pictures.empty());
    EXPECT_TRUE(Contains(console.Lines(), "ScreenList: File not exist '/interface/screen_list/../../video/startup.playlist' ignore"));
    EXPECT_TRUE(Contains(console.Lines(), "Does not exist file"));
}

TEST_F(LoadingScreensTest, TheSlideShowAdvancesInTurnOrAtRandom) {
    ScreenList two;
    two.pictures = {"a", "b"};
    std::vector<int> seen;
    // The list starts before its first picture, so the first call gives 0. After the last picture
    // it wraps: 0, 1, 0, 1.
    for (int i = 0; i < 4; ++i) {
        two.ChooseNextPicture();
        seen.push_back(two.currentPicture);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1}));

    ScreenList one;
    one.pictures = {"a"};
    // A shuffled pick avoids the current picture, but with one picture there is no other. The
    // second call must still return and stay at 0.
    one.shuffle = true;
    one.ChooseNextPicture();
    one.ChooseNextPicture();
    EXPECT_EQ(one.currentPicture, 0);

    ScreenList shuffled;
    shuffled.pictures = {"a", "b", "c"};
    shuffled.shuffle = true;
    // A draw from the synced random source would move this counter, so it is compared again after
    // the twenty picks.
    const uint32_t synced = xRnd::synced.Counter();
    for (int i = 0; i < 20; ++i) {
        const int before = shuffled.currentPicture;
        shuffled.ChooseNextPicture();
        EXPECT_NE(shuffled.currentPicture, before);
    }
    EXPECT_EQ(xRnd::synced.Counter(), synced) << "the picks are local";

    ScreenList none;
    none.ChooseNextPicture();
    // With no pictures the index stays at -1, so callers must not use it unchecked.
    EXPECT_EQ(none.currentPicture, -1);
}

TEST_F(LoadingScreensTest, TipsSettleBelowTheFirstMissingKey) {
    std::set<std::string> keys;
    for (int i = 1; i <= 12; ++i) keys.insert("#Tip" + std::to_string(i));
    ScreenList::SetTipKeySource([&](const std::string& key) { return keys.count(key) > 0; },
                                [](const std::string& key) { return "text of " + key; });
    // The picker finds the number of tips by trying. Four hundred draws are enough for its bounds
    // to close in on the keys 1 to 12: 13 is the first number known to be missing, 12 the highest
    // known to exist.
    for (int i = 0; i < 400; ++i) {
        const std::string tip = ScreenList::NextTip();
        // An empty tip is allowed, since a call may give up while the bounds are still wide.
        if (!tip.empty()) {
            // "text of " is 8 characters long, so cutting them off leaves the key, such as
            // "#Tip7".
            EXPECT_TRUE(keys.count(tip.substr(8))) << tip;
        }
    }
    EXPECT_EQ(ScreenList::TipUpperBound(), 13);
    EXPECT_EQ(ScreenList::TipKnownGood(), 12);

    // The bounds found above would otherwise carry over into the case without keys.
    ScreenList::ResetTipPicker();
    ScreenList::SetTipKeySource([](const std::string&) { return false; }, {});
    EXPECT_EQ(ScreenList::NextTip(), "") << "ten misses";
    // A bound of 1 leaves no number to try, and the next call must still return an empty tip.
    EXPECT_EQ(ScreenList::TipUpperBound(), 1);
    EXPECT_EQ(ScreenList::NextTip(), "");
}

class LoadingScreenListsTest : public FrontEndTest::FrontEndOptions {
protected:
    void TearDown() override {
        // The flag is static and would make the next test start as if the main menu had been
        // reached.
        ScreenListManager::SetMainMenuReached(false);
        FrontEndOptions::TearDown();
    }
};

// Three situations give three lists: loading_game until the main menu is reached, sample_main
// while that campaign is selected, and single_mission after it is deselected. SelectList is called
// again after each change, because it makes the choice.
TEST_F(LoadingScreenListsTest, ARunningCampaignUsesItsOwnList) {
    Game::CampaignsManager* campaigns = Game::Application::Instance().GetCampaignsManager();
    ASSERT_NE(campaigns, nullptr);
    campaigns->LoadCampaignGraph();
    ScreenListManager manager;
    manager.LoadLists();
    EXPECT_EQ(manager.Lists().count("sample_main"), 1u);

    manager.SelectList();
    EXPECT_EQ(manager.SelectedName(), "loading_game") << "before the main menu";
    EXPECT_TRUE(ScreenListManager::Current().background);

    ScreenListManager::SetMainMenuReached(true);
    ASSERT_NE(campaigns->SelectCampaign("sample_main"), nullptr);
    manager.SelectList();
    EXPECT_EQ(manager.SelectedName(), "sample_main");
    EXPECT_EQ(ScreenListManager::Current().pictures,
              std::vector<std::string>{std::string(ScreenList::kTextures) + "slide2.dds"});
    ASSERT_NE(manager.PictureSprite(), nullptr);
    // The path is read after the sprite was asked for, and it must be empty again once the picture
    // is unloaded.
    EXPECT_EQ(manager.LoadedPicture(), std::string(ScreenList::kTextures) + "slide2.dds");
    EXPECT_NE(manager.BackgroundSprite(), nullptr);
    manager.UnloadPicture();
    EXPECT_EQ(manager.LoadedPicture(), "");

    campaigns->SelectCampaign("");
    manager.SelectList();
    EXPECT_EQ(manager.SelectedName(), "single_mission");
}

}  // namespace
