// The compiled campaign graph image: written field by field, read back into an equal graph,
// and refused, naming its file, whenever something in it cannot be used.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Campaigns/CampaignGraphStruct.h"
#include "Game/Campaigns/CampaignImageError.h"
#include "Game/Campaigns/CampaignImageFile.h"
#include "Game/Campaigns/CampaignSample.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/Std/ByteOrder.h"
#include "support/TxmlRoundTrip.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Campaigns::Campaign;
using Campaigns::CampaignGraphStruct;
using Campaigns::CampaignImageError;
using Image = std::vector<std::uint8_t>;

// File offsets: the 4-byte magic, then the record.
constexpr size_t kRecord = 4;
// The record opens with a 4-byte campaign count, so the first campaign slot starts at byte 4 + 4 =
// 8 of the file.
constexpr size_t kCampaign0 = kRecord + 4;
constexpr size_t kCampaignSlot = 37108;
// The 1044 bytes ahead of a campaign's levels end with the level count, at 1040. The 28 level
// slots of 1224 bytes then reach to 1044 + 34272 = 35316, where the name reference begins. A
// changed size moves whatever lies behind it, and the tests hold those places as plain numbers.
constexpr size_t kLevel0 = kCampaign0 + 1044;
constexpr size_t kLevelSize = 1224;

// Returns the word signed, so that a stored -1 compares directly. The offset counts from the start
// of the file, magic included, and is not checked: four bytes must follow it.
int32_t WordAt(const Image& image, size_t offset) {
    return static_cast<int32_t>(StdLib::LoadLittleEndian32(image.data() + offset));
}
void SetWord(Image& image, size_t offset, uint32_t value) { StdLib::StoreLittleEndian32(image.data() + offset, value); }

// Makes two campaigns comparable through the TXML text they store. The lambda just fits the member
// Store to the callback that TxmlStoreBytes takes.
std::string StoredText(const Campaign& campaign) {
    const auto store = [](const Campaign& c, TXML::Node& node) { c.Store(node); };
    return TestSupport::TxmlStoreBytes(campaign, store);
}

class CampaignImage : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so graph has to stay declared
    // above image, which is written from it. The image is a snapshot: a test that changes the
    // graph must write it again.
    CampaignImage() : graph(CampaignTest::LoadSampleGraph()), image(Campaigns::WriteCampaignImage(*graph)) {}

    // Reads into a new graph and lets a CampaignImageError pass through to the test.
    std::unique_ptr<CampaignGraphStruct> Read(const Image& bytes) {
        auto read = std::make_unique<CampaignGraphStruct>();
        Campaigns::ReadCampaignImage(bytes, "campaigns.md", localizer, *read);
        return read;
    }

    // A made-up address with no object behind it. It serves to recognise the pointer after a read
    // and must not be dereferenced.
    Localization::LocalizerText* const localizer = reinterpret_cast<Localization::LocalizerText*>(0x1000);
    std::unique_ptr<CampaignGraphStruct> graph;
    Image image;
};

// Pins the layout with literal numbers. A text reference is two words, offset and length, and the
// offset counts from the record: 12 means byte 4 + 12 = 16 of the file, where the 11 characters of
// the name lie. Comparing 12 bytes takes in the closing zero too. The -1 at 75356 is the current
// campaign, none being chosen.
TEST_F(CampaignImage, TheSampleImageHoldsTheRecordAfterTheMagic) {
    ASSERT_EQ(75368u, image.size());
    EXPECT_EQ((Image{0x6C, 0xEB, 0x0A, 0x00}), Image(image.begin(), image.begin() + 4));
    EXPECT_EQ(2, WordAt(image, 4));
    EXPECT_EQ(12, WordAt(image, 35324));  // the name is the first text of the first campaign's pool
    EXPECT_EQ(11, WordAt(image, 35328));
    EXPECT_EQ(-1, WordAt(image, 75356));
    EXPECT_EQ(0, std::memcmp("sample_main", image.data() + 16, 12));
}

TEST_F(CampaignImage, ReadsBackAsTheGraphItWasWrittenFrom) {
    // Gives the graph some progress to carry over, so that a read restoring just the starting
    // states would fail. The fixture's image predates this change, hence the new one.
    graph->campaigns[0].campaign.CompleteLevel("m01_landing", 3);
    image = Campaigns::WriteCampaignImage(*graph);

    const auto read = Read(image);
    EXPECT_EQ(image, Campaigns::WriteCampaignImage(*read));
    ASSERT_EQ(2, read->CampaignCount());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Campaign& original = graph->CampaignAt(i);
        const Campaign& copy = read->CampaignAt(i);
        EXPECT_EQ(StoredText(original), StoredText(copy));
        EXPECT_EQ(original.charPool.GetPoolSize(), copy.charPool.GetPoolSize());
        // Compares up to the full capacity, so the characters behind the used part have to match
        // as well.
        EXPECT_EQ(0, std::memcmp(original.charPool.Data(), copy.charPool.Data(), StdLib::CharPool::kCapacity));
        EXPECT_EQ(localizer, copy.localizer);
        EXPECT_TRUE(read->campaigns[i].flag);
        for (int level = 0; level < copy.LevelCount(); ++level) {
            EXPECT_EQ(original.LevelAt(level).state, copy.LevelAt(level).state);
            EXPECT_EQ(original.LevelAt(level).lastCompleteResult, copy.LevelAt(level).lastCompleteResult);
            // The checker is not restored and comes back null, whereas the localizer is the one
            // handed to the read.
            EXPECT_EQ(nullptr, copy.LevelAt(level).checker);
        }
    }
    EXPECT_EQ(-1, read->currentCampaign);

    // The read graph plays on by itself.
    Campaign& main = read->CampaignAt(0);
    EXPECT_EQ(1, main.completedLevels.Size());
    // Opening one level and revealing another needs the links between levels as well as their
    // states.
    main.CompleteLevel("m02_river", 3);
    EXPECT_TRUE(main.FindLevel(std::string_view("m04_interlude"))->IsAvailable());
    EXPECT_FALSE(main.FindLevel(std::string_view("m05_ruins"))->hidden);
}

// Tips and splash screens belong to the graph, not to a campaign, so their references resolve
// against the graph's own pool. An empty tip still counts as an entry and must come back empty,
// not dropped.
TEST_F(CampaignImage, GraphTextsLieInTheGraphPool) {
    auto document = std::make_unique<TXML::Node>("CampaignGraph");
    TXML::Node& tips = document->AddNode("TextInfo");
    tips.AddString("tip", "TIP_ONE");
    tips.AddString("tip", "");
    document->AddNode("SplashScreens").AddString("image", "splash_graph");
    graph->LoadSplashesAndTips(*document);
    ASSERT_EQ(2, graph->tips.Size());
    EXPECT_TRUE(graph->tips[1].IsEmpty());
    image = Campaigns::WriteCampaignImage(*graph);

    const auto read = Read(image);
    EXPECT_EQ("TIP_ONE", read->charPool.View(read->tips[0]));
    EXPECT_TRUE(read->tips[1].IsEmpty());
    EXPECT_EQ("splash_graph", read->charPool.View(read->splashScreens[0]));
    EXPECT_EQ(image, Campaigns::WriteCampaignImage(*read));
}

TEST_F(CampaignImage, SwappingTheByteOrderTwiceGivesTheBytesBack) {
    Image swapped = image;
    // The view begins behind the magic, so swapping leaves those four bytes alone.
    const auto record = [](Image& bytes) { return CampaignGraphStruct::Image(bytes.data() + kRecord, CampaignGraphStruct::kImageSize); };
    CampaignGraphStruct::SwapByteOrder(record(swapped));
    EXPECT_EQ((Image{0, 0, 0, 2}), Image(swapped.begin() + 4, swapped.begin() + 8));  // the campaign count
    EXPECT_EQ(0, std::memcmp("sample_main", swapped.data() + 16, 12));                // characters stay
    // WordAt loads little-endian and so gets the 12 with its bytes reversed; one more swap
    // restores it.
    EXPECT_EQ(12, static_cast<int32_t>(StdLib::SwapByteOrder32(static_cast<uint32_t>(WordAt(swapped, 35324)))));
    CampaignGraphStruct::SwapByteOrder(record(swapped));
    EXPECT_EQ(image, swapped);
}

TEST_F(CampaignImage, BadImagesAreRefusedNamingTheFile) {
    // The name reference holds offset 12 and length 11. Hence 3 lies before the pool, 13 starts
    // inside the name, and a length of 2000 runs past the pool.
    const size_t nameRef = kCampaign0 + 35316;
    // Level references also count from the record: slot 0 is at 1052 - 4 = 1048. Slot 5, at 1048 +
    // 5 * 1224 = 7168, is the first unused one, since the sample campaign has five levels.
    const size_t rootRef = kCampaign0 + 36636;
    const size_t cacheRef = kCampaign0 + 36752;
    const size_t currentMission = kRecord + 75356;
    const struct {
        const char* what;
        std::function<void(Image&)> spoil;
        // Part of the expected message, which ties a case to the check it is meant for: an image
        // refused for some other reason fails the test.
        const char* error;
    } cases[] = {
        {"1,000 bytes", [](Image& i) { i.resize(1000); }, "1000 bytes, not the 75368 of a campaign graph image"},
        {"another magic", [](Image& i) { i[0] = 0; }, "the magic is"},
        {"29 levels", [](Image& i) { SetWord(i, kCampaign0 + 1040, 29); }, "(levels): 29 entries where 28 fit"},
        {"3 campaigns", [](Image& i) { SetWord(i, kRecord, 3); }, "(campaigns): 3 entries where 2 fit"},
        {"a negative count", [](Image& i) { SetWord(i, kLevel0 + 40, 0xFFFFFFFF); }, "-1 entries where 4 fit"},
        {"a text past its pool", [=](Image& i) { SetWord(i, nameRef + 4, 2000); }, "a text outside the used part of its pool"},
        {"a text before its pool", [=](Image& i) { SetWord(i, nameRef, 3); }, "a text outside the used part of its pool"},
        {"a text inside another", [=](Image& i) { SetWord(i, nameRef, 13); }, "not one whole text of its pool"},
        {"a length of -1", [=](Image& i) { SetWord(i, nameRef + 4, 0xFFFFFFFF); }, "a text of length -1"},
        {"a pool past its capacity", [](Image& i) { SetWord(i, kCampaign0 + 4, 1025); }, "a pool of 1025 characters"},
        {"a level reference between slots", [=](Image& i) { SetWord(i, rootRef, WordAt(i, rootRef) + 4); },
         "a level reference that is not a used level slot"},
        {"a level reference past the levels",
         [=](Image& i) { SetWord(i, rootRef, static_cast<uint32_t>(kLevel0 - kRecord + 5 * kLevelSize)); },
         "a level reference that is not a used level slot"},
        {"an unordered level cache",
         [=](Image& i) {
             // Exchanges the first two cache entries. Both remain valid level references, so the
             // order is all that is wrong.
             const int32_t first = WordAt(i, cacheRef);
             SetWord(i, cacheRef, static_cast<uint32_t>(WordAt(i, cacheRef + 4)));
             SetWord(i, cacheRef + 4, static_cast<uint32_t>(first));
         },
         "campaign 0: the level cache is not ordered by name"},
        {"a level twice in the cache", [=](Image& i) { SetWord(i, cacheRef + 4, static_cast<uint32_t>(WordAt(i, cacheRef))); },
         "campaign 0: the level cache holds a level twice"},
        {"a flag of 2", [](Image& i) { i[kLevel0 + 1212] = 2; }, "a flag of value 2"},
        {"a current mission",
         [=](Image& i) {
             // Borrows the offset and length of the campaign's name, which makes the mission
             // reference non-empty.
             SetWord(i, currentMission, static_cast<uint32_t>(WordAt(i, nameRef)));
             SetWord(i, currentMission + 4, 11);
         },
         "a current mission (an image holds none)"},
        {"a current campaign past the campaigns", [](Image& i) { SetWord(i, kRecord + 75352, 2); }, "current campaign 2 of 2"},
    };
    const auto untouched = Read(image);  // already holds a graph
    const Image before = Campaigns::WriteCampaignImage(*untouched);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the damage of one from reaching the next.
        Image bad = image;
        c.spoil(bad);
        try {
            Campaigns::ReadCampaignImage(bad, "campaigns.md", localizer, *untouched);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const CampaignImageError& error) {
            EXPECT_THAT(error.what(), StartsWith("campaigns.md: "));
            EXPECT_THAT(error.what(), HasSubstr(c.error));
        }
        // A refused image must leave the target graph as it was, even when the error lies deep in
        // the record.
        EXPECT_EQ(before, Campaigns::WriteCampaignImage(*untouched));
    }
}

TEST_F(CampaignImage, AnUnusedCampaignSlotIsIgnored) {
    auto single = std::make_unique<CampaignGraphStruct>();
    single->AddCampaign(CampaignTest::LoadSampleDocument(CampaignTest::kSideFile)->GetRoot(), nullptr);
    Image bytes = Campaigns::WriteCampaignImage(*single);
    // Whatever the second slot holds, it is not read.
    std::memset(bytes.data() + kCampaign0 + kCampaignSlot, 0xEE, kCampaignSlot);
    const auto read = Read(bytes);
    EXPECT_EQ(1, read->CampaignCount());
    EXPECT_EQ("sample_side", read->CampaignAt(0).Name());
}

// One byte beyond 75368 is enough to tell that a stream is too long. The second stream has two
// extra bytes, 75370 in all, and must throw.
TEST_F(CampaignImage, AStreamIsReadUpToOneBytePastAnImage) {
    auto read = std::make_unique<CampaignGraphStruct>();
    StdLib::MemoryStreamIn stream(static_cast<int>(image.size()), image.data());
    Campaigns::ReadCampaignImage(stream, localizer, *read);
    EXPECT_EQ(image, Campaigns::WriteCampaignImage(*read));

    Image longer = image;
    longer.push_back(0);
    longer.push_back(0);
    StdLib::MemoryStreamIn longStream(static_cast<int>(longer.size()), longer.data());
    EXPECT_THROW(Campaigns::ReadCampaignImage(longStream, localizer, *read), CampaignImageError);
}

TEST_F(CampaignImage, ClearUnusedSlotsZeroesOnlyWhatCarriesNoMeaning) {
    // Stale entries past the counts, as removing entries leaves them.
    Campaign& main = graph->CampaignAt(0);
    // In memory a root is a level index, here 4 for the last of five. Removing it lowers the count
    // but leaves the 4 in the storage.
    main.rootLevels.Add(4);
    main.rootLevels.RemoveLast();
    Campaigns::Level& landing = main.LevelAt(0);
    landing.children.Add(4);
    landing.children.RemoveLast();
    graph->ClearUnusedSlots();

    // Indexing from begin() reaches the storage past the count: slot 1 behind one root, slot 2
    // behind two children.
    EXPECT_EQ(0, main.rootLevels.begin()[1]);
    EXPECT_EQ(0, landing.children.begin()[2]);
    ASSERT_EQ(1, main.rootLevels.Size());
    EXPECT_EQ(0, main.rootLevels[0]);
    EXPECT_EQ(2, landing.children.Size());
    EXPECT_EQ(5, main.LevelCount());
    // With the stale entries gone the graph gives the same bytes as before they were added.
    EXPECT_EQ(image, Campaigns::WriteCampaignImage(*graph));
}

// The list for a campaign index names what other campaigns pass to it: nothing for the first, one
// name for the second.
TEST(CampaignGraph, CampaignsGetTheCorpsesOthersHandThem) {
    const auto graph = CampaignTest::LoadSampleGraph();
    EXPECT_EQ(0, graph->IncomingCorpses(0).Size());
    const Campaigns::CorpseNameList incoming = graph->IncomingCorpses(1);
    ASSERT_EQ(1, incoming.Size());
    EXPECT_EQ("heroes", incoming[0]);
}

TEST(CampaignGraph, ACampaignWhoseReadingFailedStaysUnflagged) {
    auto graph = std::make_unique<CampaignGraphStruct>();
    TXML::Node root("Campaign");
    root.AddString("name", "broken");
    EXPECT_THROW(graph->AddCampaign(root, nullptr), TXML::TXMLException);
    ASSERT_EQ(1, graph->CampaignCount());
    // The campaign is counted although reading it threw, so the count alone does not show that a
    // campaign is usable; the flag does.
    EXPECT_FALSE(graph->campaigns[0].flag);
}

}  // namespace
