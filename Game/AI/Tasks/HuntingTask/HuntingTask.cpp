#include "Game/AI/Tasks/HuntingTask/HuntingTask.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/AI/Tasks/WanderPoint.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char HuntingTask::TYPE_NAME[] = "HuntingTask";

std::unique_ptr<Task> HuntingTask::Clone() const {
    auto copy = std::make_unique<HuntingTask>();
    copy->CopyFrom(*this);
    return copy;
}

TaskStatus HuntingTask::Update() {
    if (m_updateTimer.Elapsed(HuntingUpdateTime().Get()) && GetCurrentTask() == &m_walk) {
        BuffEntityStaticParams buff;
        buff.isInfinity = false;
        Task* found = nullptr;
        if (ProposeAndApply(m_buff, &buff))
            found = &m_buff;
        else if (ProposeAndApply(m_attack, nullptr))
            found = &m_attack;
        if (found) {
            ResetCurrentTask();
            SetCurrentTask(found);
            SetStatus(TASK_WORKING);
            return TASK_WORKING;
        }
    }
    // A loaded hunt without a sub-task has nothing left to do.
    Task* current = GetCurrentTask();
    const TaskStatus result = current ? current->Update() : TASK_DONE;
    SetStatus(result);
    return result;
}

bool HuntingTask::IsInterruptible() const {
    const Task* current = GetCurrentTask();
    return !current || current->IsInterruptible();
}

void HuntingTask::OnNotify(xEntity::eNotify& notify) {
    if (GetCurrentTask()) NotifyCurrentTask(notify);
}

void HuntingTask::OnInit() {
    m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_buff.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_attack.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

bool HuntingTask::ReactToAttack(xEntity::eEntity* attacker) {
    if (!attacker) return true;
    Task* current = GetCurrentTask();
    if (!current || !current->HandleAttack(attacker)) FightAttacker(*this, m_attack, attacker);
    return true;
}

void HuntingTask::OnStart() {
    const Vec2 point = WanderPoint(GetOwner()->Position().XY(), HuntingMinDistance().Get(), HuntingMaxDistance().Get());
    const WalkStaticParams walk(point, -1.0f, true);
    m_walk.SetParams(&walk, nullptr);
    SetCurrentTask(&m_walk);
}

void HuntingTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{"walk_task", &m_walk}, {"buff_entity_task", &m_buff}, {"attack_entity_task", &m_attack}});
}

void HuntingTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) ||
            LoadSubTaskKey(reader, key, {{"walk_task", &m_walk}, {"buff_entity_task", &m_buff}, {"attack_entity_task", &m_attack}}))
            return;
        item.consumed = 0;
    });
}

}  // namespace Game::AI
