#include "Game/AI/Tasks/GoHomeTask/GoHomeTask.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/GoHomeStaticParams.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char GoHomeTask::TYPE_NAME[] = "GoHomeTask";

std::unique_ptr<Task> GoHomeTask::Clone() const {
    auto copy = std::make_unique<GoHomeTask>();
    copy->CopyFrom(*this);
    return copy;
}

void GoHomeTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* home = TaskCast<GoHomeTask>(&other);
    if (!home) return;
    m_movement = home->m_movement;
    m_use.CopyFrom(home->m_use);
}

void GoHomeTask::SetParams(const StaticParams* params, const Success*) {
    const auto* home = dynamic_cast<const GoHomeStaticParams*>(params);
    if (!home) return;
    m_movement.position = home->outPosition;
    const UseBuildingStaticParams use(home->home.Get());
    m_use.SetParams(&use, nullptr);
}

TaskStatus GoHomeTask::Update() {
    const TaskStatus status = m_use.Update();
    SetStatus(status);
    return status;
}

void GoHomeTask::OnNotify(xEntity::eNotify& notify) {
    if (notify.Code() == Behaviour::NC_ORDER_GIVEN) m_movement.isOrder = false;
    if (m_use.IsActive()) m_use.OnNotify(notify);
}

void GoHomeTask::OnInit() {
    m_use.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    const UseBuildingDynamicParams dynamic(nullptr, &m_movement);
    m_use.SetDynamicParams(&dynamic);
}

void GoHomeTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{"use_building_task", &m_use}});
    writer.begb("go_home_movement");
    m_movement.Save(writer);
    writer.endbl();
}

void GoHomeTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"use_building_task", &m_use}})) return;
        if (key == "go_home_movement") m_movement.Load(reader);
        else item.consumed = 0;
    });
}

}  // namespace Game::AI
