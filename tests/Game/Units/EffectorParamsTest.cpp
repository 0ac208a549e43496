// The stat block holder: what a reset block holds, game-data nodes read over a block, the setters'
// events to their one receiver, and the saved form against the defaults.
#include "Game/Units/EffectorParams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Units/TableText.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace {

using Game::EffectorParams;
using Game::StatBlock;

// What a receiver heard: event, change, kind.
struct Heard {
    int id;
    // The difference for plain stats, the ratio of new to old for factors.
    float change;
    // The index into the damage or defence values, or -1 for a stat without kinds.
    int kind;
    // Lets whole lists be compared. The floats must match exactly, so the tests expect the very
    // value the setter computes.
    bool operator==(const Heard&) const = default;
};

// Keeps the events in the order they arrive. An event without stat data is kept with -999 in both
// fields, so it shows up as a mismatch instead of a null access.
class Receiver : public eEventable {
public:
    void HandleEvent(const eEvent& event) override {
        const auto* data = event.DataAs<Game::StatChangedEventData>();
        heard.push_back({event.Id(), data ? data->change : -999.0f, data ? data->kind : -999});
    }
    std::vector<Heard> heard;
};

std::string Saved(const EffectorParams& params) {
    auto save = [](const EffectorParams& p, xIo::xSdl::eWriter& w) { p.Save(w); };
    return TestSupport::SdlStoreText(params, save);
}

void LoadText(EffectorParams& params, const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/test.sav");
    params.Load(reader);
}

// Reading starts from the table default, so whatever the text leaves out shows the default. The
// document is held in a local because the root node is used while the block is read.
StatBlock Read(std::string_view xml) {
    auto document = UnitsTest::Document(xml);
    StatBlock block = StatBlock::TableDefault();
    EffectorParams::ReadBlock(block, document->GetRoot());
    return block;
}

// The angle defaults are 1 and 15 degrees, stored as 0.0174533 and 0.2617994 radians. The distance
// set has the same numbers but is not angular, so its 15 stays 15.
TEST(StatBlockTest, AResetBlockIsNeutralWithTheAngleSetInRadians) {
    const StatBlock block = StatBlock::TableDefault();
    EXPECT_EQ(block.strength, 0.0f);
    EXPECT_EQ(block.dps[2], 0.0f);
    EXPECT_EQ(block.movement, 1.0f);
    EXPECT_EQ(block.frequencyFactor, 1.0f);
    EXPECT_TRUE(block.angle.angular);
    EXPECT_NEAR(block.angle.h2hDa, 0.0174533f, 1e-7f);
    EXPECT_NEAR(block.angle.dstDe, 0.2617994f, 1e-7f);
    EXPECT_FALSE(block.distance.angular);
    EXPECT_EQ(block.distance.dstDe, 15.0f);

    // A reset is not repeatable for angles: the second takes h2hDa from 0.0174533 to about
    // 0.0003046, while the distance is simply 1 again.
    StatBlock twice = block;
    EffectorParams::ResetValues(twice);
    EXPECT_FLOAT_EQ(twice.angle.h2hDa, block.angle.h2hDa * 0.017453292f) << "every reset converts again";
    EXPECT_EQ(twice.distance.h2hDa, 1.0f);
}

// Both sets are given 90 for h2hDa: the angle becomes a quarter turn in radians, the distance
// stays 90. The attribute dps_range fills the damage value of index 1.
TEST(StatBlockTest, GameDataReadsAnglesInDegreesAndDistancesAsTheyStand) {
    const StatBlock block = Read(R"(<Unit type="x" strength="3" dps_range="4.5" movement="1.25">
        <Angle h2hDa="90" h2hDe="0" dstDa="0" dstDe="0"/>
        <Distance h2hDa="90" h2hDe="2" dstDa="3" dstDe="4"/>
        <AIParams><SearchAdventureTask minDistance="5" maxDistance="40"/></AIParams>
    </Unit>)");
    EXPECT_NEAR(block.angle.h2hDa, 1.5707964f, 1e-6f);
    EXPECT_EQ(block.distance.h2hDa, 90.0f);
    EXPECT_EQ(block.strength, 3.0f);
    EXPECT_EQ(block.dps[1], 4.5f);
    EXPECT_EQ(block.movement, 1.25f);
    EXPECT_EQ(block.agility, 0.0f) << "absent attributes keep the block's value";
    EXPECT_EQ(block.searchMinDistance, 5.0f);
    EXPECT_EQ(block.searchMaxDistance, 40.0f);
}

// An attribute of the unit itself may be absent, but a set that is present must be complete. The
// first text lacks dstDe, the second has AIParams without its task, the third lacks maxDistance.
TEST(StatBlockTest, RequiredChildrenAndAttributesOfTheSetsAreEnforced) {
    EXPECT_THROW(Read(R"(<Unit><Angle h2hDa="1" h2hDe="2" dstDa="3"/></Unit>)"), TXML::EValueNotFound);
    EXPECT_THROW(Read(R"(<Unit><AIParams/></Unit>)"), TXML::ENodeNotFound);
    EXPECT_THROW(Read(R"(<Unit><AIParams><SearchAdventureTask minDistance="1"/></AIParams></Unit>)"),
                 TXML::EValueNotFound);
}

// Movement starts at 1, so 1.25 is told as 1.25 / 1 and the way back as 1 / 1.25 = 0.8. Strength
// starts at 0 and is told as the difference 4. The value is set even when nobody is told, as the
// agility shows.
TEST(EffectorParamsTest, SettersTellTheirOneReceiverDifferencesAndFactorRatios) {
    EffectorParams params;
    Receiver receiver, bystander;
    // Registered for the movement event, so its empty list proves that the event is not broadcast
    // to handlers.
    bystander.SetHandler(EffectorParams::EV_MOVEMENT, true);
    params.SetMovement(1.25f, &receiver, true);
    params.SetMovement(1.0f, &receiver, true);
    params.SetStrength(4.0f, &receiver, true);
    params.SetStrength(4.0f, &receiver, true);  // unchanged: nothing
    params.SetDPS(2.5f, 1, &receiver, true);
    params.SetDefence(-1.0f, 2, &receiver, true);
    params.SetFrequencyFactor(2.0f, &receiver, true);
    params.SetAgility(9.0f, &receiver, false);    // not asked to tell
    params.SetIntellect(9.0f, nullptr, true);      // nobody to tell
    EXPECT_EQ(receiver.heard, (std::vector<Heard>{{7000223, 1.25f, -1},
                                                  {7000223, 0.8f, -1},
                                                  {7000199, 4.0f, -1},
                                                  {7000228, 2.5f, 1},
                                                  {7000233, -1.0f, 2},
                                                  {7000237, 2.0f, -1}}));
    EXPECT_TRUE(bystander.heard.empty()) << "sent to the receiver alone";
    EXPECT_EQ(params.GetAgility(), 9.0f);
    EXPECT_EQ(params.GetDPS(1), 2.5f);
    // Kinds run from 0 to 2; asking for one past them gives 0.
    EXPECT_EQ(params.GetDPS(3), 0.0f);
}

// Plain stats at their default leave no item, but the two kind blocks are written even so, with an
// empty text in place of each default value.
TEST(EffectorParamsTest, AResetHolderSavesOnlyTheTwoKindBlocksOfEmptyEntries) {
    EffectorParams params;
    params.SetStrength(5.0f, nullptr, false);
    params.ResetAll();
    EXPECT_EQ(Saved(params), "{dps \"\" \"\" \"\"}\n{defence \"\" \"\" \"\"}\n");
}

TEST(EffectorParamsTest, OnlyValuesAMillionthOffTheirDefaultAreSaved) {
    struct Case {
        float offset;
        bool saved;
    };
    // One offset lies below the limit of 1e-6 and two above it, one of them negative, so the size
    // of the difference counts and not its sign.
    for (const Case& c : {Case{5e-7f, false}, Case{2e-6f, true}, Case{-2e-6f, true}}) {
        EffectorParams params;
        params.SetStamina(c.offset, nullptr, false);
        // Movement is measured from its default of 1, not from 0.
        params.SetMovement(1.0f + c.offset, nullptr, false);
        params.SetDefence(c.offset, 0, nullptr, false);
        const std::string text = Saved(params);
        EXPECT_EQ(text.find("stamina") != std::string::npos, c.saved) << c.offset << "\n" << text;
        EXPECT_EQ(text.find("movement") != std::string::npos, c.saved) << c.offset;
        // The sense is reversed here: the block is there in any case, and a saved value replaces
        // the empty text of its first entry.
        EXPECT_EQ(text.find("{defence \"\"") == std::string::npos, c.saved) << c.offset;
    }
}

// The position in a kind block is the kind, and a text entry leaves that kind as it was. This is
// what lets empty entries stand for unsaved values.
TEST(EffectorParamsTest, SavedValuesLoadBackAndKindBlocksReadThreeEntries) {
    EffectorParams params;
    params.SetStrength(3.0f, nullptr, false);
    params.SetMaxHealth(120.0f, nullptr, false);
    params.SetDPS(7.5f, 2, nullptr, false);
    params.SetFrequencyFactor(0.5f, nullptr, false);
    EffectorParams fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(params, fresh));
    EXPECT_EQ(fresh.GetDPS(2), 7.5f);

    EffectorParams edited;
    edited.SetDPS(1.0f, 0, nullptr, false);
    // Five and four entries: the first three of each are used and the rest skipped, so 9.0 and 8.0
    // reach no kind and the agility item after them is still found.
    LoadText(edited, "{dps \"\" 4.5 \"\" 9.0 8.0} {defence 1.0 2.0 3.0 4.0} {agility 2.0}");
    EXPECT_EQ(edited.GetDPS(0), 1.0f) << "a text entry keeps the kind's value";
    EXPECT_EQ(edited.GetDPS(1), 4.5f);
    EXPECT_EQ(edited.GetDPS(2), 0.0f);
    EXPECT_EQ(edited.GetDefence(2), 3.0f);
    EXPECT_EQ(edited.GetAgility(), 2.0f) << "items after a long block are still read";

    EffectorParams bad;
    // A value that is not a number stops the load with an exception before it reaches the stat.
    EXPECT_THROW(LoadText(bad, "{strength nan}"), std::exception);
    EXPECT_EQ(bad.GetStrength(), 0.0f);
}

}  // namespace
