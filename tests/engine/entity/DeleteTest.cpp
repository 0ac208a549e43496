// Deletion takes effect at once for lookups, lists and soft links; the object is freed only at
// the end of the quant (run these under AddressSanitizer: a too-early free is a use after free).
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Delete.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Tags.h"
#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;

// Every entity spawned here carries alpha and then beta, both Recorders, so the log shows the
// order in which the engine reaches the two.
class DeleteTest : public EntityFixture {
protected:
    void SetUp() override {
        // The base SetUp empties the definition registry, so it has to run before Define; the
        // other way round, "unit" would be wiped again.
        EntityFixture::SetUp();
        Define("unit", "{tags \"unit\"} {extenders {alpha} {beta}}");
    }
};

TEST_F(DeleteTest, DeletedEntityIsGoneAtOnceAndFreedAfterTheQuant) {
    xEntity::eEntity* e = Spawn("unit");
    xEntity::eEntity* other = Spawn("unit");
    bool freed = false;
    // ~Recorder sets this flag, so it turns true when the extender's memory really goes, not when
    // the entity is marked deleted.
    xEntity::Extender<Alpha>(e)->destroyed = &freed;
    eSoftLink<xEntity::eEntity> link(e);
    const auto id = e->Id();
    eEventLog::Enable(true);
    eEventLog::Clear();
    // The event log is switched on and both logs are cleared after the spawns, so what follows
    // holds only what Delete causes.
    Log().clear();

    xEntity::Delete(e);

    EXPECT_EQ(link.Get(), nullptr);
    EXPECT_EQ(xEntity::Find(id), nullptr);
    EXPECT_EQ(world->Entities()[0], nullptr) << "the slot stays, empty, until the end of the quant";
    EXPECT_EQ(world->Entities().size(), 2u);
    EXPECT_EQ(xEntity::GetEntitiesByTag("unit"), (std::vector<xEntity::eEntity*>{nullptr, other}));
    // Delete notifies both extenders before it returns; they hear it because Recorder subscribes
    // to destroy on attach.
    EXPECT_EQ(Log(), (std::vector<std::string>{"alpha destroy", "beta destroy"}));
    EXPECT_EQ(eEventLog::Ids(), (std::vector<int>{xEntity::EVENT_ENTITY_REMOVED}));
    eEventLog::Enable(false);
    EXPECT_FALSE(freed);
    EXPECT_TRUE(e->Deleted());  // still readable: not freed

    xEntity::Delete(e);  // a second delete does nothing
    EXPECT_EQ(Log().size(), 2u);
    EXPECT_FALSE(world->IdFree(id)) << "the id stays taken until the object is freed";

    // FreeDeleted ends the quant by hand: it frees the object, closes up the empty slots in the
    // world and tag lists, and gives the id back.
    world->FreeDeleted();
    EXPECT_TRUE(freed);
    EXPECT_EQ(world->Entities(), (std::vector<xEntity::eEntity*>{other}));
    EXPECT_EQ(xEntity::GetEntitiesByTag("unit"), (std::vector<xEntity::eEntity*>{other}));
    EXPECT_TRUE(world->IdFree(id));
}

TEST_F(DeleteTest, EntityDeletingItselfFromItsOwnQuantHandlerIsFreedAfterTheQuant) {
    xEntity::eEntity* e = Spawn("unit");
    xEntity::eEntity* next = Spawn("unit");
    bool freed = false;
    auto* alpha = xEntity::Extender<Alpha>(e);
    alpha->destroyed = &freed;
    eSoftLink<xEntity::eEntity> link(e);
    // The hook gets each notification alpha hears, including the destroy sent from inside Delete,
    // so it acts only on the quant code.
    alpha->onNotify = [&](Alpha& self, xEntity::eNotify& n) {
        if (n.Code() != xEntity::NC_Quant::Id()) return;
        xEntity::Delete(self.Owner());
        // The handler goes on using its own object and its entity after the delete.
        self.value = 99;
        EXPECT_TRUE(self.Owner()->Deleted());
        EXPECT_EQ(link.Get(), nullptr);
    };
    Log().clear();
    // The first entity's alpha logs its quant and deletes the entity, which logs two destroys. Its
    // beta is then passed over, and the second entity, whose alpha has no hook, logs both of its
    // quants.
    world->Quant();
    EXPECT_FALSE(freed);
    EXPECT_EQ(alpha->value, 99);
    // beta of the deleted entity is not quanted once its entity is gone; the next entity is.
    EXPECT_EQ(Log(), (std::vector<std::string>{"alpha quant", "alpha destroy", "beta destroy", "alpha quant", "beta quant"}));
    world->FreeDeleted();
    EXPECT_TRUE(freed);
    EXPECT_EQ(world->Entities(), (std::vector<xEntity::eEntity*>{next}));
}

TEST_F(DeleteTest, DestroyFreesNothingAtOnceAndRawEntitiesCannotBeDeleted) {
    xEntity::eEntity* e = Spawn("unit");
    bool freed = false;
    xEntity::Extender<Alpha>(e)->destroyed = &freed;
    // Destroy called directly also only marks the entity; the memory waits for FreeDeleted just as
    // with Delete.
    e->Destroy();
    EXPECT_TRUE(e->Deleted());
    EXPECT_FALSE(freed);
    world->FreeDeleted();
    EXPECT_TRUE(freed);

    // This is the definition's prototype. Delete leaves it unmarked, since later spawns copy from
    // it.
    xEntity::eEntity* raw = xEntity::xRaw::eId("unit").Entity();
    xEntity::Delete(raw);
    EXPECT_FALSE(raw->Deleted());
    xEntity::Delete(nullptr);
}

TEST_F(DeleteTest, ExtenderDeletedFromItsOwnHandlerIsFreedAfterTheQuant) {
    xEntity::eEntity* e = Spawn("unit");
    bool freed = false;
    auto* alpha = xEntity::Extender<Alpha>(e);
    alpha->destroyed = &freed;
    alpha->onNotify = [&](Alpha& self, xEntity::eNotify& n) {
        if (n.Code() != xEntity::NC_Quant::Id()) return;
        // The extender leaves its slot at once, so the lookup after the quant gives null, but the
        // object must live on because its own handler is still running.
        self.Owner()->ExtenderDelete(&self);
        self.value = 1;  // still alive
    };
    world->Quant();
    EXPECT_EQ(xEntity::Extender<Alpha>(e), nullptr);
    EXPECT_FALSE(freed);
    world->FreeDeleted();
    EXPECT_TRUE(freed);
    Log().clear();
    world->Quant();
    EXPECT_EQ(Log(), (std::vector<std::string>{"beta quant"}));
}

TEST_F(DeleteTest, DestructorsThatDeleteMoreAreFollowedToTheEnd) {
    xEntity::eEntity* a = Spawn("unit");
    xEntity::eEntity* b = Spawn("unit");
    // Chain inherits gamma's slot. Its destructor runs inside FreeDeleted, so it deletes a second
    // entity while the first is being freed.
    struct Chain : Gamma {
        eSoftLink<xEntity::eEntity> victim;
        ~Chain() override { xEntity::Delete(victim.Get()); }
    };
    // The entry is static so that it outlives the test body; the registry is reset only later, in
    // TearDown.
    static xEntity::eExtenderEntry chain("chain", [] { return static_cast<xEntity::eExtender*>(new Chain); });
    xEntity::RegisterExtender(chain);
    auto* c = dynamic_cast<Chain*>(a->ExtenderCreate("chain"));
    ASSERT_NE(c, nullptr);
    c->victim = b;
    bool bFreed = false;
    xEntity::Extender<Alpha>(b)->destroyed = &bFreed;
    xEntity::Delete(a);
    // Nobody deletes b directly. This one call has to free a, run ~Chain, which marks b, and then
    // go on to free b as well.
    world->FreeDeleted();
    EXPECT_TRUE(bFreed);
    EXPECT_EQ(world->Count(), 0);
    EXPECT_TRUE(world->Entities().empty());
}

}  // namespace
