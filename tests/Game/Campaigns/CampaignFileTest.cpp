// Campaign description files: what loading makes of them, what it refuses, and the writer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignSample.h"
#include "Game/Campaigns/CampaignTestSupport.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/Std/LogManager.h"
#include "support/TempFolder.h"
#include "support/TxmlRoundTrip.h"
#include "txml/Document.h"
#include "txml/TXMLException.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Campaigns::Campaign;
using Campaigns::Level;

// Copies the texts out of the pool, so a list of references can be compared with plain strings, in
// list order.
std::vector<std::string> Texts(const Campaign& campaign, const StackArray<StdLib::PoolRef, Campaigns::kMaxLevels>& list) {
    std::vector<std::string> texts;
    for (const StdLib::PoolRef& ref : list) texts.emplace_back(campaign.Text(ref));
    return texts;
}

// Turns level indices into names: an index says where a level stands in this campaign and means
// little in a failure message.
std::vector<std::string> LevelNames(const Campaign& campaign, const Campaigns::LevelIndexList& list) {
    std::vector<std::string> names;
    for (int32_t index : list) names.emplace_back(campaign.Text(campaign.LevelAt(index).levelName));
    return names;
}

// Holds the parsed main sample file. The document is parsed for each test and turned into a
// campaign by Load when the test asks for it, so a test can change nodes first, as the one on
// grade words does.
class SampleCampaign : public testing::Test {
protected:
    SampleCampaign() : document(CampaignTest::LoadSampleDocument(CampaignTest::kMainFile)) {}

    std::unique_ptr<Campaign> Load() {
        auto campaign = std::make_unique<Campaign>();
        campaign->Load(document->GetRoot());
        return campaign;
    }
    const Level& LevelOf(const Campaign& campaign, const char* name) {
        const Level* level = campaign.FindLevel(std::string_view(name));
        EXPECT_NE(nullptr, level) << name;
        // A missing name is reported as a failure, and level 0 then takes its place, so the test
        // goes on instead of following a null pointer. This needs a campaign with at least one
        // level.
        return level ? *level : campaign.LevelAt(0);
    }

    std::unique_ptr<TXML::Document> document;
};

TEST_F(SampleCampaign, LoadsWithTheDefaultsOfTheFile) {
    const auto campaign = Load();
    EXPECT_EQ("sample_main", campaign->Name());
    EXPECT_EQ(2, campaign->version);
    EXPECT_TRUE(campaign->main);
    EXPECT_TRUE(campaign->hasDynamicPicture);
    EXPECT_TRUE(campaign->video.IsEmpty());
    EXPECT_EQ("intro_main", campaign->Text(campaign->videoIntro));
    // Skin, pictures and map textures are kept in upper case; button textures as written.
    EXPECT_EQ("SKIN_MAIN", campaign->Text(campaign->guiSkinName));
    EXPECT_EQ("BG_WORLDMAP_MAIN", campaign->Text(campaign->strategicMapTexture));
    EXPECT_EQ("BG_WORLDMAP_MAIN_MINI", campaign->Text(campaign->strategicMapTextureMini));
    ASSERT_EQ(5, campaign->LevelCount());

    // The button textures follow from the condition when the file names none: without a condition
    // it is the "next" texture, with a silver result the "bonus" one. "m05_ruins" has a texture of
    // its own. For "m02_river" the folder differs from the name of the level.
    const struct {
        const char* level;
        int32_t condition;
        const char* active;
        const char* passed;
        const char* folder;
    } levels[] = {
        {"m01_landing", Level::conditionNone, "but_battle_next_n", "but_battle_next_n", "m01_landing"},
        {"m02_river", Level::conditionNone, "but_battle_next_n", "but_battle_next_n", "m02_river_crossing"},
        {"m03_gold_mine", Level::resultSilver, "but_battle_bonus_next_n", "but_battle_bonus_next_n", "m03_gold_mine"},
        {"m05_ruins", Level::conditionNone, "but_battle_ruins_n", "but_battle_ruins_n", "m05_ruins"},
    };
    for (const auto& expected : levels) {
        SCOPED_TRACE(expected.level);
        const Level& level = LevelOf(*campaign, expected.level);
        EXPECT_EQ(expected.condition, level.condition);
        EXPECT_EQ(expected.active, campaign->Text(level.levelButtonActive));
        EXPECT_EQ(expected.passed, campaign->Text(level.levelButtonPassed));
        EXPECT_EQ(expected.folder, campaign->Text(level.levelTrueFolder));
    }

    const Level& landing = LevelOf(*campaign, "m01_landing");
    EXPECT_EQ("M01_LANDING_PIC", campaign->Text(landing.levelPicture));
    EXPECT_EQ("crown_landing", campaign->Text(landing.assignRules.openCrown));
    // The levels shown on completion are kept apart from the links: "m05_ruins" is in this list
    // and not among the children below.
    EXPECT_THAT(Texts(*campaign, landing.assignRules.showLevels), ElementsAre("m05_ruins"));
    EXPECT_THAT(LevelNames(*campaign, landing.children), ElementsAre("m02_river", "m03_gold_mine"));
    EXPECT_THAT(LevelNames(*campaign, campaign->rootLevels), ElementsAre("m01_landing"));

    const Level& interlude = LevelOf(*campaign, "m04_interlude");
    EXPECT_TRUE(interlude.isMovieOnly);
    EXPECT_FALSE(interlude.hasAftermath || interlude.hasStartingShop || interlude.showOnStrategicMap);
    // 0.5 has an exact float form and is compared as it is; 0.6 further down has not, hence the
    // float comparison there.
    EXPECT_EQ(0.5f, interlude.locationX);
    EXPECT_TRUE(interlude.assignRules.assignAllArtefactsCorpse.IsEmpty());

    const Level& ruins = LevelOf(*campaign, "m05_ruins");
    EXPECT_TRUE(ruins.hidden);
    EXPECT_EQ(Level::operatorAnd, ruins.conditionsOperator);
    EXPECT_THAT(Texts(*campaign, ruins.levelsToComplete), ElementsAre("m01_landing", "m02_river"));
    ASSERT_EQ(1, ruins.questsToComplete.Size());
    EXPECT_FALSE(ruins.questsToComplete[0].done);
    // Load fills the parents from the next-level lists of the other levels, so this checks the
    // reverse side of the links.
    EXPECT_THAT(LevelNames(*campaign, ruins.parents), ElementsAre("m03_gold_mine", "m04_interlude"));
    EXPECT_FLOAT_EQ(0.6f, ruins.locationX);
    EXPECT_FALSE(LevelOf(*campaign, "m03_gold_mine").repeatable);

    ASSERT_EQ(1, campaign->corpseTransfers.Size());
    EXPECT_EQ("sample_side", campaign->Text(campaign->corpseTransfers[0].campaign));
    EXPECT_EQ(2, campaign->splashTips.Size());
    EXPECT_EQ(2, campaign->imagesVector.Size());
    EXPECT_EQ(2, campaign->selectionParameters.idleAnimations.Size());
    EXPECT_EQ(70, campaign->selectionParameters.idleAnimations[0].probability);
    EXPECT_EQ("select/main.cam", campaign->Text(campaign->selectionParameters.cameraFileName));
    ASSERT_EQ(2, campaign->campaignCompleteInfo.movies.Size());
    EXPECT_TRUE(campaign->campaignCompleteInfo.movies[0].movie);
    // The second entry is an effect, not a film: the flag tells which of the two its name stands
    // for.
    EXPECT_FALSE(campaign->campaignCompleteInfo.movies[1].movie);
    EXPECT_EQ("fx/fireworks", campaign->Text(campaign->campaignCompleteInfo.movies[1].name));
}

TEST_F(SampleCampaign, TheSideCampaignTakesTheDefaultsOfTheRoot) {
    auto side = std::make_unique<Campaign>();
    // The document is a temporary and is gone after this statement, so the checks below need a
    // campaign that keeps texts of its own.
    side->Load(CampaignTest::LoadSampleDocument(CampaignTest::kSideFile)->GetRoot());
    EXPECT_EQ(1, side->version);
    EXPECT_EQ("BG_WORLDMAP", side->Text(side->strategicMapTexture));
    EXPECT_EQ("BG_WORLDMAP", side->Text(side->strategicMapTextureMini));
    EXPECT_TRUE(side->splashTips.Empty());
    EXPECT_TRUE(side->selectionParameters.idleAnimations.Empty());
    EXPECT_TRUE(side->selectionParameters.cameraFileName.IsEmpty());
    EXPECT_TRUE(side->campaignCompleteInfo.movies.Empty());
}

TEST_F(SampleCampaign, GradeWordsAreComparedExactly) {
    TXML::Node& mine = document->GetRoot().GetExistingNode("Levels").GetNode(2);
    // The spelling does not match a known grade. Loading goes on without an error, the condition
    // falls back to none, and the button textures go with it, from the "bonus" to the "next"
    // texture.
    mine.SetString("condition", "SilverVictory");
    const auto campaign = Load();
    const Level& level = LevelOf(*campaign, "m03_gold_mine");
    EXPECT_EQ(Level::conditionNone, level.condition);
    EXPECT_EQ("but_battle_next_n", campaign->Text(level.levelButtonActive));
    EXPECT_EQ("but_battle_next_n", campaign->Text(level.levelButtonPassed));
}

TEST_F(SampleCampaign, StoreThenLoadGivesTheSameDocument) {
    const auto original = Load();
    const auto store = [](Campaign& c, TXML::Node& node) { c.Store(node); };
    const auto load = [](Campaign& c, const TXML::Node& node) { c.Load(node); };
    for (int format : {TXML::Document::FormatText, TXML::Document::FormatAuto}) {
        // Each form loads into a new campaign, so nothing read in the first round can hide a loss
        // in the second.
        auto fresh = std::make_unique<Campaign>();
        EXPECT_TRUE(TestSupport::TxmlStoreLoadStore(*original, *fresh, store, load, format)) << "form " << format;
    }
}

TEST_F(SampleCampaign, VersionOneLosesTipsRepeatableMarksAndExtraConditions) {
    auto campaign = Load();
    // The version is lowered on a campaign loaded as version 2, whose tips, conditions and marks
    // are still in memory. They get lost on the way through the node, and the reread campaign has
    // the defaults in their place.
    campaign->version = 1;
    TXML::Node root("Campaign");
    campaign->Store(root);
    auto reread = std::make_unique<Campaign>();
    reread->Load(root);

    EXPECT_EQ(1, reread->version);
    EXPECT_TRUE(reread->splashTips.Empty());
    // In the sample file this level is not repeatable; without the mark it goes back to true.
    EXPECT_TRUE(LevelOf(*reread, "m03_gold_mine").repeatable);
    const Level& ruins = LevelOf(*reread, "m05_ruins");
    EXPECT_EQ(Level::operatorNone, ruins.conditionsOperator);
    EXPECT_TRUE(ruins.levelsToComplete.Empty());
    EXPECT_TRUE(ruins.questsToComplete.Empty());
    // The rest survives.
    EXPECT_EQ(5, reread->LevelCount());
    EXPECT_TRUE(ruins.hidden);
    EXPECT_EQ(2, reread->imagesVector.Size());
}

// A campaign "c1" of two levels, l1 (root) leading to l2, that tests spoil one way or another.
constexpr const char* kSmallCampaign = R"(<?xml version="1.0" encoding="windows-1251"?>
<Root>
	<s_name>c1</s_name>
	<s_locName>C1</s_locName>
	<s_locDescription>C1_DESC</s_locDescription>
	<b_main>true</b_main>
	<s_selectPicture>c1_pic</s_selectPicture>
	<b_hasDynamicPicture>false</b_hasDynamicPicture>
	<CreateCorpses><s_corpse>army</s_corpse></CreateCorpses>
	<Levels>
		<Level>
			<s_name>l1</s_name><b_root>true</b_root><s_image>p1</s_image><CorpsesToPlay/>
			<OnLevelComplete>
				<s_assignAllUnitsCorpse>army</s_assignAllUnitsCorpse>
				<s_assignAllMoneyCorpse>army</s_assignAllMoneyCorpse>
				<s_assignAllArtefactsCorpse/>
				<AssignUnits/><AssignArtefacts/>
			</OnLevelComplete>
			<NextLevelSet><s_nextLevel>l2</s_nextLevel></NextLevelSet>
		</Level>
		<Level>
			<s_name>l2</s_name><b_root>false</b_root><s_image>p2</s_image><CorpsesToPlay/>
			<OnLevelComplete>
				<s_assignAllUnitsCorpse>army</s_assignAllUnitsCorpse>
				<s_assignAllMoneyCorpse>army</s_assignAllMoneyCorpse>
				<s_assignAllArtefactsCorpse/>
				<AssignUnits/><AssignArtefacts/>
			</OnLevelComplete>
			<NextLevelSet/>
		</Level>
	</Levels>
	<CorpsesTransfer/>
	<CampaignCompleteInfo><s_locDlgTitle>T</s_locDlgTitle><s_locDlgText>X</s_locDlgText><s_guiImageName>I</s_guiImageName></CampaignCompleteInfo>
	<GUISkin name="skin"/>
	<StrategicMapTexture/>
	<SplashScreens><s_image>splash</s_image></SplashScreens>
</Root>)";

// Parses kSmallCampaign into a node tree that the tests change before loading, so a fault is made
// in the tree and not in the XML text. The code names a node without its type prefix: "image" here
// is s_image in the text.
class SmallCampaign : public testing::Test {
public:
    SmallCampaign() {
        LogManager::Close();  // fatal errors and failed checks write the logs of the test's profile
        // The size is taken through a string_view, so the closing zero of the literal is not part
        // of the stream.
        StdLib::MemoryStreamIn stream(static_cast<int>(std::string_view(kSmallCampaign).size()), kSmallCampaign);
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "small");
    }
    // The body runs before the members are destroyed, so the logs are closed while the profile
    // folder object still exists.
    ~SmallCampaign() override { LogManager::Close(); }

    TXML::Node& Root() { return document.GetRoot(); }
    TXML::Node& LevelNode(int index) { return Root().GetExistingNode("Levels").GetNode(index); }
    TXML::Node& Rules(int index) { return LevelNode(index).GetExistingNode("OnLevelComplete"); }
    // Replaces the content of the node by one string node per value. An empty value still makes a
    // node, which the tests on empty names depend on.
    static void SetValues(TXML::Node& node, const std::vector<std::string>& values, const char* name) {
        node.Clear();
        for (const std::string& value : values) node.AddString(name, value);
    }

    // The text of the fatal error that loading ends in, or what happened instead.
    std::string FatalText() {
        // A new campaign for each call keeps the load of one case from touching the next. The
        // bracketed words cannot be mistaken for a fatal text: a plain exception, or a load that
        // went through, fails the comparison with its cause in view.
        auto campaign = std::make_unique<Campaign>();
        try {
            campaign->Load(Root());
        } catch (const CampaignTest::FatalErrorThrown& error) {
            return error.what();
        } catch (const std::exception& error) {
            return std::string("<exception> ") + error.what();
        }
        return "<loaded>";
    }

    TestSupport::ScopedProfileFolder profile;
    CampaignTest::TestBoxes boxes;
    TXML::Document document;
};

TEST_F(SmallCampaign, FaultsOfTheFileEndLoadingWithTheirTexts) {
    // The whole text is compared, with the names in it. The splash images are counted from 1 in
    // the message, so the empty entry after "a" is #2. A next level that does not exist is fatal,
    // and so is a link to a root, which may not have a previous level.
    const struct {
        const char* what;
        std::function<void(SmallCampaign&)> spoil;
        std::string fatal;
    } cases[] = {
        {"unknown next level", [](SmallCampaign& t) { t.LevelNode(1).GetExistingNode("NextLevelSet").AddString("nextLevel", "l9"); },
         "Campaign loading failed:\nUnknown level reference:\nlevel='l2' reference='l9'"},
        {"link to a root", [](SmallCampaign& t) { t.LevelNode(1).GetExistingNode("NextLevelSet").AddString("nextLevel", "l1"); },
         "Campaign 'c1' loading failed:\nWrong interlevel link:\ntrying to set previous level 'l2' for root level 'l1'!"},
        {"empty splash image", [](SmallCampaign& t) { SetValues(t.Root().GetExistingNode("SplashScreens"), {"a", ""}, "image"); },
         "Empty icon name from c1! Number of icon is #2. Check node <SplashScreens>"},
        {"empty units corpse", [](SmallCampaign& t) { t.Rules(0).SetString("assignAllUnitsCorpse", ""); },
         "Campaign 'c1' loading failed:\nLevel complete assign rules loading failed:\nEmpty corpse names are not available"},
        {"empty money corpse", [](SmallCampaign& t) { t.Rules(1).SetString("assignAllMoneyCorpse", ""); },
         "Campaign 'c1' loading failed:\nLevel complete assign rules loading failed:\nDestination corpse for money transfer not set"},
        {"unit rule without a name",
         [](SmallCampaign& t) {
             TXML::Node& unit = t.Rules(0).GetExistingNode("AssignUnits").AddNode("Unit");
             unit.AddString("name", "");
             unit.AddString("corpse", "army");
         },
         "Campaign 'c1' loading failed:\nLevel complete assign rules loading failed:\nEmpty unit names are not available"},
        {"artefact rule without a corpse",
         [](SmallCampaign& t) {
             TXML::Node& artefact = t.Rules(0).GetExistingNode("AssignArtefacts").AddNode("Artefact");
             artefact.AddString("name", "sword");
             artefact.AddString("corpse", "");
         },
         "Campaign 'c1' loading failed:\nLevel complete assign rules loading failed:\nEmpty corpses for assign units are not "
         "available"},
        {"29 levels",
         [](SmallCampaign& t) {
             // 27 copies of the second level join the 2 levels there are, which makes 29, one more
             // than the 28 a campaign holds.
             for (int i = 0; i < 27; ++i) t.Root().GetExistingNode("Levels").AddNode(new TXML::Node(t.LevelNode(1)));
         },
         "StackArray<28>: overflow 29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // From the second case on the tree carries the fault of the case before, so it is parsed
        // anew.
        StdLib::MemoryStreamIn stream(static_cast<int>(std::string_view(kSmallCampaign).size()), kSmallCampaign);
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "small");
        c.spoil(*this);
        EXPECT_EQ(c.fatal, FatalText());
    }
}

TEST_F(SmallCampaign, TxmlFaultsInsideALevelAreFatalAndOutsideAreLeftToTheCaller) {
    // The added level has a name and no "root" value. Inside a level the TXML exception is turned
    // into a fatal error that names the campaign.
    Root().GetExistingNode("Levels").AddNode("Level").AddString("name", "l3");
    EXPECT_EQ("Campaign 'c1' loading failed:\nTXML::Node(Level)->GetBool(): cannot find value 'root'", FatalText());

    // Parsed anew, as the broken level would end the loading first.
    StdLib::MemoryStreamIn stream(static_cast<int>(std::string_view(kSmallCampaign).size()), kSmallCampaign);
    document.LoadFromStream(stream, TXML::Document::FormatAuto, "small");
    Root().DeleteNode(Root().FindNodePtr("CampaignCompleteInfo"));
    auto campaign = std::make_unique<Campaign>();
    // Outside the levels the exception leaves Load as it is, so a caller has to be ready for it as
    // well as for the fatal error.
    EXPECT_THROW(campaign->Load(Root()), TXML::ENodeNotFound);
}

TEST_F(SmallCampaign, FullListsLoadWithoutAFailedCheck) {
    // Each list is filled to its last place: 4 splash images, 8 tips and 4 corpses. The check must
    // fail at one more and not already here. The small file has no SplashTips, so that node is
    // added.
    SetValues(Root().GetExistingNode("SplashScreens"), {"s1", "s2", "s3", "s4"}, "image");
    SetValues(Root().AddNode("SplashTips"), {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}, "tip");
    SetValues(Root().GetExistingNode("CreateCorpses"), {"army", "c2", "c3", "c4"}, "corpse");
    auto campaign = std::make_unique<Campaign>();
    campaign->Load(Root());
    EXPECT_THAT(boxes.asserts, testing::IsEmpty());
    EXPECT_EQ(4, campaign->imagesVector.Size());
    EXPECT_EQ(8, campaign->splashTips.Size());
    EXPECT_EQ(4, campaign->corpsesToCreate.Size());
}

TEST_F(SmallCampaign, ListsPastTheirCapacityFailACheckAndKeepWhatFits) {
    SetValues(Root().GetExistingNode("SplashScreens"), {"s1", "s2", "s3", "s4", "s5"}, "image");
    SetValues(Root().AddNode("SplashTips"), {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "tip");
    SetValues(Root().GetExistingNode("CreateCorpses"), {"army", "c2", "c3", "c4", "c5"}, "corpse");
    auto campaign = std::make_unique<Campaign>();
    campaign->Load(Root());
    // The checks come in the order corpses, tips, splash images, which is not the order the test
    // set them in. Unlike a 29th level, the surplus entry is dropped and loading goes on.
    ASSERT_EQ(3u, boxes.asserts.size());
    EXPECT_THAT(boxes.asserts[0], HasSubstr("Too much corpses to create"));
    EXPECT_THAT(boxes.asserts[1], HasSubstr("Too much tips"));
    EXPECT_THAT(boxes.asserts[2], HasSubstr("Too much splash screens"));
    EXPECT_EQ(4, campaign->imagesVector.Size());
    EXPECT_EQ(8, campaign->splashTips.Size());
    EXPECT_EQ(4, campaign->corpsesToCreate.Size());
}

TEST_F(SmallCampaign, NextLevelsAreLinkedOnceAndEmptyNamesSkipped) {
    // The first "l2" makes the link, the empty name is passed over and the second "l2" adds
    // nothing. Both sides stay single: one child for l1, one parent for l2.
    SetValues(LevelNode(0).GetExistingNode("NextLevelSet"), {"l2", "", "l2"}, "nextLevel");
    auto campaign = std::make_unique<Campaign>();
    campaign->Load(Root());
    EXPECT_THAT(LevelNames(*campaign, campaign->LevelAt(0).children), ElementsAre("l2"));
    EXPECT_THAT(LevelNames(*campaign, campaign->LevelAt(1).parents), ElementsAre("l1"));
}

TEST_F(SmallCampaign, AMovieNodeWithBothNamesIsTheMovie) {
    TXML::Node& movie = Root().GetExistingNode("CampaignCompleteInfo").AddNode("Movies").AddNode("Movie");
    // The effect is added first, so the film does not win by coming first in the node.
    movie.AddString("effect", "fx");
    movie.AddString("movie", "film");
    movie.AddNode("CompletedQuests");
    auto campaign = std::make_unique<Campaign>();
    campaign->Load(Root());
    ASSERT_EQ(1, campaign->campaignCompleteInfo.movies.Size());
    EXPECT_TRUE(campaign->campaignCompleteInfo.movies[0].movie);
    EXPECT_EQ("film", campaign->Text(campaign->campaignCompleteInfo.movies[0].name));
}

}  // namespace
