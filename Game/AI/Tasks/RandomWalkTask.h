#pragma once
// A unit wanders ("RandomWalkTask"): on each start it picks a random point around where it stands
// and walks there with its embedded WalkTask; done when it arrives, failed when the walk fails.
// Heroes, peasants and tax collectors run it when they have nothing else to do.
//
//     wander.SetDistances(10.0f, 15.0f);    // before every use: a stop clears them
//     behaviour.SetCurrentTask(&wander);
//
// The point: two synchronised draws u and a give the sample centre + (cos a, sin a) x (1 - u^2) x
// the greatest distance; the point lies in the sample's direction at the sample's distance held
// within [least, greatest] (straight ahead along x when the sample falls on the centre).
//
// Saved form: {base ...} {walktask {base ...} ...} {position 10.0 4.0} {mindistance 10.0}
// {maxdistance 15.0}; the walk only while it runs, the centre only once one was taken, each
// distance only when set.
#include "Game/AI/Tasks/WalkTask.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class RandomWalkTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::RandomWalkTask";
    // The centre not taken yet: the least positive normal float in both coordinates.
    static const Vec2 UNSET_POSITION;

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    // Both distances set, the greatest above 0 and not below the least.
    bool Validate() const override;
    TaskStatus Update() override;
    bool IsInterruptible() const override { return m_walk.IsInterruptible(); }
    void OnNotify(xEntity::eNotify& notify) override;
    // The centre unset, both distances -1.
    void Reset() override;
    void OnInit() override;
    void OnStart() override;
    void OnStop() override { ResetCurrentTask(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    void SetDistances(float minDistance, float maxDistance) {
        m_minDistance = minDistance;
        m_maxDistance = maxDistance;
    }
    const Vec2& Position() const { return m_position; }
    float MinDistance() const { return m_minDistance; }
    float MaxDistance() const { return m_maxDistance; }
    const WalkTask& Walk() const { return m_walk; }

private:
    WalkTask m_walk;
    Vec2 m_position = UNSET_POSITION;
    float m_minDistance = -1.0f;
    float m_maxDistance = -1.0f;
};

}  // namespace Game::AI
