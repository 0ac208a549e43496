/*
 * Starts a hero on a walk and supplies the work that the base class looks for while that walk
 * runs. OnInit gives the sub-tasks their owner, OnStart takes the bounds of the walk from the
 * unit's stat record, and the base Update calls FindWork at each look. The same five sub-tasks are
 * listed in OnInit, Save and Load, so a new one must be added to all three.
 */
#include "Game/AI/Tasks/SearchAdventureTask/SearchAdventureTask.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/StatBlock.h"
#include "engine/core/Debug.h"
#include "engine/core/Tag.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char SearchAdventureTask::TYPE_NAME[] = "SearchAdventureTask";

std::unique_ptr<Task> SearchAdventureTask::Clone() const {
    auto copy = std::make_unique<SearchAdventureTask>();
    copy->CopyFrom(*this);
    return copy;
}

// The order of the calls is the priority: if both healing and loot have something to offer,
// healing is returned and loot is not even asked.
Task* SearchAdventureTask::FindWork() {
    if (ProposeAndApply(m_heal, nullptr)) return &m_heal;
    BuffEntityStaticParams buff;
    buff.isInfinity = false;
    if (ProposeAndApply(m_buff, &buff)) return &m_buff;
    if (ProposeAndApply(m_attack, nullptr)) return &m_attack;
    if (ProposeAndApply(m_collect, nullptr)) return &m_collect;
    return nullptr;
}

float SearchAdventureTask::LookPeriod() const { return SearchAdventureUpdateTime().Get(); }

void SearchAdventureTask::OnInit() {
    for (Task* task : std::initializer_list<Task*>{&m_walk, &m_buff, &m_heal, &m_collect, &m_attack})
        task->Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

void SearchAdventureTask::OnStart() {
    xEntity::eEntity* owner = GetOwner();
    const RPGModule* module = RPGModule::Find(owner);
    const StatBlock* unitClass = module ? module->GetUnitTypeRecord() : nullptr;
    if (!unitClass) xDebug::Error("Game/AI/Behaviour/Behaviour", __LINE__, "unitClass != NULL");
    // Without a record both distances are 0, and the walk is still started with the bounds 0 and
    // 0.
    const float least = unitClass ? unitClass->searchMinDistance : 0.0f;
    const float greatest = unitClass ? unitClass->searchMaxDistance : 0.0f;
    StartWalk(least, greatest);
    Sound::NotifyPlayerUnitVoice(owner, eTag("search_adventure"));
    SetEmotion(owner, eTag("search"));
}

// The base version just resets the sub-task, so this override repeats that and also takes back the
// "search" emotion set in OnStart.
void SearchAdventureTask::OnStop() {
    ResetCurrentTask();
    SetEmotion(GetOwner(), eTag::ZERO);
}

void SearchAdventureTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveLookTimer(writer);
    SaveSubTask(writer, {{"walk_task", &m_walk},
                         {"buff_entity_task", &m_buff},
                         {"heal_entity_task", &m_heal},
                         {"collect_loot_task", &m_collect},
                         {"attack_entity_task", &m_attack}});
}

void SearchAdventureTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // Marked as consumed in advance; the mark is taken back below for a key that none of the
        // three loaders knows.
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadLookTimerKey(reader, key) || LoadSubTaskKey(reader, key,
                                                       {{"walk_task", &m_walk},
                                                        {"buff_entity_task", &m_buff},
                                                        {"heal_entity_task", &m_heal},
                                                        {"collect_loot_task", &m_collect},
                                                        {"attack_entity_task", &m_attack}}))
            return;
        item.consumed = 0;
    });
}

}  // namespace Game::AI
