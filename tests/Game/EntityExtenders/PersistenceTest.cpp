// Saving extenders: entity references as hexadecimal ids, keys stored only where an instance
// differs from its prototype, and the key test of LoadIt.
#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/WorldModelFixture.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Delete.h"
#include "engine/entity/FastId.h"
#include "support/SdlRoundTrip.h"

namespace {

// An extender written as the game's extenders write theirs: a conditional value and a reference.
class Keeper : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "keeper";
    // The function-local static is made on the first call and lives on, so GetFastId on an
    // instance and a lookup by class give the same number.
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new Keeper; }

    // Starts an instance from its definition's values, which is why a key left out of a save still
    // reads as the definition has it. The link is not copied, so a new instance refers to nothing
    // until its own target key is read.
    void MakeInstance(const eResource* prototype, unsigned long flags) override {
        xEntity::eExtender::MakeInstance(prototype, flags);
        if (const Keeper* p = Utility::PrototypeAs<Keeper>(prototype); p && p != this) {
            gold = p->gold;
            rate = p->rate;
        }
    }
    // With a null prototype p is null too and both values are written. The target key has no
    // prototype test: it is written whenever the link resolves to an entity, and an empty link
    // leaves no key at all.
    void Store(xIo::xSdl::eWriter& w, const eResource* prototype) override {
        xEntity::eExtender::Store(w, prototype);
        const Keeper* p = Utility::PrototypeAs<Keeper>(prototype);
        Utility::StoreIfDiffers(w, "gold", *this, p, &Keeper::gold);
        Utility::StoreIfDiffers(w, "rate", *this, p, &Keeper::rate);
        if (target.Get()) Utility::StoreEntityId(w, "target", target.Get());
    }
    // Handles one key per call. The chain reads at most one value, and the base gets the iterator
    // afterwards whether or not a key was accepted here.
    void LoadIt(xIo::xSdl::eReaderIterator& it) override {
        Utility::SdlBlockCursor cursor(it);
        if (cursor.Accept("gold")) it.reader >> gold;
        else if (cursor.Accept("rate")) it.reader >> rate;
        else if (cursor.Accept("target")) Utility::ReadEntityLink(it.reader, target);
        xEntity::eExtender::LoadIt(it);
    }

    int gold = 0;
    float rate = 0.0f;
    eSoftLink<xEntity::eEntity> target;
};

class PersistenceTest : public WorldModelTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Utility::RegisterEntityExtender<Keeper>();
        // The two values differ from the member defaults of 0, so a test can tell a value taken
        // from the definition from one never set.
        Define("chest", "{extenders {keeper {gold 50} {rate 1.5}}}");
    }
};

TEST_F(PersistenceTest, OnlyWhatDiffersFromTheDefinitionIsStoredAndAMissingKeyKeepsIt) {
    xEntity::eEntity* chest = Spawn("chest");
    auto* keeper = Game::FindExtender<Keeper>(chest);
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->gold, 50);
    // The rate now differs from the definition's 1.5 while gold stays at 50, so the saved text
    // must hold the rate alone.
    keeper->rate = 2.25f;
    const std::string saved = Store(chest);
    EXPECT_EQ(saved.find("gold"), std::string::npos) << saved;
    EXPECT_NE(saved.find("{rate 2.25}"), std::string::npos) << saved;

    auto* back = Game::FindExtender<Keeper>(Load(saved));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gold, 50) << "the definition's value";
    EXPECT_EQ(back->rate, 2.25f);

    // Without a prototype every conditional key is written.
    Keeper lone;
    // The null prototype takes the branch without a comparison. Both keys appear although they
    // hold plain defaults, and target is absent because the link is empty.
    auto storeAll = [](Keeper& k, xIo::xSdl::eWriter& w) { k.Store(w, nullptr); };
    const std::string all = TestSupport::SdlStoreText(lone, storeAll);
    EXPECT_EQ(all, "{gold 0}\n{rate 0.0}\n");
}

TEST_F(PersistenceTest, ReferencesAreSavedAsHexIdsAndAGoneEntityLoadsAsNone) {
    Define("rock", "{radius 1.0}");
    xEntity::eEntity* chest = Spawn("chest");
    // The fixed id makes the saved text predictable: 0x12 is written padded to four digits, as
    // 0x0012.
    xEntity::eEntity* rock = xEntity::eSpawn(xEntity::xRaw::eId("rock")).World(world.get()).Id(0x12);
    ASSERT_NE(rock, nullptr);
    Game::FindExtender<Keeper>(chest)->target = rock;
    const std::string saved = Store(chest);
    EXPECT_NE(saved.find("{target 0x0012}"), std::string::npos) << saved;

    // In a world where the rock lives, the reference is found again.
    {
        auto reader = xIo::xSdl::eReader::FromText("{target 0x0012}", "ids");
        // The reader must stand inside the block before the id is read.
        reader.EnterBlock();
        eSoftLink<xEntity::eEntity> link;
        EXPECT_TRUE(Utility::ReadEntityLink(reader, link));
        EXPECT_EQ(link.Get(), rock);
    }
    // The chest loads into a world without it: an empty reference, not a dangling one.
    auto* back = Game::FindExtender<Keeper>(Load(saved));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->target.Get(), nullptr);

    // A link empties when its entity goes.
    auto* keeper = Game::FindExtender<Keeper>(chest);
    // The link is held by the chest's extender and nothing resets it by hand, so a holder has to
    // test Get() for null at each use.
    xEntity::Delete(rock, 0);
    EXPECT_EQ(keeper->target.Get(), nullptr);
}

TEST_F(PersistenceTest, IdsReadAsNoneOrUnknownGiveNoEntity) {
    // 0xffff is the id written for no entity, as the list below shows, while 0x0044 is well formed
    // but belongs to no entity in this world. Both read as null, so a caller cannot tell the two
    // apart.
    for (const char* text : {"{target 0xffff}", "{target 0x0044}"}) {
        SCOPED_TRACE(text);
        auto reader = xIo::xSdl::eReader::FromText(text, "ids");
        reader.EnterBlock();
        EXPECT_EQ(Utility::ReadEntityReference(reader), nullptr);
    }
    xIo::eMemoryStream stream;
    {
        // The inner scope ends the writer before the stream's text is taken.
        xIo::xSdl::eWriter w(stream);
        w.begb("list");
        // A null entity still gets its line, so a list keeps its length and the positions of the
        // other entries.
        Utility::StoreEntityIdLine(w, nullptr);
        w.endbl();
    }
    EXPECT_EQ(stream.Take(), "{list 0xffff\n}\n");
}

}  // namespace
