// The soft deleter (the fade, the deletion at the deadline, the flagged form, the saved form) and
// the shared entity operations: deletion off the synchronised generator, spawning on bones,
// finding and removing what hangs on a bone, copying an extender's state, opacity sources.
#include "Game/EntityExtenders/SoftDeleter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/OpacitySource.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Opacity.h"
#include "engine/io/Sdl/Format.h"

namespace {

using Game::SoftDeleter;
using WorldModelTest::NotifyLog;

// Draws from the current generator when its entity is removed.
class Drawer : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "drawer";
    // The id is made once for the class and shared by its instances, so finding by class and
    // asking an instance agree.
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    // On being attached it subscribes to the notice of destruction, then draws when that notice
    // comes. The draw goes through the randomizer pointer, so the counter that moves tells which
    // generator was current during the deletion.
    void OnNotify(xEntity::eNotify& notify) override {
        if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Destroy::ID);
        if (notify.Code() == xEntity::NC_Destroy::ID) xRnd::randomizer->Next();
    }
};

class SoftDeleterTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // The name has to be registered before a test defines an entity that uses it.
        Utility::RegisterEntityExtender<Drawer>();
        xRnd::Reset();
        // The list of codes is shared by the logs, so it is set anew for each test and a test may
        // replace it before spawning.
        NotifyLog::Codes() = {SoftDeleter::NC_SOFT_DELETE_DUE};
        // The tree has two bones, so that tests can tell a match on one bone from a match on the
        // other, as well as a log and a health extender. Leaf and bird have the same skeleton and
        // differ only by name.
        Define("tree", "{skeleton {bone \"root\" {bone \"crown\"}}} {extenders {\"notify_log\"} {\"health\" {value_new {max 40.0}}}}");
        Define("leaf", "{skeleton {bone \"root\"}}");
        Define("bird", "{skeleton {bone \"root\"}}");
    }
    // Answers null while no deletion was ever scheduled, because the extender is added only on
    // demand.
    static SoftDeleter* Of(xEntity::eEntity* entity) { return Game::FindExtender<SoftDeleter>(entity); }
};

TEST_F(SoftDeleterTest, AFadeOfTwoSecondsFallsToNoLessThanAHundredthAndDeletesAtTheDeadline) {
    xEntity::eEntity* tree = Spawn("tree");
    // The link empties when the entity goes, so the loop can ask whether it still exists; the
    // plain pointer could not tell.
    const eSoftLink<xEntity::eEntity> alive(tree);
    SoftDeleter::ScheduleDelete(tree, 2.0f);
    ASSERT_NE(Of(tree), nullptr) << "made by name on demand";
    EXPECT_EQ(Of(tree)->Deadline(), 2000u);
    float previous = 1.0f;
    uint32_t deletedAt = 0;
    while (alive.Get() && eQuantImpl::current < 3000) {
        Quant();
        // Tested straight after the quantum and before the opacity is read, since that quantum may
        // have deleted the tree.
        if (!alive.Get()) {
            deletedAt = eQuantImpl::current;
            break;
        }
        const float opacity = xEntity::xOpacity::Get(tree);
        EXPECT_LE(opacity, previous);
        EXPECT_GE(opacity, SoftDeleter::MIN_OPACITY);
        previous = opacity;
    }
    // 2000 ms is exactly 125 quanta of 16 ms, so the deadline falls on a quantum and no rounding
    // up is needed.
    EXPECT_EQ(deletedAt, 2000u) << "the first quant at the deadline (16 ms quanta)";
    // The last value comes from 1984 ms. The 16 ms left of 2000 are a share of 0.008, which lies
    // below the floor of a hundredth.
    EXPECT_NEAR(previous, SoftDeleter::MIN_OPACITY, 1e-6f) << "just before the end the fade is at its floor";
}

TEST_F(SoftDeleterTest, AScheduleOfNothingDeletesAtTheNextQuantEvenAtTheStartOfTheClock) {
    ASSERT_EQ(eQuantImpl::current, 0u);
    NotifyLog::Codes() = {xEntity::NC_Visibility::ID};
    xEntity::eEntity* tree = Spawn("tree");
    const eSoftLink<xEntity::eEntity> alive(tree);
    std::vector<unsigned>& heard = Game::FindExtender<NotifyLog>(tree)->codes;
    // The log dies with the tree, so the codes are also copied into a vector that belongs to the
    // test and can be read after the deletion.
    std::vector<unsigned> told;
    Game::FindExtender<NotifyLog>(tree)->onNotify = [&](xEntity::eNotify& n) { told.push_back(n.Code()); };
    SoftDeleter::ScheduleDelete(tree, 0.0f);
    // The clock stands at 0 and the delay is 0, so their plain sum would read as no deadline and
    // the tree would stay for good.
    EXPECT_NE(Of(tree)->Deadline(), 0u) << "the clock's 0 means no deadline";
    EXPECT_TRUE(heard.empty());
    Quant();
    EXPECT_FALSE(alive.Get());
    EXPECT_EQ(told, (std::vector<unsigned>{xEntity::NC_Visibility::ID})) << "hidden, then deleted";
}

TEST_F(SoftDeleterTest, TheFlaggedFormNeitherFadesNorDeletesAndTellsOnce) {
    xEntity::eEntity* tree = Spawn("tree");
    SoftDeleter::ScheduleDelete(tree, 5.0f);
    SoftDeleter::ScheduleDeleteFlagged(tree, 0.1f);  // replaces the earlier schedule
    EXPECT_EQ(Of(tree)->TotalTime(), 0.1f);
    // Twenty quanta are 320 ms, well past the deadline of 100 ms, so a second notice would have
    // had time to come.
    Quant(20);
    EXPECT_FALSE(tree->Deleted());
    EXPECT_EQ(xEntity::xOpacity::Get(tree), 1.0f);
    // The log listens for NC_SOFT_DELETE_DUE alone, so the single 75 is that notice, told once.
    EXPECT_EQ(Game::FindExtender<NotifyLog>(tree)->codes, (std::vector<unsigned>{75}));
    EXPECT_EQ(Of(tree)->Deadline(), 0u) << "idle again";
    EXPECT_TRUE(Of(tree)->Flagged()) << "the flag stays";
}

TEST_F(SoftDeleterTest, ASaveWhileFadingResumesWithTheTimeLeftAndTheSameTotal) {
    xEntity::eEntity* tree = Spawn("tree");
    SoftDeleter::ScheduleDelete(tree, 2.0f);
    Quant(50);  // 800 ms in: 1.2 s left
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { tree->Store(w); });
    // The save holds the time left and not the deadline, 2.0 - 0.8 = 1.2 s. The total goes along
    // because the fade needs the share of it that is left; with 1.2 as the total the loaded tree
    // would start again from full opacity.
    EXPECT_NE(saved.find("{softdeleter\n\t\t{timetodelete 1.2}\n\t\t{total_time 2.0}\n\t}"), std::string::npos) << saved;
    const float opacity = xEntity::xOpacity::Get(tree);

    xScene::Close();
    OpenScene();  // the game clock stays where the save was made
    auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
    reader.EnterBlock();
    xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    ASSERT_NE(loaded, nullptr);
    // The clock still reads 800, and 800 + 1200 gives the old deadline again.
    EXPECT_EQ(Of(loaded)->Deadline(), 2000u);
    EXPECT_EQ(Of(loaded)->TotalTime(), 2.0f);
    const eSoftLink<xEntity::eEntity> alive(loaded);
    Quant();
    ASSERT_TRUE(alive.Get());
    EXPECT_LT(xEntity::xOpacity::Get(loaded), opacity) << "the fade goes on";
    // One quantum has brought the clock to 816, and 73 more bring it to 1984, the last one before
    // the deadline.
    Quant(73);
    ASSERT_TRUE(alive.Get());
    Quant();
    EXPECT_FALSE(alive.Get()) << "gone at 2000 ms";
}

TEST_F(SoftDeleterTest, SavedTimesThatNoClockCanReachAreRefused) {
    xEntity::eEntity* tree = Spawn("tree");
    SoftDeleter::ScheduleDeleteFlagged(tree, 1.0f);
    std::string text;
    // The cast gives the null its type, so that the call still knows which extender it handles.
    EXPECT_TRUE(RoundTrip(*Of(tree), static_cast<const SoftDeleter*>(nullptr), &text));
    // The flag is saved by the presence of its key, without a value.
    EXPECT_EQ(text, "{timetodelete 1.0}\n{total_time 1.0}\n{notify}\n");
    // Not a number, a negative time, 1e10 s, which is far beyond a 32-bit clock of milliseconds,
    // and an infinite total.
    for (const char* bad : {"{timetodelete nan}", "{timetodelete -1.0}", "{timetodelete 1e10}", "{total_time inf}"}) {
        SCOPED_TRACE(bad);
        // A fresh deleter for each text, so that a deadline of 0 afterwards shows that the refused
        // value left no schedule behind.
        SoftDeleter deleter;
        EXPECT_THROW(LoadInto(deleter, bad), xIo::xSdl::EFormat);
        EXPECT_EQ(deleter.Deadline(), 0u);
    }
}

TEST_F(SoftDeleterTest, DeletingAnEntityLeavesTheSynchronisedGeneratorAlone) {
    Define("drawing", "{extenders {\"drawer\"}}");
    xEntity::eEntity* direct = Spawn("drawing");
    // The randomizer points at the synchronised generator by default, so the Drawer's draw lands
    // there.
    xEntity::Delete(direct, 0);
    EXPECT_EQ(xRnd::synced.Counter(), 1u) << "an engine deletion draws where the simulation draws";

    xEntity::eEntity* entity = Spawn("drawing");
    // The local generator is made current just for the deletion, so whatever extenders draw while
    // they are removed cannot shift the synchronised sequence. The pointer has to be put back
    // afterwards, or later simulation draws would come from the wrong generator.
    Game::DeleteEntity(entity);
    EXPECT_TRUE(entity->Deleted());
    EXPECT_EQ(xRnd::synced.Counter(), 1u) << "unchanged";
    EXPECT_EQ(xRnd::std.Counter(), 1u) << "the local generator served the deletion";
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced) << "restored";
    EXPECT_EQ(xScene::eScene::the->FindEntity(entity->Id()), nullptr) << "no scene list answers it";
    // Deleting nothing is allowed and does nothing.
    Game::DeleteEntity(nullptr);
}

TEST_F(SoftDeleterTest, SpawningOnABoneHangsAnEntityThatIsNotSavedAndSpawnsOnce) {
    xEntity::eEntity* tree = Spawn("tree");
    // A manager other than 3, the one the override gives, so that the two outcomes can be told
    // apart below.
    tree->Manager(2);
    const xEntity::xRaw::eId leaf("leaf");
    // Null comes back for a null owner, for a bone the skeleton lacks and for a name that has no
    // definition. A caller has to test the result.
    EXPECT_EQ(Game::SpawnEntityOnBone(nullptr, eTag("crown"), leaf, 4, true, false), nullptr);
    EXPECT_EQ(Game::SpawnEntityOnBone(tree, eTag("trunk"), leaf, 4, true, false), nullptr);
    EXPECT_EQ(Game::SpawnEntityOnBone(tree, eTag("crown"), xEntity::xRaw::eId("nothing"), 4, true, false), nullptr);
    Define("ghost", "{radius 1.0}");
    EXPECT_EQ(Game::SpawnEntityOnBone(Spawn("ghost"), eTag("root"), leaf, 4, true, false), nullptr) << "no skeleton";

    // The 5 is the link type and is found again on the owner's newest link. The first flag is the
    // override of the manager, left off here.
    xEntity::eEntity* now = Game::SpawnEntityOnBone(tree, eTag("crown"), leaf, 5, false, false);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->Manager(), 2) << "the owner's manager without the override";
    EXPECT_FALSE(now->Storeable());
    EXPECT_EQ(xEntity::Uplink(now), tree);
    EXPECT_EQ(xEntity::Linker(tree)->Links().back().uplinkType, 5);

    // This form takes no link type and uses 4. Its first flag overrides the manager and its second
    // asks for the explicit spawn.
    xEntity::eEntity* later = Game::SpawnLinkedOnBone(tree, eTag("crown"), xEntity::xRaw::eId("bird"), true, true);
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->Spawned()) << "spawned explicitly";
    EXPECT_EQ(later->Manager(), 3);
    // Of the two bits in the mask only the higher may be set.
    EXPECT_EQ(later->State() & 0x60000u, 0x40000u);
    EXPECT_EQ(xEntity::Linker(tree)->Links().back().uplinkType, 4);

    EXPECT_TRUE(Game::HasLinkedEntity(tree, eTag("crown"), leaf));
    // The leaf hangs on the crown, so the same name asked for on another bone is not found: bone
    // and name must both match.
    EXPECT_FALSE(Game::HasLinkedEntity(tree, eTag("root"), leaf));
    Game::UnlinkEntity(now);
    EXPECT_FALSE(xEntity::Linked(now));
    // The bird still hangs on the crown, so the bone is not empty; only the name is missing.
    EXPECT_FALSE(Game::HasLinkedEntity(tree, eTag("crown"), leaf));
}

TEST_F(SoftDeleterTest, RemovingByNameLeavesOtherNamesOnTheBone) {
    xEntity::eEntity* tree = Spawn("tree");
    xEntity::eEntity* leaf = Game::SpawnLinkedOnBone(tree, eTag("crown"), xEntity::xRaw::eId("leaf"), true, false);
    xEntity::eEntity* bird = Game::SpawnLinkedOnBone(tree, eTag("crown"), xEntity::xRaw::eId("bird"), true, false);
    // A second leaf on the other bone would be caught by a removal that looked at the name alone.
    xEntity::eEntity* root = Game::SpawnLinkedOnBone(tree, eTag("root"), xEntity::xRaw::eId("leaf"), true, false);
    // The first flag chooses deletion. Only the leaf on the crown matches both bone and name.
    Game::UnlinkLinkedEntitiesByName(tree, eTag("crown"), "leaf", true, false);
    EXPECT_TRUE(leaf->Deleted());
    EXPECT_EQ(leaf->Position(), Vec3(0.0f, 0.0f, 500.0f)) << "parked first";
    EXPECT_EQ(xEntity::Uplink(bird), tree);
    EXPECT_EQ(xEntity::Uplink(root), tree) << "another bone";
    // With the first flag off the bird is only taken off its bone and lives on.
    Game::UnlinkLinkedEntities(tree, eTag("crown"), false, false);
    EXPECT_FALSE(xEntity::Linked(bird));
    EXPECT_FALSE(bird->Deleted());
    Game::UnlinkLinkedEntities(tree, eTag("root"), true, true);
    EXPECT_TRUE(root->Deleted());
}

TEST_F(SoftDeleterTest, CopyingAnExtendersStateReplacesTheTargetsOwn) {
    xEntity::eEntity* source = Spawn("tree");
    xEntity::eEntity* target = Spawn("tree");
    // 7 is unlike the target's own value, so finding it there later proves the copy.
    Game::FindExtender<Game::Health>(source)->SetValue(7.0f);
    Game::Health* before = Game::FindExtender<Game::Health>(target);
    Game::CopyExtenderState(target, source, "health");
    Game::Health* after = Game::FindExtender<Game::Health>(target);
    ASSERT_NE(after, nullptr);
    // The target gets a new extender object in place of its own. The old pointer is compared and
    // never followed, and code that keeps such a pointer must look it up again after a copy.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->GetValue(), 7.0f);
    Game::CopyExtenderState(target, source, "mana");  // the source has none: nothing happens
    EXPECT_EQ(Game::FindExtender<Game::Health>(target), after);
    // A null target is accepted as well.
    Game::CopyExtenderState(nullptr, source, "health");
}

TEST_F(SoftDeleterTest, AnOpacitySourceHoldsItsOwnFactorOnOneEntityAtATime) {
    xEntity::eEntity* a = Spawn("leaf");
    xEntity::eEntity* b = Spawn("leaf");
    {
        Game::OpacitySource half(0.5f);
        // Both sources hold 0.5. Factors on one entity multiply, 0.5 * 0.5 = 0.25, so each source
        // must keep an entry of its own.
        Game::OpacitySource quarter(0.5f);
        half.Attach(a);
        quarter.Attach(a);
        EXPECT_EQ(xEntity::xOpacity::Get(a), 0.25f);
        // Attaching to b first takes this source's factor off a, where the other source's 0.5
        // remains.
        half.Attach(b);
        EXPECT_EQ(xEntity::xOpacity::Get(a), 0.5f);
        EXPECT_EQ(xEntity::xOpacity::Get(b), 0.5f);
        half.opacity = 0.1f;
        // The factor is a plain member, so Apply is called to hand the new value to the entity.
        half.Apply();
        EXPECT_EQ(xEntity::xOpacity::Get(b), 0.1f);
        // The entity goes while a source still holds it. The source's reference empties, so when
        // the source ends with this scope it has nothing on b to release.
        xEntity::Delete(b, 0);
        EXPECT_EQ(half.Entity(), nullptr) << "the entity went";
    }
    EXPECT_EQ(xEntity::xOpacity::Get(a), 1.0f) << "released with the sources";
}

}  // namespace
