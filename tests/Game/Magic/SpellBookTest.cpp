// The spell book: no spell twice, at most 50, and its saved form.
#include "Game/Magic/SpellBook.h"

#include <gtest/gtest.h>

#include "engine/core/DebugCapture.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::Magic::SpellBook;

TEST(SpellBookTest, HoldsFiftyDifferentSpells) {
    SpellBook book;
    EXPECT_TRUE(book.AddSpell(eTag("heal")));
    EXPECT_FALSE(book.AddSpell(eTag("heal")));
    EXPECT_FALSE(book.AddSpell(eTag::ZERO));
    for (int i = 1; i < SpellBook::MAX_SPELLS; ++i) book.AddSpell(eTag("spell" + std::to_string(i)));
    ASSERT_EQ(book.Count(), 50);
    xDebug::eCapture reports;
    EXPECT_FALSE(book.AddSpell(eTag("one_too_many")));
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"StackArray<50>: overflow 51"}));
    EXPECT_EQ(book.Count(), 50);
    EXPECT_EQ(book.At(0), eTag("heal"));

    SpellBook loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(book, loaded));
    EXPECT_TRUE(loaded.HasSpell(eTag("spell49")));
}

}  // namespace
