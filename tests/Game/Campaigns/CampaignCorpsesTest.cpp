/*
 * Checks the rule that a corpse a campaign uses must be known to it: either it is in the
 * campaign's own list of corpses to create, or it comes in from outside, and not both. The fixture
 * builds a campaign that keeps the rule; a test then changes it and runs CheckCorpses with the
 * incoming names. ExpectError compares the text, corpse and level of the CorpseUsingError. Names
 * inside the campaign are references into its charPool, so they have to be interned there, while
 * the incoming list takes plain text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignTestSupport.h"
#include "Game/Campaigns/CorpseUsingError.h"
#include "StdLibrary/Std/LogManager.h"
#include "support/TempFolder.h"

namespace {

using Campaigns::Campaign;
using Campaigns::CorpseNameList;
using Campaigns::CorpseUsingError;
using Campaigns::Level;

// Campaign B: creates "army", receives "heroes"; its level "march" plays "heroes" and hands its
// units, money and artefacts on.
class Corpses : public testing::Test {
protected:
    Corpses() : campaign(std::make_unique<Campaign>()) {
        campaign->SetName("B");
        campaign->corpsesToCreate.Add(campaign->charPool.Intern("army"));
        CampaignTest::CampaignBuilder build(*campaign);
        build.Level("start", true);
        Level& march = build.Level("march", true);
        march.corpsesToPlay.Add(Intern("heroes"));
        march.assignRules.assignAllUnitsCorpse = Intern("army");
        // Money goes to a received corpse here, so a corpse that came in is also accepted as a
        // target.
        march.assignRules.assignAllMoneyCorpse = Intern("heroes");
        march.assignRules.assignAllArtefactsCorpse = Intern("army");
        campaign->LevelAt(0).assignRules.assignAllUnitsCorpse = Intern("army");
        campaign->LevelAt(0).assignRules.assignAllMoneyCorpse = Intern("army");
        campaign->LevelAt(0).assignRules.assignAllArtefactsCorpse = Intern("army");
        incoming.Add("heroes");
    }

    StdLib::PoolRef Intern(const char* text) { return campaign->charPool.Intern(text); }
    Level& March() { return *campaign->FindLevel(std::string_view("march")); }

    // An empty level means that the fault lies with the campaign as a whole. An exception of
    // another type is not caught here and fails the test.
    void ExpectError(const char* message, const char* corpse, const char* level) {
        try {
            campaign->CheckCorpses(incoming);
            ADD_FAILURE() << "no error for " << corpse;
        } catch (const CorpseUsingError& error) {
            EXPECT_STREQ(message, error.what());
            EXPECT_EQ(corpse, error.Corpse());
            EXPECT_EQ(level, error.Level());
        }
    }

    std::unique_ptr<Campaign> campaign;
    CorpseNameList incoming;
};

TEST_F(Corpses, CreatedAndReceivedCorpsesPass) { EXPECT_NO_THROW(campaign->CheckCorpses(incoming)); }

TEST_F(Corpses, ACorpseIsCreatedByOneCampaignOnly) {
    incoming.Add("army");
    ExpectError("Trying to create transferred corpse", "army", "");
}

TEST_F(Corpses, EveryCorpseALevelUsesMustBeKnown) {
    // Each use in turn names a corpse nobody creates; the first unknown one is reported.
    const struct {
        const char* what;
        void (*spoil)(Level&, StdLib::PoolRef);
    } uses[] = {
        {"money", [](Level& l, StdLib::PoolRef c) { l.assignRules.assignAllMoneyCorpse = c; }},
        {"units", [](Level& l, StdLib::PoolRef c) { l.assignRules.assignAllUnitsCorpse = c; }},
        {"artefacts", [](Level& l, StdLib::PoolRef c) { l.assignRules.assignAllArtefactsCorpse = c; }},
        {"play", [](Level& l, StdLib::PoolRef c) { l.corpsesToPlay.Add(c); }},
        {"unit rule", [](Level& l, StdLib::PoolRef c) { l.assignRules.unitRules.Add({c, c}); }},
        {"artefact rule", [](Level& l, StdLib::PoolRef c) { l.assignRules.artefactRules.Add({c, c}); }},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.what);
        // Each use starts from the valid level again, so one unknown corpse is in place at a time.
        // The label serves as the corpse name as well.
        const Level saved = March();
        use.spoil(March(), Intern(use.what));
        ExpectError("Trying to use not existent corpse", use.what, "march");
        March() = saved;
    }
}

TEST_F(Corpses, TheFirstFaultInCheckOrderIsReported) {
    March().assignRules.artefactRules.Add({Intern("sword"), Intern("vault")});
    // The artefact rule was spoiled first, yet "ghosts" is expected: the corpses to play are
    // checked before the artefact rules.
    March().corpsesToPlay.Add(Intern("ghosts"));
    ExpectError("Trying to use not existent corpse", "ghosts", "march");
}

TEST_F(Corpses, AnEmptyCorpseReferenceNamesNoCorpse) {
    // Campaign files may leave the artefacts corpse empty: the artefacts go nowhere.
    March().assignRules.assignAllArtefactsCorpse = StdLib::PoolRef();
    March().corpsesToPlay.Add(StdLib::PoolRef());
    EXPECT_NO_THROW(campaign->CheckCorpses(incoming));
}

TEST_F(Corpses, TooManyKnownCorpsesEndTheProgram) {
    LogManager::Close();
    TestSupport::ScopedProfileFolder profile;
    CampaignTest::TestBoxes boxes;
    // Three corpses to create (army, navy, guard) and two incoming (heroes, spies) make 5, one
    // more than the list of known corpses holds.
    campaign->corpsesToCreate.Add(Intern("navy"));
    campaign->corpsesToCreate.Add(Intern("guard"));
    incoming.Add("spies");
    try {
        campaign->CheckCorpses(incoming);
        ADD_FAILURE();
    } catch (const CampaignTest::FatalErrorThrown& error) {
        EXPECT_STREQ("StackArray<4>: overflow 5", error.what());
    }
    // The logs are closed before the temporary profile folder, a local object, goes out of scope.
    LogManager::Close();
}

TEST(CorpseUsingError, CopiesOwnTheirTexts) {
    CorpseUsingError copy("x", "y");
    {
        std::string message = "Trying to use not existent corpse";
        const CorpseUsingError original(message, "gold", "level1");
        copy = original;
        // The source text is overwritten while the error lives, and both are gone after the block,
        // so the checks below need texts held by the copy itself.
        message.assign(40, 'z');
    }
    EXPECT_STREQ("Trying to use not existent corpse", copy.what());
    EXPECT_EQ("gold", copy.Corpse());
    EXPECT_EQ("level1", copy.Level());
}

}  // namespace
