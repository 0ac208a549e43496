// The spell table: a spell element read into its record (defaults, effect blocks in order, held
// percents, class lists, definition names), the lookups and lists, and what a bad spells file does.
#include "Game/Magic/Spells.h"

#include <gtest/gtest.h>

#include "Game/Magic/CostCache.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/Repository.h"
#include "support/BoxCapture.h"
#include "support/MessageOf.h"
#include "support/SampleData.h"
#include "txml/Document.h"
#include "txml/TXMLException.h"

namespace {

using Game::Magic::FindSpell;
using Game::Magic::GetSpells;
using Game::Magic::Spell;

// Feeds spell elements as text through the real XML loader and reads the results back from the one
// global spell table. Load appends to that table, while Only empties it first and hands back its
// single record. The tests go from one record to its effect blocks, then to lookups and lists over
// several records, then to refused input, and finally to the mounted sample data. As the table,
// the cost ranges and the repository are shared by the whole process, each test must leave them
// empty.
class SpellsTest : public ::testing::Test {
protected:
    // Loading appends, so spells left here would be counted by the next test. The ranges and the
    // repository are reset for the test that mounts the sample data.
    void TearDown() override {
        Game::Magic::ResetSpells();
        Game::Magic::CostCache::Instance().ClearRanges();
        xIo::xRepository::Reset();
    }
    // Appends the spells of a file's text (its root element wraps "spells").
    static void Load(const std::string& spells) {
        // The text is declared before the stream that points into it, so it outlives the stream.
        const std::string text = "<Magic><spells>" + spells + "</spells></Magic>";
        StdLib::MemoryStreamIn stream(static_cast<int>(text.size()), text.data());
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "spells.xml");
        // The file name is passed on because the loader puts it in front of its error messages,
        // which the refusal test checks.
        Game::Magic::LoadSpellsFrom(document.GetRoot(), "spells.xml");
    }
    // The reference points into the table, and the next call empties that table. Finish with one
    // record before asking for another, as the first test does with its bare and full spells.
    static const Spell& Only(const std::string& element) {
        Game::Magic::ResetSpells();
        Load(element);
        return GetSpells()[0];
    }
};

TEST_F(SpellsTest, ASpellElementBecomesItsRecord) {
    const Spell& bare = Only("<Spell><s_name>bare</s_name></Spell>");
    EXPECT_TRUE(bare.IsPointSpell()) << "no conditions: a point spell";
    EXPECT_EQ(bare.target, Game::Magic::ST_ANY);
    EXPECT_EQ(bare.culldownTime, 0.0f);
    // The kind of a spell without a DamageBlock; HANDTOHAND in the full record below gives 0
    // instead.
    EXPECT_EQ(bare.effects.damageKind, 2);
    EXPECT_FALSE(bare.local);

    // One element that fills nearly every field. The Unknown block has no meaning to the loader
    // and is passed over without an error, and the class filter is read from the element spelled
    // fliter.
    const Spell& full = Only(R"(<Spell><s_name>fireball</s_name><s_school>fire</s_school><s_icon>fb</s_icon>
        <i_cost_money>100</i_cost_money><s_invention>arcane_lore</s_invention><b_instant>true</b_instant>
        <s_player_spell_gfx>FX\Fire_Cast</s_player_spell_gfx><s_target_gfx>Fire_Hit</s_target_gfx>
        <conditions><s_target>grave</s_target><f_area>5</f_area><f_culldownTime>10</f_culldownTime></conditions>
        <Blocks><DamageBlock><f_strength>30</f_strength><s_type>HANDTOHAND</s_type></DamageBlock>
                <UnitSpawn><s_name>Units\Wolf</s_name><f_liveTime>12</f_liveTime></UnitSpawn><Unknown/></Blocks>
        <cost_dependees><s_c>castle</s_c><s_c>temple</s_c><s_c>a</s_c><s_c>b</s_c><s_c>c</s_c><s_c>d</s_c></cost_dependees>
        <fliter><s_c>unit</s_c></fliter></Spell>)");
    EXPECT_EQ(full.school, "fire");
    EXPECT_EQ(full.costMoney, 100);
    EXPECT_EQ(full.invention, eTag("arcane_lore"));
    EXPECT_TRUE(full.local) << "without \"local\" it follows \"instant\"";
    // Names of definitions are normalised to lower case with forward slashes, so FX\Fire_Cast
    // becomes fx/fire_cast. The target visual and the summoned unit follow the same rule.
    EXPECT_EQ(full.playerSpellVisual, xEntity::xRaw::eId("fx/fire_cast"));
    EXPECT_EQ(full.targetVisual.Text(), "fire_hit");
    EXPECT_EQ(full.target, Game::Magic::ST_GRAVE);
    EXPECT_EQ(full.area, 5.0f);
    EXPECT_EQ(full.culldownTime, 10.0f);
    // Strength is signed: damage of 30 is kept as -30, healing would be positive.
    EXPECT_EQ(full.effects.strength, -30.0f);
    EXPECT_EQ(full.effects.damageKind, 0);
    EXPECT_EQ(full.effects.summonedUnit.Text(), "units/wolf");
    EXPECT_EQ(full.effects.summonedUnitLifeTime, 12.0f);
    // Six classes are listed, and the sixth, d, is dropped without an error.
    EXPECT_EQ(full.costDependees.Size(), 5) << "the first five";
    EXPECT_EQ(full.costDependees[1], eTag("temple"));
    EXPECT_EQ(full.filter[0], eTag("unit"));
}

TEST_F(SpellsTest, BlocksApplyInOrderAndPercentsStayWithinAHundred) {
    struct Case {
        const char* blocks;
        float strength;
        float collect;
        float money;
        eTag perk;
    };
    // A later block overwrites the strength and does not add to it: damage 30 then heal 30 gives
    // 30, not 0, and heal 30 then damage 12 gives -12, not 18. The collection percent is clamped,
    // so 150 becomes 100 and -5 becomes 0.
    const std::vector<Case> cases = {
        {"<DamageBlock><f_strength>30</f_strength></DamageBlock><HealBlock><f_strength>30</f_strength></HealBlock>", 30.0f, 0, 0, {}},
        {"<HealBlock><f_strength>30</f_strength></HealBlock><DamageBlock><f_strength>12</f_strength></DamageBlock>", -12.0f, 0, 0, {}},
        {"<CollectMoneyOffPercent><f_percent>150</f_percent></CollectMoneyOffPercent>", 0, 100.0f, 0, {}},
        {"<CollectMoneyOffPercent><f_percent>-5</f_percent></CollectMoneyOffPercent>", 0, 0.0f, 0, {}},
        {"<BldMoneyPercentMulti><f_percent>20</f_percent></BldMoneyPercentMulti><PerkBlock><s_perkName>stun</s_perkName></PerkBlock>",
         0, 0, 20.0f, eTag("stun")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocks);
        // Each case starts from an empty table, so nothing carries over from the blocks before it.
        const Spell& spell = Only(std::string("<Spell><s_name>s</s_name><Blocks>") + c.blocks + "</Blocks></Spell>");
        EXPECT_EQ(spell.effects.strength, c.strength);
        EXPECT_EQ(spell.effects.moneyCollectionPercent, c.collect);
        EXPECT_EQ(spell.effects.moneyPercent, c.money);
        EXPECT_EQ(spell.effects.perk, c.perk);
    }
}

TEST_F(SpellsTest, LookupsAndListsFollowTheTable) {
    // The name bolt appears twice on purpose. The first has an invention and no price, the second
    // a price of 5, so a lookup shows which of the two it found.
    Load(R"(<Spell><s_name>bolt</s_name><s_invention>lore</s_invention></Spell>
            <Spell><s_name>storm</s_name><conditions><f_area>8</f_area></conditions></Spell>
            <Spell><s_name>wrath</s_name><b_special>true</b_special></Spell>
            <Spell><s_name>bolt</s_name><i_cost_money>5</i_cost_money></Spell>)");
    ASSERT_NE(FindSpell(eTag("bolt")), nullptr);
    EXPECT_EQ(FindSpell(eTag("bolt"))->costMoney, 0) << "the first of a name";
    EXPECT_EQ(FindSpell(eTag("none")), nullptr);
    EXPECT_TRUE(Game::Magic::IsSpellInvention("lore"));
    // No loaded spell names this invention, so it does not count as a spell's.
    EXPECT_FALSE(Game::Magic::IsSpellInvention("economy"));
    // Calls a browse function without an object, as these lists depend on the table alone.
    const auto list = [](xDda::eBrowseFunction function) {
        xDda::eBrowseItems items;
        function(items, nullptr, xDda::GIR_SHOW);
        return items;
    };
    // Lists keep the table's order and its duplicates. A spell can be in more than one: wrath is
    // special and, having no area, also a point spell, while storm with area 8 is only in the area
    // list.
    EXPECT_EQ(list(&Game::Magic::ListSpellNames), (xDda::eBrowseItems{"bolt", "storm", "wrath", "bolt"}));
    EXPECT_EQ(list(&Game::Magic::ListPointSpells), (xDda::eBrowseItems{"bolt", "wrath", "bolt"}));
    EXPECT_EQ(list(&Game::Magic::ListAreaSpells), (xDda::eBrowseItems{"storm"}));
    EXPECT_EQ(list(&Game::Magic::ListSpecialSpells), (xDda::eBrowseItems{"wrath"}));
}

TEST_F(SpellsTest, ABadSpellsFileIsRefusedNamingIt) {
    // The HealBlock lacks its strength. Searching backwards from position 0 can match only at the
    // very start, so a result of 0 means that the message begins with the file name.
    EXPECT_EQ(TestSupport::MessageOf<TXML::EValueNotFound>([] { Load("<Spell><s_name>x</s_name><Blocks><HealBlock/></Blocks></Spell>"); })
                  .rfind("spells.xml: ", 0),
              0u);
    // An integer child stands where class names are expected as strings, so the type is refused
    // and not the missing value.
    EXPECT_EQ(TestSupport::MessageOf<TXML::EInvalidType>([] { Load("<Spell><cost_dependees><i_n>3</i_n></cost_dependees></Spell>"); })
                  .rfind("spells.xml: ", 0),
              0u);
    // Nothing is mounted in this test, so the file cannot be opened.
    EXPECT_EQ(TestSupport::MessageOf<std::runtime_error>([] { Game::Magic::LoadSpells(); }),
              "can not load \"/gameData/magic/spells.xml\"");

    // Clears whatever the refused loads may have left, so that the size below counts just the
    // nameless record.
    Game::Magic::ResetSpells();
    TestSupport::BoxCapture boxes;
    Load("<Spell><s_school>nameless</s_school></Spell>");
    EXPECT_EQ(GetSpells().Size(), 1) << "the record stays";
    // A missing name is reported in one box and does not stop the load.
    ASSERT_EQ(boxes.Boxes().size(), 1u);

    std::string many;
    // Fills the table to its last place; the 50 records still load without trouble.
    for (int i = 0; i < Game::Magic::MAX_SPELLS; ++i) many += "<Spell><s_name>s" + std::to_string(i) + "</s_name></Spell>";
    Game::Magic::ResetSpells();
    Load(many);
    EXPECT_EQ(GetSpells().Size(), 50);
    // From here a fatal box is thrown as an exception, which lets the test read its text. The
    // table is still full, so one more spell asks for place 51.
    TestSupport::BoxCapture fatal(TestSupport::BoxCapture::ThrowOnFatal{});
    EXPECT_EQ(TestSupport::MessageOf<TestSupport::FatalBoxThrown>([] { Load("<Spell><s_name>one_more</s_name></Spell>"); }),
              "spells.xml: StackArray<50>: overflow 51");
}

TEST_F(SpellsTest, TheSampleHoldsEveryKindOfSpellAndTwoRanges) {
    // Must come before LoadMagicData, which reads its files from the mounted data.
    ASSERT_TRUE(TestSupport::MountSampleData());
    Game::Magic::LoadMagicData();
    EXPECT_EQ(GetSpells().Size(), 11);
    EXPECT_TRUE(FindSpell(eTag("divine_wrath"))->special);
    EXPECT_EQ(FindSpell(eTag("call_warrior"))->effects.summonedUnit.Text(), "hero_warrior");
    const auto& ranges = Game::Magic::CostCache::Instance().GetRanges();
    ASSERT_EQ(ranges.Size(), 2);
    // The range is kept as a squared distance: 1600 is 40 times 40.
    EXPECT_EQ(ranges[1].minSquared, 1600.0f);
    EXPECT_EQ(ranges[1].multiplier, 1.5f);
    EXPECT_EQ(ranges[1].color, 0x60FFA000u) << "copied out of the document";

    // The application started again in one process: the same spells and ranges, not twice as many.
    Game::Magic::LoadMagicData();
    EXPECT_EQ(GetSpells().Size(), 11);
    EXPECT_EQ(Game::Magic::CostCache::Instance().GetRanges().Size(), 2);
}

}  // namespace
