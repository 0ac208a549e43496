// The perks data base: what a perk reads from the file, the clamps of "speed" and "visor", the
// effect mask, the effect-kind table on a second load, and the errors of a malformed file.
#include "Game/RPG/PerksDB.h"

#include <gtest/gtest.h>

#include "Game/RPG/PerkEffectKinds.h"
#include "Game/Units/TableText.h"
#include "engine/io/Repository.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace {

using Game::PerkEffectCode;

// Builds one effect element. The values are pasted in as they are, so they must be well-formed
// elements; leaving them out gives an effect with only a type, which shows the defaults.
std::string Effect(const char* type, const std::string& values = "") {
    return std::string("<Effect><s_type>") + type + "</s_type>" + values + "</Effect>";
}

// Perks are written as XML text, loaded into a data base that is new for each test, and looked up
// by name. Loads into the same base add up, which several tests depend on.
class PerksDBTest : public ::testing::Test {
protected:
    void Load(const std::string& perks) { db.LoadFromRoot(UnitsTest::Document("<Perks>" + perks + "</Perks>")->GetRoot()); }
    Game::PerksDB db;
};

TEST_F(PerksDBTest, APerkReadsItsTimesFlagsAndEffects) {
    Load(R"(<Perk><s_name>blessing</s_name><f_liveTime>5</f_liveTime><f_period>2</f_period>)" +
         Effect("meleeskill", "<f_value>3</f_value>") + Effect("fx", "<s_headFX>glow</s_headFX><s_rootFX>ring</s_rootFX>") +
         Effect("imunity2perks", "<s_typeName>stun</s_typeName>") + Effect("imunity2perks", "<s_typeName>nothing</s_typeName>") +
         Effect("tagname", "<s_tag>holy</s_tag>") + Effect("whatever") + "</Perk>" +
         "<Perk><s_name>rock</s_name>" + Effect("stun") + "</Perk>");
    const Game::PerkDescription* p = db.Find(eTag("blessing"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->liveTime, 5.0f);
    EXPECT_EQ(p->period, 2.0f);
    EXPECT_TRUE(p->isInBuildingTerminated) << "a positive life time ends in a building by default";
    EXPECT_FALSE(p->system);
    EXPECT_EQ(p->effects[0].Number(), 3.0f);
    EXPECT_EQ(p->effects[1].Text(), "glow");
    EXPECT_EQ(p->effects[1].second, "ring");
    // The type name is resolved to a kind of the table, and a null pointer stands for a name that
    // is not in it.
    ASSERT_NE(p->effects[2].NamedKind(), nullptr);
    EXPECT_EQ(*p->effects[2].NamedKind(), eTag("stun"));
    EXPECT_EQ(p->effects[3].NamedKind(), nullptr) << "a type name outside the table names no kind";
    EXPECT_EQ(p->effects[4].Text(), "holy");
    EXPECT_EQ(p->effects[5].code, PerkEffectCode::Unknown);
    EXPECT_EQ(p->effects[5].kind, eTag("whatever"));
    // Each effect takes one bit, from the highest down: six effects set bits 31 to 26, which is
    // 0xFC000000.
    EXPECT_EQ(p->mask, 0xFC000000u) << "six effects, the unknown one counted";

    const Game::PerkDescription* rock = db.Find(eTag("rock"));
    ASSERT_NE(rock, nullptr);
    // A perk that gives no life time reads as -1, and as that is not positive, the building flag
    // stays off.
    EXPECT_EQ(rock->liveTime, -1.0f);
    EXPECT_FALSE(rock->isInBuildingTerminated);
    EXPECT_EQ(db.Find(eTag("nothing")), nullptr);
}

TEST_F(PerksDBTest, ElevenEffectsKeepTheFirstTen) {
    std::string perk = "<Perk><s_name>many</s_name>";
    for (int i = 0; i < 11; ++i) perk += Effect("kicked");
    Load(perk + "</Perk>");
    // Ten bits from the top make 0xFFC00000, so the eleventh effect sets none. The maximum count
    // still reports 11, the number in the file and not the number kept.
    EXPECT_EQ(db.Find(eTag("many"))->mask, 0xFFC00000u);
    EXPECT_EQ(db.MaxEffectCount(), 11);
}

TEST_F(PerksDBTest, SpeedAndVisorAreClamped) {
    struct Case {
        const char* type;
        const char* value;
        float stored;
    };
    // Speed is held between 0.01 and 5, visor between 0.01 and 50. A missing value is 1 for speed
    // but 0 for healthchange, whose zero is not raised to 0.01.
    const Case cases[] = {{"speed", "<f_value>10</f_value>", 5.0f},  {"speed", "<f_value>0</f_value>", 0.01f},
                          {"speed", "", 1.0f},                       {"visor", "<f_value>80</f_value>", 50.0f},
                          {"visor", "<f_value>0</f_value>", 0.01f}, {"healthchange", "", 0.0f}};
    int n = 0;
    for (const Case& c : cases) {
        // The base keeps perks from earlier rounds and Find returns the first of a name, so a
        // repeated name would show an old value.
        const std::string name = "p" + std::to_string(n++);
        Load("<Perk><s_name>" + name + "</s_name>" + Effect(c.type, c.value) + "</Perk>");
        EXPECT_EQ(db.Find(eTag(name))->effects[0].Number(), c.stored) << c.type << " " << c.value;
    }
}

TEST_F(PerksDBTest, ASecondLoadRefillsTheKindTableAndKeepsTheFirstOfAName) {
    Load("<Perk><s_name>a</s_name><f_liveTime>1</f_liveTime></Perk>");
    Load("<Perk><s_name>a</s_name><f_liveTime>2</f_liveTime></Perk><Perk><s_name>b</s_name></Perk>");
    EXPECT_EQ(Game::PerkEffectKinds::Get().Size(), 22);
    // The repeated "a" is stored as well, giving a, a and b, but Find still returns the first one
    // with its life time of 1.
    EXPECT_EQ(db.Count(), 3);
    EXPECT_EQ(db.Find(eTag("a"))->liveTime, 1.0f);
    // The list starts with "b" to show that GetAllNames adds to what it is given and skips names
    // already there: "b" is not repeated, and "a" comes once although the base holds it twice.
    std::vector<eTag> names{eTag("b")};
    db.GetAllNames(names);
    EXPECT_EQ(names, (std::vector<eTag>{eTag("b"), eTag("a")}));
}

TEST_F(PerksDBTest, AMalformedPerkThrowsAndTheBaseKeepsWhatItHad) {
    Load("<Perk><s_name>kept</s_name></Perk>");
    const char* broken[] = {
        "<Perk><f_liveTime>1</f_liveTime></Perk>",                     // no name
        "<Perk><s_name>x</s_name><Effect><f_value>1</f_value></Effect></Perk>",  // an effect without type
        "<Perk><s_name>x</s_name><s_liveTime>long</s_liveTime></Perk>",          // a life time of text
    };
    for (const char* perk : broken) {
        // A good perk goes before each broken one. The count staying at 1 shows that perks read
        // before the error are dropped too, so a load adds either everything or nothing.
        EXPECT_THROW(Load(std::string("<Perk><s_name>fine</s_name></Perk>") + perk), TXML::TXMLException) << perk;
        EXPECT_EQ(db.Count(), 1) << perk;
    }
}

TEST_F(PerksDBTest, TheFileIsNamedWhenItIsMissingOrBroken) {
    // With nothing mounted the path cannot be found, which brings about the missing-file error.
    xIo::xRepository::Reset();
    try {
        db.Load();
        ADD_FAILURE() << "a missing file loads";
    } catch (const TXML::EFileIOException& error) {
        EXPECT_NE(std::string(error.what()).find("/gameData/units/perks.xml"), std::string::npos) << error.what();
    }
    TestSupport::TempFolder folder;
    folder.Write("gameData/units/perks.xml", "<Perks><Perk><f_liveTime>1</f_liveTime></Perk></Perks>");
    // Mounting the folder at the root makes its file appear under the very path the data base
    // loads.
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/"));
    try {
        db.Load();
        ADD_FAILURE() << "a perk without a name loads";
    } catch (const TXML::EValueNotFound& error) {
        EXPECT_NE(std::string(error.what()).find("/gameData/units/perks.xml"), std::string::npos) << error.what();
    }
    EXPECT_EQ(db.Count(), 0);

    // The broken file has to be unmounted before the sample data takes its place. The reset at the
    // end leaves no mounts to later tests.
    xIo::xRepository::Reset();
    ASSERT_TRUE(TestSupport::MountSampleData());
    db.Load();
    EXPECT_NE(db.Find(eTag("test_knockback")), nullptr);
    EXPECT_NE(db.Find(eTag("test_taunt")), nullptr);
    xIo::xRepository::Reset();
}

}  // namespace
