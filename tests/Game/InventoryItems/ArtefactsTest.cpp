// Artefacts and the artefact, elixir and enchantment tables: reading them with their errors and
// capacity, the artefact's perk while it is carried, its description and saved form, gifts by
// name, and the console commands.
#include <gtest/gtest.h>

#include "Game/InventoryItems/Artefact.h"
#include "Game/InventoryItems/ArtefactGifts.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/EnchantsDB.h"
#include "Game/InventoryItems/ItemsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/script/Console.h"
#include "support/SdlRoundTrip.h"

namespace {

// Builds one table record as XML text. The extra part goes in after the perk and carries further
// fields such as s_type. The strings are inserted unescaped, so they must be valid XML as they
// are.
std::string Record(const std::string& name, const std::string& perk, const std::string& extra = "") {
    return "<R><s_name>" + name + "</s_name><s_perk>" + perk + "</s_perk>" + extra + "</R>";
}

// Gives each test its own empty artefact and elixir tables and makes them the instances that the
// gift functions and console commands look in. A test fills a table from records built in memory,
// then gives artefacts by name to a spawned unit and checks its perks and inventory. TearDown
// clears the instance pointers while the tables still exist, since these are members of the
// fixture and are destroyed after it.
class ArtefactsTest : public ItemsTest::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        Game::ArtefactsDB::SetInstance(&artefacts);
        Game::ElixirsDB::SetInstance(&elixirs);
    }
    void TearDown() override {
        Game::ArtefactsDB::SetInstance(nullptr);
        Game::ElixirsDB::SetInstance(nullptr);
        ItemsFixture::TearDown();
    }
    // Wraps the records in a root element. The caller owns the document; where it is used as a
    // temporary, it lives to the end of that statement, long enough for LoadNode to read from its
    // root.
    static std::unique_ptr<TXML::Document> Table(const std::string& records) {
        return UnitsTest::Document("<T>" + records + "</T>");
    }
    Game::ArtefactsDB artefacts;
    Game::ElixirsDB elixirs;
};

TEST_F(ArtefactsTest, TablesLeaveOutRepeatedNamesAndUnknownPerks) {
    xConsole::eCapture console;
    // Three records, one kept: the second x repeats a name, although with another perk, and y has
    // a perk that does not exist. Each of the two left out writes its own line, in record order.
    artefacts.LoadNode(Table(Record("x", "haste") + Record("x", "stone_skin") + Record("y", "nothing"))->GetRoot());
    ASSERT_EQ(artefacts.Count(), 1);
    EXPECT_EQ(artefacts.Find(eTag("x"))->perk, eTag("haste")) << "the first stays";
    EXPECT_EQ(console.Text(), "Artefact x redifinition \nCan't load artefact y cause perk nothing not exists\n");

    console.Clear();
    elixirs.LoadNode(Table(Record("e", "nothing", "<s_type>speed</s_type>"))->GetRoot());
    EXPECT_EQ(elixirs.Count(), 0);
    EXPECT_EQ(console.Text(), "Can't load elixir e cause perk nothing not exists\n");

    Game::EnchantsDB enchants;
    enchants.LoadNode(Table(Record("v", "haste", "<s_type>enchant_attack</s_type>") +
                            Record("w", "haste", "<s_type>enchant_nothing</s_type>"))
                          ->GetRoot());
    EXPECT_EQ(enchants.Find(eTag("v"))->type, 7);
    // A kind name that is not known does not drop the record, unlike an unknown perk in the tables
    // above: w is found, with type -1.
    EXPECT_EQ(enchants.Find(eTag("w"))->type, -1) << "a kind name the table lacks";
}

TEST_F(ArtefactsTest, OneHundredThirtyRecordsLoadTheFirst128) {
    std::string records;
    // The names run from a0 to a129. With room for 128 records the last one kept is a127, so a128
    // is the first that cannot be found.
    for (int i = 0; i < 130; ++i) records += Record("a" + std::to_string(i), "haste");
    artefacts.LoadNode(Table(records)->GetRoot());
    EXPECT_EQ(artefacts.Count(), 128);
    EXPECT_EQ(artefacts.Find(eTag("a128")), nullptr);
}

TEST_F(ArtefactsTest, ARecordWithoutAValueRaisesTheDocumentError) {
    // A missing s_perk element is not skipped like an unknown perk; the exception leaves LoadNode
    // and reaches the caller.
    EXPECT_THROW(artefacts.LoadNode(Table("<R><s_name>x</s_name></R>")->GetRoot()), TXML::TXMLException);
}

TEST_F(ArtefactsTest, AGivenArtefactAppliesItsPerkAndDescribesItself) {
    artefacts.LoadNode(Table(Record("ring", "haste"))->GetRoot());
    xEntity::eEntity* unit = Spawn("bearer");
    Game::Artefact* ring = Game::GiveArtefactByName("ring", unit);
    ASSERT_NE(ring, nullptr);
    // Giving is enough to make the perk work, with no Activate call from the test. Deactivate
    // below takes it away again.
    EXPECT_TRUE(ModuleOf(unit).HasPerk(eTag("haste")));
    EXPECT_EQ(ring->GetPrice().Get(Game::TreasureKeeper::MONEY), 10.0f);
    Game::InventoryItemEntry entry;
    ASSERT_TRUE(ring->Describe(entry));
    // The key is "sell_" and the artefact's name, and the icon is the same with "IMG_" in front.
    EXPECT_EQ(entry.key, "sell_ring");
    EXPECT_EQ(entry.icon, "IMG_sell_ring");
    EXPECT_EQ(entry.second, 14);
    ring->Deactivate();
    EXPECT_FALSE(ModuleOf(unit).HasPerk(eTag("haste")));

    // An unknown name does not give null: the unit gets an artefact without name and perk, at the
    // same price of 10. Null is the answer when there is nobody to carry it, as for the two cases
    // at the end, a unit without an inventory and no unit at all.
    Game::Artefact* unknown = Game::GiveArtefactByName("nope", unit);
    ASSERT_NE(unknown, nullptr) << "an empty artefact all the same";
    EXPECT_TRUE(unknown->GetName().empty());
    EXPECT_TRUE(unknown->GetPerk().empty());
    EXPECT_EQ(unknown->GetPrice().Get(Game::TreasureKeeper::MONEY), 10.0f);

    Define("plain", R"({extenders {"health"}})");
    EXPECT_EQ(Game::GiveArtefactByName("ring", Spawn("plain")), nullptr);
    EXPECT_EQ(Game::GiveArtefactByName("ring", nullptr), nullptr);
}

TEST_F(ArtefactsTest, RemovingByClassNameTakesTheFirstArtefactAway) {
    artefacts.LoadNode(Table(Record("ring", "haste"))->GetRoot());
    xEntity::eEntity* unit = Spawn("bearer");
    Game::GiveArtefactByName("ring", unit);
    EXPECT_FALSE(Game::RemoveItemByClassName("ring", unit)) << "items are matched by class name";
    // Here the name of the type is what matches, so "Artefact" removes the ring whatever it is
    // called.
    EXPECT_TRUE(Game::RemoveItemByClassName("Artefact", unit));
    EXPECT_EQ(InventoryOf(unit).Count(Game::InventoryItem::EQUIPMENT), 0);
    EXPECT_FALSE(Game::RemoveItemByClassName("Artefact", nullptr));
}

TEST_F(ArtefactsTest, RemovingByNameTakesTheFirstOfTheNameAndItsPerkWithTheLast) {
    artefacts.LoadNode(Table(Record("ring", "haste") + Record("band", "haste") + Record("amulet", "stone_skin"))->GetRoot());
    xEntity::eEntity* unit = Spawn("bearer");
    // Three of the four items give haste, so the perk must outlast the removal of both rings. The
    // amulet with its other perk checks that the removals leave unrelated perks alone.
    for (const char* name : {"ring", "amulet", "ring", "band"}) Game::GiveArtefactByName(name, unit);
    // Reads the inventory anew at each call and in slot order, so it shows where the items have
    // moved.
    const auto names = [&] {
        std::vector<std::string> carried;
        for (int i = 0; i < InventoryOf(unit).Count(Game::InventoryItem::EQUIPMENT); ++i)
            carried.push_back(InventoryOf(unit).Item(Game::InventoryItem::EQUIPMENT, i)->GetItemName());
        return carried;
    };
    ASSERT_TRUE(Game::RemoveArtefactByName("ring", unit));
    // Removing slot 0 of ring, amulet, ring, band puts the band there, so the order of the
    // remaining items changes. The second ring is then the last item and goes without moving
    // another.
    EXPECT_EQ(names(), (std::vector<std::string>{"band", "amulet", "ring"})) << "the last item takes the place";
    EXPECT_TRUE(Game::RemoveArtefactByName("ring", unit));
    EXPECT_TRUE(ModuleOf(unit).HasPerk(eTag("haste"))) << "the band gives it still";
    EXPECT_TRUE(Game::RemoveArtefactByName("band", unit));
    EXPECT_FALSE(ModuleOf(unit).HasPerk(eTag("haste")));
    EXPECT_TRUE(ModuleOf(unit).HasPerk(eTag("stone_skin")));
    EXPECT_FALSE(Game::RemoveArtefactByName("ring", unit)) << "none left";
    EXPECT_FALSE(Game::RemoveArtefactByName("amulet", nullptr));
    Define("plain", R"({extenders {"health"}})");
    EXPECT_FALSE(Game::RemoveArtefactByName("amulet", Spawn("plain")));
    EXPECT_EQ(names(), (std::vector<std::string>{"amulet"}));
}

TEST_F(ArtefactsTest, AnArtefactStoresLoadsAndStoresTheSame) {
    artefacts.LoadNode(Table(Record("ring", "haste"))->GetRoot());
    // Made without a unit, so the artefact is saved and loaded with no one carrying it.
    std::unique_ptr<Game::Artefact> ring = Game::CreateArtefactByName("ring");
    Game::Artefact loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(*ring, loaded));
    EXPECT_EQ(loaded.GetPerk(), eTag("haste"));
    EXPECT_EQ(loaded.GetPrice().Get(Game::TreasureKeeper::MONEY), 10.0f);
}

TEST_F(ArtefactsTest, TheEnumerationCommandsListTheTables) {
    artefacts.LoadNode(Table(Record("ring", "haste") + Record("amulet", "stone_skin"))->GetRoot());
    elixirs.LoadNode(Table(Record("quick", "haste", "<s_type>speed</s_type>"))->GetRoot());
    xConsole::eCapture console;
    EXPECT_TRUE(xConsole::ExecString("zqEnumAllArtefacts"));
    EXPECT_TRUE(xConsole::ExecString("zqEnumElixirs"));
    // Both commands list in the order of loading, ring before amulet, and write name and perk but
    // not the elixir's type.
    EXPECT_EQ(console.Text(),
              "Artefact {name = ring; perk = haste}\nArtefact {name = amulet; perk = stone_skin}\n"
              "Elixir {name = quick; perk = haste}\n");
}

}  // namespace
