// The entity sound events: health marks, building events on a building's group, the people's
// ambient, chests and caravans, blows on the attack-hit table and the cries, animation sounds.
#include "Game/Sound/EntitySoundEvent.h"

#include <gtest/gtest.h>

#include "EntitySoundFixture.h"
#include "Game/EntityExtenders/AudibleProperty.h"
#include "Game/Sound/DestroyableBGroup.h"
#include "Game/Sound/SceneValidListenerInstantSnd.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/animation/AnimationNotifies.h"

namespace {

using namespace Game::Sound;
using Strings = std::vector<std::string>;

// The sample tavern's group, on a building at full health ("house") and one being built.
const char* const HOUSE_SOUNDS = R"({"sound" {destroyable_building
    {building_destroied {desc {template "tavern_destroyed"}}}
    {building_is_building {desc {template "tavern_construction"}}}
    {building_building_is_selected {desc {template "tavern_selected_building"}}}
    {building_ready_is_selected {desc {template "tavern_selected"}}}
    {building_people_ambient {desc {template "tavern_people"}}}
    {building_25_live {desc {template "tavern_burning_25"}}}
    {building_50_live {desc {template "tavern_burning_50"}}}
    {building_75_live {desc {template "tavern_burning_75"}}}}})";

// Covers two routes to a sound. Building events go through the descriptions in the building's own
// group, while chests, caravans, blows and animation tags find their sounds without one. Sounding
// shows the first route by event, Playing shows the files heard in the scene from both.
class EntitySoundEventTest : public SoundTest::EntitySoundFixture {
protected:
    void SetUp() override {
        EntitySoundFixture::SetUp();
        // Both health values begin with "10", so three characters are compared to choose the name:
        // 100 of 100 becomes "house", 10 of 100 becomes "house_site".
        for (const char* health : {"100.0", "10.0"})
            Define(health[0] == '1' && health[1] == '0' && health[2] == '0' ? "house" : "house_site",
                   std::string(R"({extenders {"building"} {"health" {value_new {max 100.0} {current )") + health + "}}} " +
                       HOUSE_SOUNDS + "}");
        for (const char* kingdom : {"red", "blue"})
            Define(std::string(kingdom) + "_caravan", std::string(R"({extenders {"entitynationality" {fatherland {kingdomdescriptor ")") +
                                                          kingdom + R"("}} {havefatherland true}}})");
        // The knight can cry but has no material, the armoured one has both, and the swordsman
        // brings the attack. Together they let each half of a blow be heard alone.
        Define("knight", R"({extenders {"snd_props" {prop {tag "cryhitprop"} {val "hero_cry"}}}})");
        Define("armoured", R"({extenders {"snd_props" {prop {tag "hitprop"} {val "metal"}} {prop {tag "cryhitprop"} {val "hero_cry"}}}})");
        Define("swordsman", R"({extenders {"snd_props" {prop {tag "attackprop"} {val "sword"}}}})");
        Define("walker", R"({properties {"audible"}} {extenders {"sound"}})");
        // Has no sound properties, no nationality and no sound group, so it shows what happens
        // without each of them.
        Define("rock", "{skeleton {bone \"root\"}}");
    }
    // For entities with a group only: the pointer is used unchecked, and a group of another type
    // makes the cast throw.
    static DestroyableBGroup& Sounds(xEntity::eEntity* building) { return dynamic_cast<DestroyableBGroup&>(*GroupOf(building)); }
    // The events of the building whose sounds play.
    static Strings Sounding(xEntity::eEntity* building) {
        // Goes through the events by number, so the result is in that order and not in the order
        // the sounds began. Instant sounds do not show up here, because the group's description is
        // not the one playing them.
        Strings events;
        for (int event = 0; event < SE_COUNT; ++event)
            if (const SoundDesc* desc = Sounds(building).Find(event); desc && desc->IsPlaying()) events.push_back(SoundEventName(event));
        return events;
    }
    static void CurrentPlayer(const char* kingdom) {
        Players().SetCurrentPlayer(Players().CreatePlayer("Alice", Game::KingdomDescriptor(eTag(kingdom))));
    }
};

// A mark counts when it lies strictly between the two values, whichever way the health moves.
TEST_F(EntitySoundEventTest, AHealthChangeRaisesTheLowestMarkItCrossesStrictly) {
    struct Case {
        float before;
        float after;
        Strings sounding;
    };
    // From 80 to 20 all three marks are crossed and 25, the lowest, is raised; the way back gives
    // the same. From 50 to 40 nothing sounds, as 50 is where the change begins. From 75 to 25 both
    // ends are marks themselves, which leaves 50.
    const Case cases[] = {
        {80.0f, 20.0f, {"BUILDING_25_LIVE"}},  {20.0f, 80.0f, {"BUILDING_25_LIVE"}}, {50.0f, 40.0f, {}},
        {51.0f, 49.0f, {"BUILDING_50_LIVE"}},  {90.0f, 74.9f, {"BUILDING_75_LIVE"}}, {75.0f, 25.0f, {"BUILDING_50_LIVE"}},
        {100.0f, 100.0f, {}},
    };
    for (const Case& c : cases) {
        // A new house for each case, so that a mark raised earlier is not still sounding.
        xEntity::eEntity* house = Spawn("house");
        OnBuildingHealthChanged(house, c.before, c.after);
        EXPECT_EQ(Sounding(house), c.sounding) << c.before << " -> " << c.after;
    }
}

TEST_F(EntitySoundEventTest, AMarkStopsTheOtherMarksAndTheDestructionStopsEverySoundBeforeItsOwn) {
    xEntity::eEntity* house = Spawn("house");
    HandleEntitySoundEvent(house, SE_BUILDING_PEOPLE_AMBIENT, false);
    HandleEntitySoundEvent(house, SE_BUILDING_25_LIVE, false);
    // Replaces the 25 mark just raised, although it is the higher one: here the latest event wins.
    // Choosing the lowest is done earlier, in OnBuildingHealthChanged.
    HandleEntitySoundEvent(house, SE_BUILDING_50_LIVE, false);
    // The people's ambient is no mark, so it goes on beside the burning.
    EXPECT_EQ(Sounding(house), (Strings{"BUILDING_PEOPLE_AMBIENT", "BUILDING_50_LIVE"}));
    EXPECT_EQ(Playing(), (Strings{"buildings/tavern/people.wav", "buildings/tavern/burning.wav"}));

    HandleEntitySoundEvent(house, SE_BUILDING_DESTROIED, true);
    // The group is silent while the destruction is heard, since that sound is held by the listener
    // for instant sounds and not by the building.
    EXPECT_TRUE(Sounding(house).empty());
    EXPECT_EQ(Playing(), (Strings{"buildings/tavern/destroyed.wav"}));
    EXPECT_EQ(SceneValidListenerInstantSnd::Get()->Handles().size(), 1u) << "the destruction is an instant sound";

    // Stopping the building sound stops the marks too; an event the group lacks is ignored.
    HandleEntitySoundEvent(house, SE_BUILDING_75_LIVE, false);
    StopEntitySoundEvent(house, SE_BUILDING_IS_BUILDING);
    HandleEntitySoundEvent(house, SE_MOTIVE_WORK, false);
    StopEntitySoundEvent(house, SE_GENERIC);
    EXPECT_TRUE(Sounding(house).empty());
}

TEST_F(EntitySoundEventTest, ThePeoplesAmbientPlaysOnceFromTheFirstVisitorToTheLastOneLeaving) {
    xEntity::eEntity* house = Spawn("house");
    // Raising the event again while it plays adds no second sound, and the calls are not counted:
    // a single stop ends it.
    HandleEntitySoundEvent(house, SE_BUILDING_PEOPLE_AMBIENT, false);
    HandleEntitySoundEvent(house, SE_BUILDING_PEOPLE_AMBIENT, false);
    EXPECT_EQ(Playing(), (Strings{"buildings/tavern/people.wav"}));
    StopEntitySoundEvent(house, SE_BUILDING_PEOPLE_AMBIENT);
    EXPECT_TRUE(Playing().empty());

    // The second argument is the new number of visitors. The ambient starts at 1, goes on through
    // 2 and back to 1, and stops at 0.
    OnHomeVisitorsChanged(house, 1);
    OnHomeVisitorsChanged(house, 2);
    OnHomeVisitorsChanged(house, 1);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"buildings/tavern/people.wav"})) << "the second visitor raises nothing";
    OnHomeVisitorsChanged(house, 0);
    EXPECT_TRUE(Sounding(house).empty());
}

TEST_F(EntitySoundEventTest, SelectingABuildingPlaysTheConstructionOrTheReadySound) {
    // Health decides between the two sounds: this building stands at 10 of 100, the next one at
    // full health.
    OnBuildingSelected(Spawn("house_site"));
    EXPECT_EQ(Playing(), (Strings{"buildings/tavern/construction.wav"}));
    OnBuildingSelected(Spawn("house"));
    // A selection of nothing is accepted and adds no sound.
    OnBuildingSelected(nullptr);
    EXPECT_EQ(Playing(), (Strings{"buildings/tavern/construction.wav", "buildings/tavern/selected.wav"}));
}

TEST_F(EntitySoundEventTest, ChestsAndTheCurrentPlayersCaravansPlayTheirFixedPlayLists) {
    xEntity::eEntity* rock = Spawn("rock");
    // Chests are not tied to a kingdom: this one is heard although there is no current player yet.
    HandleEntitySoundEvent(rock, SE_CHEST_OPENING, false);
    EXPECT_EQ(Playing(), (Strings{"interface/click.wav"})) << "\"chest_open\" without a group";
    HandleEntitySoundEvent(Spawn("red_caravan"), SE_CARAVAN_ARRIVED, true);
    EXPECT_EQ(Playing().size(), 1u) << "no current player";

    CurrentPlayer("red");
    // The caravan's nationality is compared with the current player's kingdom, for arrival and
    // departure alike.
    HandleEntitySoundEvent(Spawn("blue_caravan"), SE_CARAVAN_ARRIVED, true);
    HandleEntitySoundEvent(Spawn("blue_caravan"), SE_CARAVAN_EXITED, true);
    HandleEntitySoundEvent(rock, SE_CARAVAN_EXITED, true);
    EXPECT_EQ(Playing().size(), 1u) << "another kingdom's caravan, or no nationality: nothing";
    HandleEntitySoundEvent(Spawn("red_caravan"), SE_CARAVAN_EXITED, true);
    EXPECT_EQ(Playing(), (Strings{"interface/click.wav", "units/caravan.wav"}));

    // The play lists are looked up in this catalogue. Without it the chest that was heard above
    // stays silent, while the two sounds already playing go on.
    GlobalSoundDesc::SetInstance(nullptr);
    HandleEntitySoundEvent(rock, SE_CHEST_OPENING, false);
    EXPECT_EQ(Playing().size(), 2u) << "no catalogue: nothing";
}

// A blow has two independent parts. The attack sound needs an attacker's "attackprop" and the
// target's "hitprop"; the cry needs the target's "cryhitprop" and the material hit event.
TEST_F(EntitySoundEventTest, ABlowSoundsItsAttackOnTheMaterialAndTheTargetCries) {
    struct Case {
        const char* name;
        const char* target;
        int event;
        bool withAttacker;
        Strings heard;
    };
    const Case cases[] = {
        {"no hitprop: the cry alone", "knight", SE_MATERIAL_HIT, true, {"units/hero_cry.wav"}},
        {"sword on metal, then the cry", "armoured", SE_MATERIAL_HIT, true, {"interface/click.wav", "units/hero_cry.wav"}},
        {"a frame of the attack: no cry", "armoured", SE_ANIM_REACH_FRAME, true, {"interface/click.wav"}},
        {"a frame without attacker", "armoured", SE_ANIM_REACH_FRAME, false, {}},
        {"a hit from nowhere still cries", "armoured", SE_MATERIAL_HIT, false, {"units/hero_cry.wav"}},
        {"no properties", "rock", SE_MATERIAL_HIT, true, {}},
    };
    xEntity::eEntity* swordsman = Spawn("swordsman");
    for (const Case& c : cases) {
        // Clears the sounds of the case before, so that Playing lists those of this blow alone.
        xScene::xSound::eSceneSound::Get()->Destroy();
        HandleHitSound(Spawn(c.target), c.event, c.withAttacker ? swordsman : nullptr);
        EXPECT_EQ(Playing(), c.heard) << c.name;
    }
    // The same blow gave both an attack sound and a cry above, so the flag is seen to silence the
    // two of them.
    SoundSceneInvalid = true;
    HandleHitSound(Spawn("armoured"), SE_MATERIAL_HIT, swordsman);
    EXPECT_TRUE(Playing().empty()) << "nothing while the scene is invalid";
}

TEST_F(EntitySoundEventTest, AnAnimationTagEndingInSndPlaysThatPlayListWhileTheEntityIsAudible) {
    xEntity::eEntity* walker = Spawn("walker");
    // Of the three tags one is heard: "_snd" has the ending but no name before it, and "hero_step"
    // lacks the ending.
    for (const char* tag : {"hero_step_snd", "_snd", "hero_step"}) Game::Animation::FrameNotify(eTag(tag), false).Send(walker);
    EXPECT_EQ(Playing(), (Strings{"units/step.wav"}));
    Game::AudibleProperty::Set(walker, false);
    // The tag that was heard before adds nothing now, so the count stays at 1.
    Game::Animation::FrameNotify(eTag("hero_step_snd"), false).Send(walker);
    EXPECT_EQ(Playing().size(), 1u);
}

}  // namespace
