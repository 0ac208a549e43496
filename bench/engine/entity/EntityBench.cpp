// Extender lookup by slot index over many entities, and the per-quant notification dispatch.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extender.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"

namespace {

// An extender that subscribes to the quant and counts the calls.
template <int N>
class CountingExtender : public xEntity::eExtender {
public:
    static int StaticFastId() {
        // Each N is a class of its own with its own static id, so the four extenders get separate
        // lookup slots.
        static xEntity::eFastId id;
        return id.Get();
    }
    static xEntity::eExtender* Create() { return new CountingExtender; }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return kNames[N]; }
    void OnNotify(xEntity::eNotify& n) override {
        // The subscription is made on attach; without it the quant branch below would not be
        // reached and the dispatch benchmark would measure nothing.
        if (n.Code() == xEntity::NC_Attach::Id()) Notify(xEntity::NC_Quant::Id());
        if (n.Code() == xEntity::NC_Quant::Id()) ++calls;
    }
    eResource* NewObject(unsigned long) const override { return new CountingExtender; }
    long calls = 0;
    // Indexed by N, so the order must match the names registered in Scene: 0 is health, 3 is unit.
    static constexpr const char* kNames[] = {"health", "mana", "level", "unit"};
};

struct Scene {
    explicit Scene(int count) {
        // Both registries are emptied first, because each Scene registers the same four extenders
        // and installs the same definition again.
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        // The entries are static so that they outlive the single Scene; a later Scene registers
        // the same objects again.
        static xEntity::eExtenderEntry e0("health", &CountingExtender<0>::Create), e1("mana", &CountingExtender<1>::Create),
            e2("level", &CountingExtender<2>::Create), e3("unit", &CountingExtender<3>::Create);
        for (auto* e : {&e0, &e1, &e2, &e3}) xEntity::RegisterExtender(*e);
        auto reader = xIo::xSdl::eReader::FromText("{extenders {health} {mana} {level} {unit}}", "bench.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("unit"), reader);
        world = std::make_unique<xEntity::eWorld>();
        for (int i = 0; i < count; ++i)
            entities.push_back(xEntity::eSpawn(xEntity::xRaw::eId("unit")).World(world.get()).Entity());
    }
    // The world goes before the definitions its entities were made from. The pointers in entities
    // are not deleted here and must not be used after the reset.
    ~Scene() {
        world.reset();
        xEntity::xRaw::ResetDefinitions();
    }
    std::unique_ptr<xEntity::eWorld> world;
    std::vector<xEntity::eEntity*> entities;
};

void BM_ExtenderLookup10000(benchmark::State& state) {
    Scene scene(10000);
    for (auto _ : state) {
        long found = 0;
        // Each extender found adds 1. Type 2 is level, the third of four on the entity, so the
        // lookup is not just for the first one.
        for (xEntity::eEntity* e : scene.entities) found += xEntity::Extender<CountingExtender<2>>(e) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ExtenderLookup10000);

void BM_QuantDispatch3000(benchmark::State& state) {
    Scene scene(3000);
    // Each entity carries four subscribed extenders, so one pass has 12000 handlers to call, while
    // the reported items count the 3000 entities.
    for (auto _ : state) scene.world->Quant();
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_QuantDispatch3000);

}  // namespace
