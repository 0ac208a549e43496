#pragma once
// A peasant or a dwarf mends a building of its own kingdom whose mood is below its maximum
// ("RepairBuildingTask"): it takes one of the building's logic points, walks there (WalkTask),
// turns to the building (RotateTask), starts its building animation and then adds
// "zqRepair_Speed" x the step's seconds to the building's health at every step until the building
// is whole or gone (done at once when it is whole already).
//
// While it repairs, the building's mood is raised by "zqRepair_DeltaMood" and its fall slowed
// (factor x 0.5); the repairer is one of the visitors of the building's home, when it has one.
// Stopping undoes both, frees the logic point and, when the building is still damaged and no
// peasant visits it any more, caps a mood above 80 to 80.
//
// Candidates: only for peasants and dwarves; the buildings a RepairBuildingTestFunctor keeps,
// scored by the peasant's target manager (only positive scores count).
//
// Saved form: {base ...} {walktask {...}} or {rotatetask {...}} {level -1} {index -1}
// {buildingid 0x0012}   (a "repairpoint" block of earlier versions is passed over)
#include <vector>

#include "Game/AI/Task/Success.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/RotateTask.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "engine/core/SoftLink.h"

namespace Game::AI {

class RepairBuildingSuccess : public Success {
public:
    RepairBuildingSuccess(float score, string taskId, xEntity::eEntity* building) : Success(score, std::move(taskId)), building(building) {}
    eSoftLink<xEntity::eEntity> building;
};

// Keeps a living building of the repairer's kingdom that the repairer visits already (with
// `keepVisited`), or that is no magic construction and whose mood is below its maximum. A building
// without a home or a door is kept too: the repairer works outside, and the scoring reports the
// missing home as the data error it is.
class RepairBuildingTestFunctor : public TestFunctor {
public:
    RepairBuildingTestFunctor(Task& task, std::vector<xEntity::eEntity*>& candidates, bool keepVisited)
        : TestFunctor(task, candidates), keepVisited(keepVisited) {}
    void operator()(xEntity::eEntity* building);

    bool keepVisited;
};

class RepairBuildingTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::RepairBuildingTask";

    RepairBuildingTask() = default;
    RepairBuildingTask(const RepairBuildingTask&) = delete;
    RepairBuildingTask& operator=(const RepairBuildingTask&) = delete;

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_building.Get() != nullptr; }
    // The building of the proposal; a logic point is taken and the walk there prepared.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override;
    void OnInit() override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::eEntity* Building() const { return m_building.Get(); }
    int Level() const { return m_level; }
    int Index() const { return m_index; }
    const WalkTask& Walk() const { return m_walk; }
    const RotateTask& Rotate() const { return m_rotate; }
    // "zqRepair_Speed" (1.0): health per second of work.
    static float RepairSpeed();

private:
    int m_level = -1;
    int m_index = -1;
    WalkTask m_walk;
    RotateTask m_rotate;
    eSoftLink<xEntity::eEntity> m_building;
};

}  // namespace Game::AI
