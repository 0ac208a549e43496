// The saved cast context: store -> load -> store is byte-identical, targets that are gone are
// passed over, and a point that is not a finite number is refused naming the data.
#include "Game/Magic/SpellCastContext.h"

#include <gtest/gtest.h>

#include "CastFixture.h"
#include "engine/entity/Delete.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/MessageOf.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::Magic::SpellCastContext;

// Saves a cast's kingdom, value, aim point and targets, and loads them back in a world whose
// entities may have changed. Targets are written as entity ids and looked up again on loading, so
// the tests need the fixture's live scene. The refused points are loaded into a context that is
// already filled, to show what a failed load leaves behind.
class SpellCastContextTest : public MagicTest::CastFixture {};

TEST_F(SpellCastContextTest, StoreLoadStoreKeepsTheAimAndSkipsTargetsThatAreGone) {
    xEntity::eEntity* first = SpawnOf("soldier", "blue");
    xEntity::eEntity* second = SpawnOf("soldier", "blue");
    SpellCastContext context(Game::KingdomDescriptor(eTag("red"), true), 3, Vec3(10.5f, -2.0f, 0.25f));
    context.AddTarget(first);
    context.AddTarget(second);
    EXPECT_EQ(context.DebugText(), "{ entities: 2 }");
    SpellCastContext loaded;
    std::string text;
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(context, loaded,
                                               [](SpellCastContext& c, xIo::xSdl::eWriter& w) { c.Save(w); },
                                               [](SpellCastContext& c, xIo::xSdl::eReader& r) { c.Load(r); }, &text));
    // Compares pointers: the ids lead back to the very same entities.
    EXPECT_EQ(loaded.targets, context.targets);
    EXPECT_EQ(loaded.value, 3);
    EXPECT_EQ(loaded.kingdom.GetName(), eTag("red"));

    xEntity::Delete(first);
    auto reader = xIo::xSdl::eReader::FromText(text, "cast.sav");
    loaded.Load(reader);
    // loaded still held its targets from the first load, so a single entry shows that Load
    // replaces the list and does not append to it.
    EXPECT_EQ(loaded.targets, std::vector<xEntity::eEntity*>{second}) << "a saved id whose entity is gone is skipped";
    loaded.ClearTargets();
    EXPECT_EQ(loaded.DebugText(), "{ entities: 0 }");
}

TEST_F(SpellCastContextTest, APointOutsideTheNumbersIsAFormatErrorNamingTheData) {
    // Not a number, or a place beyond the world.
    for (const char* point : {"nan 0.0 0.0", "0.0 inf 0.0", "0.0 0.0 -inf", "0.0 1048576.5 0.0", "-4194304.0 0.0 0.0"}) {
        SpellCastContext context(K("red"), 0, Vec3(1.0f, 2.0f, 3.0f));
        auto reader = xIo::xSdl::eReader::FromText(std::string("{point ") + point + "} {value 1}", "cast.sav");
        const std::string message = TestSupport::MessageOf<xIo::xSdl::EFormat>([&] { context.Load(reader); });
        EXPECT_NE(message.find("cast.sav"), std::string::npos) << message;
        EXPECT_NE(message.find("\"point\" must be from -1048576.0 to 1048576.0, found "), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with(" in block \"point\"")) << message;
        // In some cases x itself is a valid 0.0, yet 1.0 stays: the point is not taken over part
        // by part.
        EXPECT_EQ(context.point.x, 1.0f) << "the point stays";
    }
}

}  // namespace
