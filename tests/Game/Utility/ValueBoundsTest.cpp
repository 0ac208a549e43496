/*
 * Checks a number kept between a minimum and a maximum, each with its own switch. Sums,
 * differences and setters all clamp the result, but only against a limit that is switched on, and
 * equality compares the switches too. The later tests store the same five fields as a text block
 * and read them back, where a block that cannot be read must leave the object untouched.
 */
#include "Game/Utility/ValueBounds.h"

#include <gtest/gtest.h>

#include "engine/io/Sdl/Format.h"
#include "support/SdlRoundTrip.h"

namespace {

using Bounds = Utility::ValueBounds<float>;

TEST(ValueBoundsTest, PlusHoldsTheValueInsideTheLimitsThatAreOn) {
    struct Case {
        Bounds bounds;
        float x;
        float expected;
    };
    // From 8, adding 5 gives 13, cut to 10 only if the maximum is on; adding -20 gives -12, raised
    // to 0 only if the minimum is on. In the last two rows the enabled limit is on the side that
    // is not crossed, so the sum passes unchanged.
    const Case cases[] = {
        {Bounds(8, 0, 10, true, true), 5, 10},
        {Bounds(8, 0, 10, true, true), -20, 0},
        {Bounds(8, 0, 10, true, true), 1, 9},
        {Bounds(8, 0, 10, false, false), 5, 13},
        {Bounds(8, 0, 10, false, false), -20, -12},
        {Bounds(8, 0, 10, true, false), 5, 13},
        {Bounds(8, 0, 10, false, true), -20, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bounds.Value() << " + " << c.x << " use " << c.bounds.UseMin()
                                        << c.bounds.UseMax());
        const Bounds result = c.bounds.Plus(c.x);
        EXPECT_EQ(result.Value(), c.expected);
        EXPECT_EQ((c.bounds + c.x).Value(), c.expected);
        // Only the value changes, and the original stays as it was.
        EXPECT_EQ(result.Min(), c.bounds.Min());
        EXPECT_EQ(result.Max(), c.bounds.Max());
        EXPECT_EQ(c.bounds.Value(), 8.0f);
    }
}

TEST(ValueBoundsTest, SubtractionAndTheSettersClampTheSameWay) {
    Bounds mood(80, 0, 100, true, false);
    mood.Subtract(100);
    EXPECT_EQ(mood.Value(), 0.0f);
    EXPECT_EQ((Bounds(5, 0, 10) - 7).Value(), 0.0f);
    // Both limits are on when the switches are left out: 5 + 20 = 25 is cut to 10.
    Bounds health(5, 0, 10);
    health += 20;
    EXPECT_EQ(health.Value(), 10.0f);
    // Changing a limit clamps the stored value at once, here from 10 to 4.
    health.SetMax(4);
    EXPECT_EQ(health.Value(), 4.0f);
    // The minimum 6 now lies above the maximum 4. The value 4 is raised to 6 and is not cut back
    // to 4 afterwards.
    health.SetMin(6);  // below an enabled minimum comes first
    EXPECT_EQ(health.Value(), 6.0f);
    health.SetValue(-3);
    EXPECT_EQ(health.Value(), 6.0f);
}

TEST(ValueBoundsTest, DefaultsAreZeroWithBothLimitsOn) {
    const Bounds bounds;
    EXPECT_EQ(bounds, Bounds(0, 0, 0, true, true));
    EXPECT_NE(bounds, Bounds(0, 0, 0, true, false));
}

TEST(ValueBoundsTest, SavedAsOneBlockInPositionOrderAndLoadedBackFieldByField) {
    Bounds original(0.1f, -2.5f, 1e20f, false, true);
    Bounds loaded;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, loaded, [](Bounds& b, xIo::xSdl::eWriter& w) { b.Save(w); },
        [](Bounds& b, xIo::xSdl::eReader& r) { b.Load(r); }, &text));
    // Each switch is written before its limit, unlike the constructor, which takes value, minimum,
    // maximum and then the switches.
    EXPECT_EQ(text, "{\n\t{value 0.1}\n\t{usemin false}\n\t{min -2.5}\n\t{usemax true}\n\t{max 1.0e+20}\n}\n");
    EXPECT_EQ(loaded, original);
}

TEST(ValueBoundsTest, TheCapitalisedKeysLoadToo) {
    auto reader = xIo::xSdl::eReader::FromText("{{Value 3.0} {UseMin true} {Min 1.0} {UseMax false} {Max 2.0}}");
    Bounds bounds;
    bounds.Load(reader);
    EXPECT_EQ(bounds, Bounds(3, 1, 2, true, false));
    EXPECT_TRUE(reader.CheckEOF());
}

TEST(ValueBoundsTest, ABadBlockIsRefusedNamingTheDataAndChangesNothing) {
    // The first two blocks start with a readable value of 1.0, so a Load that stored fields as it
    // read them would leave 1 where 7 is expected.
    const char* bad[] = {
        "{{value 1.0} {usemin true} {min 0.0} {usemax true}}",            // an item short
        "{{value 1.0} {usemin maybe} {min 0.0} {usemax true} {max 2.0}}",  // not a bool
        "{value 1.0}",                                                     // not a block of items
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Bounds bounds(7, 1, 9);
        auto reader = xIo::xSdl::eReader::FromText(text, "profile.sav");
        try {
            bounds.Load(reader);
            ADD_FAILURE() << "loaded";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_NE(std::string(error.what()).find("profile.sav"), std::string::npos) << error.what();
        }
        EXPECT_EQ(bounds, Bounds(7, 1, 9));
    }
}

}  // namespace
