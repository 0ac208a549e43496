#pragma once
// A fixture for the scene tests: the sample data mounted at the root, the engine's scene
// extenders registered, a test entity extender "probe" registered, the game clock at 0, and the
// scene closed afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventLog.h"
#include "engine/core/Eventable.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extender.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Property.h"
#include "engine/io/Repository.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "support/GameBlockStandIns.h"
#include "support/SampleData.h"

namespace SceneTest {

// An entity extender that subscribes to the quant and runs what a test gives it there.
class Probe : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static xEntity::eExtender* Create() { return new Probe; }
    static xEntity::eExtenderEntry& Entry() {
        static xEntity::eExtenderEntry entry("probe", &Create);
        return entry;
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "probe"; }
    eResource* NewObject(unsigned long) const override { return new Probe; }

    void OnNotify(xEntity::eNotify& n) override {
        if (n.Code() == xEntity::NC_Attach::Id()) {
            Notify(xEntity::NC_Quant::Id());
            Notify(xEntity::NC_Spawn::Id());
        }
        if (n.Code() == xEntity::NC_Quant::Id() && OnQuant()) OnQuant()(*this);
        if (n.Code() == xEntity::NC_Spawn::Id()) Spawns().push_back(Owner()->Id().Value());
    }
    ~Probe() override {
        if (destroyed) *destroyed = true;
    }

    bool* destroyed = nullptr;
    int marker = 12345;

    static std::function<void(Probe&)>& OnQuant() {
        static std::function<void(Probe&)> f;
        return f;
    }
    static std::vector<unsigned>& Spawns() {
        static std::vector<unsigned> spawns;
        return spawns;
    }
};

// What a test saw happen, in order.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Writes the ids of a load's events into the trace; runs of 13040 and of 13023 count as one
// entry each with their number ("13040x12").
class EventTrace : public eEventable {
public:
    EventTrace() {
        for (int id : {13023, 13040, 13041, 13042, 13054, 13056, 13058, 13059, 13060, 13061, 13062, 13077, 13085})
            SetHandler(id, true);
    }
    void HandleEvent(const eEvent& e) override {
        const std::string id = std::to_string(e.Id());
        auto& t = Trace();
        if ((e.Id() == 13040 || e.Id() == 13023) && !t.empty() && t.back().rfind(id, 0) == 0) {
            const size_t x = t.back().find('x');
            const int n = x == std::string::npos ? 1 : std::stoi(t.back().substr(x + 1));
            t.back() = id + "x" + std::to_string(n + 1);
            return;
        }
        t.push_back(id);
    }
};

// A scene extender that writes its Init and Destroy into the trace.
class Traced : public xScene::eExtender {
public:
    static inline eIR_Info static_info;
    static void Register() {
        RegisterStaticInfo(static_info, {-1, "traced", [] { return static_cast<xScene::eExtender*>(new Traced); }, nullptr, 1});
    }
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    void Init() override { Trace().push_back("Init"); }
    void Destroy() override { Trace().push_back("Destroy"); }
};

inline bool MountSample() { return TestSupport::MountSampleData(); }

// The current scene as the three files of a save would hold it.
inline std::string SceneText() {
    return xIo::xSdl::StoreText([](xIo::xSdl::eWriter& w) {
        xScene::WriteMap(w, *xScene::eScene::the);
        xScene::WriteMission(w, *xScene::eScene::the);
        xScene::WriteState(w, *xScene::eScene::the);
    });
}

// The manager given the save's three files in `folder` and the location of `level`.
inline xScene::eManager& NamedSave(xScene::eManager& manager, const std::string& folder, const std::string& level) {
    manager.MapName(folder + "map.sav");
    manager.MissionName(folder + "mission.sav");
    manager.StateName(folder + "state.sav");
    manager.LocationPath(xScene::eLocation(level).Path());
    return manager;
}

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        xIo::xRepository::Reset();
        ASSERT_TRUE(MountSample()) << "TARVANE_SAMPLE_DATA is not set";
        ResetAll();
    }
    void TearDown() override {
        xScene::Close();
        eEventLog::Enable(false);
        eEventLog::Clear();
        ResetAll();
        xIo::xRepository::Reset();
    }
    static void ResetAll() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xEntity::eProperty::ResetForTests();
        xEntity::RegisterExtender(Probe::Entry());
        xScene::eExtender::ResetRegistry();
        xScene::RegisterScene();
        TestSupport::RegisterGameBlockStandIns();
        Probe::OnQuant() = nullptr;
        Probe::Spawns().clear();
        eQuantImpl::Reset();
    }

    // Loads a location with a mode-1 manager.
    static bool Load(const std::string& location) {
        xScene::eManager manager(1);
        manager.Prepare(xScene::eLocation(location));
        return manager.Process();
    }
};

}  // namespace SceneTest
