// A document with every construct of the format is stored, loaded and stored again byte-identically.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/Tag.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/QuantTimerIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "support/SdlRoundTrip.h"

namespace {

using xIo::xSdl::dec;
using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;
using xIo::xSdl::eWriter;
using xIo::xSdl::endl;
using xIo::xSdl::hex;

// The members stand in another order than in the text, where Store writes value, useMin, min,
// useMax, max and LoadEntity reads the same way. An aggregate initializer follows the declaration
// instead: {35.5f, 0.0f, 100.0f, true, false} gives value 35.5, min 0, max 100, useMin true,
// useMax false.
struct Bounds {  // read by position, as loaders with fixed item order do
    float value = 0, min = 0, max = 0;
    bool useMin = false, useMax = false;
};

struct Entity {
    std::string type;
    int index = 0;
    float position[3] = {};
    unsigned short id = 0xFFFF;
    std::vector<unsigned short> guards;
    bool locked = false;  // bare key
    bool moving = false;  // empty block
    Bounds health;
};

// Load appends to the vectors and leaves a field alone when its key is missing. It therefore needs
// a freshly constructed Document: a second Load into the same one would double floats, classes,
// rows, ids and entities.
struct Document {
    int version = 0;
    int negative = 0;
    unsigned int mask = 0;      // hex
    unsigned long big = 0;      // 32 bits on the wire
    unsigned short systime[6] = {};
    std::vector<float> floats;
    bool flag = false;
    std::string text;
    eTag tag;
    std::string kind;           // an enumeration written as a name
    std::vector<std::string> classes;            // unnamed strings until the block ends
    std::vector<std::pair<int, int>> rows;       // unnamed (int, int) rows
    std::vector<unsigned short> ids;             // hex ids one per line
    std::vector<Entity> entities;
    std::string shopName;                        // a block carrying a value after its name
    int shopId = 0;
    bool active = false;                         // empty block as a flag
    bool hidden = false;                         // bare key
    float days = 0;                              // a lone unnamed float at the top level

    void Store(eWriter& w) {
        w["version"] << version << endl;
        // Hex shows the two's complement bits, so -2 goes out as 0xfffffffe and must come back as
        // -2. The mode ends with the line, which is why mask sets hex again and big is decimal.
        w["negative"] << hex << negative << endl;
        w["mask"] << hex << mask << endl;
        w["big"] << big << endl;
        // Selecting a key opens the item, and the values that follow join it until endl closes it,
        // so an array needs no count.
        w["systime"];
        for (auto part : systime) w << part;
        w << endl;
        w["floats"];
        for (float f : floats) w << f;
        w << endl;
        w["flag"] << flag << endl;
        w["text"] << text << endl;
        w["tag"] << tag << endl;
        w["kind"] << kind << endl;
        if (hidden) w["hidden"] << endl;
        if (active) {
            w.begb("active");
            w.endbl();
        }
        {
            eWriter::eBlock block(w, "classes");
            w << endl;  // ends the header line: the strings follow one per line
            for (const auto& c : classes) w << c << endl;
        }
        w.begb("rows") << endl;
        for (const auto& [a, b] : rows) w << a << b << endl;
        w.endbl();
        w.begb("ids") << endl;
        for (auto id : ids) w << hex << id << endl;
        w.endbl();
        w.begb("shop") << shopName << shopId << endl;
        w.begb("inventory");
        w.endbl();
        w.endbl();
        w.begb("entities");
        for (auto& e : entities) {
            w.begb("entity") << e.type << e.index << endl;
            w["position"] << e.position[0] << e.position[1] << e.position[2] << endl;
            w["id"] << hex << e.id << endl;
            w["guards"] << hex;
            for (auto g : e.guards) w << g;
            w << dec << endl;
            if (e.locked) w["locked"] << endl;
            if (e.moving) {
                w.begb("moving");
                w.endbl();
            }
            // A block without a name: LoadEntity recognises it by its opening brace, and these
            // five items must keep their order because they are read by position.
            w.begb();
            w["Value"] << e.health.value << endl;
            w["UseMin"] << e.health.useMin << endl;
            w["Min"] << e.health.min << endl;
            w["UseMax"] << e.health.useMax << endl;
            w["Max"] << e.health.max << endl;
            w.endbl();
            w.endbl();
        }
        w.endbl();
        // The number stands bare after the last block, so Load can tell it only by its place and
        // its kind of lexeme.
        w << days << endl;
    }

    void Load(eReader& r) {
        r.Walk([&](eReaderIterator& it) {
            if (!it.Named()) {
                // Peek looks at the next lexeme without taking it, so days is read only where a
                // number really follows. At other unnamed positions the callback returns with
                // nothing read.
                if (!it.First() && !it.Last() && r.Peek() == xIo::xSdl::LEX_NUMBER) {
                    r >> days;
                    it.consumed = 1;
                }
                return;
            }
            // Set before the key is compared, and put back to 0 when no branch matches. The
            // hand-written test has {unknown_key 1 2 {nested "skipped"}} for that case, and the
            // items after it must still load.
            it.consumed = 1;
            // The token arrives in lower case, so the names below must be lower case too:
            // {NEGATIVE -2} matches "negative".
            const std::string& key = it.Token();
            if (key == "version") r >> version;
            else if (key == "negative") r >> negative;
            else if (key == "mask") r >> mask;
            else if (key == "big") r >> big;
            else if (key == "systime") for (auto& part : systime) r >> part;
            else if (key == "floats") while (!r.End()) floats.push_back(r.GetFloat());
            else if (key == "flag") flag = r.GetBool();
            else if (key == "text") r >> text;
            else if (key == "tag") r >> tag;
            else if (key == "kind") r >> kind;
            else if (key == "hidden") hidden = true;
            else if (key == "active") active = true;
            else if (key == "classes") while (!r.End()) classes.push_back(r.GetString());
            else if (key == "rows") while (!r.End()) {
                // Rows are split by count, not by line: 1 -2 30 40 gives (1, -2) and (30, 40)
                // however the text is wrapped.
                int a, b;
                r >> a >> b;
                rows.emplace_back(a, b);
            }
            else if (key == "ids") while (!r.End()) {
                unsigned short id;
                r >> id;
                ids.push_back(id);
            }
            else if (key == "shop") {
                // The name and id follow the key directly and must be read before Walk, whose
                // empty callback then passes over {inventory} to the end of the shop block.
                r >> shopName >> shopId;
                r.Walk([](eReaderIterator&) {});
            }
            else if (key == "entities") r.Walk([&](eReaderIterator& e) {
                if (e.Named() && e.Token() == "entity") entities.push_back(LoadEntity(r));
            });
            else it.consumed = 0;
        });
    }

    // Expects the reader just behind the key "entity". The two header values come first; the rest
    // is walked, so named items may come in another order than Store writes them, while the
    // nameless block holds the health bounds.
    static Entity LoadEntity(eReader& r) {
        Entity e;
        r >> e.type >> e.index;
        r.Walk([&](eReaderIterator& it) {
            if (it.Named()) {
                const std::string& key = it.Token();
                if (key == "position") r >> e.position[0] >> e.position[1] >> e.position[2];
                else if (key == "id") r >> e.id;
                else if (key == "guards") while (!r.End()) e.guards.push_back(static_cast<unsigned short>(r.GetInt()));
                else if (key == "locked") e.locked = true;
                else if (key == "moving") e.moving = true;
            } else if (!it.First() && !it.Last() && r.Peek() == xIo::xSdl::LEX_OPEN) {
                // By position: the names are read, not compared.
                r.begb();
                // Each EnterBlock takes the opening brace and the name, and endb the closing
                // brace, so a missing or extra call would shift the fields that follow.
                r.EnterBlock(); r >> e.health.value; r.endb();
                r.EnterBlock(); r >> e.health.useMin; r.endb();
                r.EnterBlock(); r >> e.health.min; r.endb();
                r.EnterBlock(); r >> e.health.useMax; r.endb();
                r.EnterBlock(); r >> e.health.max; r.endb();
                r.endb();
            }
        });
        return e;
    }
};

Document Sample() {
    Document d;
    d.version = 3;
    d.negative = -2;
    d.mask = 0xDEADBEEF;
    d.big = 4294967295ul;
    const unsigned short systime[6] = {2026, 12, 12, 23, 59, 7};
    std::copy(std::begin(systime), std::end(systime), d.systime);
    // 0.1 and 1/3 have no exact binary form, so they need enough digits to return to the same
    // bits. The others include negative zero, the largest, smallest normal and smallest denormal
    // values, and both infinities.
    d.floats = {0.5f, 20.0f, 0.1f, 1.0f / 3.0f, -0.0f, 1e20f, FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                -1.5e-7f, 123456789.0f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    d.flag = true;
    // Backslashes and quotes must be escaped, while the slashes and braces must stay text inside
    // the string and not start a comment or a block.
    d.text = "\\interface\\cs\\\"quoted\" \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 // not a comment {}";
    d.tag = eTag("DEATH");
    d.kind = "enemy";
    // The empty string must be written as an item of its own; were it dropped, two classes would
    // come back instead of three.
    d.classes = {"Unit", "hero", ""};
    d.rows = {{1, -2}, {30, 40}};
    d.ids = {0x0012, 0xFFFF, 0};
    d.shopName = "Blacksmith";
    d.shopId = 7;
    d.active = true;
    d.hidden = true;
    d.days = 12.25f;
    Entity hero{"hero_warrior", 18, {10.0f, 20.5f, -0.25f}, 0x0012, {0x13, 0x14}, true, true, {35.5f, 0.0f, 100.0f, true, false}};
    // The opposite case: no guards, no flags and zero bounds. The id is still written, as 0xffff,
    // although it equals the default.
    Entity tower{"Tower", 19, {}, 0xFFFF, {}, false, false, {}};
    d.entities = {hero, tower};
    return d;
}

TEST(SdlRoundTripTest, EveryConstructStoresLoadsAndStoresAgainByteIdentically) {
    Document original = Sample(), loaded;
    std::string text;
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(
        original, loaded, [](Document& d, eWriter& w) { d.Store(w); }, [](Document& d, eReader& r) { d.Load(r); },
        &text));

    // Equal texts only prove that storing and loading agree with each other. A value that Store
    // distorts in a repeatable way would pass, so the fields are also compared with what Sample
    // put in.
    EXPECT_EQ(loaded.version, 3);
    EXPECT_EQ(loaded.negative, -2);
    EXPECT_EQ(loaded.mask, 0xDEADBEEFu);
    EXPECT_EQ(loaded.big, 4294967295ul);
    EXPECT_EQ(loaded.systime[0], 2026);
    EXPECT_EQ(loaded.systime[5], 7);
    ASSERT_EQ(loaded.floats.size(), original.floats.size());
    // Bits are compared because -0.0f == 0.0f holds, so a lost minus sign would pass a plain
    // comparison.
    for (std::size_t i = 0; i < original.floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.floats[i]), std::bit_cast<std::uint32_t>(original.floats[i])) << i;
    EXPECT_TRUE(loaded.flag);
    EXPECT_EQ(loaded.text, original.text);
    EXPECT_EQ(loaded.tag, eTag("DEATH"));
    EXPECT_EQ(loaded.kind, "enemy");
    EXPECT_EQ(loaded.classes, original.classes);
    EXPECT_EQ(loaded.rows, original.rows);
    EXPECT_EQ(loaded.ids, original.ids);
    EXPECT_EQ(loaded.shopName, "Blacksmith");
    EXPECT_EQ(loaded.shopId, 7);
    EXPECT_TRUE(loaded.active);
    EXPECT_TRUE(loaded.hidden);
    EXPECT_EQ(loaded.days, 12.25f);
    ASSERT_EQ(loaded.entities.size(), 2u);
    const Entity& hero = loaded.entities[0];
    EXPECT_EQ(hero.type, "hero_warrior");
    EXPECT_EQ(hero.index, 18);
    EXPECT_EQ(hero.position[1], 20.5f);
    EXPECT_EQ(hero.id, 0x0012);
    EXPECT_EQ(hero.guards, (std::vector<unsigned short>{0x13, 0x14}));
    EXPECT_TRUE(hero.locked);
    EXPECT_TRUE(hero.moving);
    EXPECT_EQ(hero.health.value, 35.5f);
    EXPECT_TRUE(hero.health.useMin);
    EXPECT_EQ(hero.health.max, 100.0f);
    EXPECT_FALSE(loaded.entities[1].locked);
    EXPECT_EQ(loaded.entities[1].id, 0xFFFF);

    // The text shows the forms the format promises.
    for (const char* piece : {"{floats 0.5 20.0 0.1 ", "{mask 0xdeadbeef}", "{negative 0xfffffffe}", "{active}",
                              "{hidden}", "\t0x0012\n", "{shop \"Blacksmith\" 7", "\t{inventory}\n",
                              "{entity \"hero_warrior\" 18\n", "{guards 0x0013 0x0014}", "{value 35.5}", "{usemin true}",
                              "\"DEATH\"", "\n12.25\n"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST(SdlRoundTripTest, HandWrittenTextWithCommentsReadsToTheSameDocument) {
    // The sample's values in other spellings: 3735928559 is 0xDEADBEEF, 1e-1 is 0.1, flag 1 is
    // true, and the active block and the rows run over two lines. An unknown key with a nested
    // block stands in between.
    const std::string handWritten = R"(// a saved document, edited by hand
{Version 3}   // keys in any case
{NEGATIVE -2}
{mask 3735928559}
{big 0xffffffff}
{systime 2026 12 12 23 59 7}
{floats 0.5 20 1e-1}
{flag 1}
{text "a\b\\c\"d"}
{tag "DEATH"} {kind Enemy}
{unknown_key 1 2 {nested "skipped"}}
{hidden}
{active
}
{classes "Unit" hero}
{rows 1 -2
      30 40}
{ids 0x12 65535 0}
{shop "Blacksmith" 7 {inventory}}
{entities
  {entity "hero_warrior" 18 {position 10 20.5 -0.25} {id 0x12} {guards 0x13 0x14} {locked} {moving}
    { {value 35.5} {usemin true} {min 0} {usemax false} {max 100} }
  }
}
12.25
)";
    Document fromHand, fromText, reloaded;
    auto reader = eReader::FromText(handWritten, "hand.sav");
    fromHand.Load(reader);
    EXPECT_TRUE(reader.CheckEOF());
    EXPECT_EQ(fromHand.text, "a\\b\\c\"d");
    // A bare word is read in lower case, so Enemy gives "enemy"; the quoted "Unit" below keeps its
    // capital.
    EXPECT_EQ(fromHand.kind, "enemy");
    EXPECT_EQ(fromHand.classes, (std::vector<std::string>{"Unit", "hero"}));
    EXPECT_EQ(fromHand.floats, (std::vector<float>{0.5f, 20.0f, 0.1f}));
    EXPECT_EQ(fromHand.negative, -2);
    EXPECT_EQ(fromHand.mask, 0xDEADBEEFu);
    ASSERT_EQ(fromHand.entities.size(), 1u);
    EXPECT_EQ(fromHand.entities[0].health.value, 35.5f);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(fromHand, reloaded));
}

TEST(SdlRoundTripTest, EveryFloatComesBackBitExact) {
    // The fixed seed gives the same 200000 patterns on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::vector<float> values;
    for (int i = 0; i < 200000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // A pattern with all exponent bits set and a nonzero fraction is a NaN, about 1 in 256, or
        // some 780 of the 200000. Those are left out because their exact bits do not survive as
        // text; infinities stay in.
        if (!std::isnan(f)) values.push_back(f);
    }
    xIo::eMemoryStream stream;
    {
        eWriter w(stream);
        w["values"];
        for (float f : values) w << f;
        w << endl;
    }
    auto r = eReader::FromText(stream.Take());
    r.EnterBlock();
    for (float expected : values) {
        const float got = r.GetFloat();
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected)) << expected;
    }
    EXPECT_TRUE(r.End());

    // NaN has no digits: it reads back as a NaN.
    auto nan = eReader::FromText("nan -nan");
    EXPECT_TRUE(std::isnan(nan.GetFloat()));
    EXPECT_TRUE(std::isnan(nan.GetFloat()));
}

}  // namespace

namespace {

TEST(QuantTimerIOTest, ATimerIsItsAbsoluteDueMoment) {
    eQuantTimer timer(20016u);
    eQuantTimer loaded;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        timer, loaded, [](eQuantTimer& t, xIo::xSdl::eWriter& w) { w["timer"] << t << xIo::xSdl::endl; },
        [](eQuantTimer& t, xIo::xSdl::eReader& r) {
            // The timer's operator reads only the number, so the caller opens and closes the item
            // around it.
            r.EnterBlock();
            r >> t;
            r.endb();
        },
        &text));
    EXPECT_EQ(text, "{timer 20016}\n");
    EXPECT_EQ(loaded.Due(), 20016u);
    // A due moment is unsigned, so -1 must be refused and not wrap round to a huge moment.
    auto reader = xIo::xSdl::eReader::FromText("-1", "t");
    EXPECT_THROW(reader >> loaded, xIo::xSdl::EFormat);
}

}  // namespace
