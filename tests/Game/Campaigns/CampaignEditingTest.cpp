/*
 * Edits a campaign in memory through its setters and level calls, and checks both the answer and
 * what stays behind. Texts are references into charPool, which keeps old texts, while levels point
 * at one another by index and are looked up by name through the ordered levelCache; an edit has to
 * keep all of this in step. A setter answers true when something changed. A refused text or list
 * answers false, leaves the old one and adds a failed check to boxes.asserts; renaming an unknown
 * level writes to the error log instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignTestSupport.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Campaigns::Campaign;
using Campaigns::Level;
using CampaignTest::CampaignBuilder;
using CampaignTest::Names;

class CampaignEditing : public testing::Test {
protected:
    CampaignEditing() : campaign(std::make_unique<Campaign>()) { logs.Record(LogManager::ErrorChannel); }

    // The links are indices, which can change when a level is removed, so the tests compare the
    // names behind them.
    std::vector<std::string> Children(const char* name) {
        Campaign::LevelPtrList list;
        for (int32_t index : campaign->FindLevel(std::string_view(name))->children) list.Add(&campaign->LevelAt(index));
        return Names(*campaign, list);
    }
    std::vector<std::string> Roots() {
        Campaign::LevelPtrList list;
        for (int32_t index : campaign->rootLevels) list.Add(&campaign->LevelAt(index));
        return Names(*campaign, list);
    }

    std::unique_ptr<Campaign> campaign;
    TestSupport::LogCapture logs;
    CampaignTest::TestBoxes boxes;
};

TEST_F(CampaignEditing, TextSettersReportWhetherSomethingChanged) {
    EXPECT_TRUE(campaign->SetName("North"));
    EXPECT_FALSE(campaign->SetName("North"));
    const int used = campaign->charPool.GetPoolSize();
    EXPECT_TRUE(campaign->SetName("South"));
    EXPECT_EQ("South", campaign->Name());
    // "South" takes 6 characters, its 5 letters and one more.
    EXPECT_EQ(used + 6, campaign->charPool.GetPoolSize());  // the old name stays in the pool
    EXPECT_TRUE(campaign->SetName("North"));                  // and is found again
    EXPECT_EQ(used + 6, campaign->charPool.GetPoolSize());

    EXPECT_TRUE(campaign->SetVideo("intro.bik"));
    EXPECT_TRUE(campaign->SetVideo(""));
    EXPECT_TRUE(campaign->video.IsEmpty());
    EXPECT_TRUE(campaign->SetHasDynamicPicture(true));
    EXPECT_FALSE(campaign->SetHasDynamicPicture(true));
    EXPECT_TRUE(campaign->SetStrategicMapTexture("BG_WORLDMAP"));
    // The two textures are set separately, but equal texts share one place in the pool, so the
    // references themselves compare equal.
    EXPECT_TRUE(campaign->SetStrategicMapTextureMini("BG_WORLDMAP"));
    EXPECT_EQ(campaign->strategicMapTexture, campaign->strategicMapTextureMini);
    EXPECT_TRUE(boxes.asserts.empty());
}

TEST_F(CampaignEditing, RequiredTextsRefuseTheEmptyText) {
    campaign->SetName("North");
    campaign->SetSkin("SKIN");
    EXPECT_FALSE(campaign->SetName(""));
    EXPECT_FALSE(campaign->SetLocNameKey(""));
    EXPECT_FALSE(campaign->SetLocDescKey(""));
    EXPECT_FALSE(campaign->SetSkin(""));
    // Each of the four refusals fails one check, in the order of the calls.
    ASSERT_EQ(4u, boxes.asserts.size());
    EXPECT_THAT(boxes.asserts[0], HasSubstr("!newName.empty()"));
    EXPECT_THAT(boxes.asserts[1], HasSubstr("!newLocKey.empty()"));
    EXPECT_THAT(boxes.asserts[3], HasSubstr("!skinName.empty()"));
    EXPECT_EQ("North", campaign->Name());
    EXPECT_EQ("SKIN", campaign->Text(campaign->guiSkinName));
}

TEST_F(CampaignEditing, ListSettersTakeOnlyPooledTexts) {
    Campaign::SplashTipList tips;
    tips.Add(campaign->charPool.Intern("Build towers"));
    tips.Add(campaign->charPool.Intern("Pay heroes"));
    EXPECT_TRUE(campaign->SetSplashTips(tips));
    EXPECT_FALSE(campaign->SetSplashTips(tips));

    Campaign::SplashTipList outside = tips;
    // The reference starts 2 characters before the end of the used part and is 5 long, so it ends
    // 3 past it. One bad entry refuses the whole list: the two tips set before are still there
    // further down.
    outside.Add(StdLib::PoolRef{campaign->charPool.GetPoolSize() - 2, 5});  // runs past the used part
    EXPECT_FALSE(campaign->SetSplashTips(outside));
    ASSERT_EQ(1u, boxes.asserts.size());
    EXPECT_THAT(boxes.asserts[0],
                HasSubstr("(size_t)tip.str + tip.len <= ((size_t)&charPool) + charPool.GetPoolSize()"));

    Campaign::CorpseTransferList transfers;
    // The second reference is the campaign, and an empty one points at nothing in the pool, so the
    // check on it fails.
    transfers.Add({campaign->charPool.Intern("army"), StdLib::PoolRef()});
    EXPECT_FALSE(campaign->SetCorpsesTransferList(transfers));
    ASSERT_EQ(2u, boxes.asserts.size());
    EXPECT_THAT(boxes.asserts[1], HasSubstr("(size_t)transfer.campaign.str > (size_t)&charPool"));
    EXPECT_TRUE(campaign->corpseTransfers.Empty());
    EXPECT_EQ(2, campaign->splashTips.Size());

    Campaign::SplashImageList images;
    images.Add(campaign->charPool.Intern("splash1"));
    EXPECT_TRUE(campaign->SetSplashScreens(images));
    EXPECT_EQ("splash1", campaign->Text(campaign->GetRandomSplashImage()));

    Campaigns::CampaignSelectionParameters scene;
    scene.cameraFileName = campaign->charPool.Intern("camera");
    EXPECT_TRUE(campaign->SetSelectionParameters(scene));
    EXPECT_FALSE(campaign->SetSelectionParameters(scene));
}

TEST_F(CampaignEditing, RenamingALevelFollowsItsConditions) {
    CampaignBuilder build(*campaign);
    build.Level("Mine", true);
    // The condition is written "MINE" while the level is "Mine": renaming finds conditions without
    // regard to case and puts the new name in.
    build.Level("Fort").levelsToComplete.Add(campaign->charPool.Intern("MINE"));
    build.Link("Mine", {"Fort"});

    EXPECT_TRUE(campaign->SetLevelName("Mine", "Quarry"));
    EXPECT_EQ(nullptr, campaign->FindLevel(std::string_view("Mine")));
    Level* quarry = campaign->FindLevel(std::string_view("Quarry"));
    ASSERT_NE(nullptr, quarry);
    EXPECT_EQ("Quarry", campaign->Text(campaign->FindLevel(std::string_view("Fort"))->levelsToComplete[0]));
    EXPECT_THAT(Children("Quarry"), ElementsAre("Fort"));

    // The old name is gone, so this is an unknown level: a log line and no failed check.
    EXPECT_FALSE(campaign->SetLevelName("Mine", "Pit"));
    ASSERT_EQ(1u, logs.error.lines.size());
    EXPECT_THAT(logs.error.lines[0], HasSubstr("[CampaignsSetLevelName() ] Level 'Mine' not found"));

    EXPECT_FALSE(campaign->SetLevelName("Quarry", ""));
    ASSERT_EQ(1u, boxes.asserts.size());
    EXPECT_THAT(boxes.asserts[0], HasSubstr("!newName.IsEmpty()"));
    EXPECT_EQ(quarry, campaign->FindLevel(std::string_view("Quarry")));
}

TEST_F(CampaignEditing, AddingAndRemovingLevelsKeepsTheLinks) {
    CampaignBuilder build(*campaign);
    build.Level("A", true);
    build.Level("B");
    build.Level("C");
    build.Level("D", true);
    build.Link("A", {"B", "C"});
    build.Link("B", {"C"});
    build.Link("D", {"C"});

    // Of the four levels D has index 3, and after the removal only 0 to 2 are left, so links to
    // moved levels have to be renumbered. C loses B as a parent and keeps A and D.
    EXPECT_TRUE(campaign->RemoveLevel("B"));
    EXPECT_FALSE(campaign->RemoveLevel("b"));  // exact names only
    EXPECT_EQ(3, campaign->LevelCount());
    EXPECT_THAT(Children("A"), ElementsAre("C"));
    EXPECT_THAT(Roots(), ElementsAre("A", "D"));
    Campaign::LevelPtrList parents;
    for (int32_t index : campaign->FindLevel(std::string_view("C"))->parents) parents.Add(&campaign->LevelAt(index));
    EXPECT_THAT(Names(*campaign, parents), ElementsAre("A", "D"));

    // A level added later whose name was pooled first still comes first in the lookup order.
    Level early;
    early.levelName = campaign->charPool.Find("A");
    // The field is written directly, past SetLevelName, which frees the name "A" for the new
    // level. Interning "A" again adds nothing, as the pool still has it.
    campaign->LevelAt(0).levelName = campaign->charPool.Intern("A0");
    campaign->charPool.Intern("A");
    EXPECT_TRUE(campaign->AddLevel(early));
    EXPECT_TRUE(boxes.asserts.empty());
    EXPECT_EQ(&campaign->LevelAt(3), campaign->FindLevel(std::string_view("A")));

    // One completed parent is enough: the other parent of C, level 0, has not been completed.
    campaign->CompleteLevel("D", 3);
    EXPECT_TRUE(campaign->FindLevel(std::string_view("C"))->IsAvailable());

    while (campaign->LevelCount() < Campaigns::kMaxLevels) {
        Level extra;
        extra.levelName = campaign->charPool.Intern("x" + std::to_string(campaign->LevelCount()));
        ASSERT_TRUE(campaign->AddLevel(extra));
    }
    Level tooMany;
    tooMany.levelName = campaign->charPool.Intern("last");
    EXPECT_FALSE(campaign->AddLevel(tooMany));
}

TEST_F(CampaignEditing, BrokenLinksAreReported) {
    CampaignBuilder build(*campaign);
    build.Level("A", true);
    build.Level("B");
    // Two levels exist, so index 5 leads nowhere, and the picture reference lies outside the pool.
    // ValidateLinks reports both and does not stop at the first.
    campaign->LevelAt(0).children.Add(5);
    campaign->LevelAt(1).levelPicture = StdLib::PoolRef{2000, 3};
    campaign->ValidateLinks();
    ASSERT_EQ(2u, boxes.asserts.size());
    EXPECT_THAT(boxes.asserts[0], HasSubstr("Assert failed, false,"));
    EXPECT_THAT(boxes.asserts[1], HasSubstr("Assert failed, pool.IsIn(levelPicture),"));

    boxes.asserts.clear();
    campaign->LevelAt(0).children.Clear();
    campaign->LevelAt(1).levelPicture = StdLib::PoolRef();
    // The cache has to keep the order of LevelPtrListSortCond, which the lookup relies on; with
    // entries out of place FindLevel answers null and fails no check, and ValidateLinks is the
    // call that reports it.
    std::swap(campaign->levelCache[0], campaign->levelCache[1]);
    EXPECT_EQ(nullptr, campaign->FindLevel(std::string_view("A")));  // an unordered cache finds nothing
    campaign->ValidateLinks();
    ASSERT_EQ(1u, boxes.asserts.size());
    EXPECT_THAT(boxes.asserts[0], HasSubstr("LevelPtrListSortCond"));
}

}  // namespace
