#pragma once
// The roaming of hero-like monsters ("HuntingTask"): the monster walks off to a wander point
// (zqHuntingTask_MinDistance to zqHuntingTask_MaxDistance away, 12 to 20) and, while it walks,
// looks every zqHuntingTask_UpdateTime seconds (0.5) for a friend to buff, then for a victim to
// attack; attacked, it fights back. It ends with the sub-task that runs when that one ends; the
// behaviour then starts a new hunt. It makes no proposals: the behaviour makes it current.
//
// Saved form: {base ...} {walk_task {...}}, {buff_entity_task {...}} or {attack_entity_task {...}};
// the look timer is not saved.
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/RoamingTask.h"

namespace Game::AI {

class HuntingTask : public RoamingTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::HuntingTask";

    HuntingTask() : RoamingTask("HuntingTask update timer") {}

    std::unique_ptr<Task> Clone() const override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    void OnInit() override;
    void OnStart() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    const BuffEntityTask& Buff() const { return m_buff; }

private:
    float LookPeriod() const override;
    // A buff, else an attack.
    Task* FindWork() override;

    BuffEntityTask m_buff;
};

}  // namespace Game::AI
