// The campaign is a plain record: it copies byte for byte and keeps the capacities that lay out
// the compiled graph image.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignTestSupport.h"

namespace {

using Campaigns::Campaign;
using Campaigns::CampaignCompleteInfo;
using Campaigns::CampaignSelectionParameters;
using Campaigns::Level;
using Campaigns::OnCompleteAssignRules;

// Raw byte copies, such as the memcpy in the copy test below, are defined only for trivially
// copyable types. A member that owns memory, such as a std::string, would stop the build here.
static_assert(std::is_trivially_copyable_v<Campaign>);
static_assert(std::is_trivially_copyable_v<Level>);

// Image sizes: a text reference is 8 bytes, a level reference 4, a list its count and every slot.
constexpr int kRef = 8;
constexpr int kLevelRef = 4;
// The size counts a list's capacity and not its present use, so it does not vary with the content:
// room for three 8-byte slots takes 4 + 3 * 8 = 28 bytes even when the list is empty.
template <class List>
constexpr int ImageOf(int slotSize) {
    return 4 + List::MaxSize() * slotSize;
}

constexpr int kRulesImage = 3 * kRef + ImageOf<decltype(OnCompleteAssignRules::unitRules)>(2 * kRef) +
                            ImageOf<decltype(OnCompleteAssignRules::artefactRules)>(2 * kRef) +
                            ImageOf<decltype(OnCompleteAssignRules::showLevels)>(kRef) + kRef;
// The sum names the members by hand. A changed list capacity alters it and stops the build, but a
// new member counts only once a term is added for it.
static_assert(kRulesImage == 588);

constexpr int kLevelImage = 5 * kRef + ImageOf<decltype(Level::corpsesToPlay)>(kRef) +
                            ImageOf<decltype(Level::levelsToComplete)>(kRef) +
                            ImageOf<decltype(Level::questsToComplete)>(kRef + 4) + kRulesImage +
                            ImageOf<decltype(Level::parents)>(kLevelRef) + ImageOf<decltype(Level::children)>(kLevelRef) +
                            2 * 4 /*location*/ + 4 * 4 /*result, state, condition, operator*/ + 8 /*bools*/ +
                            4 /*checker*/;
static_assert(kLevelImage == 1224);

// The 13 references take 104 bytes and the two counts 8, so a total of 304 leaves 192 bytes: 16
// animation slots of 12 bytes, shared between the two lists.
constexpr int kSelectionImage = ImageOf<decltype(CampaignSelectionParameters::idleAnimations)>(kRef + 4) +
                                ImageOf<decltype(CampaignSelectionParameters::selectedAnimations)>(kRef + 4) +
                                13 * kRef;
static_assert(kSelectionImage == 304);

// A movie slot contains a whole list of its own, so one more slot in completedQuests adds 8 bytes
// for every slot in movies.
constexpr int kMovieImage = kRef + 4 + ImageOf<decltype(CampaignCompleteInfo::Movie::completedQuests)>(kRef);
constexpr int kCompleteInfoImage = 3 * kRef + ImageOf<decltype(CampaignCompleteInfo::movies)>(kMovieImage);
static_assert(kCompleteInfoImage == 732);

// With 28 level slots the levels take 4 + 28 * 1224 = 34276 of the 37104 bytes, and each byte
// added to a level adds 28 here.
constexpr int kCampaignImage = 4 /*type word*/ + 4 + StdLib::CharPool::kCapacity + kRef /*empty image*/ +
                               ImageOf<decltype(Campaign::levels)>(kLevelImage) + 9 * kRef + kSelectionImage +
                               kCompleteInfoImage + ImageOf<decltype(Campaign::corpsesToCreate)>(kRef) +
                               ImageOf<decltype(Campaign::corpseTransfers)>(2 * kRef) +
                               ImageOf<decltype(Campaign::imagesVector)>(kRef) +
                               ImageOf<decltype(Campaign::splashTips)>(kRef) +
                               ImageOf<decltype(Campaign::rootLevels)>(kLevelRef) +
                               ImageOf<decltype(Campaign::levelCache)>(kLevelRef) +
                               ImageOf<decltype(Campaign::completedLevels)>(kRef) + 4 /*version*/ + 4 /*bools*/ +
                               4 /*localizer*/;
static_assert(kCampaignImage == 37104);

TEST(CampaignRecord, NewCampaignHasItsInitialValues) {
    // No object lives at this address. The test compares the pointer and never reads through it.
    auto localizer = reinterpret_cast<Localization::LocalizerText*>(0x1000);
    auto campaign = std::make_unique<Campaign>(localizer);
    EXPECT_EQ(localizer, campaign->localizer);
    EXPECT_EQ(0, campaign->charPool.GetPoolSize());
    EXPECT_EQ(0, campaign->LevelCount());
    EXPECT_EQ(4, campaign->version);
    // The joined flags are false only if each one is, so a single flag left set fails the check
    // without saying which.
    EXPECT_FALSE(campaign->main || campaign->hasDynamicPicture || campaign->completed || campaign->reserved);
    EXPECT_TRUE(campaign->name.IsEmpty());
    EXPECT_TRUE(campaign->GetRandomSplashImage().IsEmpty());

    const Level level;
    EXPECT_EQ(Level::resultNone, level.lastCompleteResult);
    EXPECT_EQ(Level::stateAvailable, level.state);
    EXPECT_EQ(Level::conditionNone, level.condition);
    EXPECT_EQ(0.5f, level.locationX);
    EXPECT_EQ(0.5f, level.locationY);
    EXPECT_TRUE(level.hasAftermath && level.showOnStrategicMap && level.hasStartingShop && level.repeatable);
    EXPECT_FALSE(level.isMovieOnly || level.root || level.hidden || level.reserved);
    EXPECT_EQ(nullptr, level.checker);
}

TEST(CampaignRecord, ACopyLooksUpItsOwnLevels) {
    auto source = std::make_unique<Campaign>();
    CampaignTest::CampaignBuilder build(*source);
    source->SetName("First");
    build.Level("start", true);
    build.Level("next");
    build.Link("start", {"next"});
    source->CompleteLevel("start", 3);

    auto copy = std::make_unique<Campaign>();
    copy->CopyFrom(*source);
    // FindLevel also takes a PoolRef; the explicit string_view chooses the lookup by text.
    Level* next = copy->FindLevel(std::string_view("next"));
    ASSERT_NE(nullptr, next);
    // A lookup that followed an address taken over from the source would land outside the copy's
    // own array.
    EXPECT_GE(next, copy->levels.begin());
    EXPECT_LT(next, copy->levels.end());
    EXPECT_EQ("First", copy->Name());

    // The copy goes on by itself.
    copy->CompleteLevel("next", 3);
    // "next" was opened by completing "start" before the copy was made, and nothing follows it, so
    // completing it completes the campaign.
    EXPECT_TRUE(copy->completed);
    EXPECT_FALSE(source->completed);
    EXPECT_TRUE(source->FindLevel(std::string_view("next"))->IsAvailable());

    // A byte copy is as good as CopyFrom.
    auto bytes = std::make_unique<Campaign>();
    // The cast to void* marks the raw write over a class object as intended. Pointers in the
    // record, such as localizer and the levels' checkers, come across as plain addresses.
    std::memcpy(static_cast<void*>(bytes.get()), copy.get(), sizeof(Campaign));
    EXPECT_TRUE(bytes->FindLevel(std::string_view("next"))->IsCompleted());
}

}  // namespace
