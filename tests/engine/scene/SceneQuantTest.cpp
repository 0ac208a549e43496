// The scene quant: its order (clock, 13064, entities, scene extenders by QuantInfo, deferred
// frees) and deletion during a quant, also of an entity by its own handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/SceneEvents.h"
#include "SceneTestSupport.h"

namespace {

using SceneTest::Probe;

// One trace shared by the extenders, the event handler and the probes, so their entries land in
// the order they ran.
std::vector<std::string>& QuantTrace() {
    static std::vector<std::string> trace;
    return trace;
}

// Scene extenders with a given QuantInfo that trace their quant (and run a test's check).
template <int FIRST, int SECOND, const char* NAME>
class Quanted : public xScene::eExtender {
public:
    // Each set of template arguments gets its own static_info, which lets Late, Early and Never be
    // registered as separate extenders.
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {FIRST, SECOND}; }
    void Quant(unsigned step) override {
        QuantTrace().push_back(std::string(NAME) + " " + std::to_string(step));
        // The check is optional and is tested first, because calling an empty std::function
        // throws.
        if (Check()) Check()();
    }
    // Held per instantiation, so a check set on Late does not run for Early.
    static std::function<void()>& Check() {
        static std::function<void()> check;
        return check;
    }
    static xScene::eExtender* Create() { return new Quanted; }
};
template <int FIRST, int SECOND, const char* NAME>
xScene::eExtender::eIR_Info Quanted<FIRST, SECOND, NAME>::static_info;

// Named arrays, because a string literal cannot be a template argument.
constexpr char kLate[] = "late";
constexpr char kEarly[] = "early";
constexpr char kNever[] = "never";
using Late = Quanted<1, 0, kLate>;
using Early = Quanted<2, -1, kEarly>;
using Never = Quanted<0, -1, kNever>;

class SceneQuantTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Registered late first: the order of the quant comes from QuantInfo, then registration.
        xScene::eExtender::RegisterStaticInfo(Late::static_info, {-1, "late", &Late::Create, nullptr, 1});
        xScene::eExtender::RegisterStaticInfo(Never::static_info, {-1, "never", &Never::Create, nullptr, 1});
        xScene::eExtender::RegisterStaticInfo(Early::static_info, {-1, "early", &Early::Create, nullptr, 1});
        // The check is static and may still hold references to locals of a finished test, so it is
        // dropped before a quant can call it.
        Late::Check() = nullptr;
        auto reader = xIo::xSdl::eReader::FromText("{extenders {probe}}", "probed.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("probed"), reader);
        scene = new xScene::eScene();
        // Cleared last, so each trace starts with the test's own quant.
        QuantTrace().clear();
    }

    xEntity::eEntity* Spawn() { return xEntity::eSpawn(xEntity::xRaw::eId("probed")); }
    // The cast is valid only for entities whose definition lists the probe extender, as "probed"
    // does.
    static Probe* ProbeOf(xEntity::eEntity* e) { return static_cast<Probe*>(e->ExtenderAt(Probe::StaticFastId())); }

    xScene::eScene* scene = nullptr;
};

TEST_F(SceneQuantTest, QuantRunsInTheEnginesOrder) {
    struct Tick : eEventable {
        Tick() { SetHandler(xScene::EV_QUANT, true); }
        void HandleEvent(const eEvent&) override {
            // Quant(40) counts in milliseconds and delta in seconds, so 40 gives 0.040000 with the
            // six decimals of std::to_string. Both must already be updated when the event arrives.
            QuantTrace().push_back("13064 at " + std::to_string(eQuantImpl::current) + " delta " + std::to_string(eQuantImpl::delta));
        }
    } tick;
    xEntity::eEntity* a = Spawn();
    xEntity::eEntity* b = Spawn();
    Probe::OnQuant() = [](Probe& p) { QuantTrace().push_back("entity " + std::to_string(p.Owner()->Id().Value())); };

    scene->Quant(40);
    // Entities come in spawn order. Early precedes Late although it was registered last, and
    // Never, whose QuantInfo starts with 0, is absent.
    const std::vector<std::string> expected = {"13064 at 40 delta 0.040000",
                                               "entity " + std::to_string(a->Id().Value()),
                                               "entity " + std::to_string(b->Id().Value()), "early 40", "late 40"};
    EXPECT_EQ(QuantTrace(), expected);
    EXPECT_EQ(scene->Quants(), 1u);
    EXPECT_FALSE(scene->InsideQuant());
}

TEST_F(SceneQuantTest, EntityDeletedDuringAQuantIsGoneAtOnceAndFreedAfterIt) {
    xEntity::eEntity* killer = Spawn();
    xEntity::eEntity* victim = Spawn();
    const eEntityObjectId victimId = victim->Id();
    bool freed = false;
    // Fetched before the quant, because the deleted entity can no longer be looked up when the
    // check needs its probe.
    Probe* victimProbe = ProbeOf(victim);
    victimProbe->destroyed = &freed;
    eSoftLink<xEntity::eEntity> link(victim);

    Probe::OnQuant() = [&](Probe& p) {
        // The killer was spawned first, so it runs before the victim and deletes it in the middle
        // of the entity pass.
        if (p.Owner() == killer) xEntity::Delete(victim);
    };
    // The scene extenders run after the entities, inside the same quant.
    bool checked = false;
    Late::Check() = [&] {
        checked = true;
        EXPECT_EQ(link.Get(), nullptr);
        EXPECT_EQ(scene->FindEntity(victimId), nullptr);
        // Index 1 was the victim's place; during the quant it answers null.
        EXPECT_EQ(scene->Entity(1), nullptr);
        EXPECT_FALSE(freed);
        EXPECT_EQ(victimProbe->marker, 12345);  // still allocated (AddressSanitizer would object)
    };
    scene->Quant(20);
    // Proves that the check ran; otherwise its expectations could be skipped unnoticed.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(freed);
    // The end of the quant has emptied the list of waiting frees, and only the killer is left, at
    // index 0.
    EXPECT_EQ(scene->World().PendingFree(), 0);
    EXPECT_EQ(scene->EntityCount(), 1);
    EXPECT_EQ(scene->Entity(0), killer);
}

TEST_F(SceneQuantTest, EntityDeletingItselfFromItsOwnHandlerIsFreedAfterTheQuant) {
    xEntity::eEntity* self = Spawn();
    xEntity::eEntity* other = Spawn();
    bool freed = false;
    // The probe raises this flag when it is destroyed, which tells a mere deletion from the actual
    // free.
    ProbeOf(self)->destroyed = &freed;
    eSoftLink<xEntity::eEntity> link(self);
    int othersQuanted = 0;

    Probe::OnQuant() = [&](Probe& p) {
        if (p.Owner() == other) {
            ++othersQuanted;
            return;
        }
        // Deletes the entity whose handler is running. Its memory must last until the quant ends,
        // since the lines below still read the probe.
        xEntity::Delete(p.Owner());
        // The handler goes on with its own object after the delete.
        EXPECT_TRUE(p.Owner() == nullptr || p.Owner()->Deleted());
        EXPECT_EQ(p.marker, 12345);
        EXPECT_EQ(link.Get(), nullptr);
        EXPECT_FALSE(freed);
    };
    scene->Quant(20);
    EXPECT_TRUE(freed);
    // The other entity follows the deleted one and still gets exactly one turn: removal during the
    // pass neither skips nor repeats it.
    EXPECT_EQ(othersQuanted, 1);
    EXPECT_EQ(scene->EntityCount(), 1);

    // The next quant does not see it.
    scene->Quant(20);
    // One more turn for the survivor, making 2.
    EXPECT_EQ(othersQuanted, 2);
}

TEST_F(SceneQuantTest, QuantAskedForInsideAQuantDoesNothing) {
    int inner = 0;
    Late::Check() = [&] {
        ++inner;
        // If this inner call ran a quant, Late would run its check again and recurse; inner
        // staying at 1 shows that it returns without doing so.
        scene->Quant(5);
    };
    scene->Quant(10);
    EXPECT_EQ(inner, 1);
    // The clock reads 10 and not 15, so the refused inner call did not advance it either.
    EXPECT_EQ(eQuantImpl::current, 10u);
}

}  // namespace
