/*
 * Checks the reader of the brace-delimited text format: its values, its ways into and out of
 * blocks, its walks, and above all its refusals, which carry resource, line, column and block
 * path. Many tests hold a table of texts with the calls to run on them; a fresh reader takes the
 * text, and the EFormat it throws is compared with the expected place and message. A reader moves
 * forward through its data, so the order of calls matters: a block is entered, its name taken,
 * then its values read. Modes such as StrictWalks are set before reading. Later tests go through
 * mounted files, streams and the writer.
 */
#include "engine/io/Sdl/Reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/io/DiskName.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Writer.h"
#include "support/TempFolder.h"

namespace {

using xIo::xSdl::EFormat;
using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;

// Reads everything: every named item's values as text, every unnamed value, nested blocks too.
void ReadAll(eReader& r) {
    r.Walk([&](eReaderIterator& it) {
        // Walk also calls the visitor once before the first item and once after the last. Neither
        // visit has an item to read, so reading there would take tokens that belong to the walk
        // itself.
        if (it.First() || it.Last()) return;
        if (!it.Named() && r.Peek() == xIo::xSdl::LEX_OPEN) {
            // An unnamed block has no key for Walk to take, so the visitor opens the brace itself
            // before walking the content.
            r.begb();
            ReadAll(r);
            return;
        }
        while (!r.End()) {
            if (r.Peek() == xIo::xSdl::LEX_OPEN) {
                r.begb();
                ReadAll(r);
            } else {
                // With true, SkipBlock passes over whatever comes next, be it one value or a whole
                // block. Here it takes one value, which makes the reader check its form, such as
                // the digits of "1.2.3".
                r.SkipBlock(true);
            }
            // An unnamed value is an item of its own, so one is taken per visit. A named item owns
            // everything up to its closing brace, so the loop goes on until End.
            if (!it.Named()) break;
        }
    });
}

// Reads the value of the first item as one type.
template <class T>
std::function<void(eReader&)> FirstValueAs() {
    // The lambda captures nothing and fits the read column of the tables below. EnterBlock takes
    // the brace and the name, which leaves the reader at the value; the type of the local picks
    // the overload of >> under test, and the value itself is dropped.
    return [](eReader& r) {
        r.EnterBlock();
        T value{};
        r >> value;
    };
}

TEST(SdlReaderTest, TruncatedAndGarbledInputsNameTheLineAndColumn) {
    // Lines and columns count from 1 and point at the token that is refused. Where the data runs
    // out they point just past the last character: "{a 1" has four characters, so the error is at
    // column 5, while the message names the brace that was left open. A tab counts as one column.
    struct Case {
        const char* text;
        std::function<void(eReader&)> read;
        int line, column;
        const char* message;
    };
    // The range cases sit one step past the limit: 2147483648 is 2^31 for an int, 65536 and
    // 0x10000 are 2^16 for an unsigned short. 4294967296 is 2^32 and is refused for unsigned long
    // too, although that type may have 64 bits, so a file reads alike on different platforms.
    // Quoting matters: "1.0" in quotes is a string and is not turned into a float, and 12 without
    // quotes is not a string.
    const Case cases[] = {
        {"{a 1", ReadAll, 1, 5, "ends inside the block opened at line 1, column 1"},
        {"{a\n  {b 1}\n  {c", ReadAll, 3, 5, "ends inside the block opened at line 3, column 3"},
        {"{a {b {c", ReadAll, 1, 9, "line 1, column 7"},
        {"{a \"abc}", ReadAll, 1, 4, "string not closed"},
        {"{a \"abc\\\"}", ReadAll, 1, 4, "string not closed"},
        {"{a 1}\n}", ReadAll, 2, 1, "without a block to close"},
        {"{a 1.2.3}", ReadAll, 1, 4, "bad number \"1.2.3\""},
        {"{a 12abc}", ReadAll, 1, 4, "bad number"},
        {"{a 1.}", ReadAll, 1, 4, "bad number"},
        {"{a 1e}", ReadAll, 1, 4, "bad number"},
        {"{a 0xfg}", ReadAll, 1, 4, "bad number"},
        {"{a\t#}", ReadAll, 1, 4, "unexpected \"#\""},
        {"{a +}", ReadAll, 1, 4, "unexpected \"+\""},
        {"{a \x01}", ReadAll, 1, 4, "unexpected byte 1"},
        {"{a 1}\n{b 2.5}", [](eReader& r) { r.Walk([&](eReaderIterator& it) { if (it.Named()) r.GetInt(); }); },
         2, 4, "an int expected, found \"2.5\""},
        {"{a 2147483648}", FirstValueAs<int>(), 1, 4, "an int out of range"},
        {"{a 0x100000000}", FirstValueAs<int>(), 1, 4, "an int out of range"},
        {"{a -1}", FirstValueAs<unsigned>(), 1, 4, "an unsigned out of range"},
        {"{a 4294967296}", FirstValueAs<unsigned long>(), 1, 4, "an unsigned out of range"},
        {"{a 0x10000}", FirstValueAs<unsigned short>(), 1, 4, "an unsigned short out of range"},
        {"{a 65536}", FirstValueAs<unsigned short>(), 1, 4, "an unsigned short out of range"},
        {"{a yes}", FirstValueAs<bool>(), 1, 4, "a bool expected"},
        {"{a 2}", FirstValueAs<bool>(), 1, 4, "a bool expected"},
        {"{a 1e999}", FirstValueAs<float>(), 1, 4, "a float out of range"},
        {"{a \"1.0\"}", FirstValueAs<float>(), 1, 4, "a float expected"},
        {"{a 12}", FirstValueAs<std::string>(), 1, 4, "a string expected"},
        {"{a {b}}", FirstValueAs<int>(), 1, 4, "an int expected, found \"{\""},
        {"{a}", FirstValueAs<int>(), 1, 3, "an int expected, found \"}\""},
        {"{ 1 2 }", [](eReader& r) { r.EnterBlock(); }, 1, 3, "a block name expected"},
        {"  1", [](eReader& r) { r.begb(); }, 1, 3, "a block (\"{\") expected"},
        {"", [](eReader& r) { r.GetString(); }, 1, 1, "a string expected, found the end of the data"},
        {"{a}", [](eReader& r) { r.endb(); }, 1, 1, "no block to leave"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto reader = eReader::FromText(c.text, "/set/test.set");
        try {
            c.read(reader);
            ADD_FAILURE() << "no error";
        } catch (const EFormat& error) {
            EXPECT_EQ(error.Resource(), "/set/test.set");
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(error.Column(), c.column);
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.what();
            // rfind with position 0 can match only at the start, so this tests that the message
            // begins with the resource name, the line and the column.
            EXPECT_EQ(std::string(error.what()).rfind("/set/test.set(" + std::to_string(c.line) + "," +
                                                          std::to_string(c.column) + "): ", 0), 0u) << error.what();
        }
    }
}

// Nesting past the bound is refused at the "{" that goes past it, whether the block is read,
// skipped or never closed, naming the bound; the bound itself is read.
TEST(SdlReaderTest, BlocksNestedPastTheBoundAreRefusedAtTheirBrace) {
    // Each level adds the three characters "{a ", so the nth brace stands at column 3 * (n - 1) +
    // 1. The closing braces follow in one run, which makes the text well formed at any depth.
    const auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += "{a ";
        return text + std::string(depth, '}');
    };
    // Enters the outermost block alone and leaves it at once, so endb has to pass over the nested
    // blocks unread. The bound must hold on this path as well as when each block is entered.
    const auto skipped = [](eReader& r) {
        r.EnterBlock();
        r.endb();
    };
    // With the bound at 512, the brace that breaks it is the 513th, at column 3 * 512 + 1 = 1537.
    // In the case of bare braces one level is one column wide, so the same brace is at column 513.
    const int past = 3 * static_cast<int>(eReader::MAX_DEPTH) + 1;  // the column of the "{" past the bound
    struct Case {
        std::string text;
        std::function<void(eReader&)> read;
        int line, column;  // 0: read whole
    };
    const Case cases[] = {
        {nested(eReader::MAX_DEPTH), ReadAll, 0, 0},
        {nested(eReader::MAX_DEPTH), skipped, 0, 0},
        {nested(eReader::MAX_DEPTH + 1), ReadAll, 1, past},
        {nested(eReader::MAX_DEPTH + 1), skipped, 1, past},
        {"{b 1}\n" + nested(100000), [](eReader& r) { r.SkipBlock(true); r.SkipBlock(true); }, 2, past},
        // Never closed: refused at the bound, not at the end of a megabyte of open blocks.
        {std::string(1 << 20, '{'), [](eReader& r) { r.SkipBlock(true); }, 1, static_cast<int>(eReader::MAX_DEPTH) + 1},
    };
    for (const auto& c : cases) {
        // The texts reach hundreds of kilobytes and more, so the trace shows the first 20
        // characters and the size instead of the whole input.
        SCOPED_TRACE(c.text.substr(0, 20) + " (" + std::to_string(c.text.size()) + " bytes)");
        auto reader = eReader::FromText(c.text, "/set/test.set");
        try {
            c.read(reader);
            // Reached when nothing was thrown, which is right just for the cases marked 0. If one
            // of those throws instead, the comparison of the line in the handler fails, as lines
            // start at 1.
            EXPECT_EQ(c.line, 0) << "no error";
            EXPECT_TRUE(reader.CheckEOF());
        } catch (const EFormat& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_EQ(error.Column(), c.column);
            EXPECT_NE(error.Message().find("blocks nested deeper than 512"), std::string::npos) << error.what();
        }
    }
}

// A refusal quotes at most a bounded prefix of what it refuses - a value, a key, a block path -
// so a huge one still makes a short line.
TEST(SdlReaderTest, ARefusalQuotesABoundedPrefixOfWhatItRefuses) {
    const std::string huge(5 << 20, '7');
    // The cut text is QUOTED_LENGTH characters followed by three dots. Characters in front of the
    // sevens count towards the length, so the cases with "0x" or "2." drop two sevens from this
    // string and the one with "x" drops one.
    const std::string quoted = std::string(xIo::xSdl::QUOTED_LENGTH, '7') + "...";
    // The visitor takes nothing, so WalkKnown finds the huge key unread and refuses it as unknown.
    const auto walkKnown = [](eReader& r) { r.WalkKnown("top", [](eReaderIterator&) {}); };
    // The failing value is inside {b x}, so the path would be the huge name followed by "/b". The
    // path is cut as a whole: the expected text closes its quote right after the dots and "b" no
    // longer appears.
    const auto inside = [](eReader& r) {
        r.EnterBlock();
        r.EnterBlock();
        r.GetInt();
    };
    struct Case {
        std::string text;
        std::function<void(eReader&)> read;
        std::string message;  // a part of the message
    };
    const Case cases[] = {
        {"{a " + huge + "}", FirstValueAs<int>(), "an int out of range: " + quoted},
        {"{a 0x" + huge + "}", FirstValueAs<int>(), "an int out of range: 0x" + quoted.substr(2)},
        {"{a " + huge + "}", FirstValueAs<float>(), "a float out of range: " + quoted},
        {"{a " + huge + "x}", ReadAll, "bad number \"" + quoted + "\""},
        {"{a " + huge + "}", [](eReader& r) { r.EnterBlock(); r.ReadIntIn("count", 0, 9); },
         "\"count\" must be from 0 to 9, found " + quoted},
        {"{a 2." + huge + "}", [](eReader& r) { r.EnterBlock(); r.ReadFloatIn("share", 0, 1); },
         ", found 2." + quoted.substr(2)},
        {"{\"" + huge + "\" 1}", walkKnown, "unknown key \"" + quoted + "\""},
        {"{\"" + huge + "\" {b x}}", inside, "in block \"" + quoted + "\""},
        {"{a x" + huge + "}", FirstValueAs<int>(), "an int expected, found \"x" + quoted.substr(1) + "\""},
        // A reader's own check that quotes it whole is cut too, the block named after it.
        {"{a 1}", [&](eReader& r) { r.EnterBlock(); r.Fail("a check found " + huge); }, "777... in block \"a\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto reader = eReader::FromText(c.text, "/set/test.set");
        try {
            c.read(reader);
            ADD_FAILURE() << "no error";
        } catch (const EFormat& error) {
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << std::string(error.what()).substr(0, 300);
            // The inputs are 5 MiB long. The limit leaves room for the place, the wording, one cut
            // value and one cut path, and fails as soon as anything is quoted whole.
            EXPECT_LT(std::string(error.what()).size(), 600u);
        }
    }
}

TEST(SdlReaderTest, ASetFileIsOneBlockThatCheckOpens) {
    auto r = eReader::FromText("// classes\n{ \"Unit\" \"Hero\" castle }\n");
    // A check that does not match leaves the reader where it was, so the next line still finds the
    // brace. The comment line in front of it is passed over as blank space.
    EXPECT_FALSE(r.Check(xIo::xSdl::LEX_STRING));
    ASSERT_TRUE(r.Check(xIo::xSdl::LEX_OPEN));
    EXPECT_EQ(r.Depth(), 1);
    EXPECT_TRUE(r.Check(xIo::xSdl::LEX_STRING));  // looked at, not taken
    std::vector<std::string> names;
    while (!r.End()) names.push_back(r.GetString());
    EXPECT_EQ(names, (std::vector<std::string>{"Unit", "Hero", "castle"}));
    // With false, SkipBlock leaves the block the reader is in. After that the data is used up, and
    // End is true there as well as in front of a closing brace.
    r.SkipBlock(false);
    EXPECT_TRUE(r.CheckEOF());
    EXPECT_TRUE(r.End());
}

TEST(SdlReaderTest, BlocksAreReadByPositionAndSkipped) {
    // The shape of a mission file read for its clippers and kingdoms.
    auto r = eReader::FromText(R"(
{"clippers" "[auto]" {rect 1.5 2 3 4} {extra 1}}
{"kingdoms" {{KingdomDescriptor {name "k1"}} {humanplayer true}} {treasure {gold 5}} {color 0xff00ff00}}
{ignored {deep {deeper}}}
)");
    // begb takes just the brace. The first thing inside is a quoted string that is read as a value
    // here, where EnterBlock would have taken it as the block's name.
    r.begb();
    EXPECT_TRUE(r.Check(xIo::xSdl::LEX_STRING));
    EXPECT_EQ(r.GetString(), "clippers");
    EXPECT_EQ(r.GetString(), "[auto]");
    r.EnterBlock();
    EXPECT_EQ(r.Token(), "rect");
    float x1, y1, x2, y2;
    r >> x1 >> y1 >> x2 >> y2;
    EXPECT_EQ(x1, 1.5f);
    EXPECT_EQ(y2, 4.0f);
    r.SkipBlock(false);  // leaves "rect"
    r.SkipBlock(false);  // leaves "clippers", {extra 1} unread

    EXPECT_EQ(r.EnterBlock(), "kingdoms");
    // This block has no name, as its first element is another block, so begb is used; EnterBlock
    // would refuse it for want of a name.
    r.begb();
    EXPECT_EQ(r.EnterBlock(), "kingdomdescriptor");
    EXPECT_EQ(r.EnterBlock(), "name");
    EXPECT_EQ(r.GetString(), "k1");
    r.endb();
    r.endb();
    r.EnterBlock();
    EXPECT_TRUE(r.GetBool());
    r.endb();
    // The calls must pair up: the endb above leaves humanplayer and this one leaves the unnamed
    // block around it. The reader then stands before the treasure block, still inside kingdoms.
    r.endb();
    r.SkipBlock(true);  // the treasury, whole
    EXPECT_EQ(r.EnterBlock(), "color");
    unsigned color = 0;
    // 0xff00ff00 is above 2147483647, the largest int, so a colour is read into an unsigned.
    r >> color;
    EXPECT_EQ(color, 0xff00ff00u);
    r.endb();
    r.endb();
    // CheckEOF merely looks: one block remains, and it is still there for the SkipBlock that
    // follows.
    EXPECT_FALSE(r.CheckEOF());
    r.SkipBlock(true);
    EXPECT_TRUE(r.CheckEOF());
}

TEST(SdlReaderTest, WalkVisitsItemsInFileOrderAndPassesOverWhatNobodyTakes) {
    auto r = eReader::FromText("{A 1} 7 {b} {\"Helper/Quests\" {x 1}} { 4 {slot 1} } \"loose\" {c 2 3}");
    std::vector<std::string> seen;
    r.Walk([&](eReaderIterator& it) {
        // An entry is the item's number, its flags and, for a named item, its key. In the expected
        // list 1 marks the visit before the first item, 2 the visit after the last and 8 a named
        // item. The opening visit shares number 0 with the first item, and the closing one carries
        // 7, the count of items.
        std::string entry = std::to_string(it.item) + ":" + std::to_string(it.flags);
        if (it.Named()) entry += ":" + it.Token();
        seen.push_back(entry);
        if (it.Named() && it.Token() == "c") {
            EXPECT_EQ(r.GetInt(), 2);  // the rest of the item is skipped
            it.consumed = 1;
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0:1", "0:8:a", "1:0", "2:8:b", "3:8:helper/quests", "4:0", "5:0",
                                              "6:8:c", "7:2"}));
    EXPECT_TRUE(r.CheckEOF());
}

TEST(SdlReaderTest, WalkKnownRefusesUnknownKeysAndStrayTokensNamingTheBlock) {
    // A visitor that knows {a <int>}, the flag {f} and {skip ...} (left whole), and no unnamed element.
    auto read = [](const std::string& text) {
        auto r = eReader::FromText(text, "@/saves/s/state.sav");
        int a = 0;
        bool f = false;
        r.WalkKnown("lord", [&](eReaderIterator& it) {
            // This also covers the visits before the first and after the last item, which have no
            // name. For a real unnamed item, returning without reading leaves it to WalkKnown to
            // refuse as stray.
            if (!it.Named()) return;
            if (it.Token() == "a") {
                r >> a;
            } else if (it.Token() == "f") {
                f = true;
                // A flag has no value whose reading would show that the key is known, so the
                // visitor says so. That accepts the key but not its content: in {f 1} the 1 is
                // still refused.
                it.consumed = 1;
            } else if (it.Token() == "skip") {
                // By leaving the block itself the visitor takes the item with everything in it, so
                // the 1, {x 2} and "y" are passed over without being called stray.
                r.endb();
            }
        });
        EXPECT_TRUE(r.CheckEOF());
        return std::to_string(a) + (f ? "f" : "");
    };
    EXPECT_EQ(read("{a 3} {f} {skip 1 {x 2} \"y\"}"), "3f");
    EXPECT_EQ(read(""), "0");
    struct Case {
        const char* text;
        const char* message;
    };
    // An unknown key is reported at its opening brace and a stray value at the value. In "{a 3} {b
    // 4}" the second brace is character 7; in "{a 3 4}" the 4 is character 6.
    const Case cases[] = {
        {"{a 3} {b 4}", "(1,7): unknown key \"b\" in block \"lord\""},
        {"{a 3} {fx}", "(1,7): unknown key \"fx\" in block \"lord\""},
        {"{a 3 4}", "(1,6): stray \"4\" after {a} in block \"lord\""},
        {"{f 1}", "(1,4): stray \"1\" after {f} in block \"lord\""},
        {"{a 3} 7", "(1,7): stray \"7\" in block \"lord\""},
        {"{a 3} {{a 1}}", "(1,7): stray \"{\" in block \"lord\""},
    };
    for (const Case& c : cases) {
        try {
            read(c.text);
            ADD_FAILURE() << c.text << ": not refused";
        } catch (const EFormat& error) {
            // The text of the error starts with the disk name of the resource, so the expected
            // string is built through DiskName and does not depend on where the profile folder
            // lies.
            EXPECT_EQ(std::string(error.what()), xIo::xRepository::DiskName("@/saves/s/state.sav") + c.message) << c.text;
        }
    }
}

// A saved game's files are read with strict walks: the readers' plain Walk refuses what they leave,
// naming the path of the blocks, while a key read and dropped and an empty list still load.
TEST(SdlReaderTest, StrictWalksRefuseWhatTheVisitorsLeaveNamingTheBlockPath) {
    // A reader of {unit {hp <int>} {old ...} (dropped) {list <int>...} {bag {n <int>}}} in the
    // manner of the game's extenders: plain walks, `consumed` only where nothing is read.
    auto read = [](const std::string& text, bool strict) {
        auto r = eReader::FromText(text, "@/saves/s/mission.sav");
        // The visitors below are the same in both modes; the switch alone decides whether what
        // they leave unread is passed over or refused. It is set before the first walk, and the
        // nested walks follow it too.
        r.StrictWalks(strict);
        int sum = 0;
        r.Walk([&](eReaderIterator& top) {
            if (!top.Named() || top.Token() != "unit") return;
            r.Walk([&](eReaderIterator& it) {
                if (!it.Named()) return;
                if (it.Token() == "hp") {
                    sum += r.GetInt();
                } else if (it.Token() == "old") {
                    // In a strict plain walk this drops the key with its whole content, so {old 1
                    // {x 2}} loads and adds nothing to the sum. WalkKnown treats the same mark
                    // more narrowly and still refuses values after the key.
                    it.consumed = 1;
                } else if (it.Token() == "list") {
                    // The sample text repeats this key and "bag", which a strict reader refuses
                    // unless the key is declared a list. The call comes before any value is read,
                    // so it also reaches an empty {list}.
                    r.ListItem();
                    while (!r.End()) sum += r.GetInt();
                } else if (it.Token() == "bag") {
                    r.ListItem();
                    r.Walk([&](eReaderIterator& inner) {
                        if (inner.Named() && inner.Token() == "n") sum += r.GetInt();
                    });
                }
            });
        });
        EXPECT_TRUE(r.CheckEOF());
        return sum;
    };
    const std::string good = "{unit {hp 3} {old 1 {x 2}} {list} {list 4 5} {bag {n 6}} {bag}}";
    // The sum is 3 from hp, 4 + 5 from the second list and 6 from the first bag; the dropped
    // numbers 1 and 2 are not in it. The empty {list} and {bag} add nothing and are not errors.
    EXPECT_EQ(read(good, true), 18);
    struct Case {
        const char* text;
        const char* message;  // strict; a plain walk passes every case over
    };
    const Case cases[] = {
        {"{unit {hq 3}}", "(1,7): unknown key \"hq\" in block \"unit\""},
        {"{unit {bag {m 6}}}", "(1,12): unknown key \"m\" in block \"unit/bag\""},
        {"{unit {hp 3 4}}", "(1,13): stray \"4\" after {hp} in block \"unit\""},
        {"{unit {hp 3} 7}", "(1,14): stray \"7\" in block \"unit\""},
        {"{unit {list 1 \"a\"}}", "(1,15): an int expected, found a string in block \"unit/list\""},
        {"{unit} {units}", "(1,8): unknown key \"units\" in block \"(top level)\""},
        {"{unit} 5", "(1,8): stray \"5\" in block \"(top level)\""},
    };
    for (const Case& c : cases) {
        // A value of the wrong type is refused in either mode, so the one case whose message says
        // "expected" is kept out of the check that a plain reader accepts the text.
        if (std::string(c.message).find("expected") == std::string::npos) {
            EXPECT_NO_THROW(read(c.text, false)) << c.text;
        }
        try {
            read(c.text, true);
            ADD_FAILURE() << c.text << ": not refused";
        } catch (const EFormat& error) {
            EXPECT_EQ(std::string(error.what()), xIo::xRepository::DiskName("@/saves/s/mission.sav") + c.message) << c.text;
        }
    }
}

// A record of fields (a fog discovery, a save's info) names each key once; the keys of a list it
// holds item by item may come again.
TEST(SdlReaderTest, WalkKnownOnceRefusesAKeyGivenTwice) {
    auto read = [](const std::string& text) {
        auto r = eReader::FromText(text, "@/saves/s/state.sav");
        int sum = 0;
        // begb and NextIdentifier enter the block in two steps, so the walk starts behind the name
        // "discovery" and sees the fields as its items.
        r.begb();
        r.NextIdentifier();
        // The label goes into the messages, and the list at the end names the keys that may come
        // more than once. Here "grid" may repeat and "due" may not.
        r.WalkKnownOnce("discovery", [&](eReaderIterator& it) {
            if (it.Named() && (it.Token() == "due" || it.Token() == "grid")) sum += r.GetInt();
        }, {"grid"});
        return sum;
    };
    // 5 + 1 + 2 = 8, so both grid items reach the visitor and the second does not replace the
    // first.
    EXPECT_EQ(read("{discovery {due 5} {grid 1} {grid 2}}"), 8);
    try {
        read("{discovery {due 5} {grid 1} {due 6}}");
        ADD_FAILURE() << "a key twice was read";
    } catch (const EFormat& error) {
        // The place is that of the second {due}, not the first: "{discovery " takes 11 characters,
        // {due 5} ends at 18 and {grid 1} at 27, which puts the repeated key's brace at 29.
        EXPECT_EQ(std::string(error.what()), xIo::xRepository::DiskName("@/saves/s/state.sav") + "(1,29): key \"due\" given twice in block \"discovery\"");
    }
}

// A record whose reader passes over the keys it does not have (a profile) skips them however often
// they come; the keys it reads still come once, and a stray value is still refused.
TEST(SdlReaderTest, WalkKnownOncePassingOverSkipsUnknownKeysAndKeepsTheRest) {
    auto read = [](const std::string& text, eReader::eUnknownKeys unknown) {
        auto r = eReader::FromText(text, "0.profile");
        int sum = 0;
        // The visitor does not tell the walk that it met an unknown key; it just reads nothing.
        // The last argument then decides whether an item left in that way is refused or skipped.
        r.WalkKnownOnce("profile", [&](eReaderIterator& it) {
            if (it.Named() && it.Token() == "due") sum += r.GetInt();
        }, {}, unknown);
        return sum;
    };
    const std::string unknownTwice = "{due 5} {later {x 1}} {later 2} {dew 1}";
    EXPECT_EQ(read(unknownTwice, eReader::eUnknownKeys::PASSED_OVER), 5);
    struct Case {
        const char* text;
        eReader::eUnknownKeys unknown;
        const char* says;
    };
    // The same text as above is refused at the first {later}, column 9, once unknown keys are not
    // passed over. Messages about unknown keys and stray values use the label "profile", while the
    // one about a repeated key gives the real block path, which is the top level because no block
    // was entered.
    const Case refused[] = {
        {"{due 5} {later {x 1}} {later 2} {dew 1}", eReader::eUnknownKeys::REFUSED,
         "0.profile(1,9): unknown key \"later\" in block \"profile\""},
        {"{due 5} {later 1} {due 6}", eReader::eUnknownKeys::PASSED_OVER,
         "0.profile(1,19): key \"due\" given twice in block \"(top level)\""},
        {"{due 5 6}", eReader::eUnknownKeys::PASSED_OVER, "0.profile(1,8): stray \"6\" after {due} in block \"profile\""},
        {"{due 5} 7", eReader::eUnknownKeys::PASSED_OVER, "0.profile(1,9): stray \"7\" in block \"profile\""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        try {
            read(c.text, c.unknown);
            ADD_FAILURE() << "not refused";
        } catch (const EFormat& error) {
            EXPECT_EQ(std::string(error.what()), c.says);
        }
    }
}

// A saved game's block names each key once, whoever reads it (a walk or a loop of EnterBlock), unless
// its reader takes the key as a list's items; other data (definitions, levels) may repeat a key.
TEST(SdlReaderTest, AStrictReaderTakesAKeyOnceButTheItemsOfAList) {
    // Reads {unit ...} blocks at the top level, declared a list; inside, {hp}, {pos} and {item}, the
    // last one a list item when `itemIsList`; {slots} holds {slot} entries read by a loop.
    auto read = [](const std::string& text, bool strict, bool itemIsList) {
        auto r = eReader::FromText(text, "@/saves/s/mission.sav");
        r.StrictWalks(strict);
        // Declares the key in advance for the level the reader stands at, so several {unit} blocks
        // may follow each other. Inside the walks the visitors declare lists through ListItem on
        // the item itself.
        r.ListItems({"unit"});
        int sum = 0;
        r.Walk([&](eReaderIterator& top) {
            if (!top.Named()) return;
            r.Walk([&](eReaderIterator& it) {
                if (!it.Named()) return;
                // Must come at the first item of the key, before a second one arrives, because
                // that is when a strict reader decides whether the repetition is allowed.
                if (it.Token() == "item" && itemIsList) r.ListItem();
                if (it.Token() == "slots") {
                    it.consumed = 1;
                    while (!r.End()) {
                        // These entries are read without a walk, and the check for repeated keys
                        // applies to them all the same. ListItem is called after EnterBlock, once
                        // the reader is inside the entry it refers to.
                        r.EnterBlock();
                        if (itemIsList) r.ListItem();
                        sum += r.GetInt();
                        r.endb();
                    }
                    return;
                }
                while (!r.End()) sum += r.GetInt();
            });
        });
        return sum;
    };
    struct Case {
        const char* text;
        bool itemIsList;
        const char* refused;  // by a strict reader; "" when it loads
    };
    // Repetition is counted per block: {hp} may appear in each of two units but not twice in one.
    // Declaring "slot" a list does not extend to "slots" around it, so a second {slots} is refused
    // even with itemIsList set. The column is that of the second occurrence, such as 24 for {hp
    // 5}, behind {hp 1} at 7 and {pos 1 2} at 14.
    const Case cases[] = {
        {"{unit {hp 1} {item 2} {item 3}} {unit {hp 4}}", true, ""},
        {"{unit {hp 1} {slots {slot 2} {slot 3}}}", true, ""},
        {"{unit {hp 1} {pos 1 2} {hp 5}}", true, "(1,24): key \"hp\" given twice in block \"unit\""},
        {"{unit {hp 1} {item 2} {item 3}}", false, "(1,23): key \"item\" given twice in block \"unit\""},
        {"{unit {hp 1} {slots {slot 2} {slot 3}}}", false, "(1,30): key \"slot\" given twice in block \"unit/slots\""},
        {"{unit {slots {slot 2}} {slots {slot 3}}}", true, "(1,24): key \"slots\" given twice in block \"unit\""},
        // The same key in two blocks.
        {"{unit {hp 1} {item 2}} {unit {hp 3} {item 4}}", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NO_THROW(read(c.text, false, c.itemIsList)) << "data other than a save may repeat a key";
        if (*c.refused == 0) {
            EXPECT_NO_THROW(read(c.text, true, c.itemIsList));
            continue;
        }
        try {
            read(c.text, true, c.itemIsList);
            ADD_FAILURE() << "not refused";
        } catch (const EFormat& error) {
            EXPECT_EQ(std::string(error.what()), xIo::xRepository::DiskName("@/saves/s/mission.sav") + c.refused);
        }
    }
    // A list's word comes from its first item: a later one alone does not make the key a list.
    auto r = eReader::FromText("{a {x 1} {x 2}}", "@/saves/s/state.sav");
    r.StrictWalks(true);
    EXPECT_THROW(r.Walk([&](eReaderIterator& top) {
        if (!top.Named()) return;
        r.Walk([&](eReaderIterator& it) {
            // Items count from 0, so this declares the list at the second {x}. By then the first
            // has been taken as a plain key, and the repetition is refused.
            if (it.Named() && it.item == 1) r.ListItem();
            if (it.Named()) r.GetInt();
        });
    }),
                 EFormat)
        << "a second item that alone says it is a list was taken";
}

// Numbers that size memory or loops, enter integer arithmetic or place things in the world are
// read within bounds; one outside them is refused at the value naming the file and the block.
TEST(SdlReaderTest, BoundedNumbersAreRefusedOutsideTheirBoundsNamingTheBlock) {
    struct Case {
        const char* value;
        std::function<double(eReader&)> read;
        const char* refused;  // "" when read
    };
    // The lambdas widen their result to double so that readers of ints and floats fit one function
    // type. The name passed in is what the message quotes; it is separate from the block path,
    // which is "zone/x" throughout.
    auto count = [](eReader& r) { return static_cast<double>(r.ReadIntIn("count", 0, 1000)); };
    auto level = [](eReader& r) { return static_cast<double>(r.ReadIntIn("level", 0, 100)); };
    auto coordinate = [](eReader& r) { return static_cast<double>(r.ReadCoordinate("position")); };
    auto radius = [](eReader& r) { return static_cast<double>(r.ReadRadius("radius")); };
    auto yaw = [](eReader& r) { return static_cast<double>(r.ReadFloatIn("yaw", -7.0f, 7.0f)); };
    auto distance = [](eReader& r) { return static_cast<double>(r.ReadDistance("distance")); };
    // Both ends of a range belong to it: 1000, -1048576.0 and 2097152.0 read. 4294967296 is 2^32,
    // whose low 32 bits are 0, so a number cut down before the comparison would pass as a count.
    // The steps of 0.5 past a bound are exact in a float, so 4194304.5 is not rounded back onto
    // the limit. A NaN fails although FiniteFloats is off, and messages repeat the number as it
    // was written.
    const Case cases[] = {
        {"1000", count, ""},
        {"0x3e8", count, ""},
        {"4294967296", count, "\"count\" must be from 0 to 1000, found 4294967296"},
        {"99999999999999999999999", count, "\"count\" must be from 0 to 1000, found 99999999999999999999999"},
        {"1e9", count, "\"count\" must be from 0 to 1000, found \"1e9\""},
        {"-1", level, "\"level\" must be from 0 to 100, found -1"},
        {"2147483647", level, "\"level\" must be from 0 to 100, found 2147483647"},
        {"0xffffffff", level, "\"level\" must be from 0 to 100, found 0xffffffff"},
        {"-1048576.0", coordinate, ""},
        {"-2147483648.0", coordinate, "\"position\" must be from -1048576.0 to 1048576.0, found -2147483648.0"},
        {"nan", coordinate, "\"position\" must be from -1048576.0 to 1048576.0, found nan"},
        {"6", radius, ""},
        {"4294967295", radius, "\"radius\" must be from 0.0 to 2097152.0, found 4294967295"},
        {"-0.5", radius, "\"radius\" must be from 0.0 to 2097152.0, found -0.5"},
        {"0x7fffffff", yaw, "\"yaw\" must be from -7.0 to 7.0, found 0x7fffffff"},
        {"1048576.5", coordinate, "\"position\" must be from -1048576.0 to 1048576.0, found 1048576.5"},
        {"2097152.0", radius, ""},
        {"2097152.5", radius, "\"radius\" must be from 0.0 to 2097152.0, found 2097152.5"},
        {"-1.0", distance, ""},
        {"-4194304.0", distance, ""},
        {"-4194304.5", distance, "\"distance\" must be from -4194304.0 to 4194304.0, found -4194304.5"},
        {"8388608", distance, "\"distance\" must be from -4194304.0 to 4194304.0, found 8388608"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // "{zone {x " is nine characters long, so the value starts at column 10 whatever it is,
        // and one expected place serves the whole table.
        auto r = eReader::FromText(std::string("{zone {x ") + c.value + "}}", "@/saves/s/mission.sav");
        r.EnterBlock();
        r.EnterBlock();
        if (*c.refused == 0) {
            EXPECT_NO_THROW(c.read(r));
            continue;
        }
        try {
            c.read(r);
            ADD_FAILURE() << "read";
        } catch (const EFormat& error) {
            EXPECT_EQ(error.Line(), 1);
            EXPECT_EQ(error.Column(), 10);
            EXPECT_EQ(error.Message(), std::string(c.refused) + " in block \"zone/x\"");
        }
    }
}

// Whatever refuses the data - the text itself, a value of the wrong type or range, the data ending
// inside a block, a reader's own check - names the block path where it was found.
TEST(SdlReaderTest, EveryErrorNamesTheBlockItWasFoundIn) {
    struct Case {
        const char* text;
        std::function<void(eReader&)> read;
        const char* message;
    };
    // Both calls take a brace and a name, so a failure after them reports the path of both blocks
    // joined by a slash.
    const auto enterTwice = [](eReader& r) {
        r.EnterBlock();
        r.EnterBlock();
    };
    // The path is that of the block the reader is in when it fails. When endb passes over {x 1}
    // and runs out of data, the block still open is "zone", not "zone/x". With no block entered
    // the path reads "(top level)".
    const Case cases[] = {
        {"{zone {radius 1e39}}", [&](eReader& r) { enterTwice(r); r.GetFloat(); }, "a float out of range: 1e39 in block \"zone/radius\""},
        {"{zone {count 1e39}}", [&](eReader& r) { enterTwice(r); r.GetInt(); }, "an int expected, found \"1e39\" in block \"zone/count\""},
        {"{zone {count 99999999999}}", [&](eReader& r) { enterTwice(r); r.GetInt(); },
         "an int out of range: 99999999999 in block \"zone/count\""},
        {"{zone {on maybe}}", [&](eReader& r) { enterTwice(r); r.GetBool(); }, "a bool expected, found \"maybe\" in block \"zone/on\""},
        {"{zone {name {x}}}", [&](eReader& r) { enterTwice(r); r.GetString(); }, "a string expected, found \"{\" in block \"zone/name\""},
        {"{zone {x 12abc}}", [&](eReader& r) { enterTwice(r); r.GetInt(); }, "bad number \"12abc\" in block \"zone/x\""},
        {"{zone {s \"abc}}", [&](eReader& r) { enterTwice(r); r.GetString(); }, "string not closed in block \"zone/s\""},
        {"{zone {x 1}", [&](eReader& r) { r.EnterBlock(); r.endb(); },
         "the data ends inside the block opened at line 1, column 1 in block \"zone\""},
        {"{zone {x 1}}", [&](eReader& r) { enterTwice(r); r.Fail("a reader's own check"); }, "a reader's own check in block \"zone/x\""},
        {"1e39", [](eReader& r) { r.GetInt(); }, "an int expected, found \"1e39\" in block \"(top level)\""},
        // A message that names its block already is kept as it is.
        {"{zone {x 1}}", [&](eReader& r) { enterTwice(r); r.Fail("x in block \"elsewhere\""); }, "x in block \"elsewhere\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = eReader::FromText(c.text, "@/saves/s/mission.sav");
        try {
            c.read(r);
            ADD_FAILURE() << "read";
        } catch (const EFormat& error) {
            EXPECT_EQ(error.Resource(), "@/saves/s/mission.sav");
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

// The files of a level and of a save hold finite floats only: with FiniteFloats an infinity or a
// NaN, in any written form, is refused at the value naming the block, the field read into keeping
// its value; without it they read.
TEST(SdlReaderTest, FiniteFloatsRefuseInfinitiesAndNaNsNamingTheBlock) {
    for (const char* value : {"inf", "-inf", "+inf", "nan", "-nan", "INF", "1e39"}) {
        SCOPED_TRACE(value);
        const std::string text = std::string("{zone {radius ") + value + "}}";
        auto plain = eReader::FromText(text, "@/saves/s/mission.sav");
        // begb and NextIdentifier twice lead past "zone" and "radius" to the value.
        plain.begb();
        plain.NextIdentifier();
        plain.begb();
        plain.NextIdentifier();
        // 1e39 lies above the largest float, about 3.4e38, so it is out of range in either mode
        // and never becomes an infinity. It and "INF" are left out here and in the comparison of
        // the exact message below; for them the test asks only for a refusal at the right place.
        if (std::string_view(value) != "1e39" && std::string_view(value) != "INF") {
            EXPECT_FALSE(std::isfinite(plain.GetFloat()));
        }
        auto finite = eReader::FromText(text, "@/saves/s/mission.sav");
        finite.FiniteFloats(true);
        finite.begb();
        finite.NextIdentifier();
        finite.begb();
        finite.NextIdentifier();
        // A value no case contains, so the check in the handler can tell whether the refused
        // number was stored before the error was thrown.
        float field = 2.5f;
        try {
            finite >> field;
            ADD_FAILURE() << "read";
        } catch (const EFormat& error) {
            EXPECT_EQ(field, 2.5f) << "a refused value never reaches the field";
            // "{zone {radius " is 14 characters long, which puts the value at column 15.
            EXPECT_TRUE(std::string(error.what()).starts_with(xIo::xRepository::DiskName("@/saves/s/mission.sav") + "(1,15): "))
                << error.what();
            if (std::string_view(value) != "1e39" && std::string_view(value) != "INF") {
                EXPECT_EQ(error.Message(), std::string("a float must be a finite number, found ") + value + " in block \"zone/radius\"");
            }
        }
    }
    // Negative zero and a number just below the float limit are finite and must still pass with
    // the mode on.
    auto finite = eReader::FromText("1.5 -0.0 3.4e38", "@/saves/s/mission.sav");
    finite.FiniteFloats(true);
    EXPECT_EQ(finite.GetFloat(), 1.5f);
    EXPECT_EQ(finite.GetFloat(), -0.0f);
    EXPECT_EQ(finite.GetFloat(), 3.4e38f);
}

TEST(SdlReaderTest, NamesAreLowerCaseAndQuotedValuesKeepTheirCase) {
    // A word without quotes is folded to lower case, whether it serves as a key or as a string
    // value; quotes keep the text as written. GetString accepts both forms, so a value whose
    // capitals matter has to be quoted in the file.
    auto r = eReader::FromText("{UseMin Enemy \"Enemy\" True}");
    EXPECT_EQ(r.EnterBlock(), "usemin");
    EXPECT_EQ(r.Token(), "usemin");
    EXPECT_EQ(r.GetString(), "enemy");
    EXPECT_EQ(r.GetString(), "Enemy");
    EXPECT_THROW(r.GetBool(), EFormat);  // "True" is a name, bools are true/false
}

TEST(SdlReaderTest, NumbersOfEveryWrittenForm) {
    // Values can stand at the top level without a block around them. 0XFFFF is the largest
    // unsigned short, the neighbour of the 0x10000 refused above, and a capital X is accepted in
    // the prefix.
    auto r = eReader::FromText("-5 +5 0x1F 0XFFFF 1.0e+20 -inf inf 7 0x10 -0.0");
    EXPECT_EQ(r.GetInt(), -5);
    EXPECT_EQ(r.GetInt(), 5);
    EXPECT_EQ(r.GetInt(), 31);
    unsigned short u = 0;
    r >> u;
    EXPECT_EQ(u, 0xFFFF);
    EXPECT_EQ(r.GetFloat(), 1e20f);
    EXPECT_EQ(r.GetFloat(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(r.GetFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(r.GetFloat(), 7.0f);   // an int reads as a float
    EXPECT_EQ(r.GetFloat(), 16.0f);
    // -0.0 compares equal to 0.0, so an equality check could not show that the sign was kept; the
    // sign bit does.
    EXPECT_TRUE(std::signbit(r.GetFloat()));
    EXPECT_TRUE(r.CheckEOF());
}

TEST(SdlReaderTest, ReadsResourcesStreamsAndProfileFiles) {
    TestSupport::ScopedProfileFolder profile;
    TestSupport::TempFolder data;
    // This test has no fixture to do it, so it clears the static mounts itself, here and again at
    // the end.
    xIo::xRepository::Reset();
    data.Write("Set/Caravans.set", "{\n{1 2}\n{3 4}\n}\n{oops");
    xIo::xRepository::Mount(data.Path().string(), "/");

    eReader r("\\SET\\caravans.SET");
    ASSERT_TRUE(r.IsOpen());
    EXPECT_EQ(r.ResourceName(), "/set/caravans.set");
    // The check takes the outer brace, so the loop sees just the inner pairs: 1 + 2 + 3 + 4 = 10.
    // Leaving the outer block afterwards puts the reader in front of the broken one.
    ASSERT_TRUE(r.Check(4));
    int sum = 0;
    while (!r.End()) {
        int a, b;
        r.begb();
        r >> a >> b;
        r.endb();
        sum += a + b;
    }
    EXPECT_EQ(sum, 10);
    r.SkipBlock(false);
    try {
        r.CheckEOF();
        r.SkipBlock(true);
        ADD_FAILURE() << "no error";
    } catch (const EFormat& error) {
        // The file as it stands on the disk, in its own spelling.
        EXPECT_EQ(std::string(error.what()).rfind(data / "Set/Caravans.set(5,6): ", 0), 0u) << error.what();
        // The error keeps two names apart: the folded repository name here, for code that compares
        // names, and the disk path in the text, for whoever has to open the file.
        EXPECT_EQ(error.Resource(), "/set/caravans.set");
    }

    // A missing resource does not throw. The reader reports that it is not open and otherwise
    // behaves like one on empty data, so a caller who must tell the two apart has to ask IsOpen.
    eReader missing("/set/missing.set");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_TRUE(missing.CheckEOF());

    {
        xIo::xSdl::eWriter w("@/profiles/profiles.list");
        ASSERT_TRUE(w.IsOpen());
        // The index opens a block with that key and endl closes it and ends the line, so this
        // writes {profile 0 "Ivan"}. The file is closed before the reader below opens it under
        // another spelling.
        w["profile"] << 0 << "Ivan" << xIo::xSdl::endl;
        w["active"] << 0 << xIo::xSdl::endl;
        EXPECT_TRUE(w.Close());
    }
    eReader list("@/Profiles/Profiles.list");
    ASSERT_TRUE(list.IsOpen());
    EXPECT_EQ(list.EnterBlock(), "profile");
    EXPECT_EQ(list.GetInt(), 0);
    EXPECT_EQ(list.GetString(), "Ivan");

    xIo::eBufferStream buffer(std::string("{x 1}"));
    // Bytes in memory have no resource behind them, so the name set on the stream is the one the
    // reader takes over as its resource name.
    buffer.SetName("@/net/action");
    eReader fromStream(buffer);
    EXPECT_EQ(fromStream.ResourceName(), "@/net/action");
    EXPECT_EQ(fromStream.EnterBlock(), "x");
    xIo::xRepository::Reset();
}

TEST(SdlReaderTest, AWriterInterruptedByAnErrorLeavesTheOldFile) {
    TestSupport::ScopedProfileFolder profile;
    {
        xIo::xSdl::eWriter w("@/zq_options.set");
        // No Close is called; leaving the scope normally is enough to put the file in place, as
        // the comparison with the expected text shows.
        w["gamma"] << 1.0f << xIo::xSdl::endl;
    }
    const std::string before = TestSupport::TempFolder::Read(profile.Folder() / "zq_options.set");
    EXPECT_EQ(before, "{gamma 1.0}\n");
    try {
        xIo::xSdl::eWriter w("@/zq_options.set");
        w["gamma"] << 2.0f << xIo::xSdl::endl;
        // The exception destroys the writer while the stack unwinds, after a complete line has
        // been written to it. The new gamma must be discarded then, because a file with part of
        // the options would otherwise replace a whole one.
        throw std::runtime_error("store failed half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(TestSupport::TempFolder::Read(profile.Folder() / "zq_options.set"), before);
}

}  // namespace
