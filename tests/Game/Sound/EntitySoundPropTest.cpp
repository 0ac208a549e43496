// The entity's sound properties ("snd_props"): the pairs, copying from the definition, saving the
// difference, loading that keeps present keys, and the editor's page and functions.
#include "Game/Sound/EntitySoundProp.h"

#include <gtest/gtest.h>

#include "EntitySoundFixture.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/PageRequest.h"
#include "engine/io/Sdl/Format.h"

namespace {

using Game::Sound::EntitySoundProp;

// Uses one definition with a valid pair and a pair with an empty tag, and one with no pairs. The
// tests compare an instance with its definition, since storing depends on the difference between
// them.
class EntitySoundPropTest : public SoundTest::EntitySoundFixture {
protected:
    void SetUp() override {
        EntitySoundFixture::SetUp();
        Define("knight", R"({extenders {"snd_props" {prop {tag "cryhitprop"} {val "hero_cry"}} {prop {tag ""} {val "x"}}}})");
        Define("mute", R"({extenders {"snd_props"}})");
    }
    // For entities whose definition has "snd_props"; the pointer is not checked.
    static EntitySoundProp& Of(xEntity::eEntity* entity) { return *EntitySoundProp::GetProps(entity); }
    static std::string Value(const EntitySoundProp& props, const char* key) {
        // Get leaves its argument alone when the key is missing, so "unset" coming back means that
        // there is no such pair.
        eTag value("unset");
        props.Get(eTag(key), value);
        return value.str();
    }
};

TEST_F(EntitySoundPropTest, AnInstanceTakesTheDefinitionsPairsAndStoresOnlyWhatDiffers) {
    const EntitySoundProp* prototype = PrototypeOf<EntitySoundProp>("knight");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->Props().size(), 1u) << "a pair with an empty tag is passed over";
    EntitySoundProp& knight = Of(Spawn("knight"));
    EXPECT_EQ(Value(knight, "cryhitprop"), "hero_cry");
    EXPECT_EQ(Value(knight, "hitprop"), "unset");
    EXPECT_EQ(knight.Options(), 0u);
    // Without pairs the extender asks not to be stored at all. The knight has one, so it is
    // offered for storing even though its difference is empty.
    EXPECT_EQ(Of(Spawn("mute")).Options(), xEntity::eExtender::OPTION_NO_STORE) << "nothing to store";
    EXPECT_EQ(StoreOf(knight, prototype), "") << "as the definition";

    knight.Set(EntitySoundProp::AttackProp(), eTag("axe"));
    knight.Set(EntitySoundProp::HitProp(), eTag("metal"));
    // A pair added and taken away again leaves no trace in the stored text, which holds the new
    // attack pair but not the inherited cry.
    knight.Remove(EntitySoundProp::HitProp());
    EXPECT_EQ(StoreOf(knight, prototype), "{prop\n\t{tag \"attackprop\"}\n\t{val \"axe\"}\n}\n");
    EXPECT_TRUE(RoundTrip(knight, prototype));
    // Without a definition to compare with, the inherited pair has to be stored too, or it would
    // be lost on loading.
    EXPECT_TRUE(RoundTrip(knight, static_cast<const EntitySoundProp*>(nullptr)));
}

TEST_F(EntitySoundPropTest, ALoadedPairDoesNotReplaceAKeyTheEntityHolds) {
    EntitySoundProp& knight = Of(Spawn("knight"));
    // One pair for each outcome: a key already held keeps its value, a new key is added, and a
    // pair without a value is skipped.
    LoadInto(knight, R"({prop {tag "cryhitprop"} {val "other_cry"}} {prop {tag "hitprop"} {val "wood"}} {prop {tag "attackprop"}})");
    EXPECT_EQ(Value(knight, "cryhitprop"), "hero_cry");
    EXPECT_EQ(Value(knight, "hitprop"), "wood");
    EXPECT_EQ(Value(knight, "attackprop"), "unset") << "no value: passed over";
    // A missing value is tolerated, but a block where the tag's text belongs is a format error.
    EXPECT_THROW(LoadInto(knight, R"({prop {tag {nested}}})"), xIo::xSdl::EFormat);
}

TEST_F(EntitySoundPropTest, TheEditorShowsThePairsAndAddsAndRemovesThem) {
    EntitySoundProp& knight = Of(Spawn("knight"));
    const xDda::ePage page = xDda::ShowPage(knight);
    // One row for the single pair, then the count. The count is derived from the pairs, hence
    // read-only.
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].name, "cryhitprop");
    EXPECT_EQ(page.rows[0].value, xDda::eValue::Of(string("hero_cry")));
    EXPECT_EQ(page.rows[1].name, "count");
    EXPECT_TRUE(page.rows[1].info.ReadOnly());
    EXPECT_EQ(page.rows[1].value, xDda::eValue::Of(1));
    ASSERT_FALSE(page.functions.empty());
    EXPECT_EQ(page.functions[0].name, "AddPair");

    // Editing replaces the value of a key that is present, where loading would have kept the old
    // one.
    EXPECT_TRUE(xDda::EditValue(knight, xDda::MakePath({"cryhitprop"}), xDda::eValue::Of(string("loud_cry"))));
    EXPECT_EQ(Value(knight, "cryhitprop"), "loud_cry");
    EXPECT_TRUE(xDda::CallFunction(knight, "AddPair", {xDda::eValue::Of(string("hitprop")), xDda::eValue::Of(string("stone"))}));
    EXPECT_EQ(Value(knight, "hitprop"), "stone");
    EXPECT_TRUE(xDda::CallFunction(knight, "Remove", {xDda::eValue::Of(string("cryhitprop"))}));
    EXPECT_EQ(Value(knight, "cryhitprop"), "unset");
    // One pair at first, one added, one removed.
    EXPECT_EQ(knight.Props().size(), 1u);
}

}  // namespace
