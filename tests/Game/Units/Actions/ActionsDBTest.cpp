// The unit actions data base: an action's description and looks from the two tables, the order of
// its logic effects, the name order, the fatal faults of the tables (named), the capacity, and the
// sample tables.
#include "Game/Units/Actions/ActionsDB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Units/TableText.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/Repository.h"
#include "support/BoxCapture.h"
#include "support/SampleData.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace {

using Game::UnitActions::ActionEffectTrigger;
using Game::UnitActions::ActionLogicEffect;
using Game::UnitActions::ActionsDB;
using Game::UnitActions::ActionStaticData;

// An action of unit_actions.xml with the given name, type and extra values.
std::string Action(const std::string& name, const std::string& type = "attack", const std::string& extra = "",
                   const std::string& effects = "") {
    // The default is left out when extra brings its own s_location, so the element never appears
    // twice: "blow" below passes self and gets only that one.
    const std::string location = extra.find("s_location") == std::string::npos ? "<s_location>target</s_location>" : "";
    return "<Action><s_name>" + name + "</s_name><b_ranged>false</b_ranged><s_alignment>harm</s_alignment><s_type>" + type +
           "</s_type><s_used_skill>melee</s_used_skill>" + location + extra + "<Effects>" + effects +
           "</Effects><Target><Group><s_g>enemy_unit</s_g></Group></Target></Action>";
}

std::string Looks(const std::string& name, const std::string& extra = "") {
    // Self, Weapon and Target share this content, while Arrow gets its own event and effect, so a
    // test can tell whether an entry was filled from the right element.
    const std::string anchor = "<s_event>onApply</s_event><s_effect>fx</s_effect><s_bone>root</s_bone>";
    return "<Action><s_name>" + name + "</s_name><s_animation>attack</s_animation>" + extra + "<Self>" + anchor +
           "</Self><Weapon>" + anchor + "</Weapon><Target>" + anchor + "</Target><Arrow><s_event>onSpawnMissile</s_event>" +
           "<s_effect>trail</s_effect><s_bone>root</s_bone></Arrow></Action>";
}

// The tests build both tables as text and load them straight from their roots, without files; only
// the tests that call Load go through the repository. Each test starts with a db of its own.
class ActionsDBTest : public ::testing::Test {
protected:
    // The registered instance may be the db member, which dies with the fixture, so it is
    // withdrawn here. Resetting the repository unmounts the sample data, which the missing-file
    // test relies on to find nothing.
    void TearDown() override {
        ActionsDB::SetInstance(nullptr);
        xIo::xRepository::Reset();
    }
    // Both tables are loaded on each call; without looks the effects table is present but empty. A
    // test may call this again to load over the same db.
    void Fill(const std::string& actions, const std::string& looks = "") {
        auto a = UnitsTest::Document("<Actions>" + actions + "</Actions>");
        auto e = UnitsTest::Document("<Effects>" + looks + "</Effects>");
        db.LoadFromRoots(a->GetRoot(), e->GetRoot());
    }
    // Uses Get rather than Find, so a misspelt name raises a fatal error instead of passing as an
    // action without effects.
    std::vector<int> Kinds(const char* name) const {
        std::vector<int> kinds;
        for (const ActionLogicEffect& effect : db.Get(eTag(name)).effects) kinds.push_back(effect.kind);
        return kinds;
    }

    ActionsDB db;
};

TEST_F(ActionsDBTest, ADescriptionTakesItsValuesAndDefaults) {
    // "blow" tries a skill modifier of 0 and "aim" one of -2, and both come out as 1. The unknown
    // location "anywhere" falls back to TARGET, while "self" is taken as written.
    Fill(Action("blow", "attack", "<f_skill_mod>0.0</f_skill_mod><f_mana_cost>5.0</f_mana_cost><s_location>self</s_location>") +
         Action("aim", "heal", "<s_location>anywhere</s_location><f_skill_mod>-2.0</f_skill_mod><i_minUnitLevel>3</i_minUnitLevel>"));
    const ActionStaticData& blow = db.Get(eTag("blow"));
    EXPECT_EQ(blow.skillMod, 1.0f) << "0 reads as 1";
    EXPECT_EQ(blow.manaCost, 5.0f);
    // Neither this value nor rangeMod is in the XML, so 13 and 1 are the defaults.
    EXPECT_EQ(blow.missileVelocity, 13.0f);
    EXPECT_EQ(blow.rangeMod, 1.0f);
    EXPECT_EQ(blow.location, ActionStaticData::SELF);
    EXPECT_EQ(blow.type, ActionStaticData::ATTACK);
    EXPECT_TRUE(blow.targetGroups[ActionStaticData::ENEMY_UNIT]);
    EXPECT_FALSE(blow.targetGroups[ActionStaticData::GROUP_NONE]);
    EXPECT_TRUE(blow.units.empty()) << "no Units: nobody learns it";
    const ActionStaticData& aim = db.Get(eTag("aim"));
    EXPECT_EQ(aim.skillMod, 1.0f);
    EXPECT_EQ(aim.location, ActionStaticData::TARGET);
    EXPECT_EQ(aim.minUnitLevel, 3);
    // Find answers an unknown name with null, where Get raises a fatal error.
    EXPECT_EQ(db.Find(eTag("nothing")), nullptr);
}

TEST_F(ActionsDBTest, LogicEffectsFollowAFixedOrderWhateverTheFileOrder) {
    // "cry" lists knockback before taunt and sets both to false, yet both effects are expected,
    // taunt first: the element's presence counts, not its value. "steal" also gives its effects in
    // another order than the expected one, and its attack type puts DAMAGE in front of them.
    Fill(Action("cry", "none", "", "<b_knockback>false</b_knockback><b_taunt>false</b_taunt>") +
         Action("steal", "attack", "", "<s_addPerk>weak</s_addPerk><b_theft>true</b_theft><f_healSelf>2.5</f_healSelf>") +
         Action("pack", "heal", "", "<Summon><s_name>wolf</s_name><i_cap>2</i_cap></Summon>"));
    EXPECT_EQ(Kinds("cry"), (std::vector<int>{ActionLogicEffect::TAUNT, ActionLogicEffect::KNOCKBACK}));
    EXPECT_EQ(Kinds("steal"), (std::vector<int>{ActionLogicEffect::DAMAGE, ActionLogicEffect::THEFT,
                                                ActionLogicEffect::HEAL_SELF, ActionLogicEffect::ADD_PERK}));
    // Indices 2 and 3 rest on the order just checked: damage 0, theft 1, self-healing 2, perk 3.
    EXPECT_EQ(db.Get(eTag("steal")).effects[2].value, 2.5f);
    EXPECT_EQ(db.Get(eTag("steal")).effects[3].tag, eTag("weak"));
    // The summon stands at index 1 because the heal type contributes an effect of its own at index
    // 0.
    const ActionLogicEffect& summon = db.Get(eTag("pack")).effects[1];
    EXPECT_EQ(summon.kind, ActionLogicEffect::SUMMON);
    EXPECT_EQ(summon.tag, eTag("wolf"));
    EXPECT_EQ(summon.cap, 2);
    EXPECT_FALSE(summon.removePets);
}

TEST_F(ActionsDBTest, ActionsAreSortedByNameBytesAndListedSo) {
    // GetAllUnitActions takes no data base argument and reads the registered instance, so db has
    // to be registered before the call.
    ActionsDB::SetInstance(&db);
    Fill(Action("zeal") + Action("Bash") + Action("arrow") + Action("Zap"));
    // The old item must be gone afterwards, as the list is replaced and not appended to.
    xDda::eBrowseItems items{"stale"};
    Game::UnitActions::GetAllUnitActions(items, nullptr, xDda::GIR_SHOW);
    // Byte order puts capitals before small letters: B is 66, Z 90, a 97 and z 122, so "Zap" comes
    // before "arrow".
    EXPECT_EQ(items, (xDda::eBrowseItems{"Bash", "Zap", "arrow", "zeal"}));
}

TEST_F(ActionsDBTest, LooksFillTheirActionsAndTheOthersStayEmpty) {
    // Three situations: "shot" names its missile, "cut" has looks without one, and "plain" has no
    // looks. The default "human_arrow" is given only along with looks, so "plain" keeps an empty
    // missile tag.
    Fill(Action("shot") + Action("cut") + Action("plain"), Looks("shot", "<s_missile>bolt</s_missile>") + Looks("cut"));
    const ActionStaticData& shot = db.Get(eTag("shot"));
    EXPECT_EQ(shot.missileModel, eTag("bolt"));
    EXPECT_EQ(shot.animation, eTag("attack"));
    EXPECT_EQ(shot.triggers[ActionEffectTrigger::ARROW].event, ActionEffectTrigger::ON_SPAWN_MISSILE);
    EXPECT_EQ(shot.triggers[ActionEffectTrigger::ARROW].effect, eTag("trail"));
    EXPECT_EQ(shot.triggers[ActionEffectTrigger::SELF].event, ActionEffectTrigger::ON_APPLY);
    EXPECT_EQ(db.Get(eTag("cut")).missileModel, eTag("human_arrow"));
    const ActionStaticData& plain = db.Get(eTag("plain"));
    EXPECT_EQ(plain.animation, eTag());
    EXPECT_EQ(plain.missileModel, eTag());
    for (const ActionEffectTrigger& trigger : plain.triggers) EXPECT_EQ(trigger.event, ActionEffectTrigger::NONE);
}

TEST_F(ActionsDBTest, FatalFaultsOfTheTablesNameTheirFile) {
    struct Case {
        std::string actions;
        std::string looks;
        std::string fatal;
    };
    // Eight effect elements, which alone would just fit the array of 8. The attack type of "big"
    // adds DAMAGE as the ninth, hence "overflow 9" in the expected text.
    const std::string nine = "<b_taunt>true</b_taunt><b_theft>true</b_theft><f_healSelf>1.0</f_healSelf><b_knockback>true</b_knockback>"
                             "<s_addPerk>a</s_addPerk><s_removePerk>b</s_removePerk><s_addPerkSelf>c</s_addPerkSelf>"
                             "<Summon><s_name>w</s_name><i_cap>1</i_cap></Summon>";
    const Case cases[] = {
        {Action("cut"), Looks("x"), "/gamedata/units/action_effects.xml: Action \"x\" not found!"},
        {Action("cut"), "<Look/>", "/gamedata/units/action_effects.xml: TXML::Node(Look): node name is 'Look' but 'Action' required"},
        {"<Act/>", "", "/gamedata/units/unit_actions.xml: TXML::Node(Act): node name is 'Act' but 'Action' required"},
        {Action("big", "attack", "", nine), "", "/gamedata/units/unit_actions.xml: action \"big\": StackArray<8>: overflow 9"},
    };
    for (const Case& c : cases) {
        // A fatal box is turned into an exception, so loading stops at the fault and the message
        // can be compared. A fresh capture per case keeps the boxes apart.
        TestSupport::BoxCapture boxes{TestSupport::BoxCapture::ThrowOnFatal{}};
        try {
            Fill(c.actions, c.looks);
            ADD_FAILURE() << "no fatal error for " << c.fatal;
        } catch (const TestSupport::FatalBoxThrown& error) {
            EXPECT_EQ(std::string(error.what()), c.fatal);
        }
    }
    TestSupport::BoxCapture boxes{TestSupport::BoxCapture::ThrowOnFatal{}};
    Fill(Action("cut"));
    // The same fault as in the first case, but raised by a lookup after loading, so its text
    // carries no file name.
    EXPECT_THROW(db.Get(eTag("x")), TestSupport::FatalBoxThrown);
    EXPECT_EQ(boxes.Boxes().back().text, "Action \"x\" not found!");
}

TEST_F(ActionsDBTest, LibraryFaultsNameTheFileAndAMissingFileChangesNothing) {
    Fill(Action("kept"));
    try {
        // The action lacks b_ranged, so the XML library itself throws. Its exception type must
        // survive while the file's path is put in front of the message; the rest of the text is
        // not pinned down.
        Fill("<Action><s_name>no_ranged</s_name></Action>");
        ADD_FAILURE();
    } catch (const TXML::EValueNotFound& error) {
        EXPECT_EQ(std::string(error.what()).rfind("/gamedata/units/unit_actions.xml: ", 0), 0u) << error.what();
    }
    // Loaded again so that the check below does not depend on what the failed load left behind.
    Fill(Action("kept"));
    EXPECT_THROW(db.Load(), TXML::EFileIOException) << "no files mounted";
    EXPECT_NE(db.Find(eTag("kept")), nullptr) << "nothing changes before both files load";
}

TEST_F(ActionsDBTest, ActionsPastTheCapacityAreIgnoredWithOneReport) {
    std::string actions;
    // Counting from 1000 gives every name four digits, so name order equals file order: a1000 to
    // a1204 are offered and the first 200 end at a1199.
    for (int i = 0; i < 205; ++i) actions += Action("a" + std::to_string(1000 + i));
    // Must exist before Fill, as the report is written during loading.
    xConsole::eCapture console;
    Fill(actions);
    EXPECT_EQ(db.Count(), ActionsDB::CAPACITY);
    EXPECT_NE(db.Find(eTag("a1199")), nullptr);
    EXPECT_EQ(db.Find(eTag("a1200")), nullptr);
    // Five actions are dropped, yet one line is expected for them all.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"/gamedata/units/unit_actions.xml: 205 actions, the first 200 are kept"}));
}

TEST_F(ActionsDBTest, TheSampleTablesLoad) {
    // Asserted rather than expected, because Load throws when its files are not mounted.
    ASSERT_TRUE(TestSupport::MountSampleData()) << "TARVANE_SAMPLE_DATA is not set";
    db.Load();
    ASSERT_EQ(db.Count(), 7);
    // The capital F sorts before the small letters of the other names, which puts this action at
    // index 0.
    EXPECT_EQ(db.At(0).name, eTag("Fire_arrow"));
    EXPECT_EQ(db.Get(eTag("strike")).animation, eTag("attack")) << "a blow lands at its animation's frame, not at once";
    EXPECT_EQ(Kinds("war_cry"), (std::vector<int>{ActionLogicEffect::TAUNT, ActionLogicEffect::KNOCKBACK}));
    EXPECT_EQ(db.Get(eTag("war_cry")).skillMod, 1.0f);
    // The size is asserted first because the next check indexes the filter.
    ASSERT_EQ(db.Get(eTag("war_cry")).filter.size(), 2u) << "a war cry taunts heroes and beasts only";
    EXPECT_EQ(db.Get(eTag("war_cry")).filter[0], eTag("hero"));
    EXPECT_EQ(db.Get(eTag("heal_touch")).missileModel, eTag("human_arrow"));
    EXPECT_EQ(db.Get(eTag("Fire_arrow")).missileModel, eTag("fire_arrow"));
    EXPECT_EQ(db.Get(eTag("call_wolves")).animation, eTag());
    const ActionStaticData& shot = db.Get(eTag("test_shot"));
    EXPECT_TRUE(shot.ranged);
    EXPECT_EQ(shot.missileModel, eTag("arrow"));
    EXPECT_EQ(shot.animation, eTag());
    EXPECT_EQ(Kinds("test_shot"), std::vector<int>{ActionLogicEffect::DAMAGE});
}

}  // namespace
