/*
 * Checks a kingdom descriptor, a name tag with a human-player flag, as a value, as a map key and
 * in its saved form. Comparison must look at the tag alone, so two descriptors that differ in the
 * flag still stand for one kingdom. Loading is tried on bare items and inside an owner's block,
 * where the reader has to end up ready for the owner's next block.
 */
#include "Game/Kingdoms/KingdomDescriptor.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/io/Sdl/Format.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::KingdomDescriptor;

TEST(KingdomDescriptorTest, DescriptorsWithTheSameTagNameTheSameKingdom) {
    const KingdomDescriptor human(eTag("Kingdom1"), true);
    const KingdomDescriptor computer(eTag("Kingdom1"), false);
    EXPECT_EQ(human, computer);
    EXPECT_NE(human, KingdomDescriptor(eTag("Kingdom2"), true));
    EXPECT_NE(human, KingdomDescriptor(eTag("kingdom1"), true));  // tags are case-sensitive

    std::map<KingdomDescriptor, int> byKingdom;
    // Ordering must ignore the flag just as equality does: the second write finds the first one's
    // key, leaving one entry that holds 2.
    byKingdom[human] = 1;
    byKingdom[computer] = 2;
    EXPECT_EQ(byKingdom.size(), 1u);

    KingdomDescriptor copy = human;  // a value: copies are independent
    copy.SetHumanPlayer(false);
    EXPECT_TRUE(human.IsHumanPlayer());
    EXPECT_EQ(KingdomDescriptor().GetName(), eTag::ZERO);
    EXPECT_FALSE(KingdomDescriptor().IsHumanPlayer());
}

TEST(KingdomDescriptorTest, SavedAsTwoItemsAndLoadedBack) {
    KingdomDescriptor original(eTag("Red Kingdom"), true);
    KingdomDescriptor loaded;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, loaded, [](KingdomDescriptor& d, xIo::xSdl::eWriter& w) { d.Save(w); },
        [](KingdomDescriptor& d, xIo::xSdl::eReader& r) { d.Load(r); }, &text));
    EXPECT_EQ(text, "{kingdomdescriptor \"Red Kingdom\"}\n{humanplayer true}\n");
    EXPECT_EQ(loaded.GetName(), eTag("Red Kingdom"));
    EXPECT_TRUE(loaded.IsHumanPlayer());
}

TEST(KingdomDescriptorTest, LoadTakesItsItemsInAnyOrderInsideTheOwnersBlockAndKeepsWhatIsMissing) {
    struct Case {
        const char* text;
        const char* name;
        bool human;
    };
    const Case cases[] = {
        {"{fatherland {humanplayer true} {kingdomdescriptor \"k2\"}} {after 1}", "k2", true},
        {"{fatherland {colour 3} {kingdomdescriptor \"k2\"}} {after 1}", "k2", false},
        {"{fatherland {humanplayer true}} {after 1}", "k1", true},
        {"{fatherland} {after 1}", "k1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from k1 and not human, so k1 or false in the table means a value that
        // was kept. The second case also carries a colour item, which Load has to pass over.
        KingdomDescriptor descriptor(eTag("k1"), false);
        auto reader = xIo::xSdl::eReader::FromText(c.text);
        EXPECT_EQ(reader.EnterBlock(), "fatherland");
        descriptor.Load(reader);  // walks the block and leaves it
        EXPECT_EQ(descriptor.GetName(), eTag(c.name));
        EXPECT_EQ(descriptor.IsHumanPlayer(), c.human);
        // Entering the next block as "after" works only if Load consumed the end of fatherland,
        // even where that block is empty.
        EXPECT_EQ(reader.EnterBlock(), "after");
    }
}

TEST(KingdomDescriptorTest, ABadItemIsRefusedAndChangesNothing) {
    KingdomDescriptor descriptor(eTag("k1"), true);
    // The name item is valid and comes first; only the flag is bad. The name must still be k1
    // afterwards, so Load may not store it before the flag has been read as well.
    auto reader = xIo::xSdl::eReader::FromText("{kingdomdescriptor \"k9\"} {humanplayer 7.5}", "save/info.sav");
    EXPECT_THROW(descriptor.Load(reader), xIo::xSdl::EFormat);
    EXPECT_EQ(descriptor.GetName(), eTag("k1"));
    EXPECT_TRUE(descriptor.IsHumanPlayer());
}

}  // namespace
