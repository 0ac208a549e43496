// Sound groups on the sound extender: the kinds and their names, generic groups (once, looped,
// on a timer of game time), the building group's saved form, the default group of the effects
// table, the editor's kinds, debug texts, and the refusal of a timer that is no number.
#include "Game/Sound/SoundGroup.h"

#include <gtest/gtest.h>

#include "EntitySoundFixture.h"
#include "Game/Sound/DestroyableBGroup.h"
#include "Game/Sound/GenericGroup.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/Sound/eSound.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Format.h"

namespace {

using namespace Game::Sound;
using Strings = std::vector<std::string>;

// Defines one entity for each way a sound can be set up and reads the results through the extender
// and its group. The tests advance game time with Play, whose quants last 100 ms, so expected
// start times fall on multiples of 100.
class SoundGroupsTest : public SoundTest::EntitySoundFixture {
protected:
    void SetUp() override {
        EntitySoundFixture::SetUp();
        // With no random part the period is exactly 10 s, so the start times can be compared one
        // by one.
        Define("bell", R"({extenders {"sound" {generic {desc {template "castle_bell"}} {timer {range 10.0} {rand 0.0}}}}})");
        Define("chime", R"({extenders {"sound" {generic {desc {template "castle_bell"}}}}})");
        // Names its wave directly instead of through a template, and is looped without a timer.
        Define("hum", R"({extenders {"sound" {generic {desc {param {name "buildings/tavern/people.wav"} {looped} {posi}}}}}})");
        Define("gong", R"({extenders {"sound" {generic {desc {template "castle_bell"}} {timer {range 2.0} {rand 3.0}}}}})");
        // The second entry has an event name that does not exist, to show that loading skips it
        // and keeps the first.
        Define("house", R"({extenders {"sound" {destroyable_building {building_people_ambient {desc {template "tavern_people"}}}
                                                                       {no_such_event {desc {template "castle_bell"}}}}}})");
        // Has the extender but no group, so a test can give it one.
        Define("plain", R"({extenders {"sound"}})");
    }
    // The entity must have a sound extender, since the pointer is dereferenced unchecked.
    static eSound& Of(xEntity::eEntity* entity) { return *eSound::GetGroup(entity); }
    // Casting to a reference throws std::bad_cast when the group is of another kind, so a wrong
    // kind fails the test at once.
    static GenericGroup& Generic(xEntity::eEntity* entity) { return dynamic_cast<GenericGroup&>(*GroupOf(entity)); }
    // The game times (ms) at which the entity's generic sound started during `seconds` of play.
    static std::vector<uint32_t> Starts(xEntity::eEntity* entity, int seconds) {
        std::vector<uint32_t> starts;
        // Starts are found by watching the handle. Taking its value before the first quant keeps a
        // sound that is already playing from being counted.
        int handle = Generic(entity).Desc().Param().handle;
        for (int quant = 0; quant < seconds * 10; ++quant) {
            Play(1);
            const int now = Generic(entity).Desc().Param().handle;
            // A new handle means a new start; a change to -1 is remembered but not counted.
            if (now != handle && now != -1) starts.push_back(eQuantImpl::current);
            handle = now;
        }
        return starts;
    }
};

TEST_F(SoundGroupsTest, KindsAreNamedAndAnUnknownNameIsGeneric) {
    struct Case {
        const char* name;
        int kind;
    };
    // Names match in any case, and both the unknown and the empty name fall back to generic.
    const Case cases[] = {{"GENERIC", SGK_GENERIC},
                          {"behavior", SGK_BEHAVIOR},
                          {"Destroyable_Building", SGK_DESTROYABLE_BUILDING},
                          {"ATTACK_HIT_MATERIAL", SGK_ATTACK_HIT_MATERIAL},
                          {"no such kind", SGK_GENERIC},
                          {"", SGK_GENERIC}};
    for (const Case& c : cases) EXPECT_EQ(GetKindByName(c.name), c.kind) << c.name;
    EXPECT_STREQ(GetKindName(SGK_DESTROYABLE_BUILDING), "DESTROYABLE_BUILDING");
    // A number without a kind gives an empty string, not null.
    EXPECT_STREQ(GetKindName(4), "");

    eSound& plain = Of(Spawn("plain"));
    LoadInto(plain, R"({whatever {desc {template "castle_bell"}}})");
    ASSERT_NE(plain.Group(), nullptr);
    EXPECT_EQ(plain.Group()->Kind(), SGK_GENERIC) << "an unknown kind name loads a generic group";
    EXPECT_EQ(dynamic_cast<GenericGroup&>(*plain.Group()).Desc().Template(), "castle_bell");
    // These two kinds have no group: choosing one drops the generic group loaded above and makes
    // the extender report that it is not to be stored.
    for (const char* kind : {"BEHAVIOR", "ATTACK_HIT_MATERIAL"}) {
        plain.SetKind(kind);
        EXPECT_EQ(plain.Group(), nullptr) << kind;
        EXPECT_EQ(plain.Options(), xEntity::eExtender::OPTION_NO_STORE) << kind;
    }
    plain.SetKind("DESTROYABLE_BUILDING");
    ASSERT_NE(dynamic_cast<DestroyableBGroup*>(plain.Group()), nullptr);
    EXPECT_TRUE(plain.Group()->HasEvent(SE_BUILDING_25_LIVE));
    EXPECT_FALSE(plain.Group()->HasEvent(SE_GENERIC));
    // The pointer is kept to show that choosing the same kind again, even in other letter case,
    // does not build a new group and lose its descriptions.
    SoundGroup* same = plain.Group();
    plain.SetKind("destroyable_building");
    EXPECT_EQ(plain.Group(), same) << "a group of the same kind stays";
}

TEST_F(SoundGroupsTest, ATimerRestartsTheSoundEachPeriodOfGameTime) {
    xEntity::eEntity* bell = Spawn("bell");
    EXPECT_TRUE(Generic(bell).TimerActive());
    EXPECT_TRUE(Playing().empty()) << "a timed sound waits for its first quant";
    EXPECT_TRUE(Of(bell).QuantUse());
    // The first start comes at the first quant, 100 ms, and each later one 10000 ms after it. The
    // fifth would be at 40100, beyond the 35 s played.
    EXPECT_EQ(Starts(bell, 35), (std::vector<uint32_t>{100, 10100, 20100, 30100}));

    // A random part of up to 3 s on a period of 2 s: each start 2 to 5 s after the one before.
    xEntity::eEntity* gong = Spawn("gong");
    // The synchronised generator must give the same draws on all peers, so a sound's random period
    // must leave its counter alone.
    const uint32_t draws = xRnd::synced.Counter();
    const std::vector<uint32_t> starts = Starts(gong, 60);
    EXPECT_EQ(xRnd::synced.Counter(), draws) << "sounds draw from the local generator";
    // At worst the starts lie 5.1 s apart: the first at 0.1 s and the twelfth at 0.1 + 11 * 5.1 =
    // 56.2 s, still within the 60 s.
    ASSERT_GE(starts.size(), 12u);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 2000u);
        // The longest wait is 2 + 3 = 5 s. The extra 100 ms is one quant, as a start can only fall
        // on a quant.
        EXPECT_LE(starts[i] - starts[i - 1], 5100u);
    }
}

TEST_F(SoundGroupsTest, WithoutATimerASoundPlaysOnceForItsFirstOwnerAndALoopedOneComesBack) {
    xEntity::eEntity* chime = Spawn("chime");
    EXPECT_EQ(Playing(), (Strings{"buildings/castle/bell.wav"})) << "played when the owner was set";
    // Neither timed nor looped, so the group has nothing to do in later quants.
    EXPECT_FALSE(Of(chime).QuantUse());
    EXPECT_TRUE(Starts(chime, 5).empty()) << "never again";

    xEntity::eEntity* hum = Spawn("hum");
    const int first = Generic(hum).Desc().Param().handle;
    ASSERT_TRUE(Generic(hum).Desc().IsPlaying());
    EXPECT_TRUE(Of(hum).QuantUse()) << "a looped sound is watched";
    Play(30);
    EXPECT_EQ(Generic(hum).Desc().Param().handle, first) << "a looped sound plays on";
    // Ends the sound from outside the group, which must then notice it in its next quant.
    xScene::xSound::Stop(first, true);
    Play(1);
    EXPECT_TRUE(Generic(hum).Desc().IsPlaying()) << "started again at the next quant";
    // The restart is a new scene sound with its own handle, not the old one resumed.
    EXPECT_NE(Generic(hum).Desc().Param().handle, first);

    xEntity::Delete(hum, 0);
    Play(1);
    // The chime's bell has run out by now too, so the list is wholly empty.
    EXPECT_EQ(Playing(), Strings{}) << "the group's looped sound goes with it";
}

TEST_F(SoundGroupsTest, TheBuildingGroupIsNeverStoredAndComesBackFromTheDefinition) {
    const eSound* prototype = PrototypeOf<eSound>("house");
    ASSERT_NE(prototype, nullptr);
    const auto& group = dynamic_cast<const DestroyableBGroup&>(*prototype->Group());
    EXPECT_EQ(group.Find(SE_BUILDING_PEOPLE_AMBIENT)->Template(), "tavern_people");
    // The entry for an event that was not described is present with an empty template, so Find can
    // be dereferenced here.
    EXPECT_EQ(group.Find(SE_BUILDING_DESTROIED)->Template(), "") << "an entry naming no pair is passed over";

    xEntity::eEntity* house = Spawn("house");
    EXPECT_FALSE(Of(house).QuantUse());
    EXPECT_EQ(StoreOf(Of(house), prototype), "");
    // The cast gives the null pointer the prototype's type. With nothing to compare against, a
    // group that could be stored would be written in full.
    EXPECT_EQ(StoreOf(Of(house), static_cast<const eSound*>(nullptr)), "") << "not even without a definition";
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { house->Store(w); });
    // The first house is removed before the text is read, so the group checked below can only come
    // from the load.
    xEntity::Delete(house, 0);
    Play(1);
    auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
    // The saved text is a block, which the reader must enter before the entity in it can be
    // loaded.
    reader.EnterBlock();
    xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    ASSERT_NE(loaded, nullptr);
    const auto* again = dynamic_cast<DestroyableBGroup*>(GroupOf(loaded));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Find(SE_BUILDING_PEOPLE_AMBIENT)->Template(), "tavern_people");
}

TEST_F(SoundGroupsTest, AGenericGroupStoresItsDescriptionAndItsTimerAndRefusesATimerThatIsNoNumber) {
    const eSound* prototype = PrototypeOf<eSound>("bell");
    eSound& bell = Of(Spawn("bell"));
    // The group is written whole although it equals the definition's, unlike the building group,
    // which writes nothing.
    EXPECT_EQ(StoreOf(bell, prototype), "{generic\n\t{desc\n\t\t{template \"castle_bell\"}\n\t}\n\t{timer\n\t\t{range 10.0}\n\t\t{rand 0.0}\n\t}\n}\n");
    EXPECT_TRUE(RoundTrip(bell, prototype));
    eSound& chime = Of(Spawn("chime"));
    EXPECT_EQ(StoreOf(chime, PrototypeOf<eSound>("chime")), "{generic\n\t{desc\n\t\t{template \"castle_bell\"}\n\t}\n}\n")
        << "no timer block while the timer is off";
    EXPECT_TRUE(RoundTrip(chime, PrototypeOf<eSound>("chime")));

    // The chime has no timer, so its range is still -1. The -4 is ignored and leaves that value,
    // while the 2 in the same block is taken.
    LoadInto(chime, R"({generic {timer {range -4.0} {rand 2.0}}})");
    EXPECT_EQ(Generic(chime.Owner()).Range(), -1.0f) << "a negative value keeps the one before";
    EXPECT_EQ(Generic(chime.Owner()).Rand(), 2.0f);
    // Both fields are tried, one with nan and one with inf. A comparison with nan is false, so a
    // test for negative values alone would not catch it.
    for (const char* bad : {R"({generic {timer {range nan}}})", R"({generic {timer {rand inf}}})"}) {
        try {
            LoadInto(chime, bad);
            // Reached only when the load did not throw.
            ADD_FAILURE() << bad;
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "@/saves/test.sav") << bad;
            EXPECT_EQ(error.Line(), 1) << bad;
            // The column must lie past the start of the line, as the bad value sits inside nested
            // blocks.
            EXPECT_GT(error.Column(), 1) << bad;
            EXPECT_NE(std::string(error.what()).find("must be a finite number"), std::string::npos) << error.what();
        }
    }
}

TEST_F(SoundGroupsTest, AnEntityOfTheEffectsTableWithoutAGroupGetsItsPlayList) {
    // The definition asks for a sound extender without a group. Its path matters: the resource
    // name is the folder without the leading slash and the file name.
    auto reader = xIo::xSdl::eReader::FromText(R"({extenders {"sound"}})", "/buildings/guilds/tavern/quiet_tavern.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("quiet_tavern"), reader);
    xEntity::eEntity* tavern = Spawn("quiet_tavern");
    EXPECT_EQ(eSound::ResourceName(tavern), "buildings/guilds/tavern");
    EXPECT_TRUE(eSound::HasDefaultSound(tavern));
    // The group was made from the effects table, as the definition gave none.
    EXPECT_EQ(Generic(tavern).Desc().Template(), "tavern_ambient");
    EXPECT_EQ(Playing(), (Strings{"interface/click.wav"})) << "looped from the start";
    // This entity also has a bare sound extender, but no entry in the table, so the extender alone
    // is not enough.
    EXPECT_FALSE(eSound::HasDefaultSound(Spawn("plain")));
}

TEST_F(SoundGroupsTest, DebugTextsTellTheSoundsAndTheTimer) {
    xEntity::eEntity* bell = Spawn("bell");
    // One quant starts the bell and sets its timer, so the text below shows an active sound and
    // the full 10 s left.
    Play(1);
    std::string text;
    GroupOf(bell)->GetDebugText(text);
    EXPECT_EQ(text, "\n [GENERIC] \n  [castle_bell]buildings/castle/bell.wav [3D active]\n  [TIMER ACTIVE] period 10.00 rand 0.00 left 10.00");
    text.clear();
    GroupOf(Spawn("chime"))->GetDebugText(text);
    // A timer that is off shows -1 for both values and leaves out the time left.
    EXPECT_EQ(text, "\n [GENERIC] \n  [castle_bell]buildings/castle/bell.wav [3D active]\n  [TIMER NOT active] period -1.00 rand -1.00");
    text.clear();
    GroupOf(Spawn("house"))->GetDebugText(text);
    // Events without a description still take a line each, so the people's ambient sound keeps its
    // place among blank ones.
    EXPECT_EQ(text, "\n [DESTROYABLE_BUILDING] \n  \n  \n  \n  \n  [tavern_people] [ambient ]\n  \n  \n  \n  ");
    SoundSceneInvalid = true;
    text.clear();
    GroupOf(bell)->GetDebugText(text);
    // With the sound scene marked invalid even the kind's heading is left out.
    EXPECT_EQ(text, "");
}

}  // namespace
