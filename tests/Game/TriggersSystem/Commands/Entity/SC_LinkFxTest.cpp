// "Link fx" on the sample level: the bone an effect goes to, add, remove and set, the raw variant
// over every kingdom's units and the buildings, the tag and script variants, and an entity
// without bones.
#include "Game/TriggersSystem/Commands/Entity/SC_LinkFx.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/ScriptContext.h"
#include "engine/entity/Tags.h"

namespace {

using Strings = std::vector<std::string>;

class LinkFxTest : public EntityCommandsTest::EntityCommandsFixture {};

TEST_F(LinkFxTest, AnEffectGoesToTheNamedBoneElseTheHeadElseTheRoot) {
    // The arguments are tag, zone, mode, effect and bone; mode 0 adds. With no bone named, the
    // heroes get the effect at head_fx_point.
    Run(R"({sc_link_fx_tag "hero" "" 0 "hero_glow" ""})");
    Run(R"({sc_link_fx_tag "building" "" 0 "hero_glow" ""})");
    // The effect is written in mixed case and expected in lower case, so its name is matched
    // without regard to case.
    Run(R"({sc_link_fx_tag "hero" "" 0 "Blood_Splash" "p_weapon"})");
    // A bone the entity lacks is treated like none named: the tavern falls back to its root and
    // ends with two glows there.
    Run(R"({sc_link_fx_tag "building" "" 0 "hero_glow" "no_such_bone"})");
    EXPECT_EQ(Linked(Entity(2)), (Strings{"hero_glow@head_fx_point", "blood_splash@p_weapon"})) << "every tagged entity";
    EXPECT_EQ(Linked(Entity(3)), (Strings{"hero_glow@head_fx_point", "blood_splash@p_weapon"}));
    EXPECT_EQ(Linked(Entity(1)), (Strings{"hero_glow@root", "hero_glow@root"})) << "the tavern has no head";
    const xEntity::eEntity* glow = xEntity::Linker(Entity(2))->Linked().front();
    EXPECT_FALSE(glow->Storeable()) << "not saved with the scene";
    EXPECT_EQ(glow->Manager(), 3);
}

TEST_F(LinkFxTest, AddTwiceGivesTwoSetLeavesOneRemoveTakesOnlyItsOwn) {
    // Effect and bone stay the same unless a case says otherwise, so the runs differ by mode: 0
    // adds, 1 removes and 2 sets.
    const auto run = [&](int mode, const char* fx = "hero_glow") {
        Run("{sc_link_fx_tag \"hero\" \"tavern_yard\" " + std::to_string(mode) + " \"" + fx + "\" \"head_fx_point\"}");
    };
    run(0);
    run(0);
    EXPECT_EQ(Linked(Entity(2)), (Strings{"hero_glow@head_fx_point", "hero_glow@head_fx_point"}));
    // The first set replaces both glows with one. The second shows that setting again does not
    // pile up.
    run(2);
    run(2);
    EXPECT_EQ(Linked(Entity(2)), (Strings{"hero_glow@head_fx_point"}));
    run(0, "blood_splash");
    // At this point the bone holds a glow and a splash; removing the glow must leave the splash.
    run(1);
    EXPECT_EQ(Linked(Entity(2)), (Strings{"blood_splash@head_fx_point"})) << "other effects at the bone stay";
    // Mode 3 does nothing, and neither does adding an empty or unknown effect. Only set gives the
    // empty effect a meaning, as the last run shows.
    run(3);
    run(0, "");
    run(0, "no_such_fx");
    EXPECT_EQ(Linked(Entity(2)), (Strings{"blood_splash@head_fx_point"})) << "another mode, no effect, an unknown one";
    run(2, "");
    EXPECT_TRUE(Linked(Entity(2)).empty()) << "set with no effect clears the bone";
}

TEST_F(LinkFxTest, TheRawVariantTakesEveryKingdomsUnitsThenTheBuildingsOnce) {
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("k3")));
    xEntity::eEntity* third = SpawnOf("hero_warrior", "k3", 60.0f, 60.0f);
    // The zone is one the mission lacks and so limits nothing, which lets the hero at (60, 60) be
    // served. The type is named twice in different case, yet each hero must end with one glow.
    Run(R"({sc_link_fx_raw "hero_warrior tavern HERO_WARRIOR" "nowhere" 0 "hero_glow" ""})");
    for (const xEntity::eEntity* hero : {Entity(2), Entity(3), third}) EXPECT_EQ(Linked(hero), (Strings{"hero_glow@head_fx_point"}));
    EXPECT_EQ(Linked(Entity(1)).back(), "hero_glow@root");
    // This second add tells the two apart: entity 2 in the yard goes from one effect to two, while
    // the far hero stays at one.
    Run(R"({sc_link_fx_raw "hero_warrior" "tavern_yard" 0 "hero_glow" ""})");
    EXPECT_EQ(Linked(third).size(), 1u) << "outside the yard";
    EXPECT_EQ(Linked(Entity(2)).size(), 2u);
}

TEST_F(LinkFxTest, TheScriptsEntityAndAnEntityWithoutBones) {
    // Run with no entity behind the script, this must do nothing. The single glow on entity 3
    // further down can then only come from the run inside the block.
    Run(R"({sc_link_fx_script 0 "hero_glow" ""})");
    {
        xEntity::eScriptContext running(Entity(3));
        Run(R"({sc_link_fx_script 0 "hero_glow" ""})");
    }
    EXPECT_TRUE(Linked(Entity(2)).empty());
    EXPECT_EQ(Linked(Entity(3)), (Strings{"hero_glow@head_fx_point"}));

    // It has the tag hero but no skeleton, so there is neither a head nor a root to fall back on.
    Define("ghost", "{tags \"hero\"}");
    xEntity::eEntity* ghost = SpawnOf("ghost", "");
    ASSERT_EQ(ghost->RootBone(), nullptr);
    xConsole::eCapture console;
    // Set is used so that entity 3, which has a glow already, does not gain a second. The single
    // line below belongs to the ghost, and entity 2 gets its effect all the same.
    Run(R"({sc_link_fx_tag "hero" "" 2 "hero_glow" ""})");
    EXPECT_EQ(console.Lines(), (Strings{"Link FX trigger can not find head_fx or root bone"}));
    EXPECT_EQ(console.Pieces().front().mode, xConsole::MODE_ERROR);
    EXPECT_EQ(Linked(Entity(2)), (Strings{"hero_glow@head_fx_point"})) << "the others are served";
}

}  // namespace
