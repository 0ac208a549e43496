// The hurt discs on the minimap and the bands of an aimed spell.
#include "Game/gui/interface/windows/minimap/MinimapSignal.h"

#include <gtest/gtest.h>

#include "Game/Magic/CostCache.h"
#include "Game/gui/interface/windows/minimap/MagicMinimapProps.h"
#include "Game/gui/interface/windows/minimap/MinimapClickAction.h"
#include "Game/gui/interface/windows/minimap/MinimapFixture.h"
#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"
#include "engine/script/Console.h"
#include "support/NamedMemoryStream.h"
#include "txml/Document.h"

namespace {

using Game::MinimapCircleSignal;
using MinimapTest::MinimapFixture;

// A hurt event sent through the event system makes the minimap add a shrinking disc, and an aimed
// spell leaves a caster and a target from which coloured bands are drawn. The disc tests send the
// event, step the minimap's signals by hand and read radius, colour and count after each step. The
// band tests load ranges into the shared cost cache, aim, and compare the quads that drawing
// leaves in the render cache. Both rest on the fixture's scale of 0.9 pixels a world unit.
class MinimapSignalTest : public MinimapFixture {
protected:
    // Sent by event number, with the entity as its data, so the minimap is reached through its own
    // subscription and not by a direct call.
    static void Hurt(xEntity::eEntity* entity) { eEvent(7000072, new xEntity::eEntityEventData(entity)).Send(); }
    // The cast is unchecked and the index is not tested, so callers first make sure that the list
    // holds a disc.
    static const MinimapCircleSignal& Disc(int index = 0) {
        return static_cast<const MinimapCircleSignal&>(*Map().GetSignals()[static_cast<size_t>(index)]);
    }
};

TEST_F(MinimapSignalTest, AHitOnThePlayersEntityAddsOneDiscWhileItLives) {
    xEntity::eEntity* own = Place("hero_lord", "red", Vec3(100.0f, 100.0f, 0.0f));
    Hurt(Place("hero_lord", "blue"));
    EXPECT_TRUE(Map().GetSignals().empty()) << "another kingdom's unit";
    Hurt(own);
    // The second hit comes while the first disc still lives, so the count must stay at 1.
    Hurt(own);
    ASSERT_EQ(Map().GetSignals().size(), 1u);
    // World (100, 100) is 90 pixels in from the drawn area's corner on both axes: 834 + 90 = 924
    // and 578 + 90 = 668.
    EXPECT_EQ(Disc().GetCentre(), (GUI::FPoint{924.0f, 668.0f}));
    EXPECT_EQ(Disc().GetKind(), MinimapCircleSignal::KIND_HURT);

    // 25 steps of 2 from 0.1 pass 50: held at 50, then 25 steps down to 0 and one more below.
    for (int i = 0; i < 25; ++i) Map().UpdateSignals(Game::Minimap::UPDATE_PERIOD);
    EXPECT_FLOAT_EQ(Disc().GetRadius(), 50.0f);
    EXPECT_TRUE(Disc().IsShrinking());
    // The disc fades as it grows: alpha is 32 at the full radius of 50 and 192 at radius 0.
    EXPECT_EQ(Disc().GetColour() >> 24, 32u);
    for (int i = 0; i < 26; ++i) Map().UpdateSignals(Game::Minimap::UPDATE_PERIOD);
    // A finished disc stays in the list until the following update, which is why it can still be
    // read here and is gone only after the next call.
    ASSERT_TRUE(Disc().IsFinished());
    EXPECT_EQ(Disc().GetRadius(), 0.0f);
    EXPECT_EQ(Disc().GetColour(), 0xC0FF0000u) << "alpha 192 at radius 0";
    Map().UpdateSignals(Game::Minimap::UPDATE_PERIOD);
    EXPECT_TRUE(Map().GetSignals().empty());
    Hurt(own);
    EXPECT_EQ(Map().GetSignals().size(), 1u) << "a new disc once the old is gone";
}

TEST_F(MinimapSignalTest, ADiscIsTwelveFansRoundItsCentre) {
    // Built on its own and not put in the minimap's list, so only the five updates below move it
    // and its centre is a plain pixel position.
    MinimapCircleSignal disc(nullptr, 1, {100.0f, 100.0f});
    for (int i = 0; i < 5; ++i) disc.Update(0.04f);
    Game::RenderCache& cache = *Render().GetRenderCache();
    cache.Clear();
    disc.Draw(Render());
    std::vector<GUI::Quad> quads;
    for (int i = 0; i < cache.GetEntryCount(); ++i)
        for (const GUI::Quad& quad : cache.GetEntry(i).quads) quads.push_back(quad);
    cache.Clear();
    ASSERT_EQ(quads.size(), 12u);
    // Both extremes start at the centre, so they can only move outwards as the corners are read.
    float lowest = 100.0f, highest = 100.0f;
    for (const GUI::Quad& quad : quads) {
        EXPECT_EQ(quad.vertices[0].x, 100.0f);
        EXPECT_EQ(quad.vertices[0].y, 100.0f);
        for (const GUI::QuadVertex& vertex : quad.vertices) {
            lowest = std::min(lowest, vertex.y);
            highest = std::max(highest, vertex.y);
            EXPECT_EQ(vertex.colour, disc.GetColour());
        }
    }
    // The rim has corners straight above and below the centre, so the extremes lie one full radius
    // away.
    EXPECT_NEAR(lowest, 100.0f - disc.GetRadius(), 1e-4f);
    EXPECT_NEAR(highest, 100.0f + disc.GetRadius(), 1e-4f);
}

class SpellBandsTest : public MinimapFixture {
protected:
    // The ranges are cleared before loading because the cost cache is shared by the whole process
    // and could hold those of an earlier test.
    void SetUp() override {
        MinimapFixture::SetUp();
        Game::RegisterMinimapTunables();
        // The class "castle" is what Aim looks for, and the nationality lets the keep count as
        // red's.
        Define("keep", R"({extenders {"building"} {"entitynationality"} {"entityclasses" "castle"}
                           {"health" {value_new {max 100.0} {current 100.0}}}})");
        // Three bands that join: 0 to 20 (no lower bound given), 20 to 60 and 60 to 300. The
        // different colours and alphas let a quad's colour tell which band it belongs to.
        const std::string ranges = "<Magic><ranges>"
                                   "<Range><f_max>20</f_max><c_color r=\"0\" g=\"200\" b=\"0\" a=\"128\"/></Range>"
                                   "<Range><f_min>20</f_min><f_max>60</f_max><c_color r=\"200\" g=\"0\" b=\"0\" a=\"255\"/></Range>"
                                   "<Range><f_min>60</f_min><f_max>300</f_max><c_color r=\"0\" g=\"0\" b=\"200\" a=\"64\"/></Range>"
                                   "</ranges></Magic>";
        TestSupport::NamedMemoryStream stream(ranges, "spells.xml");
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "spells.xml");
        Cache().ClearRanges();
        Cache().LoadRangesFrom(document.GetRoot());
    }
    // The cache and the band properties outlive the test, so the aim, the ranges and any width set
    // from the console are undone here.
    void TearDown() override {
        Cache().Reset();
        Cache().ClearRanges();
        Game::MagicMinimapProps::Current() = {};
        MinimapFixture::TearDown();
    }
    static Game::Magic::CostCache& Cache() { return Game::Magic::CostCache::Instance(); }
    // Aims from a red keep at the caster point to the target.
    static void Aim(const Vec3& caster, const Vec3& target) {
        Place("keep", "red", caster);
        Game::Magic::Spell::ClassList classes;
        classes.Add(eTag("castle"));
        Cache().SetBuildingClasses(classes, Game::KingdomDescriptor(eTag("red")));
        // The returned multiplier is not needed: asking for it is how the cache gets the target
        // point that the drawing reads.
        Cache().GetMultiplier(target);
    }
    // The drawn quads that are bands: four corners of one colour but not a mark's or the frame's.
    static std::vector<GUI::Quad> Bands() {
        std::vector<GUI::Quad> bands;
        Game::RenderCache& cache = *Render().GetRenderCache();
        cache.Clear();
        // Only the ranges are drawn, so no mark or picture gets among the quads. A 180 pixel side
        // over 200 world units gives the 0.9 scale.
        Map().DrawSpellRanges(Render(), {SIDE, SIDE}, {LEFT, TOP}, Vec2(0.0f, 0.0f), Vec2(200.0f, 200.0f));
        for (int i = 0; i < cache.GetEntryCount(); ++i)
            for (const GUI::Quad& quad : cache.GetEntry(i).quads) bands.push_back(quad);
        // The quads were copied out first, so clearing leaves the result whole and the next
        // drawing starts from nothing.
        cache.Clear();
        return bands;
    }
};

TEST_F(SpellBandsTest, EveryBandDimmedThenTheTargetsBandHighlightedAndOutlined) {
    // The target is 40 from the caster, inside the second band (20 to 60).
    Aim(Vec3(100.0f, 100.0f, 0.0f), Vec3(140.0f, 100.0f, 0.0f));
    const std::vector<GUI::Quad> quads = Bands();
    // Three dimmed fills; the target's band dimmed again, then highlighted and outlined.
    ASSERT_EQ(quads.size(), 9u);
    // Alpha 128 / 4 = 32 (0x20) and green 200 / 2 = 100 (0x64). For the second band 255 / 4 is cut
    // to 63 (0x3F).
    EXPECT_EQ(quads[0].vertices[0].colour, 0x20006400u) << "alpha / 4, colours / 2";
    EXPECT_EQ(quads[1].vertices[0].colour, 0x3F640000u);
    EXPECT_EQ(quads[3].vertices[0].colour, 0x3F640000u);
    EXPECT_EQ(quads[4].vertices[0].colour, 0x3FC80000u) << "the target's band: alpha / 4, full colours";
    // Quads 5 to 8 are the four sides of the outline, which makes 3 + 1 + 1 + 4 = 9.
    EXPECT_EQ(quads[5].vertices[0].colour, 0xFFC80000u) << "outlined in the full colour";
    // The second band, 20 to 60 along +x, 20 to 60 half wide (k = 1): (120, 80) .. (160, 160) in
    // the world, at 0.9 pixels a unit.
    EXPECT_FLOAT_EQ(quads[1].vertices[0].x, LEFT + 120.0f * 0.9f);
    // Vertex 0 is the near corner on the +y side (120, 120) and vertex 2 the far corner on the -y
    // side (160, 40); y grows downwards on the panel.
    EXPECT_FLOAT_EQ(quads[1].vertices[0].y, TOP + 120.0f * 0.9f);
    EXPECT_FLOAT_EQ(quads[1].vertices[2].x, LEFT + 160.0f * 0.9f);
    EXPECT_FLOAT_EQ(quads[1].vertices[2].y, TOP + 40.0f * 0.9f);
    // The third reaches past the map's edge at x = 200: cut there.
    EXPECT_FLOAT_EQ(quads[2].vertices[2].x, LEFT + 200.0f * 0.9f);
}

TEST_F(SpellBandsTest, ATargetOutsideEveryBandOrNothingAimedDrawsNothing) {
    // Checked before the first Aim, while the cache has no target.
    EXPECT_TRUE(Bands().empty()) << "nothing aimed";
    Aim(Vec3(10.0f, 10.0f, 0.0f), Vec3(10.0f, 10.0f, 0.0f));
    // At distance 0 the first band's near side shrinks to a point, so its outline has three sides:
    // 3 + 1 + 1 + 3 = 8.
    EXPECT_EQ(Bands().size(), 8u) << "on the caster: every band, the first highlighted (its inner side has no length)";
    Cache().Reset();
    Cache().ClearRanges();
    const std::string ranges = "<Magic><ranges><Range><f_min>5</f_min><f_max>10</f_max></Range></ranges></Magic>";
    TestSupport::NamedMemoryStream stream(ranges, "spells.xml");
    TXML::Document document;
    document.LoadFromStream(stream, TXML::Document::FormatAuto, "spells.xml");
    Cache().LoadRangesFrom(document.GetRoot());
    // The target is 70 away while the only band now ends at 10.
    Aim(Vec3(10.0f, 10.0f, 0.0f), Vec3(10.0f, 80.0f, 0.0f));
    EXPECT_TRUE(Bands().empty()) << "the target is outside every band: not even the dimmed ones";
}

TEST_F(SpellBandsTest, ABandStartingPastTheMapEdgeIsNotDrawn) {
    // From x = 190 towards +x the edge is 10 away: the bands from 20 and 60 start beyond it.
    Aim(Vec3(190.0f, 100.0f, 0.0f), Vec3(195.0f, 100.0f, 0.0f));
    // The target is 5 away, in the first band, which is itself cut at the map's edge 10 units from
    // the caster.
    EXPECT_EQ(Bands().size(), 6u) << "the first band only: dimmed, dimmed again, highlighted, three sides";
}

TEST_F(SpellBandsTest, TheConsoleSetsTheBandWidth) {
    // With a growth factor of 0 the half width stays at 8 whatever the distance; at a factor of 1
    // this band would be 40 wide at its near side.
    EXPECT_TRUE(xConsole::ExecString("zqMagicMinimapProps 0 8 8"));
    Aim(Vec3(100.0f, 100.0f, 0.0f), Vec3(140.0f, 100.0f, 0.0f));
    const std::vector<GUI::Quad> quads = Bands();
    ASSERT_FALSE(quads.empty());
    EXPECT_NEAR(quads[1].vertices[0].y - quads[1].vertices[1].y, 16.0f * 0.9f, 1e-3f) << "16 world units wide";
    // A word that is not a number makes the whole command fail, and the values set before it stay.
    EXPECT_FALSE(xConsole::ExecString("zqMagicMinimapProps 0 x 8"));
    EXPECT_EQ(Game::MagicMinimapProps::Current().minHalfWidth, 8.0f) << "nothing changes";
}

}  // namespace
