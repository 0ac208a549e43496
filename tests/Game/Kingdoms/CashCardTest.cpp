// Cash cards: the saved form, loading that never clears a flag and replaces the classes, copies
// without the keeper's registry id, and the card kinds by name.
#include "Game/Kingdoms/CashCard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::TreasureKeeper;
using Game::Utils::CashCard;

::testing::AssertionResult RoundTrip(CashCard& card, CashCard& fresh, std::string* text) {
    return TestSupport::SdlStoreLoadStore(card, fresh, [](CashCard& c, xIo::xSdl::eWriter& w) { c.Save(w); },
                                          [](CashCard& c, xIo::xSdl::eReader& r) { c.Load(r); }, text);
}

// The card passed in is not reset first, so whatever it held before the call is still there while
// the text is read. The tests below use this to tell a value that was loaded from one that was
// kept.
void LoadFrom(CashCard& card, const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/test.sav");
    card.Load(reader);
}

class CashCardTest : public ::testing::Test {
protected:
    // The keeper registry is static and outlives a test, so it is emptied here; otherwise ids
    // taken by one test's cards would still be entries in the next.
    void TearDown() override { TreasureKeeper::ClearRegistry(); }
};

TEST_F(CashCardTest, ANewCardWritesOnlyItsBarrierAndItsMoney) {
    CashCard card(CashCard::KIND_TAX, 30.0f);
    // The receiving card starts with a barrier of 0, so the 30.0 in its second store can only have
    // come from the text.
    CashCard loaded(CashCard::KIND_TAX, 0.0f);
    std::string text;
    EXPECT_TRUE(RoundTrip(card, loaded, &text));
    EXPECT_EQ(text, "{satietybarrier 30.0}\n{treasurekeeper\n\t\"money\" 0.0\n}\n");

    CashCard full(CashCard::KIND_PERSONAL, 5.0f, true, true);
    full.SetClasses({eTag("hero"), eTag("warrior")});
    full.Keeper().Set(TreasureKeeper::MONEY, 150.0f);
    // This card is built without the two flags and without classes, so both flags, the two classes
    // and the 150 all have to arrive through Load.
    CashCard back(CashCard::KIND_PERSONAL, 0.0f);
    EXPECT_TRUE(RoundTrip(full, back, &text));
    EXPECT_EQ(text,
              "{cangetfromcard}\n{canputtocard}\n{satietybarrier 5.0}\n{classes\n\t\"hero\"\n\t\"warrior\"\n}\n"
              "{treasurekeeper\n\t\"money\" 150.0\n}\n");
    EXPECT_EQ(back.Keeper().Get(TreasureKeeper::MONEY), 150.0f);
}

TEST_F(CashCardTest, LoadingSetsFlagsNeverClearsThemAndReplacesTheClasses) {
    CashCard card(CashCard::KIND_PERSONAL, 0.0f, true, false);
    card.SetClasses({eTag("peasant")});
    // The card starts with get on, put off and the class peasant. The text names only the put flag
    // and the class hero, so get stays on, put turns on, and the list ends with one class, not
    // two.
    LoadFrom(card, "{canputtocard} {classes \"hero\"}");
    EXPECT_TRUE(card.CanGetFromCard()) << "an absent key leaves the flag";
    EXPECT_TRUE(card.CanPutToCard());
    ASSERT_EQ(card.Classes().size(), 1u);
    EXPECT_EQ(card.Classes()[0], eTag("hero"));
    EXPECT_THROW(LoadFrom(card, "{satietybarrier nan}"), xIo::xSdl::EFormat);
    EXPECT_THROW(LoadFrom(card, "{treasurekeeper \"money\" -1.0}"), xIo::xSdl::EFormat);
}

TEST_F(CashCardTest, ACopyHasItsOwnKeeperWithoutARegistryId) {
    CashCard card(CashCard::KIND_TAX, 10.0f);
    card.Keeper().Set(TreasureKeeper::MONEY, 40.0f);
    // The id is read before copying, so FindById can show afterwards that the entry still leads to
    // the original and was not taken over by the copy.
    const uint32_t id = card.Keeper().GetId();
    CashCard copy(card);
    EXPECT_EQ(copy.Keeper().Get(TreasureKeeper::MONEY), 40.0f);
    EXPECT_EQ(copy.Keeper().RegisteredId(), TreasureKeeper::NO_ID);
    EXPECT_EQ(TreasureKeeper::FindById(id), &card.Keeper());
    copy.Keeper().Add(TreasureKeeper::MONEY, 5.0f);
    EXPECT_EQ(card.Keeper().Get(TreasureKeeper::MONEY), 40.0f);
}

TEST_F(CashCardTest, CardKindsByName) {
    EXPECT_EQ(CashCard::CardKindByName("tax"), 0);
    EXPECT_EQ(CashCard::CardKindByName("personal"), 1);
    EXPECT_EQ(CashCard::CardKindByName("Tax"), CashCard::NO_KIND);
    EXPECT_EQ(CashCard::CardKindByName(""), CashCard::NO_KIND);
}

}  // namespace
