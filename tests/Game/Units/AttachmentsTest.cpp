// Effects and item models attached to bones: the effects' random delay and candidates, showing and
// hiding them with the entity, item models set once or forced, missing models and bones, the random
// item at set-up, the kingdom's colour on a new model, saved forms, and effect lists spawned on bones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/FXAttachment.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/Units/SpawnEffectList.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/dda/PageRequest.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/entity/Views.h"

namespace {

using Game::FXAttachment;
using Game::ItemsAttachment;
using Strings = std::vector<std::string>;

// The set-up defines one effect model, two item models and the kingdom "red". Tests build a
// definition by joining Skeleton() with an extenders block, fix the random draw with PlaceDraw
// where a choice matters, spawn the entity and compare what Shown lists.
class AttachmentsTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        AddKingdoms({"red"});
        Define("glow", R"({skeleton {bone "root"}})");
        Define("axe", R"({skeleton {bone "root" {bone "blade"}}})");
        Define("sword", R"({skeleton {bone "root"}})");
        // Cleared last, so that a test reading the log sees only its own view calls.
        xEntity::ClearViewLog();
    }
    static std::string Skeleton() {
        // "nati_cloak" is the bone looked at for the kingdom's colour, and "p_weapon" and
        // "p_shield" carry the items. There is no "p_tail", which tests use as the missing bone.
        return R"({skeleton {bone "root" {bone "chest" {bone "head_fx_point"} {bone "nati_cloak"}} {bone "p_weapon"} {bone "p_shield"}}})";
    }
    // Sets the shared generator so that its next draw is `draw` (the step run backwards).
    static void PlaceDraw(uint32_t draw) {
        // An inverse exists only for an odd multiplier. An odd number is its own inverse mod 8, so
        // the start value already has three correct bits.
        uint32_t inverse = xRnd::eGenerator::MULTIPLIER;  // Newton's iteration for the inverse mod 2^32
        // Each round doubles the correct bits: 6, 12, 24, 48, so all 32 are right by the fourth
        // round and the fifth changes nothing. The unsigned overflow is wanted, as it is the
        // reduction mod 2^32.
        for (int i = 0; i < 5; ++i) inverse *= 2u - xRnd::eGenerator::MULTIPLIER * inverse;
        // The next step multiplies by the multiplier and adds the increment, which must land on
        // draw << 8. Subtracting the increment and multiplying by the inverse gives the state
        // before it. A draw is the top 24 bits, so it must be below 2^24; 8388608 gives the state
        // 0x80000000.
        xRnd::synced.SetState(((draw << 8) - xRnd::eGenerator::INCREMENT) * inverse);
        // Code that draws through the randomizer pointer then gets the placed draw too.
        xRnd::randomizer = &xRnd::synced;
    }
    // The views the entity shows, "<effect>@<bone>".
    static Strings Shown(const xEntity::eEntity* entity) {
        // Views that are hidden or not running are left out. The rest keep the order of Views(),
        // and the tests compare that order.
        Strings shown;
        for (const xEntity::eView& view : xEntity::Views(entity))
            if (view.visible && view.state == xEntity::eView::STATE_RUNNING) shown.push_back(view.effect.Text() + "@" + view.bone.str());
        return shown;
    }
};

// Both bones have "glow" as a default, but the chest already has an attachment, so its default is
// not used. Without a delay the effects are there right after the spawn, no timer runs and the
// entity asks for no quanta.
TEST_F(AttachmentsTest, EffectsWithoutDelayShowAtSpawnAndFillEmptyBonesOnly) {
    Define("lamp", Skeleton() + R"({extenders {"fxattachment" {defaults "head_fx_point" "glow"} {defaults "chest" "glow"}
                                                             {attachment "chest" "spark"}}})");
    xEntity::eEntity* lamp = Spawn("lamp");
    EXPECT_EQ(Shown(lamp), (Strings{"spark@chest", "glow@head_fx_point"})) << "chest keeps its own";
    EXPECT_FALSE(FXAttachment::Find(lamp)->DelayRunning());
    EXPECT_FALSE(lamp->QuantUsage());
}

// The delay lies between delay_min and delay, here 1 to 2 seconds. The test plays time up to just
// before the due moment and then just past it, and afterwards repeats the wait with the entity
// hidden.
TEST_F(AttachmentsTest, ADelayedEffectShowsBetweenItsMinimumAndItsDelayAndNeverWhileHidden) {
    Define("lamp", Skeleton() + R"({extenders {"fxattachment" {defaults "head_fx_point" "glow"} {delay 2.0} {delay_min 1.0}}})");
    // The smallest, middle and largest draws give delays of 1 s, 1.5 s and just under 2 s.
    for (const uint32_t draw : {0u, 8388608u, 16777215u}) {
        // The generator's next draw gives `draw`: the delay is 1 + draw * 2^-24 seconds.
        PlaceDraw(draw);
        // DelayDue is a moment on the clock, not a length of time, so the clock starts anew to let
        // it be compared with 1000 and 2000 ms.
        eQuantImpl::Reset();
        xEntity::eEntity* lamp = Spawn("lamp");
        FXAttachment& fx = *FXAttachment::Find(lamp);
        ASSERT_TRUE(fx.DelayRunning());
        const uint32_t due = fx.DelayDue();
        EXPECT_GE(due, 1000u);
        EXPECT_LE(due, 2000u);
        EXPECT_TRUE(Shown(lamp).empty());
        // One quantum short of the whole quanta in the delay. For 1500 ms, 1500 / 16 is 93, so 92
        // quanta reach 1472 ms.
        Quant(static_cast<int>(due / 16) - 1);
        EXPECT_TRUE(Shown(lamp).empty()) << "not before " << due << " ms";
        // Two more quanta pass the due moment in each case; for 1500 ms they reach 1504 ms.
        Quant(2);
        EXPECT_EQ(Shown(lamp), (Strings{"glow@head_fx_point"})) << "at " << due << " ms";
    }
    // Hidden: nothing shows when the delay runs out, and showing the entity shows them.
    eQuantImpl::Reset();
    xEntity::eEntity* lamp = Spawn("lamp");
    lamp->Visible(false);
    // 130 quanta are 2080 ms. No draw is placed here, so the wait has to outlast the longest delay
    // of 2000 ms.
    Quant(130);
    EXPECT_TRUE(Shown(lamp).empty());
    // The delay ran out while the entity was hidden, so the effect appears with no further
    // quantum.
    lamp->Visible(true);
    EXPECT_EQ(Shown(lamp), (Strings{"glow@head_fx_point"}));
    lamp->Visible(false);
    EXPECT_TRUE(Shown(lamp).empty()) << "hidden with the entity";
}

// A restored entity shows its effects when the saved one would have: the running delay goes with
// the save as its due moment and the restore draws none; one saved after its delay shows them at
// once. A save without the item (older) draws a delay afresh.
TEST_F(AttachmentsTest, ARestoredDelayRunsOnToItsSavedMomentWithoutANewDraw) {
    Define("lamp", Skeleton() + R"({extenders {"fxattachment" {defaults "head_fx_point" "glow"} {delay 2.0} {delay_min 1.0}}})");
    // The saved entity is one block, so the reader steps into it before LoadEntity reads the
    // items. The caller gives the world and must keep it alive while it uses the entity.
    const auto restore = [](const std::string& saved, xEntity::eWorld& world) {
        auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
        reader.StrictWalks(true);
        reader.EnterBlock();
        return xEntity::LoadEntity(reader, &world);
    };
    // 10 quanta are 160 ms, well inside the delay; 100 are 1600 ms, just past its end at 1500 ms.
    const struct {
        const char* name;
        int quanta;  // played before the save, 16 ms each; the delay is 1.5 s
        bool shownAtRestore;
    } cases[] = {{"inside the delay", 10, false}, {"after it", 100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 8388608 is half of 2^24, so the delay is 1 + 0.5 seconds.
        PlaceDraw(8388608u);
        eQuantImpl::Reset();
        xEntity::eEntity* lamp = Spawn("lamp");
        // Taken before time is played, because once the delay is over the saved moment is 0 and
        // the original value could no longer be read.
        const uint32_t due = FXAttachment::Find(lamp)->DelayDue();
        Quant(c.quanta);
        const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { lamp->Store(w); });
        // The save holds the due moment itself, not the time left: 1500 for the first case
        // although 160 ms have passed, and 0 for the second.
        EXPECT_NE(saved.find("{delay_timer " + std::to_string(c.shownAtRestore ? 0u : due) + "}"), std::string::npos) << saved;

        // A world of its own, as the first lamp is still alive in the other one.
        xEntity::eWorld other;
        const uint32_t draws = xRnd::synced.Counter();
        xEntity::eEntity* restored = restore(saved, other);
        ASSERT_NE(restored, nullptr);
        // The counter moves with every draw, so an equal count shows that the shared generator was
        // left alone and later draws are not shifted by a load.
        EXPECT_EQ(xRnd::synced.Counter(), draws) << "the restore draws no delay";
        EXPECT_EQ(FXAttachment::Find(restored)->DelayDue(), c.shownAtRestore ? 0u : due);
        EXPECT_EQ(Shown(restored), c.shownAtRestore ? Strings{"glow@head_fx_point"} : Strings{});
        // Saving the restored lamp gives the same text, so the moment does not drift over repeated
        // saves and loads.
        EXPECT_EQ(StoreText([&](xIo::xSdl::eWriter& w) { restored->Store(w); }), saved);
    }
    std::string older = StoreText([&](xIo::xSdl::eWriter& w) { Spawn("lamp")->Store(w); });
    // Cuts from the item's opening brace through its closing brace and the one character after it,
    // which is why 2 is added to the position of the closing brace.
    older.erase(older.find("{delay_timer "), older.find('}', older.find("{delay_timer ")) + 2 - older.find("{delay_timer "));
    xEntity::eWorld other;
    // Read after the spawn above, which draws a delay itself; only the restore's draw is counted.
    const uint32_t draws = xRnd::synced.Counter();
    ASSERT_NE(restore(older, other), nullptr);
    EXPECT_EQ(xRnd::synced.Counter(), draws + 1) << "an older save draws its delay afresh";
}

// A bone holds one effect: "spark" takes the place of "glow" instead of joining it. The last
// argument is the force flag, which decides whether setting the effect already there does
// anything.
TEST_F(AttachmentsTest, SettingAnEffectReplacesTheBonesViewAndForceShowsItAgain) {
    Define("lamp", Skeleton() + R"({extenders {"fxattachment"}})");
    xEntity::eEntity* lamp = Spawn("lamp");
    FXAttachment& fx = *FXAttachment::Find(lamp);
    fx.SetAttachment(xEntity::xRaw::eId("glow"), eTag("chest"), false);
    fx.SetAttachment(xEntity::xRaw::eId("spark"), eTag("chest"), false);
    EXPECT_EQ(Shown(lamp), (Strings{"spark@chest"}));
    // Cleared so that the log shows only what the repeated call does.
    xEntity::ClearViewLog();
    fx.SetAttachment(xEntity::xRaw::eId("spark"), eTag("chest"), false);
    EXPECT_TRUE(xEntity::ViewLog().empty()) << "the same effect without force";
    fx.SetAttachment(xEntity::xRaw::eId("spark"), eTag("chest"), true);
    EXPECT_FALSE(xEntity::ViewLog().empty());
    fx.SetAttachment(xEntity::xRaw::eId(), eTag("chest"), false);
    EXPECT_TRUE(Shown(lamp).empty()) << "the empty id removes it";
}

// Attachments are written in full, so the chest's appears although the definition has the same
// one. The negative delay leaves no delay or timer item in the text.
TEST_F(AttachmentsTest, EffectsRoundTripAgainstTheirDefinition) {
    Define("lamp", Skeleton() + R"({extenders {"fxattachment" {attachment "chest" "spark"} {delay -3.0}}})");
    xEntity::eEntity* lamp = Spawn("lamp");
    FXAttachment& fx = *FXAttachment::Find(lamp);
    fx.SetAttachment(xEntity::xRaw::eId("glow"), eTag("head_fx_point"), false);
    std::string text;
    EXPECT_TRUE(RoundTrip(fx, PrototypeOf<FXAttachment>("lamp"), &text));
    EXPECT_EQ(text, "{attachment \"chest\" \"spark\"}\n{attachment \"head_fx_point\" \"glow\"}\n");
}

// SetAttachment returns whether it hung a model. The same model on the same bone is refused and
// the hung one stays; force hangs it anew.
TEST_F(AttachmentsTest, AModelIsHungOnceUnlessForcedAndPaintedInTheKingdomsColour) {
    Define("hero", Skeleton() + R"({extenders {"entitynationality" {fatherland {kingdomdescriptor "red"}} {havefatherland true}}
                                              {"itemsattachment"}})");
    xEntity::eEntity* hero = Spawn("hero");
    ItemsAttachment& items = *ItemsAttachment::Find(hero);
    ASSERT_TRUE(items.SetAttachment(xEntity::xRaw::eId("axe"), eTag("p_weapon"), false));
    // Kept only to compare addresses. The forced call below may destroy this model, so the pointer
    // is not used after it.
    const xBone::eSkeleton* first = items.Records()[0].attached.get();
    ASSERT_NE(first, nullptr);
    // The model's skeleton must hang on the hero's own bone, not merely exist.
    EXPECT_EQ(first->LinkedTo(), xBone::eBone::Find(hero->Skeleton(), eTag("p_weapon")));
    EXPECT_FALSE(items.SetAttachment(xEntity::xRaw::eId("axe"), eTag("p_weapon"), false));
    EXPECT_EQ(items.Records()[0].attached.get(), first) << "nothing changed";
    EXPECT_TRUE(items.SetAttachment(xEntity::xRaw::eId("axe"), eTag("p_weapon"), true));
    ASSERT_NE(items.Records()[0].attached, nullptr);
    EXPECT_TRUE(items.HasAttachmentAt(eTag("p_weapon")));
    EXPECT_FALSE(items.HasAttachmentAt(eTag("p_shield")));
    EXPECT_TRUE(xBone::eBone::Find(hero->Skeleton(), eTag("nati_cloak"))->Colored()) << "painted again";
}

// The two failures are told in different places: a missing model on the console, a missing bone as
// a debug report. Both name the entity, and both leave a record with no model hung.
TEST_F(AttachmentsTest, AMissingModelOrBoneHangsNothing) {
    Define("hero_warrior", Skeleton() + R"({extenders {"itemsattachment"}})");
    xEntity::eEntity* hero = Spawn("hero_warrior");
    ItemsAttachment& items = *ItemsAttachment::Find(hero);
    xConsole::eCapture console;
    items.SetAttachment(xEntity::xRaw::eId("axe_missing"), eTag("p_weapon"), false);
    EXPECT_EQ(console.Lines(), (Strings{"Can't attach nonexistent model axe_missing to hero_warrior",
                                        "Possible variants: incorrect inventory of unit; nonhero unit with \"p_weapon\" or "
                                        "\"p_weapon_ext\" point"}));
    EXPECT_EQ(items.Records()[0].attached, nullptr);
    EXPECT_EQ(items.Records()[0].model.Text(), "axe_missing") << "the record keeps its model";

    xDebug::eCapture reports;
    items.SetAttachment(xEntity::xRaw::eId("axe"), eTag("p_tail"), false);
    EXPECT_EQ(reports.Texts(), (Strings{"Entity hero_warrior has no p_tail"}));
    // Index 1, since the unknown bone gets a record of its own after that of "p_weapon".
    EXPECT_EQ(items.Records()[1].attached, nullptr);
}

// The draw is placed right before the spawn, because set-up uses it to choose: 0 takes the first
// candidate and 1 the second. The shield's model comes straight from the definition and is the
// same in both rounds.
TEST_F(AttachmentsTest, AnEmptyPointTakesARandomCandidateAtSetUpAndTheDefinitionsModelsAreHung) {
    Define("hero", Skeleton() + R"({extenders {"itemsattachment" {defaults "p_weapon" "axe" "sword"}
                                                                {attachment "p_shield" "sword"}}})");
    for (const uint32_t pick : {0u, 1u}) {
        PlaceDraw(pick);
        xEntity::eEntity* hero = Spawn("hero");
        const ItemsAttachment& items = *ItemsAttachment::Find(hero);
        ASSERT_EQ(items.Records().size(), 2u);
        EXPECT_EQ(items.Records()[0].model.Text(), pick == 0 ? "axe" : "sword");
        EXPECT_NE(items.Records()[0].attached, nullptr);
        EXPECT_EQ(items.Records()[1].model.Text(), "sword");
        EXPECT_NE(items.Records()[1].attached, nullptr) << "the definition's model is hung on the instance";
    }
}

// One candidate only, so the result does not depend on the draw. The item taken from the defaults
// is saved like the one set by hand, in the order of the records.
TEST_F(AttachmentsTest, ItemsRoundTripAgainstTheirDefinition) {
    Define("hero", Skeleton() + R"({extenders {"itemsattachment" {defaults "p_weapon" "axe"}}})");
    xEntity::eEntity* hero = Spawn("hero");
    ItemsAttachment& items = *ItemsAttachment::Find(hero);
    items.SetAttachment(xEntity::xRaw::eId("sword"), eTag("p_shield"), false);
    std::string text;
    EXPECT_TRUE(RoundTrip(items, PrototypeOf<ItemsAttachment>("hero"), &text));
    EXPECT_EQ(text, "{attachment \"p_weapon\" \"axe\"}\n{attachment \"p_shield\" \"sword\"}\n");
}

// The path is the bone's name and the value the effect or model. An edit acts like a real change,
// so the new item is hung at once, while a bone the entity does not have is refused.
TEST_F(AttachmentsTest, EditorPagesSetTheAttachmentsByName) {
    Define("hero", Skeleton() + R"({extenders {"fxattachment" {attachment "chest" "spark"}} {"itemsattachment" {attachment "p_weapon" "axe"}}})");
    xEntity::eEntity* hero = Spawn("hero");
    FXAttachment& fx = *FXAttachment::Find(hero);
    ItemsAttachment& items = *ItemsAttachment::Find(hero);
    // The text holds one backslash; capitals become small letters and the backslash a slash.
    ASSERT_TRUE(xDda::EditValue(fx, xDda::MakePath({"chest"}), xDda::eValue::Of(string("FX\\Glow"))));
    EXPECT_EQ(fx.Attachments().at(eTag("chest")).Text(), "fx/glow") << "normalised";
    ASSERT_TRUE(xDda::EditValue(items, xDda::MakePath({"p_weapon"}), xDda::eValue::Of(string("Sword"))));
    EXPECT_EQ(items.Records()[0].model.Text(), "sword");
    EXPECT_NE(items.Records()[0].attached, nullptr);
    EXPECT_FALSE(xDda::EditValue(items, xDda::MakePath({"p_tail"}), xDda::eValue::Of(string("axe"))));
}

// Five entries give three effects. An empty bone name means the root, capitals in the effect's
// name do not matter, and entries with an empty effect or no entity are skipped.
TEST_F(AttachmentsTest, EffectListsSpawnOnTheirBones) {
    Define("lamp", Skeleton());
    xEntity::eEntity* lamp = Spawn("lamp");
    Game::SpawnEffectList({{"glow", lamp, "root"}, {"glow", lamp, ""}, {"GLOW", lamp, "head_fx_point"}, {"", lamp, "chest"},
                           {"glow", nullptr, "chest"}});
    EXPECT_EQ(Linked(lamp), (Strings{"glow@root", "glow@root", "glow@head_fx_point"}));
}

}  // namespace
