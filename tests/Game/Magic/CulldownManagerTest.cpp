// The spells' cool-downs: per spell, the one shared by special spells, the fractions read while
// they run, and the saved form that resumes them with the time that was left.
#include "Game/Magic/CulldownManager.h"

#include <gtest/gtest.h>

#include "Game/Inventions/InventionsFixture.h"
#include "engine/io/Sdl/Format.h"

namespace {

using Game::Magic::CulldownManager;

// Casts spells from a table of five, moves the game clock and reads back fractions, counts and
// saved text. SetUp fills the table in which the manager looks the spells up. The tests cast
// through the one manager that Culldowns returns, and Wait moves the clock in a single quant of
// the given length. The loading tests fill a second, local manager, which runs on the same clock.
class CulldownManagerTest : public InventionsTest::InventionsFixture {
protected:
    void SetUp() override {
        InventionsFixture::SetUp();
        LoadSpellsText(R"(<Magic><spells>
            <Spell><s_name>bolt</s_name><conditions><f_culldownTime>8</f_culldownTime></conditions></Spell>
            <Spell><s_name>spark</s_name></Spell>
            <Spell><s_name>frost</s_name><conditions><f_culldownTime>6</f_culldownTime></conditions></Spell>
            <Spell><s_name>wrath</s_name><b_special>true</b_special><conditions><f_culldownTime>10</f_culldownTime></conditions></Spell>
            <Spell><s_name>smite</s_name><b_special>true</b_special><conditions><f_culldownTime>4</f_culldownTime></conditions></Spell>
        </spells></Magic>)");
    }
    static CulldownManager& Culldowns() { return *CulldownManager::Get(); }
    static void Wait(float seconds) { Quant(1, static_cast<unsigned>(seconds * 1000.0f)); }
};

TEST_F(CulldownManagerTest, ARunningCoolDownReadsTheFractionLeft) {
    // Moves the clock off its starting point, so the fraction must be counted from the cast: after
    // 2 s more, 6 of 8 s are left, 0.75, where counting from the start of the clock would give
    // 0.625.
    Wait(1.0f);
    Culldowns().Start(eTag("bolt"));
    EXPECT_EQ(Culldowns().GetCulldownFraction(eTag("bolt")), 1.0f);
    EXPECT_TRUE(Culldowns().IsAnyCulldownRunning());
    EXPECT_FALSE(Culldowns().IsSharedCulldownRunning());
    Wait(2.0f);
    EXPECT_FLOAT_EQ(Culldowns().GetCulldownFraction(eTag("bolt")), 0.75f);
    // 2 s and 6 s make exactly the 8 s of bolt, so the end itself already reads 0.
    Wait(6.0f);
    EXPECT_EQ(Culldowns().GetCulldownFraction(eTag("bolt")), 0.0f);
    EXPECT_FALSE(Culldowns().IsAnyCulldownRunning());

    Culldowns().Start(eTag("spark"));
    Culldowns().Start(eTag("nothing"));
    EXPECT_EQ(Culldowns().GetCulldownFraction(eTag("spark")), 0.0f) << "no cool-down of its own";
    EXPECT_EQ(Culldowns().GetCulldownFraction(eTag("nothing")), 0.0f);
    // The one counted is bolt, whose entry stays although its time has run out.
    EXPECT_EQ(Culldowns().Count(), 1) << "neither started one";
}

// Each peer's interface reads the fractions of its own player's spells; the cool-downs are saved in
// the order the spells first cooled down, the same on every peer whatever was read before.
TEST_F(CulldownManagerTest, ReadingAFractionLeavesTheSavedOrderAlone) {
    // If reading made an entry for frost, frost would come before bolt in the saved text below.
    EXPECT_EQ(Culldowns().GetCulldownFraction(eTag("frost")), 0.0f);
    Culldowns().Start(eTag("bolt"));
    Culldowns().Start(eTag("frost"));
    EXPECT_EQ(StoreBlock(Culldowns()), "{spell_culldown \"bolt\" 8.0}\n{spell_culldown \"frost\" 6.0}\n");
}

TEST_F(CulldownManagerTest, SpecialSpellsShareOneThatNeverShrinks) {
    Culldowns().Start(eTag("wrath"));
    Wait(3.0f);
    Culldowns().Start(eTag("smite"));
    EXPECT_EQ(Culldowns().GetCulldownFraction(eTag("smite")), 1.0f);
    EXPECT_EQ(Culldowns().GetCulldownFraction(eTag("wrath")), 1.0f) << "one shared cool-down";
    EXPECT_EQ(Culldowns().GetCulldownFraction(eTag::ZERO), 1.0f);
    // The second cast restarts the shared time at wrath's 10 s, not smite's shorter 4 s, so 5 s
    // later half is left.
    Wait(5.0f);
    EXPECT_FLOAT_EQ(Culldowns().GetCulldownFraction(eTag("smite")), 0.5f) << "10 s from the second cast";
    EXPECT_TRUE(Culldowns().IsSharedCulldownRunning());
    EXPECT_FALSE(Culldowns().IsAnyCulldownRunning()) << "the shared one is not counted";
    EXPECT_EQ(Culldowns().Count(), 0);
}

TEST_F(CulldownManagerTest, ALoadedCoolDownResumesWithTheTimeLeft) {
    Culldowns().Start(eTag("wrath"));
    Culldowns().Start(eTag("bolt"));
    Wait(6.5f);
    EXPECT_EQ(StoreBlock(Culldowns()), "{culldown 3.5}\n{spell_culldown \"bolt\" 1.5}\n");
    CulldownManager loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Culldowns(), loaded, [](CulldownManager& c, xIo::xSdl::eWriter& w) { c.Store(w, nullptr); },
                                               [](CulldownManager& c, xIo::xSdl::eReader& r) { c.Load(r); }));
    // The saved 3.5 s become the new full length, so the fraction starts again at 1 and not at 3.5
    // of 10.
    EXPECT_EQ(loaded.GetCulldownFraction(eTag::ZERO), 1.0f) << "3.5 s left of 3.5";
    Wait(3.5f);
    EXPECT_EQ(loaded.GetCulldownFraction(eTag::ZERO), 0.0f);
    // Cool-downs that have run out are not written.
    EXPECT_EQ(StoreBlock(loaded), "");
}

TEST_F(CulldownManagerTest, ASavedGameIsCheckedBeforeItIsTaken) {
    std::string many;
    // Writes MAX_SPELLS + 1 unknown names ahead of bolt, which must still be taken: skipped names
    // use up no room.
    for (int i = 0; i <= CulldownManager::MAX_SPELLS; ++i) many += "{spell_culldown \"s" + std::to_string(i) + "\" 2.0}";
    CulldownManager loaded;
    LoadBlock(loaded, many + "{spell_culldown \"bolt\" 2.0}");
    EXPECT_EQ(loaded.Count(), 1) << "names the table does not know are passed over";
    loaded.Start(eTag("wrath"));
    EXPECT_EQ(loaded.GetCulldownFraction(eTag("bolt")), 1.0f);
    EXPECT_THROW(LoadBlock(loaded, "{culldown inf}", "@/saves/a/mission.sav"), xIo::xSdl::EFormat);
}

}  // namespace
