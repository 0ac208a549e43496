// Store and load of a page through structured data: kinds 48 and 64 with flag 0x10000.
#include "engine/dda/Service.h"

#include <gtest/gtest.h>

#include "WorkshopServer.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace {

using DdaTest::Workshop;

string StoreText(Workshop& w) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        writer.begb();
        xDda::xService::Store(w, writer);
        writer.endbl();
        writer.Close();
    }
    return stream.Take();
}

void LoadText(Workshop& w, const string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, "workshop.set");
    ASSERT_TRUE(reader.Check(xIo::xSdl::LEX_OPEN));
    xDda::xService::Load(w, reader);
    reader.endb();
    EXPECT_TRUE(reader.CheckEOF());
}

TEST(DdaServiceTest, StoreWritesTheParametersInPageOrderWithTheStoreRequest) {
    Workshop w;
    const string text = StoreText(w);
    EXPECT_EQ(text,
              "{\n"
              "\t{cost 12.5}\n"
              "\t{name \"Smithy \\\"North\\\"\"}\n"
              "\t{kind \"Armor\"}\n"
              "\t{enabled true}\n"
              "\t{tag \"Smith\"}\n"
              "\t{color 0xff102030}\n"
              "\t{\"per day\"\n"
              "\t\t{gold 10}\n"
              "\t\t{wood 2.25}\n"
              "\t}\n"
              "\t{guard 3}\n"
              "\t{guard 4}\n"
              "}\n");
    ASSERT_EQ(w.seen.size(), 1u);
    EXPECT_EQ(w.seen[0].kind, 64);
    EXPECT_EQ(w.seen[0].flags, 0x10000u);
    EXPECT_EQ(w.seen[0].action, 1);
    EXPECT_EQ(w.resets, 0);  // no function section in stored data
}

TEST(DdaServiceTest, APageRoundTripsByteIdentically) {
    Workshop a;
    a.cost = 0.1f;
    a.name = "Tailor / Weaver";
    a.kind = 2;
    a.enabled = false;
    a.tag = eTag("Tailor");
    a.color = 0x00ABCDEFu;
    a.gold = -5;
    a.wood = 1.0e-7f;
    a.guard[0] = 9;
    a.guard[1] = -9;
    Workshop b;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        a, b,
        [](Workshop& w, xIo::xSdl::eWriter& writer) {
            writer.begb();
            xDda::xService::Store(w, writer);
            writer.endbl();
        },
        [](Workshop& w, xIo::xSdl::eReader& reader) {
            reader.begb();
            xDda::xService::Load(w, reader);
            reader.endb();
        }));
    EXPECT_EQ(b.cost, a.cost);
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.kind, a.kind);
    EXPECT_EQ(b.enabled, a.enabled);
    EXPECT_EQ(b.tag, a.tag);
    EXPECT_EQ(static_cast<uint32_t>(b.color), static_cast<uint32_t>(a.color));
    EXPECT_EQ(b.gold, a.gold);
    EXPECT_EQ(b.wood, a.wood);
    EXPECT_EQ(b.guard[0], 9);
    EXPECT_EQ(b.guard[1], -9);
    // Each stored item was loaded with a load request (the last request is the second store).
    ASSERT_GE(b.seen.size(), 2u);
    for (std::size_t i = 0; i + 1 < b.seen.size(); ++i) {
        EXPECT_EQ(b.seen[i].kind, 48);
        EXPECT_EQ(b.seen[i].flags, 0x10000u);
    }
    EXPECT_EQ(b.seen.back().kind, 64);
    EXPECT_EQ(b.seen[0].action, 2);  // the first item is "cost"
}

TEST(DdaServiceTest, LoadTakesKeysInAnyOrderSkipsUnknownOnesAndKeepsMissingOnes) {
    Workshop w;
    LoadText(w,
             "{\n"
             "  {\"Per Day\" {wood 4.5} {unknown 1} {gold 20}}\n"
             "  {legacy_key 1 2 3}\n"
             "  {guard 30} 17 {} {guard 40}\n"
             "  {COST 3}\n"       // an int token reads as a float
             "  {kind Potion}\n"  // an identifier, lower-cased by the reader
             "  {id 99}\n"        // read-only: never read back
             "  {enabled}\n"      // a bare key holds nothing to load
             "}\n");
    EXPECT_EQ(w.cost, 3.0f);
    EXPECT_EQ(w.kind, 2);
    EXPECT_EQ(w.gold, 20);
    EXPECT_EQ(w.wood, 4.5f);
    EXPECT_EQ(w.guard[0], 30);
    EXPECT_EQ(w.guard[1], 40);
    EXPECT_EQ(w.id, 7);
    EXPECT_TRUE(w.enabled);
    EXPECT_EQ(w.name, "Smithy \"North\"");
    EXPECT_EQ(w.tag, eTag("Smith"));
}

TEST(DdaServiceTest, AnEnumerationNameOutsideItsListLoadsAsMinusOne) {
    Workshop w;
    LoadText(w, "{{kind \"Shield\"}}");
    EXPECT_EQ(w.kind, -1);
    // Stored back as a number, which reads again as the same value.
    const string text = StoreText(w);
    EXPECT_NE(text.find("{kind -1}"), string::npos);
    Workshop again;
    LoadText(again, text);
    EXPECT_EQ(again.kind, -1);
}

TEST(DdaServiceTest, AMalformedValueThrowsWithPlaceAndKeepsWhatLoadedBefore) {
    Workshop w;
    try {
        LoadText(w, "{\n{cost 1.5}\n{name \"n\"}\n{enabled maybe}\n{gold 2}\n}");
        FAIL() << "no error";
    } catch (const xIo::xSdl::EFormat& error) {
        EXPECT_EQ(error.Resource(), "workshop.set");
        EXPECT_EQ(error.Line(), 4);
    }
    EXPECT_EQ(w.cost, 1.5f);
    EXPECT_EQ(w.name, "n");
    EXPECT_EQ(xDda::eContext::current, nullptr);  // the contexts are gone with the exception
}

TEST(DdaServiceTest, ValuesAfterTheOneReadAreSkippedAndAMissingOneIsAnError) {
    Workshop w;
    LoadText(w, "{{cost 1.0 2.0 {x}} {gold 5}}");
    EXPECT_EQ(w.cost, 1.0f);
    EXPECT_THROW(LoadText(w, "{{cost {x}}}"), xIo::xSdl::EFormat);
}

// A server whose page holds another server's page in a sub-level, as orders hold their callbacks.
class Order : public xDda::eServer {
public:
    int count = 1;
    Workshop seller;
    void DDA_Handle() override {
        DdaTest::Exchange("count", count);
        if (xDda::SublevelBegin("seller")) {
            seller.DDA_Handle();
            xDda::SublevelEnd();
        }
        DdaTest::Exchange("after", count);  // the same field again, after the sub-level
    }
};

TEST(DdaServiceTest, ANestedServerPageLoadsIntoItsSublevel) {
    Order a;
    a.count = 3;
    a.seller.cost = 7.0f;
    a.seller.gold = 70;
    Order b;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        a, b, [](Order& o, xIo::xSdl::eWriter& w) { xDda::xService::Store(o, w); },
        [](Order& o, xIo::xSdl::eReader& r) { xDda::xService::Load(o, r); }));
    EXPECT_EQ(b.count, 3);
    EXPECT_EQ(b.seller.cost, 7.0f);
    EXPECT_EQ(b.seller.gold, 70);
}

TEST(DdaServiceTest, FilesAreOneBlockAndBadFilesAreRefusedNamingTheFile) {
    TestSupport::ScopedProfileFolder profile;
    Workshop a;
    a.cost = 99.0f;
    ASSERT_TRUE(xDda::xService::Store(a, "@/workshop.set"));
    Workshop b;
    ASSERT_TRUE(xDda::xService::Load(b, "@/workshop.set"));
    EXPECT_EQ(b.cost, 99.0f);

    // A file cut short, and one whose third value is of the wrong type after two good ones.
    profile.Folder().Write("broken.set", "{\n  {cost 5.0}\n  {gold\n");
    profile.Folder().Write("badvalue.set", "{\n  {cost 5.0}\n  {name \"x\"}\n  {enabled 7.5}\n}\n");
    xDebug::eCapture capture;
    Workshop c;
    EXPECT_FALSE(xDda::xService::Load(c, "@/broken.set"));
    EXPECT_FALSE(xDda::xService::Load(c, "@/badvalue.set"));
    EXPECT_FALSE(xDda::xService::Load(c, "@/missing.set"));
    ASSERT_EQ(capture.Errors().size(), 3u);
    EXPECT_NE(capture.Errors()[0].text.find("broken.set(4,1)"), string::npos) << capture.Errors()[0].text;
    EXPECT_NE(capture.Errors()[1].text.find("badvalue.set(4,12)"), string::npos) << capture.Errors()[1].text;
    EXPECT_NE(capture.Errors()[2].text.find("missing.set"), string::npos);
    // A bad file changes nothing: the values read before the fault are put back.
    EXPECT_EQ(c.cost, 12.5f);
    EXPECT_EQ(c.name, "Smithy \"North\"");
}

// A page answered through Exchange and its kin, as the option groups are: a switch written only
// when off, a level, and a count from 0 to 10 whose change sets something off.
class Mixer : public xDda::eServer {
public:
    bool on = true;
    float level = 0.5f;
    int count = 3;
    int setOff = 0;
    void DDA_Handle() override {
        const xDda::eContext* ctx = xDda::eContext::current;
        if (!(on && ctx && ctx->RequireStore())) xDda::Exchange("on", on);
        xDda::Exchange("level", level);
        if (xDda::ExchangeWithin("count", count, 0, 10)) ++setOff;
    }
};

// A file is checked whole before a value is taken: one refused after good values - a float that
// is no number, a count out of range, a syntax fault - leaves every value as it was and sets
// nothing off, also a switch the page does not store as it stands; a check alone takes nothing.
TEST(DdaServiceTest, AFileIsCheckedWholeBeforeAValueIsTaken) {
    TestSupport::ScopedProfileFolder profile;
    for (const char* text : {"{\n{on false}\n{count 7}\n{level inf}\n}\n", "{\n{on false}\n{level 0.25}\n{count 11}\n}\n",
                             "{\n{on false}\n{count 7}\n{level 0.25}\n"}) {
        SCOPED_TRACE(text);
        profile.Folder().Write("mixer.set", text);
        Mixer m;
        xDebug::eCapture capture;
        bool found = false;
        EXPECT_FALSE(xDda::xService::LoadIfPresent(m, "@/mixer.set", found));
        EXPECT_EQ(capture.Errors().size(), 1u);
        EXPECT_TRUE(m.on);
        EXPECT_EQ(m.level, 0.5f);
        EXPECT_EQ(m.count, 3);
        EXPECT_EQ(m.setOff, 0);
    }
    const std::string good = "{\n{on false}\n{count 7}\n{level 0.25}\n}\n";
    Mixer m;
    auto reader = xIo::xSdl::eReader::FromText(good, "mixer.set");
    ASSERT_TRUE(reader.Check(xIo::xSdl::LEX_OPEN));
    xDda::xService::Check(m, reader);
    EXPECT_TRUE(m.on);
    EXPECT_EQ(m.count, 3);
    EXPECT_EQ(m.setOff, 0);
    profile.Folder().Write("mixer.set", good);
    ASSERT_TRUE(xDda::xService::Load(m, "@/mixer.set"));
    EXPECT_FALSE(m.on);
    EXPECT_EQ(m.level, 0.25f);
    EXPECT_EQ(m.count, 7);
    EXPECT_EQ(m.setOff, 1);
}

// A player's file that may be missing: none there is no error, but one there that cannot be read
// is - a key given twice and a float that is no number among it, while the two parameters the page
// declares under one name ("guard") are a list there, and a key the page does not have is passed
// over however often it comes.
TEST(DdaServiceTest, LoadIfPresentTellsAMissingFileFromABadOne) {
    TestSupport::ScopedProfileFolder profile;
    Workshop stored;
    stored.cost = 42.0f;
    ASSERT_TRUE(xDda::xService::Store(stored, "@/workshop.set"));
    ASSERT_NE(TestSupport::TempFolder::Read(profile.Folder() / "workshop.set").find("{guard 4}"), std::string::npos);
    profile.Folder().Write("broken.set", "{\n  {cost 5.0}\n  {gold\n");
    profile.Folder().Write("folder.set/inside", "a folder where the file should be");
    profile.Folder().Write("twice.set", "{\n  {cost 5.0}\n  {cost 6.0}\n}\n");
    profile.Folder().Write("nan.set", "{\n  {cost nan}\n}\n");
    profile.Folder().Write("unknown.set", "{\n  {cost 42.0}\n  {paint 1}\n  {paint {red 2}}\n}\n");
    // A bare key is its key's item: before a value of the key it is that key given twice, before
    // another item of a list it is an item of the list, and of a key the page does not have it is
    // passed over however often it comes.
    profile.Folder().Write("bare.set", "{\n  {cost}\n  {cost 6.0}\n}\n");
    profile.Folder().Write("bare_list.set", "{\n  {guard}\n  {guard 40}\n  {paint}\n  {paint}\n  {cost 42.0}\n}\n");

    struct Case {
        const char* name;
        bool loaded, found, reported;
    };
    for (const Case& c : {Case{"@/workshop.set", true, true, false}, Case{"@/missing.set", false, false, false},
                          Case{"@/broken.set", false, true, true}, Case{"@/folder.set", false, true, true},
                          Case{"@/twice.set", false, true, true}, Case{"@/nan.set", false, true, true},
                          Case{"@/unknown.set", true, true, false}, Case{"@/bare.set", false, true, true},
                          Case{"@/bare_list.set", true, true, false}}) {
        SCOPED_TRACE(c.name);
        xDebug::eCapture capture;
        Workshop w;
        bool found = !c.found;
        EXPECT_EQ(xDda::xService::LoadIfPresent(w, c.name, found), c.loaded);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(capture.Errors().empty(), !c.reported);
        EXPECT_EQ(w.cost, c.loaded ? 42.0f : 12.5f);
        if (std::string(c.name) == "@/bare_list.set") {
            EXPECT_EQ(w.guard[1], 40);
        }
    }
}

// A player's file past what the game writes - nested deeper than the reader's bound, larger than a
// player's file holds - is refused whole in one line naming the file and what is wrong, as a
// damaged one is: no value taken, the file left as it is; a value of 5 MB is quoted by a prefix.
TEST(DdaServiceTest, APlayersFilePastWhatTheGameWritesIsRefusedWholeInOneShortLine) {
    TestSupport::ScopedProfileFolder profile;
    std::string deep = "{\n{cost 5.0}\n{paint ";
    for (std::size_t i = 0; i < xIo::xSdl::eReader::MAX_DEPTH; ++i) deep += "{a ";
    deep += std::string(xIo::xSdl::eReader::MAX_DEPTH + 1, '}') + "\n}\n";
    std::string large = "{\n{cost 5.0}\n";
    large.resize(xDda::xService::MAX_PLAYERS_FILE_BYTES, ' ');
    large += "\n}\n";
    const std::string number = "{\n{cost " + std::string(5 << 20, '7') + "}\n}\n";
    struct Case {
        const char* file;
        const std::string& text;
        std::string message;  // what the line says after the file
    };
    // The "{" past the bound: the file's block and "paint" hold the first two levels.
    const std::string column = std::to_string(8 + 3 * (xIo::xSdl::eReader::MAX_DEPTH - 2));
    for (const Case& c : {Case{"deep.set", deep, "(3," + column + "): blocks nested deeper than 512 in block \"paint\""},
                          Case{"large.set", large, ": " + std::to_string(large.size()) +
                                                       " bytes, more than a player's file holds (16777216)"},
                          Case{"number.set", number, "(2,7): a float out of range: " + std::string(64, '7') + "..."}}) {
        SCOPED_TRACE(c.file);
        const std::string path = profile.Folder().Write(c.file, c.text);
        xDebug::eCapture capture;
        Workshop w;
        bool found = false;
        EXPECT_FALSE(xDda::xService::LoadIfPresent(w, std::string("@/") + c.file, found));
        EXPECT_TRUE(found);
        EXPECT_EQ(w.cost, 12.5f);
        ASSERT_EQ(capture.Errors().size(), 1u);
        const std::string line = capture.Errors()[0].text;
        EXPECT_EQ(line.find(path + c.message), 0u) << line.substr(0, 300);
        EXPECT_LT(line.size(), path.size() + 200) << line.substr(0, 300);
        EXPECT_EQ(TestSupport::TempFolder::Read(path), c.text);
    }
}

// A page that counts the runs of its handler: a value, and a group holding one value and a list of
// two of one name.
class Counted : public xDda::eServer {
public:
    int runs = 0;
    int top = 1;
    int inner = 2;
    int list[2] = {3, 4};
    void DDA_Handle() override {
        ++runs;
        DdaTest::Exchange("top", top);
        if (xDda::SublevelBegin("group")) {
            DdaTest::Exchange("inner", inner);
            DdaTest::Exchange("item", list[0]);
            DdaTest::Exchange("item", list[1]);
            xDda::SublevelEnd();
        }
    }
};

// A player's file of many keys the page does not have, in its level and in a group's, and of more
// items of a list than the page holds, is read with the page's handler run a few times, not once a
// key, and reads as it did: the page's own values taken, every other key passed over however often
// it comes.
TEST(DdaServiceTest, KeysThePageDoesNotHaveRunItsHandlerAFewTimesNotOnceAKey) {
    constexpr int KEYS = 2000;
    std::string text = "{\n";
    for (int i = 0; i < KEYS; ++i) text += "{unknown_" + std::to_string(i) + " " + std::to_string(i) + "}\n{again 1}\n";
    text += "{top 10}\n{group\n";
    for (int i = 0; i < KEYS; ++i) text += "{unknown_" + std::to_string(i) + " 1}\n{item " + std::to_string(i) + "}\n{top 5}\n";
    text += "{inner 20}}\n}\n";
    Counted page;
    xDebug::eCapture capture;
    ASSERT_TRUE(xDda::xService::LoadText(page, text, "many.set", true));
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_EQ(page.top, 10);
    EXPECT_EQ(page.inner, 20);
    EXPECT_EQ(page.list[0], 0);
    EXPECT_EQ(page.list[1], 1);
    // Store before the read, then the check and the load: each runs the handler once a level and
    // once a value taken, and again after it.
    EXPECT_LE(page.runs, 40);
}

}  // namespace
