// The cost of thinking: 100, 500 and 2,000 units with test behaviours in one scene in game mode,
// through 60 s of game time in 16 ms quanta. Each unit, by itself, asks a scoring task for a
// proposal over eight candidates (scored by its target manager), then waits 0.3 s and chooses
// again. Reported: milliseconds per quant and proposals per second of wall time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/RegisterAI.h"
#include "Game/AI/Task/TargetManager.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Extender.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace {

using namespace Game::AI;

// The candidates shared by the scoring tasks of all units. Scene::Spawn fills the list and the
// Scene destructor clears it; the entities are not owned here.
std::vector<xEntity::eEntity*> g_candidates;
// Raised by BenchBehaviour::ChooseWorkTask and set to zero before each timed run, so proposals
// from an earlier run are not counted again.
long g_proposals = 0;

// Carries the chosen entity along with the score. The name given to Success is the same text as
// ScoringTask::TYPE_NAME, so the two should change together.
struct Choice : Success {
    Choice(float score, xEntity::eEntity* candidate) : Success(score, "ScoringTask"), candidate(candidate) {}
    xEntity::eEntity* candidate;
};

class ScoringTask : public Task {
public:
    static const char TYPE_NAME[];
    std::unique_ptr<Task> Clone() const override { return std::make_unique<ScoringTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    // Appends rather than replaces, and does not leave out the asking unit, which may itself be
    // one of the candidates.
    void CollectCandidates(const StaticParams*, CandidateList& list) override {
        list.insert(list.end(), g_candidates.begin(), g_candidates.end());
    }
    std::unique_ptr<Success> MakeProposal(PathsFinder&, float score, xEntity::eEntity* candidate) override {
        return std::make_unique<Choice>(score, candidate);
    }
};
const char ScoringTask::TYPE_NAME[] = "ScoringTask";

// Likes candidates by their distance in actor ids.
class NearScores : public TargetManager {
public:
    explicit NearScores(const xEntity::eEntity*& owner) : m_owner(owner) {}
    float Evaluate(xEntity::eEntity* candidate, const char*) override {
        // The ids are cast to int so that the difference can be negative. An owner with id 5
        // scores candidate 8 at 100 / (1 + 3) = 25 and itself at 100, so the score falls with
        // distance and stays above zero.
        const int distance = static_cast<int>(candidate->ActorId()) - static_cast<int>(m_owner ? m_owner->ActorId() : 0);
        return 100.0f / (1.0f + static_cast<float>(distance < 0 ? -distance : distance));
    }

private:
    // A reference to the behaviour's own pointer, so an owner set later is seen without rebuilding
    // this object. Copying a behaviour would leave the copy's scores tied to the original's
    // pointer; NewObject constructs a fresh one instead.
    const xEntity::eEntity*& m_owner;
};

class BenchBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.benchbehaviour";
    BenchBehaviour() {
        AddTask(EVERYDAY, std::make_unique<ScoringTask>());
        AddTask(EVERYDAY, std::make_unique<WaitingTask>());
    }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new BenchBehaviour; }
    TargetManager* GetTargetManager() override {
        // Refreshes the owner on each request, because m_self starts as null and Evaluate would
        // then measure from id 0.
        m_self = Owner();
        return &m_scores;
    }
    void ChooseWorkTask(const char*) override {
        // The scoring task is the only entry, so the search compares candidates within one task
        // and not several tasks. The winner is counted but not carried out: the waiting task
        // becomes current whether or not a proposal was found.
        const TaskManager::Candidates candidates{{nullptr, FindTask(EVERYDAY, ScoringTask::TYPE_NAME)}};
        int index = -1;
        if (TaskManager::ChooseBestProposal(candidates, index)) ++g_proposals;
        Task* wait = FindTask(EVERYDAY, WaitingTask::TYPE_NAME);
        const WaitingStaticParams pause(0.3f);
        wait->SetParams(&pause, nullptr);
        SetCurrentTaskIfAlive(wait);
    }

private:
    const xEntity::eEntity* m_self = nullptr;
    NearScores m_scores{m_self};
};

struct Scene {
    // Clears what an earlier scene left behind before registering again. The extender must be
    // registered before the "thinker" definition that names it is installed, and the clock and
    // random generator are reset so that each run starts from the same state.
    Scene() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xScene::eExtender::ResetRegistry();
        xScene::RegisterScene();
        Game::RegisterEntityExtenders();
        Game::RegisterAI();
        Utility::RegisterEntityExtender<BenchBehaviour>();
        eQuantImpl::Reset();
        xRnd::Reset();
        scene = new xScene::eScene(true);
        scene->GameMode(true);
        auto reader = xIo::xSdl::eReader::FromText(R"({extenders {"behaviour.benchbehaviour"}})", "thinker.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("thinker"), reader);
    }
    ~Scene() {
        // The list points at entities of this scene, so it is emptied before the scene closes.
        g_candidates.clear();
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    void Spawn(int count) {
        // Places units in rows of 100, one apart: unit 250 stands at (50, 2, 0).
        for (int i = 0; i < count; ++i) {
            xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("thinker"))
                                         .Position(Vec3(static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f))
                                         .World(&scene->World());
            // The first eight units become the candidates, so the work of one choice stays the
            // same at 100 units and at 2000.
            if (g_candidates.size() < 8) g_candidates.push_back(unit);
        }
    }
    xScene::eScene* scene = nullptr;
};

void BM_BehaviourTicks(benchmark::State& state) {
    // 60000 / 16 is exactly 3750, so no game time is lost to rounding.
    constexpr int QUANTA = 60000 / 16;
    double seconds = 0.0;
    long proposals = 0;
    for (auto _ : state) {
        Scene scene;
        scene.Spawn(static_cast<int>(state.range(0)));
        g_proposals = 0;
        // Measured with its own clock because the benchmark's time also includes building, filling
        // and closing the scene, which the two counters must leave out.
        const auto start = std::chrono::steady_clock::now();
        for (int quant = 0; quant < QUANTA; ++quant) scene.scene->Quant(16);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        proposals += g_proposals;
    }
    // For example, 7.5 s spent in one iteration of 3750 quanta gives 2 ms per quant.
    state.counters["ms_per_quant"] = benchmark::Counter(seconds * 1000.0 / (QUANTA * static_cast<double>(state.iterations())));
    state.counters["proposals_per_s"] = benchmark::Counter(seconds > 0.0 ? proposals / seconds : 0.0);
}
BENCHMARK(BM_BehaviourTicks)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
