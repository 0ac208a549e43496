// Slot indexes taken on first use, and lookups by slot.
#include <gtest/gtest.h>

#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;

// The tests here depend on exact slot numbers, so each one that does resets the indexes first.
class FastIdTest : public EntityFixture {};

TEST_F(FastIdTest, ClassesFirstUsedInOppositeOrdersGetOppositeIndexes) {
    // The ids are statics that live as long as the program. Without the reset, whichever test used
    // a class first would have fixed its index.
    xEntity::ResetFastIds();
    const int alphaFirst = Alpha::StaticFastId();
    const int betaSecond = Beta::StaticFastId();
    EXPECT_EQ(alphaFirst, 0);
    EXPECT_EQ(betaSecond, 1);
    EXPECT_EQ(Alpha::StaticFastId(), alphaFirst) << "taken once";

    // After the reset the same statics take new indexes, now beta 0 and alpha 1.
    xEntity::ResetFastIds();
    const int betaFirst = Beta::StaticFastId();
    const int alphaSecond = Alpha::StaticFastId();
    EXPECT_EQ(betaFirst, alphaFirst);
    EXPECT_EQ(alphaSecond, betaSecond);
}

TEST_F(FastIdTest, LookupOnNullOrPastTheTableGivesNull) {
    xEntity::ResetFastIds();
    Define("one", "{extenders {alpha}}");  // alpha takes slot 0
    xEntity::eEntity* e = Spawn("one");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(xEntity::Extender<Alpha>(nullptr), nullptr);
    EXPECT_EQ(xEntity::ExtenderAt(nullptr, 0), nullptr);
    EXPECT_NE(xEntity::Extender<Alpha>(e), nullptr);
    EXPECT_EQ(e->Extenders().Size(), 1);
    // Gamma's index cannot be alpha's 0, so it is at least 1, while the table holds one slot.
    EXPECT_EQ(xEntity::Extender<Gamma>(e), nullptr) << "gamma's index lies past the entity's table";
    EXPECT_EQ(xEntity::ExtenderAt(e, 1000), nullptr);
    EXPECT_EQ(xEntity::ExtenderAt(e, -1), nullptr);
}

TEST_F(FastIdTest, TwoExtendersOfOneSlotInADefinitionAreRefused) {
    // Has a name of its own but inherits alpha's index, so both want the same slot.
    struct Twin : Alpha {
        const char* ExtenderName() const override { return "twin"; }
    };
    static xEntity::eExtenderEntry twin("twin", [] { return static_cast<xEntity::eExtender*>(new Twin); });
    xEntity::RegisterExtender(twin);
    try {
        Define("twins", "{extenders {alpha} {twin}}");
        ADD_FAILURE() << "loaded";
    } catch (const xIo::xSdl::EFormat& error) {
        // The later extender is the one refused, and the message names both along with the block.
        EXPECT_EQ(error.Message(), "extender \"twin\" takes the slot of \"alpha\" in block \"extenders/twin\"");
        EXPECT_EQ(error.Resource(), "twins.def");
    }
}

}  // namespace
