// The placer of a structure: pieces put on their bones at spawn, moved with the structure, a new
// piece through the data property "structure/<place>", the pieces' end with the structure, and the
// stored places.
#include <gtest/gtest.h>

#include "engine/core/DebugCapture.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Placer.h"
#include "engine/entity/EntityTestSupport.h"
#include "engine/io/Sdl/StoreText.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace EntityTest;

class PlacerTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Define("board", "{}");
        Define("gate", "{}");
        Define("banner", "{}");
        Define("inn", "{skeleton {bone \"root\" {bone \"sign\" {at 2 0 3}} {bone \"door\" {at 0 -2 0}}}}"
                      "{placer {structure} {place \"sign\" \"board\"} {place \"door\" \"gate\" {flags 0 2}}"
                      " {place \"roof\" \"\"} {place \"well\" \"board\" {flags 4 0}}}");
        const Vec3 at(10, 20, 0);
        inn = xEntity::eSpawn(xEntity::xRaw::eId("inn")).Position(at).Manager(3).World(world.get());
        placer = xEntity::Placer(inn);
    }
    xEntity::eEntity* inn = nullptr;
    xEntity::xLinkage::ePlacer* placer = nullptr;
};

TEST_F(PlacerTest, SpawnPutsEachPieceOnItsBone) {
    ASSERT_NE(placer, nullptr);
    EXPECT_TRUE(xEntity::IsStructure(inn));
    const auto pieces = placer->PlacedEntities();
    ASSERT_EQ(pieces.size(), 2u) << "the empty place and the skipped one (bit 4) get none";
    xEntity::eEntity* sign = placer->Placed(placer->FindPlace(eTag("sign")));
    xEntity::eEntity* gate = placer->Placed(placer->FindPlace(eTag("door")));
    EXPECT_EQ(xEntity::Name(sign), "board");
    EXPECT_EQ(sign->Manager(), 3);
    EXPECT_TRUE(sign->Spawned());
    EXPECT_EQ(sign->Position(), Vec3(12, 20, 3));
    EXPECT_EQ(sign->Matrix().rot.row[1], Vec3(0, -1, 0)) << "the second axis row is negated";
    EXPECT_EQ(gate->Position(), Vec3(10, 18, 0));

    // Moving the structure moves the collected pieces only (the gate's second flag byte has bit 2).
    const Vec3 moved(0, 0, 0);
    inn->SetPlacement(&moved, nullptr);
    EXPECT_EQ(sign->Position(), Vec3(2, 0, 3));
    EXPECT_EQ(gate->Position(), Vec3(10, 18, 0));
}

TEST_F(PlacerTest, TheStructurePropertyPutsANewPiece) {
    xEntity::eEntity* old = placer->Placed(placer->FindPlace(eTag("sign")));
    ASSERT_TRUE(xEntity::SetDataProperty(inn, "structure/sign", "banner"));
    xEntity::eEntity* fresh = placer->Placed(placer->FindPlace(eTag("sign")));
    EXPECT_NE(fresh, old);
    EXPECT_EQ(xEntity::Name(fresh), "banner");
    EXPECT_FALSE(old->Deleted()) << "the old piece is the caller's";

    xDebug::eCapture capture;
    EXPECT_FALSE(xEntity::SetDataProperty(inn, "structure/chimney", "banner"));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].text, "Property \"structure/chimney\": item not found");
}

TEST_F(PlacerTest, DeletingTheStructureDeletesItsCollectedPieces) {
    xEntity::eEntity* sign = placer->Placed(placer->FindPlace(eTag("sign")));
    xEntity::eEntity* gate = placer->Placed(placer->FindPlace(eTag("door")));
    xEntity::Delete(inn);
    EXPECT_TRUE(sign->Deleted());
    EXPECT_FALSE(gate->Deleted());
    world->FreeDeleted();
}

TEST_F(PlacerTest, PlacesAreStoredWithTheirPiecesAndTakenBackOnLoad) {
    auto store = [](xEntity::eEntity*& e, xIo::xSdl::eWriter& w) { e->Store(w); };
    std::unique_ptr<xEntity::eWorld> other = std::make_unique<xEntity::eWorld>();
    auto load = [&](xEntity::eEntity*& e, xIo::xSdl::eReader& r) {
        r.EnterBlock();
        e = xEntity::LoadEntity(r, other.get(), false);
    };
    xEntity::eEntity* copy = nullptr;
    std::string text;
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(inn, copy, store, load, &text));
    EXPECT_NE(text.find("{place \"sign\" \"board\""), std::string::npos) << text;
    EXPECT_NE(text.find("{entity " + std::to_string(placer->Placed(0)->Id().Value()) + "}"), std::string::npos) << text;
    other.reset();
    xEntity::eWorld::SetCurrent(world.get());
}

// A piece removed before the structure was stored (a saved game's banner deleted in play) is not
// put back when the structure is loaded: the place stays empty and keeps the id it stored, so the
// loaded structure stores what it was loaded from. A stored piece that is there is taken back.
TEST_F(PlacerTest, APieceGoneBeforeTheStoreIsNotPutBackOnLoad) {
    xEntity::eEntity* sign = placer->Placed(placer->FindPlace(eTag("sign")));
    xEntity::eEntity* gate = placer->Placed(placer->FindPlace(eTag("door")));
    const unsigned short signId = sign->Id().Value();
    xEntity::Delete(sign);
    world->FreeDeleted();
    const std::string stored = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { inn->Store(w); });
    const std::string gateStored = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { gate->Store(w); });
    EXPECT_NE(stored.find("{entity " + std::to_string(signId) + "}"), std::string::npos) << stored;

    std::unique_ptr<xEntity::eWorld> other = std::make_unique<xEntity::eWorld>();
    xIo::xSdl::eReader gateReader = xIo::xSdl::eReader::FromText(gateStored, "gate");
    gateReader.EnterBlock();
    xEntity::eEntity* gateCopy = xEntity::LoadEntity(gateReader, other.get(), false);
    xIo::xSdl::eReader innReader = xIo::xSdl::eReader::FromText(stored, "inn");
    innReader.EnterBlock();
    xEntity::eEntity* copy = xEntity::LoadEntity(innReader, other.get(), false);
    ASSERT_NE(copy, nullptr);
    const int count = other->Count();
    copy->Spawn();
    gateCopy->Spawn();
    const xEntity::xLinkage::ePlacer* loaded = xEntity::Placer(copy);
    EXPECT_EQ(loaded->Placed(loaded->FindPlace(eTag("sign"))), nullptr);
    EXPECT_EQ(loaded->Placed(loaded->FindPlace(eTag("door"))), gateCopy);
    EXPECT_EQ(other->Count(), count) << "no piece made";
    EXPECT_EQ(xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { copy->Store(w); }), stored);
    other.reset();
    xEntity::eWorld::SetCurrent(world.get());
}

// A piece thrown off the structure (debris of a broken building) lies away from its bone when the
// game is saved. Restored, it lies there still, also when the restore places the structure again;
// a level's stored piece goes onto its bone.
TEST_F(PlacerTest, ASavedGamesPieceStaysWhereItLayAndALevelsGoesOntoItsBone) {
    xEntity::eEntity* sign = placer->Placed(placer->FindPlace(eTag("sign")));
    const Vec3 fallen(15, 24, 0);
    sign->SetPlacement(&fallen, nullptr);
    const std::string innStored = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { inn->Store(w); });
    const std::string signStored = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { sign->Store(w); });
    for (const bool restoring : {true, false}) {
        SCOPED_TRACE(restoring ? "a saved game" : "a level");
        std::unique_ptr<xEntity::eWorld> other = std::make_unique<xEntity::eWorld>();
        other->Restoring(restoring);
        xIo::xSdl::eReader innReader = xIo::xSdl::eReader::FromText(innStored, "inn");
        innReader.EnterBlock();
        xEntity::eEntity* innCopy = xEntity::LoadEntity(innReader, other.get(), false);
        xIo::xSdl::eReader signReader = xIo::xSdl::eReader::FromText(signStored, "sign");
        signReader.EnterBlock();
        xEntity::eEntity* signCopy = xEntity::LoadEntity(signReader, other.get(), false);
        ASSERT_NE(innCopy, nullptr);
        ASSERT_NE(signCopy, nullptr);
        innCopy->Spawn();
        signCopy->Spawn();
        innCopy->SetPlacement(nullptr, nullptr);
        const Vec3 here = innCopy->Position();
        innCopy->SetPlacement(&here, nullptr);
        EXPECT_EQ(xEntity::Placer(innCopy)->Placed(xEntity::Placer(innCopy)->FindPlace(eTag("sign"))), signCopy);
        EXPECT_EQ(signCopy->Position(), restoring ? fallen : Vec3(12, 20, 3));
        other->Restoring(false);
        other.reset();
        xEntity::eWorld::SetCurrent(world.get());
    }
}

}  // namespace
