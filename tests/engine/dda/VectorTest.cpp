// Vectors of servers: the item operations, and the whole vector stored and loaded by xService with
// its items' nested sub-levels, unknown parameters skipped, bad items refused.
#include "engine/dda/Vector.h"

#include <gtest/gtest.h>

#include "engine/core/DebugCapture.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/Service.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace {

// A shop: a price, and a sub-level "Per day" holding another, "Upkeep".
class Shop : public xDda::eServer {
public:
    // Fill changes cost, level and owner. Gold and wood keep these defaults, so the 10 and 0.5 in
    // the stored text come from here.
    float cost = 2.5f;
    int gold = 10;
    float wood = 0.5f;
    int level = 1;
    string owner = "Mara";
    // One method serves both storing and loading. When storing, the order of the calls is the
    // order of the blocks in the file: cost, the sub-level, then owner.
    void DDA_Handle() override {
        xDda::Exchange("Cost", cost);
        if (xDda::SublevelBegin("Per day")) {
            xDda::Exchange("Gold", gold);
            xDda::Exchange("Wood", wood);
            // Each SublevelEnd sits inside the branch of its SublevelBegin, so a level that was
            // not entered is not closed either.
            if (xDda::SublevelBegin("Upkeep")) {
                xDda::Exchange("Level", level);
                xDda::SublevelEnd();
            }
            xDda::SublevelEnd();
        }
        xDda::Exchange("Owner", owner);
    }
};

// A second item type with other parameters, so that a loaded vector has to pick the class by the
// type name in the file.
class Stall : public xDda::eServer {
public:
    bool open = true;
    int stock = 3;
    void DDA_Handle() override {
        xDda::Exchange("Open", open);
        if (xDda::SublevelBegin("Goods")) {
            xDda::Exchange("Stock", stock);
            xDda::SublevelEnd();
        }
    }
};

class Market : public xDda::eVector<xDda::eServer> {
public:
    Market() {
        // This name is what {type ...} holds in a file, and the stem of a name the vector picks
        // itself, such as "shop1". The cast makes the lambda return the base pointer instead of
        // Shop*.
        RegisterType("shop", [] { return static_cast<xDda::eServer*>(new Shop); });
        RegisterType("stall", [] { return static_cast<xDda::eServer*>(new Stall); });
    }
};

// Leaves a shop "north" at 0, turned on, and a stall at 1, turned off, which gets the name
// "stall1". The static_casts hold because the type name asked for decides the class that is made.
void Fill(Market& market) {
    auto* shop = static_cast<Shop*>(market.CreateItemByName("shop", -1, "north"));
    shop->cost = 7.25f;
    shop->level = 3;
    shop->owner = "Orin \"the Old\"";
    auto* stall = static_cast<Stall*>(market.CreateItemByName("stall"));
    stall->stock = 12;
    market.Item_Turn(1, false);
}

TEST(DdaVectorTest, ItemsAreNamedFoundTurnedMovedAndDeleted) {
    Market market;
    EXPECT_EQ(market.Item_GetList(), (std::vector<string>{"shop", "stall"}));
    EXPECT_EQ(market.CreateItemByName("tavern"), nullptr) << "a type the vector cannot make";
    market.CreateItemByName("shop");
    market.CreateItemByName("shop");
    // Index 0 puts the stall in front, so the shops move to 1 and 2.
    market.CreateItemByName("stall", 0, "shop1");  // taken: the vector picks a name
    EXPECT_EQ(market.Count(), 3);
    EXPECT_EQ(market.Item_Name(0), "stall1");
    EXPECT_EQ(market.Item_Name(1), "shop1");
    EXPECT_EQ(market.Item_Name(2), "shop2");
    EXPECT_EQ(market.Item_Find("shop2"), 2);
    EXPECT_EQ(market.Item_Find("nothing"), -1);
    // With a second argument Item_Name renames and returns whether it could. A taken name and an
    // empty one are both refused.
    EXPECT_FALSE(market.Item_Name(0, "shop1")) << "taken";
    EXPECT_FALSE(market.Item_Name(0, ""));
    EXPECT_TRUE(market.Item_Name(0, "corner"));
    EXPECT_EQ(market.Item_Type(0), "stall");
    // With the index alone Item_Turn reads the state, with a bool it sets it and returns success.
    // So the three calls on item 0 give: on at first, turned off, now off. Index 5 does not exist
    // and gives false.
    EXPECT_TRUE(market.Item_Turn(0));
    EXPECT_TRUE(market.Item_Turn(0, false));
    EXPECT_FALSE(market.Item_Turn(0));
    EXPECT_FALSE(market.Item_Turn(5, true));
    // The order goes from corner, shop1, shop2 to shop1, shop2, corner. With three items 2 is the
    // last valid target, so 3 is refused. Deleting item 0 then brings shop2 to the front.
    EXPECT_TRUE(market.Move(0, 2));
    EXPECT_EQ(market.Item_Name(2), "corner");
    EXPECT_FALSE(market.Move(0, 3));
    EXPECT_TRUE(market.Item_Delete(0));
    EXPECT_FALSE(market.Item_Delete(7));
    EXPECT_EQ(market.Item_Name(0), "shop2");
    EXPECT_NE(dynamic_cast<Shop*>(market.Item(0)), nullptr);
    EXPECT_EQ(market.Item(9), nullptr);
}

TEST(DdaVectorTest, TwoServersWithNestedSubLevelsRoundTripThroughASetFile) {
    // Mounts are shared by the tests of the process, so they are cleared here and again after use.
    // The reset here also covers an earlier test that stopped at an ASSERT.
    xIo::xRepository::Reset();
    TestSupport::TempFolder folder;
    xIo::xRepository::Mount(folder.Path().string(), "/set/");
    Market market;
    Fill(market);
    ASSERT_TRUE(xDda::xService::Store(market, "/set/market.set"));
    const std::string first = TestSupport::TempFolder::Read(folder / "market.set");
    // Names come out in lower case, and one with a space is quoted. The type stands first in each
    // item. {off true} is written for the stall, which is turned off, while north, which is on,
    // has no such block.
    EXPECT_EQ(first,
              "{\n"
              "\t{north\n"
              "\t\t{type \"shop\"}\n"
              "\t\t{cost 7.25}\n"
              "\t\t{\"per day\"\n"
              "\t\t\t{gold 10}\n"
              "\t\t\t{wood 0.5}\n"
              "\t\t\t{upkeep\n"
              "\t\t\t\t{level 3}\n"
              "\t\t\t}\n"
              "\t\t}\n"
              "\t\t{owner \"Orin \\\"the Old\\\"\"}\n"
              "\t}\n"
              "\t{stall1\n"
              "\t\t{type \"stall\"}\n"
              "\t\t{off true}\n"
              "\t\t{open true}\n"
              "\t\t{goods\n"
              "\t\t\t{stock 12}\n"
              "\t\t}\n"
              "\t}\n"
              "}\n");

    Market loaded;
    ASSERT_TRUE(xDda::xService::Load(loaded, "/set/market.set"));
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(static_cast<Shop*>(loaded.Item(0))->level, 3);
    EXPECT_FALSE(loaded.Item_Turn(1));
    // Comparing the text of a second store covers the parameters that are not checked one by one
    // above, the escaped quotes in the owner among them.
    ASSERT_TRUE(xDda::xService::Store(loaded, "/set/again.set"));
    EXPECT_EQ(TestSupport::TempFolder::Read(folder / "again.set"), first);
    xIo::xRepository::Reset();

    // The shared in-memory check of the same.
    Market fresh;
    // The repository is already reset here: these forms of Store and Load work straight on a
    // writer and a reader and need no mount.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        market, fresh, [](Market& m, xIo::xSdl::eWriter& w) { xDda::xService::Store(m, w); },
        [](Market& m, xIo::xSdl::eReader& r) { xDda::xService::Load(m, r); }));
}

TEST(DdaVectorTest, UnknownParametersAreSkippedAndTheContentReplaced) {
    Market market;
    Fill(market);
    // Unknown blocks stand at both depths, one with a block nested inside. The known {open false}
    // comes after them, so it is read only if they are skipped to their exact end. It also follows
    // {goods}, though the handler asks for "Open" first: the order in the file is free here.
    auto reader = xIo::xSdl::eReader::FromText(
        "{a {type \"stall\"} {zq_colour 5} {goods {stock 4} {zq_more {x 1}}} {open false}}", "market.set");
    xDda::xService::Load(market, reader);
    // Both items made by Fill are gone, and only "a" is left. It has no {off true}, so it counts
    // as turned on.
    ASSERT_EQ(market.Count(), 1);
    const auto* stall = static_cast<Stall*>(market.Item(0));
    EXPECT_EQ(stall->stock, 4);
    EXPECT_FALSE(stall->open);
    EXPECT_TRUE(market.Item_Turn(0));
}

// A check reads every item and leaves the content as it was.
TEST(DdaVectorTest, ACheckLeavesTheContentAsItWas) {
    Market market;
    Fill(market);
    // The address is kept because equal contents would not show whether the item had been replaced
    // by a new one.
    const xDda::eServer* north = market.Item(0);
    auto reader = xIo::xSdl::eReader::FromText("{a {type \"stall\"} {goods {stock 4}}} {b {type \"shop\"} {cost 1.0}}", "market.set");
    xDda::xService::Check(market, reader);
    ASSERT_EQ(market.Count(), 2);
    ASSERT_EQ(market.Item(0), north);
    EXPECT_EQ(static_cast<Stall*>(market.Item(1))->stock, 12);
    // The first item is good and the second is bad, so the refusal comes after an item was already
    // read, and still the content stands.
    auto refused = xIo::xSdl::eReader::FromText("{a {type \"stall\"}} {b {type \"kiosk\"}}", "market.set");
    EXPECT_THROW(xDda::xService::Check(market, refused), xIo::xSdl::EFormat) << "a check refuses what a load refuses";
    EXPECT_EQ(market.Item(0), north);
}

TEST(DdaVectorTest, ItemsWithoutAKnownTypeAreRefusedNamingTheFile) {
    // Pairs of file text and expected message. The bad item is on the second line of each text,
    // which is why the error is expected to begin with the path and "(2,".
    const char* bad[][2] = {
        {"{\n{a {cost 1}}\n}", "vector item \"a\": {type \"<type name>\"} expected first"},
        {"{\n{a {type \"kiosk\"}}\n}", "vector item \"a\": unknown item type \"kiosk\""},
        {"{\n{a {type \"shop\"}} {a {type \"shop\"}}\n}", "vector item \"a\" is there twice"},
        {"{\n12\n}", "a vector item block"},
    };
    xIo::xRepository::Reset();
    TestSupport::TempFolder folder;
    xIo::xRepository::Mount(folder.Path().string(), "/set/");
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        folder.Write("bad.set", text);
        // Mounted again after each write, since bad.set does not exist yet at the mount above.
        xIo::xRepository::Mount(folder.Path().string(), "/set/");
        Market market;
        xDebug::eCapture capture;
        // Given a path, Load returns false and reports the error once. Given a reader, as with
        // Check above, the EFormat reaches the caller.
        EXPECT_FALSE(xDda::xService::Load(market, "/set/bad.set"));
        ASSERT_EQ(capture.Errors().size(), 1u);
        // Named as it stands on the disk.
        EXPECT_EQ(capture.Errors()[0].text.rfind(folder / "bad.set(2,", 0), 0u) << capture.Errors()[0].text;
        EXPECT_NE(capture.Errors()[0].text.find(message), std::string::npos) << capture.Errors()[0].text;
    }
    xIo::xRepository::Reset();
}

}  // namespace
