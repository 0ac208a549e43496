/*
 * Checks ExactOrDynamicCast against dynamic_cast, which serves as the reference, for an object of
 * exactly the asked class, one derived from it, an unrelated sibling and a null pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/ExactCast.h"

namespace {
struct CastBase {
    virtual ~CastBase() = default;
};
struct CastOtherBase {
    virtual ~CastOtherBase() = default;
    int padding = 0;
};
// The asked class sits behind another base, so a right answer needs the pointer adjusted.
struct CastAsked : CastOtherBase, CastBase {};
struct CastDerived : CastAsked {};
struct CastSibling : CastBase {};
}  // namespace

TEST(ExactCast, AnswersAsDynamicCastDoesForEveryKindOfObject) {
    CastAsked asked;
    CastDerived derived;
    CastSibling sibling;
    CastBase* const objects[] = {&asked, &derived, &sibling, nullptr};
    for (CastBase* object : objects) {
        EXPECT_EQ(dynamic_cast<CastAsked*>(object), ExactOrDynamicCast<CastAsked>(object));
        const CastBase* constant = object;
        EXPECT_EQ(dynamic_cast<const CastAsked*>(constant), ExactOrDynamicCast<const CastAsked>(constant));
    }
    // The loop compares two casts, which could also agree by both giving null; these two lines pin
    // the real addresses.
    EXPECT_EQ(&asked, ExactOrDynamicCast<CastAsked>(static_cast<CastBase*>(&asked)));
    EXPECT_EQ(&derived, ExactOrDynamicCast<CastAsked>(static_cast<CastBase*>(&derived)));
}
