// The lords and crowns of a campaign entry: their blocks in the profile, what reading them raises,
// skips and caps, and the lists that hold them.
#include "Game/user/LordRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Game/user/CampaignStatistics.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::CampaignStatisticInfo;
using Game::CampaignStatistics;
using Game::CrownRecord;
using Game::LordRecord;
using testing::ElementsAre;

// Checks how lords and crowns get into a campaign entry, from profile text or through the
// find-or-add calls, and what the entry then holds. Read parses a text in memory into new
// statistics, so the reading tests need no file on disk. The remaining tests build entries
// directly, then send them through a store, a load and a second store, or query the lists. Between
// them they fix the limits of 80 items, 30 hidden missions and 28 lords, and the rule that a key
// has one record.
CampaignStatistics Read(const std::string& text) {
    CampaignStatistics statistics;
    auto reader = xIo::xSdl::eReader::FromText(text, "@/0/0.profile");
    statistics.Load(reader);
    return statistics;
}

// Numbers the values so that no two blocks are equal: two of "hide_in_mission" give
// {hide_in_mission "x0"}{hide_in_mission "x1"}. A shorter list after reading is then due to the
// cap and not to merged duplicates.
std::string Repeated(const std::string& item, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += "{" + item + " \"x" + std::to_string(i) + "\"}";
    return text;
}

TEST(LordRecordTest, ReadingRaisesAmountsSkipsPerksAndCapsLists) {
    std::string items;
    for (int i = 0; i < 81; ++i) items += "{inventory_item \"Weapon\" \"YQ==\"}";
    // Each amount but agilityrnd lies below its lowest permitted value; 1.5 shows that a valid
    // roll is kept. The perk block holds an action of its own, which must not end up among the
    // lord's actions. The 81 items and 31 missions each go one past their cap.
    const CampaignStatistics statistics = Read(
        "{campaign {name \"c\"}"
        " {lord {mission \"m1\"} {unit_type \"hero_warrior\"} {unit_name_name \"#warriorN1\"} {unit_level -5}"
        "  {exp -3.0} {max_health 0.0} {max_mana -1.0} {gold -2.0} {agilityrnd 1.5} {strengthrnd -0.5}"
        "  {perk {name \"stun\"} {action \"not_an_action\"}} {action \"test_shot\"} " + items + "}"
        " {crown {name \"crown_fire\"} " + Repeated("hide_in_mission", 31) + "}}");
    ASSERT_EQ(statistics.Count(), 1);
    const CampaignStatisticInfo& entry = statistics.At(0);
    ASSERT_EQ(entry.lords.size(), 1u);
    const LordRecord& lord = entry.lords[0];
    EXPECT_EQ(lord.mission, eTag("m1"));
    EXPECT_EQ(lord.unitType, eTag("hero_warrior"));
    EXPECT_EQ(lord.name, "#warriorN1");
    EXPECT_EQ(lord.unitLevel, 0) << "-5 reads 0";
    EXPECT_EQ(lord.experience, 0.0f);
    EXPECT_EQ(lord.maxHealth, 1.0f) << "0 reads 1";
    EXPECT_EQ(lord.maxMana, 0.0f);
    EXPECT_EQ(lord.gold, 0.0f);
    EXPECT_EQ(lord.agilityRoll, 1.5f);
    EXPECT_EQ(lord.strengthRoll, 0.0f);
    EXPECT_THAT(lord.actions, ElementsAre(eTag("test_shot"))) << "the perk block is skipped whole";
    ASSERT_EQ(lord.items.size(), 80u) << "an 81st item is ignored";
    EXPECT_EQ(lord.items[0].className, "Weapon");
    // The record holds the decoded bytes and not the Base64 text of the block: "YQ==" is the
    // single byte 'a'.
    EXPECT_THAT(lord.items[0].state, ElementsAre('a'));
    ASSERT_EQ(entry.crowns.size(), 1u);
    EXPECT_EQ(entry.crowns[0].hideInMission.size(), 30u) << "a 31st mission is ignored";
}

TEST(LordRecordTest, ALaterBlockOfTheSameKeyReplacesTheEarlierOne) {
    // Replacement is tested at two depths. The second campaign block displaces the first with its
    // level 2, and inside it the second lord of m1 displaces level 3 with 4.
    const CampaignStatistics statistics = Read(
        "{campaign {name \"c\"} {lord {mission \"m1\"} {unit_level 2}} {crown {name \"k\"} {hide_in_mission \"m1\"}}}"
        "{campaign {name \"c\"} {lord {mission \"m1\"} {unit_level 3}} {lord {mission \"m1\"} {unit_level 4}}"
        " {crown {name \"k\"}}}");
    ASSERT_EQ(statistics.Count(), 1) << "two campaign blocks of one name leave one";
    const CampaignStatisticInfo& entry = statistics.At(0);
    ASSERT_EQ(entry.lords.size(), 1u);
    EXPECT_EQ(entry.lords[0].unitLevel, 4);
    ASSERT_EQ(entry.crowns.size(), 1u);
    // The earlier crown k was hidden in m1. An empty list shows that the later block replaces it
    // and that nothing is merged.
    EXPECT_TRUE(entry.crowns[0].hideInMission.empty());
}

TEST(LordRecordTest, ALordWithItsItemsAndACrownStoreLoadAndStoreTheSame) {
    xConsole::eCapture console;
    CampaignStatistics original, fresh;
    CampaignStatisticInfo& entry = *original.FindOrAddCampaign("sample_main");
    // A reference to the entry's own record, not a copy, so the assignments below change what gets
    // stored.
    LordRecord& lord = entry.FindOrAddLord(eTag("m01_landing"));
    lord.unitType = eTag("hero_warrior");
    lord.name = "#warriorN2";
    lord.surname = "#warriorS1";
    lord.unitLevel = 3;
    lord.experience = 12.5f;
    lord.maxHealth = 410.0f;
    // 0.1 has no exact binary form, so the digits written must read back to a value that is
    // written the same way again.
    lord.intellectRoll = 0.1f;
    lord.actions = {eTag("test_shot")};
    // An axe's own block, with bytes that need Base64's padding and its whole alphabet.
    const std::string axe = "{editorname \"axes/axe1\"}\n{active 1}\n\xff\xfe?>";
    lord.items.push_back({"Weapon", std::vector<uint8_t>(axe.begin(), axe.end())});
    // An item with neither class nor state still has to be stored and keep its place as the second
    // one.
    lord.items.push_back({"", {}});
    entry.FindOrAddCrown(eTag("crown_fire")).hideInMission = {eTag("m01_landing")};
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(original, fresh));
    ASSERT_EQ(fresh.Count(), 1);
    ASSERT_EQ(fresh.At(0).lords.size(), 1u);
    // Compares class names and state bytes with the ones built here, which would reveal a loss
    // that both stores have in common.
    EXPECT_EQ(fresh.At(0).lords[0].items, lord.items);
}

TEST(LordRecordTest, AFullListGivesItsLastRecordAndCrownsListByMission) {
    CampaignStatisticInfo entry;
    // Fills the list to its limit with the keys m0 to m27.
    for (int i = 0; i < CampaignStatisticInfo::kMaxLords; ++i) entry.FindOrAddLord(eTag("m" + std::to_string(i)));
    // A key already present is found even in a full list; m3 is at index 3 because records are
    // appended in order.
    EXPECT_EQ(&entry.FindOrAddLord(eTag("m3")), &entry.lords[3]);
    // With no room for a new key, the caller gets the record made for m27, and the size stays 28.
    // Writing through this reference changes that existing record.
    EXPECT_EQ(&entry.FindOrAddLord(eTag("new")), &entry.lords.back());
    EXPECT_EQ(entry.lords.size(), 28u);

    CampaignStatisticInfo crowns;
    // With no hidden missions set, this crown is given in both missions asked for below.
    crowns.FindOrAddCrown(eTag("always"));
    crowns.FindOrAddCrown(eTag("not_in_m1")).hideInMission = {eTag("m1"), eTag("m2")};
    std::vector<eTag> given{eTag("earlier")};
    // Holds an entry beforehand to show that collecting appends to the caller's list and does not
    // clear it.
    crowns.CollectCrownsForMission(eTag("m1"), given);
    EXPECT_THAT(given, ElementsAre(eTag("earlier"), eTag("always")));
    given.clear();
    // m3 is not among the second crown's hidden missions m1 and m2, so both crowns come, in the
    // order they were added.
    crowns.CollectCrownsForMission(eTag("m3"), given);
    EXPECT_THAT(given, ElementsAre(eTag("always"), eTag("not_in_m1")));
}

}  // namespace
