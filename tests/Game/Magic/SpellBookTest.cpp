// The spell book: the spells a new book holds, names the table knows, no spell twice, the spells
// of an invention, the spells dropped when no building keeps their invention, and the saved forms.
#include "Game/Magic/SpellBook.h"

#include <gtest/gtest.h>

#include "Game/Inventions/InventionsFixture.h"
#include "engine/core/DebugCapture.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::Magic::SpellBook;
using InventionsTest::GLOBAL;
using InventionsTest::LABORATORY;

// Fills spell books from a table of five spells and checks which names they hold and in what
// order. SetUp loads the table first and then a graph with the two inventions that the spells
// name: economy, which is global, and arcane_lore, which is made in a shrine's laboratory. Spells
// lists a book by index, so the comparisons cover the order as well as the names. Dropping spells
// also depends on the buildings placed in the world, which the tests set up and remove themselves.
class SpellBookTest : public InventionsTest::InventionsFixture {
protected:
    void SetUp() override {
        InventionsFixture::SetUp();
        LoadSpellsText(R"(<Magic><spells>
            <Spell><s_name>spark</s_name></Spell>
            <Spell><s_name>fireball</s_name><s_icon>fb</s_icon><s_invention>arcane_lore</s_invention></Spell>
            <Spell><s_name>wrath</s_name><b_special>true</b_special></Spell>
            <Spell><s_name>gold_rain</s_name><s_invention>economy</s_invention></Spell>
            <Spell><s_name>meteor</s_name><s_icon>m</s_icon><s_invention>arcane_lore</s_invention></Spell>
        </spells></Magic>)");
        LoadGraph({{"economy", GLOBAL, "building = tavern; building level = 1"},
                   {"arcane_lore", LABORATORY, "building = shrine; building level = 1"}});
    }
    static std::vector<eTag> Spells(const SpellBook& book) {
        std::vector<eTag> spells;
        for (int i = 0; i < book.Count(); ++i) spells.push_back(book.At(i));
        return spells;
    }
};

TEST_F(SpellBookTest, ANewBookHoldsTheSpellsThatNeedNothingShown) {
    SpellBook book;
    EXPECT_EQ(Spells(book), (std::vector<eTag>{eTag("spark"), eTag("gold_rain")}))
        << "no special spell, none with an icon and an invention; one with an invention and no icon";
    EXPECT_FALSE(book.AddSpell(eTag("spark")));
    EXPECT_FALSE(book.AddSpell(eTag("unknown")));
    EXPECT_EQ(book.Count(), 2);
    EXPECT_EQ(book.GetSpell(eTag("wrath")), nullptr) << "casts ask the book";
    EXPECT_TRUE(book.AddSpell(eTag("wrath")));
    EXPECT_EQ(book.GetSpell(eTag("wrath")), Game::Magic::FindSpell(eTag("wrath")));
    // Removing a single spell keeps the others in order: wrath stays behind gold_rain.
    // DropUninventedSpells below fills the gap with the last entry instead.
    EXPECT_TRUE(book.RemoveSpell(eTag("spark")));
    EXPECT_FALSE(book.RemoveSpell(eTag("spark")));
    EXPECT_EQ(Spells(book), (std::vector<eTag>{eTag("gold_rain"), eTag("wrath")}));
    book.AddInventionSpells(eTag("arcane_lore"));
    // The empty invention adds nothing. If it matched the spells that name no invention, spark,
    // just removed, would come back.
    book.AddInventionSpells(eTag::ZERO);
    EXPECT_EQ(Spells(book), (std::vector<eTag>{eTag("gold_rain"), eTag("wrath"), eTag("fireball"), eTag("meteor")}));
}

TEST_F(SpellBookTest, SpellsLeaveWithTheLastBuildingThatKeepsTheirInvention) {
    xEntity::eEntity* first = Place("shrine", "red");
    xEntity::eEntity* second = Place("shrine", "blue");
    // The shrines belong to different kingdoms, and either one is enough to keep the invention's
    // spells in the book.
    for (xEntity::eEntity* shrine : {first, second}) LaboratoryOf(shrine).InventNow(eTag("arcane_lore"));
    SpellBook book;
    book.AddInventionSpells(eTag("arcane_lore"));
    book.AddInventionSpells(eTag("economy"));
    // The new book's spark and gold_rain, then fireball and meteor; the economy call finds
    // gold_rain already there.
    ASSERT_EQ(book.Count(), 4);
    // A spell without an invention counts as invented, which is why spark outlasts every drop
    // below.
    EXPECT_TRUE(Game::Magic::IsInventedAnywhere(eTag::ZERO));
    EXPECT_FALSE(Game::Magic::IsInventedAnywhere(eTag("unknown")));
    EXPECT_FALSE(Game::Magic::IsInventedAnywhere(eTag("economy"))) << "no kingdom made it";

    book.DropUninventedSpells(false);
    EXPECT_EQ(book.Count(), 4) << "only when asked";
    book.DropUninventedSpells(true);
    // gold_rain at index 1 goes and meteor moves there from the end. The same index has to be
    // tested again, or the moved spell would escape the test.
    EXPECT_EQ(Spells(book), (std::vector<eTag>{eTag("spark"), eTag("meteor"), eTag("fireball")}))
        << "gold_rain's place went to the last entry, which was tested next";
    Game::Building::FromEntity(first)->AnnounceRemoval();
    book.DropUninventedSpells(true);
    EXPECT_EQ(book.Count(), 3) << "the second shrine still keeps it";
    Game::Building::FromEntity(second)->AnnounceRemoval();
    book.DropUninventedSpells(true);
    EXPECT_EQ(Spells(book), (std::vector<eTag>{eTag("spark")}));
}

TEST_F(SpellBookTest, TheSavedFormKeepsTheNamesTheTableKnows) {
    SpellBook book;
    book.AddSpell(eTag("wrath"));
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { book.Save(w); });
    EXPECT_EQ(saved, "{spell \"spark\"}\n{spell \"gold_rain\"}\n{spell \"wrath\"}\n");
    SpellBook loaded;
    // The loading book already holds spark and gold_rain, so equal texts also show that loading
    // does not double them.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(book, loaded));

    // The older form, names as plain values; a name the table lost goes.
    SpellBook old;
    auto reader = xIo::xSdl::eReader::FromText("{spellbook \"meteor\" \"lost_spell\" {spell \"wrath\"} {spell \"gone\"}}", "@/saves/a.sav");
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        it.consumed = 1;
        old.Load(reader);
    });
    // Loading adds to what the book holds: the first two are the new book's own, and both forms of
    // entry are read in the order they stand.
    EXPECT_EQ(Spells(old), (std::vector<eTag>{eTag("spark"), eTag("gold_rain"), eTag("meteor"), eTag("wrath")}));
}

}  // namespace
