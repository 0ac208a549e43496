/*
 * Runs three embedded sub-tasks, a walk, a buff and an attack, on top of RoamingTask. OnInit binds
 * them to the same owner, OnStart sets the walk going, and FindWork names the sub-task that should
 * take over from it. Save and Load hand the same three keys to the base class, so a sub-task added
 * to one table must be added to the other.
 */
#include "Game/AI/Tasks/HuntingTask/HuntingTask.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/Task/TaskCreator.h"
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

float HuntingTask::LookPeriod() const { return HuntingUpdateTime().Get(); }

Task* HuntingTask::FindWork() {
    BuffEntityStaticParams buff;
    buff.isInfinity = false;
    // The attack is tried only when no buff could be applied, so with both a friend and a victim
    // in reach the result is &m_buff. The pointer refers to a member, which this task keeps
    // owning.
    if (ProposeAndApply(m_buff, &buff)) return &m_buff;
    if (ProposeAndApply(m_attack, nullptr)) return &m_attack;
    return nullptr;
}

void HuntingTask::OnInit() {
    m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_buff.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_attack.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

void HuntingTask::OnStart() { StartWalk(HuntingMinDistance().Get(), HuntingMaxDistance().Get()); }

void HuntingTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveLookTimer(writer);
    SaveSubTask(writer, {{"walk_task", &m_walk}, {"buff_entity_task", &m_buff}, {"attack_entity_task", &m_attack}});
}

void HuntingTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // The key is claimed before the loaders try it in turn, and given back below only if none
        // of them knew it.
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadLookTimerKey(reader, key) ||
            LoadSubTaskKey(reader, key, {{"walk_task", &m_walk}, {"buff_entity_task", &m_buff}, {"attack_entity_task", &m_attack}}))
            return;
        item.consumed = 0;
    });
}

}  // namespace Game::AI
