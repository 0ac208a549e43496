// Wands: which wand a caster gets, aiming an area and a point, freezing the aim, the cursor's
// castability and price, the marker at the aim point (drawing from the local generator only),
// casting at the cursor and the holder.
#include "Game/Magic/Wand.h"

#include <gtest/gtest.h>

#include "CastFixture.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Magic/CulldownManager.h"
#include "Game/Magic/WandHolder.h"
#include "Game/Magic/Wands.h"
#include "engine/core/Random.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Notify.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"

namespace {

using namespace Game::Magic;
using MagicTest::TestCaster;

// A part of a marker's definition that draws from the current generator as the marker spawns and
// as it goes, as a visual with random looks does.
class DrawingProbe : public xEntity::eExtender {
public:
    // The name under which the aim_fx definition below lists this extender.
    static constexpr const char* NAME = "drawing_probe";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new DrawingProbe; }
    // On attaching it subscribes to spawn and destroy, and then draws one number for each, so a
    // whole life costs two draws. The generator is looked up at the moment of the notification, so
    // the count moves on whichever one is current then.
    void OnNotify(xEntity::eNotify& notify) override {
        if (notify.Code() == xEntity::NC_Attach::ID) {
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Destroy::ID);
            return;
        }
        if (notify.Code() == xEntity::NC_Spawn::ID || notify.Code() == xEntity::NC_Destroy::ID) xRnd::randomizer->Next();
    }
};

// Drives wands through a TestCaster whose cursor is a plain field: a test sets the position, lets
// the wand aim by Aim or a quant, and then reads the wand's context and the shared magic cursor.
// Aiming collects entities near the cursor, keeps those fit for the caster's kingdom and decides
// the castability. WandHolder keeps one wand for a longer time and can freeze its aim.
class WandTest : public MagicTest::CastFixture {
protected:
    // Runs after the locals of the test body are gone, so a WandHolder must have given up its wand
    // by then. A wand from CreateWand has to be destroyed by the test itself.
    void TearDown() override {
        ASSERT_TRUE(Wand::LiveWands().empty()) << "every wand made is destroyed";
        CastFixture::TearDown();
    }
    static int CursorState() { return GetMagicCursor().state; }
};

TEST_F(WandTest, ACasterGetsAWandOnlyForItsBooksSpellsUnderTheSelectionControl) {
    // An area of 0.000005 is under the limit of 0.00001 and counts as none, so this spell gets a
    // point wand although its area is not exactly zero.
    AddSpell("spark", "enemy", 0.000005f, 10);
    AddSpell("storm", "enemy", 5.0f, 10);
    TestCaster caster("red");
    EXPECT_EQ(caster.CreateWand(eTag("nothing")), nullptr);
    Wand* point = caster.CreateWand(eTag("spark"));
    Wand* area = caster.CreateWand(eTag("storm"));
    EXPECT_NE(dynamic_cast<PointSpellWand*>(point), nullptr) << "|area| below 0.00001";
    EXPECT_NE(dynamic_cast<AreaSpellWand*>(area), nullptr);
    EXPECT_EQ(Wand::LiveWands(), (std::vector<Wand*>{point, area}));
    // Takes the pointer by reference and sets it to null, as checked below.
    caster.DestroyWand(point);
    caster.DestroyWand(area);
    EXPECT_EQ(point, nullptr);
    EXPECT_TRUE(Wand::LiveWands().empty());

    // The spell is still in the table; the caster's own book decides.
    caster.GetSpellBook().RemoveSpell(eTag("storm"));
    EXPECT_EQ(caster.CreateWand(eTag("storm")), nullptr) << "not in the book";
    // Done last, since every earlier wand needs the control. The spell spark is still in the book,
    // so the missing control is the only thing that has changed.
    xSceneControl::DestroyControls();
    EXPECT_EQ(caster.CreateWand(eTag("spark")), nullptr) << "no selection control";
}

TEST_F(WandTest, AnAreaWandAimsAtTheFitTargetsAroundTheCursorAndShowsIt) {
    AddSpells("<Spell><s_name>storm</s_name><i_cost_money>10</i_cost_money>"
              "<conditions><s_target>enemy</s_target><f_area>5</f_area><f_culldownTime>10</f_culldownTime></conditions></Spell>");
    // Around the cursor position (10, 10) used later, this enemy is at distance 0, the red unit at
    // 2 and the other enemy at about 42, against an area of 5.
    xEntity::eEntity* near = SpawnOf("soldier", "blue", Vec3(10.0f, 10.0f, 0.0f));
    SpawnOf("soldier", "red", Vec3(12.0f, 10.0f, 0.0f));
    SpawnOf("soldier", "blue", Vec3(40.0f, 40.0f, 0.0f));
    TestCaster caster("red");
    // Far from all three units, the closest being about 14 away, so the new wand finds no target
    // and starts as not castable.
    caster.cursor = Vec3(30.0f, 30.0f, 0.0f);
    Wand* wand = caster.CreateWand(eTag("storm"));
    EXPECT_EQ(CursorState(), CURSOR_NOT_CASTABLE);
    EXPECT_EQ(xUi::xCursor::Locked(), MAGIC_CURSOR);
    EXPECT_FLOAT_EQ(GetMagicCursor().number, 10.0f) << "the price, times 1 without ranges";

    caster.cursor = Vec3(10.0f, 10.0f, 0.0f);
    Quant();  // "zq_wands" aims every live wand
    EXPECT_EQ(wand->Context().targets, std::vector<xEntity::eEntity*>{near}) << "the own unit and the far one are out";
    EXPECT_EQ(wand->Context().point.x, 10.0f);
    EXPECT_EQ(CursorState(), CURSOR_CASTABLE);

    // The target is still there, so only this entry, started now and lasting 10, can turn the
    // cursor to not castable.
    CulldownManager::Get()->FindOrAdd(eTag("storm")) = {eTag("storm"), CulldownManager::Now(), 10.0f};
    wand->Aim();
    EXPECT_EQ(CursorState(), CURSOR_NOT_CASTABLE) << "cooling down";
    caster.DestroyWand(wand);
    EXPECT_EQ(CursorState(), CURSOR_UNLOCKED);
    EXPECT_EQ(xUi::xCursor::Locked(), "");

    // A caster without a kingdom gets the spell put into its book by hand. Both soldiers near (10,
    // 10) are 1 away from its cursor, and without a kingdom the enemy condition is not applied,
    // which gives two targets.
    TestCaster nobody("");
    nobody.GetSpellBook().AddSpell(eTag("storm"));
    nobody.cursor = Vec3(11.0f, 10.0f, 0.0f);
    Wand* unfiltered = nobody.CreateWand(eTag("storm"));
    unfiltered->Aim();
    EXPECT_EQ(unfiltered->Context().targets.size(), 2u) << "no kingdom: every collected entity stays";
    nobody.DestroyWand(unfiltered);
}

TEST_F(WandTest, AFrozenWandIgnoresTheCursorUntilUnfrozen) {
    AddSpell("storm", "enemy", 5.0f, 10);
    xEntity::eEntity* chosen = SpawnOf("soldier", "blue", Vec3(40.0f, 40.0f, 0.0f));
    TestCaster caster("red");
    // Declared after the caster and so destroyed before it, while the caster that made the wand
    // still exists.
    WandHolder holder;
    ASSERT_TRUE(holder.Take(caster, eTag("storm")));
    // Sets the context by hand and freezes the wand, so the three quants below no longer aim it at
    // the cursor.
    holder.SetTarget(Context("red", {chosen}, Vec3(40.0f, 40.0f, 0.0f)));
    EXPECT_EQ(CursorState(), CURSOR_CASTABLE);
    caster.cursor = Vec3(5.0f, 5.0f, 0.0f);
    Quant(3);
    EXPECT_EQ(holder.Context()->targets, std::vector<xEntity::eEntity*>{chosen});
    EXPECT_EQ(holder.Context()->point.x, 40.0f);
    // The next quant aims at (5, 5) again, where no unit stands, so the chosen target is lost.
    holder.Unfreeze();
    Quant();
    EXPECT_TRUE(holder.Context()->targets.empty());
    EXPECT_EQ(holder.Context()->point.x, 5.0f);
    EXPECT_EQ(CursorState(), CURSOR_NOT_CASTABLE);
    // Drops the wand and keeps the number as the result. The queries after it must work with no
    // wand held.
    holder.Release(3);
    EXPECT_EQ(holder.Result(), 3);
    EXPECT_EQ(holder.Held(), nullptr);
    EXPECT_EQ(holder.SpellName(), eTag::ZERO) << "safe without a wand";
    EXPECT_FALSE(holder.Cast());
}

TEST_F(WandTest, APointWandUnderFogKeepsItsCastability) {
    // No target condition and no price, so apart from the fog only the cooldown can change the
    // castability.
    AddSpells("<Spell><s_name>spark</s_name><conditions><f_culldownTime>10</f_culldownTime></conditions></Spell>");
    xScene::ClipperCommon()->SetRect(0.0f, 0.0f, 64.0f, 64.0f);
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("violet"), true));
    // Opens a circle of radius 5 around (10, 10). The cursor positions (10, 10) and (11, 10) lie
    // in it, (50, 50) does not.
    Kingdoms().FindKingdomByName("violet")->GetFogmap().OpenCircle(Vec3(10.0f, 10.0f, 0.0f), 5.0f);
    Players().SetCurrentPlayer(Players().CreatePlayer("player", K("violet")));
    xScene::xFog::eFog::Get()->Enabled(true);
    TestCaster caster("violet");
    caster.cursor = Vec3(10.0f, 10.0f, 0.0f);
    Wand* wand = caster.CreateWand(eTag("spark"));
    wand->Aim();
    ASSERT_EQ(CursorState(), CURSOR_CASTABLE);
    // Started while the cursor still shows castable. Any update from now on would turn it, so an
    // unchanged state under fog means that the update was skipped.
    CulldownManager::Get()->FindOrAdd(eTag("spark")) = {eTag("spark"), CulldownManager::Now(), 10.0f};
    caster.cursor = Vec3(50.0f, 50.0f, 0.0f);
    wand->Aim();
    // The aim point follows the cursor even under fog; only the castability stays as it was.
    EXPECT_EQ(wand->Context().point.x, 50.0f);
    EXPECT_EQ(CursorState(), CURSOR_CASTABLE) << "fogged: not updated";
    caster.cursor = Vec3(11.0f, 10.0f, 0.0f);
    wand->Aim();
    EXPECT_EQ(CursorState(), CURSOR_NOT_CASTABLE) << "in the open it is, and the spell cools down";
    caster.DestroyWand(wand);
}

TEST_F(WandTest, TheMarkerIsALocalEntityScaledToTheArea) {
    AddSpell("storm", "enemy", 30.0f, 10, "<s_cursor_cast_gfx>hit_fx</s_cursor_cast_gfx>");
    TestCaster caster("red");
    caster.cursor = Vec3(20.0f, 20.0f, 0.0f);
    Wand* wand = caster.CreateWand(eTag("storm"));
    xEntity::eEntity* marker = wand->Visual()->marker.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->Local());
    EXPECT_EQ(marker->Manager(), 3);
    EXPECT_EQ(xEntity::xFlags::Get(marker, xEntity::xFlags::not_fogable), 1u);
    // The area of 30 gives a scale of 3, a tenth of it.
    EXPECT_FLOAT_EQ(marker->Matrix().rot.row[0].Length(), 3.0f);
    caster.cursor = Vec3(25.0f, 20.0f, 0.0f);
    Quant();
    xScene::eScene::the->Paint();  // "zq_wands" refreshes the cursors
    EXPECT_EQ(marker->Position().x, 25.0f);
    // The soft link becomes null when the entity goes, so it can be asked after DestroyWand, when
    // the plain marker pointer must no longer be used.
    const eSoftLink<xEntity::eEntity> link(marker);
    caster.DestroyWand(wand);
    EXPECT_EQ(link.Get(), nullptr);

    TestCaster computer("red", 1);
    Wand* plain = computer.CreateWand(eTag("storm"));
    EXPECT_EQ(plain->Visual(), nullptr) << "a caster with another value shows nothing";
    computer.DestroyWand(plain);
}

TEST_F(WandTest, TheMarkersSpawnAndDeletionDrawFromTheLocalGeneratorOnly) {
    // Comes before the definition that names the extender.
    Utility::RegisterEntityExtender<DrawingProbe>();
    Define("aim_fx", R"({skeleton {bone "root"}} {extenders {"drawing_probe"}})");
    AddSpell("storm", "enemy", 30.0f, 10, "<s_cursor_cast_gfx>aim_fx</s_cursor_cast_gfx>");
    TestCaster caster("red");
    // Read after the setup, so that the differences below come only from making and destroying the
    // wand.
    const uint32_t shared = xRnd::synced.Counter();
    const uint32_t local = xRnd::std.Counter();
    Wand* wand = caster.CreateWand(eTag("storm"));
    ASSERT_NE(wand->Visual()->marker.Get(), nullptr);
    caster.DestroyWand(wand);
    EXPECT_EQ(xRnd::synced.Counter(), shared) << "the peers' shared sequence stays where it was";
    EXPECT_EQ(xRnd::std.Counter(), local + 2) << "the spawn's draw and the deletion's";
    // The shared generator is current again, so the switch to the local one lasted only as long as
    // the marker's own work.
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
}

TEST_F(WandTest, CastingAtTheCursorAppliesTheSpellOnce) {
    AddSpell("storm", "enemy", 5.0f, 10, "<Blocks><DamageBlock><f_strength>30</f_strength></DamageBlock></Blocks>");
    xEntity::eEntity* enemy = SpawnOf("soldier", "blue", Vec3(10.0f, 10.0f, 0.0f));
    TestCaster caster("red");
    caster.cursor = Vec3(10.0f, 10.0f, 0.0f);
    EXPECT_TRUE(caster.CastAtCursor(eTag("storm")));
    // One cast takes 30 health. The two refused casts after it take nothing, as the 40 at the end
    // shows: 70 less one more 30.
    EXPECT_FLOAT_EQ(HealthOf(enemy), 70.0f);
    EXPECT_FALSE(caster.CastAtCursor(eTag("nothing")));
    caster.cursor = Vec3(40.0f, 40.0f, 0.0f);
    EXPECT_FALSE(caster.CastAtCursor(eTag("storm"))) << "no target there";

    WandHolder holder;
    ASSERT_TRUE(holder.Take(caster, eTag("storm")));
    // Sets the result to 0 first, so the 1 read below can come only from the second of the two
    // takes, which replaces a wand still held.
    holder.Release(0);
    ASSERT_TRUE(holder.Take(caster, eTag("storm")));
    ASSERT_TRUE(holder.Take(caster, eTag("storm")));
    EXPECT_EQ(holder.Result(), 1) << "the wand held before was replaced";
    EXPECT_EQ(Wand::LiveWands().size(), 1u);
    caster.cursor = Vec3(10.0f, 10.0f, 0.0f);
    // The wand last aimed at (40, 40), where there is no target. It has to aim again after the
    // cursor moves, or the cast would find nobody.
    Quant();
    EXPECT_TRUE(holder.Cast());
    EXPECT_EQ(holder.Result(), 0);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 40.0f);
}

}  // namespace
