/*
 * Sends a unit to a random point at a bounded distance and leaves the walking to m_walk. OnStart
 * does the choosing: it takes the owner's position as centre, draws a point, holds its distance
 * within the two limits and starts the walk; from then on Update reports the walk's status as its
 * own. The limits must be set before the start, since Reset returns them to -1, which Validate
 * rejects.
 */
#include "Game/AI/Tasks/RandomWalkTask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char RandomWalkTask::TYPE_NAME[] = "RandomWalkTask";
// A marker rather than zero, because (0, 0) is a real place: Save leaves out the centre only when
// both coordinates equal this value.
const Vec2 RandomWalkTask::UNSET_POSITION(std::numeric_limits<float>::min(), std::numeric_limits<float>::min());

namespace {

constexpr float WANDER_FULL_TURN = 6.28318548f;
// One over 2^24: a draw of 8388608 becomes 0.5.
constexpr float WANDER_DRAW_SCALE = 1.0f / 16777216.0f;

}  // namespace

std::unique_ptr<Task> RandomWalkTask::Clone() const {
    auto copy = std::make_unique<RandomWalkTask>();
    copy->CopyFrom(*this);
    return copy;
}

void RandomWalkTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* wander = TaskCast<RandomWalkTask>(&other);
    if (!wander) return;
    m_position = wander->m_position;
    m_minDistance = wander->m_minDistance;
    m_maxDistance = wander->m_maxDistance;
    m_walk.CopyFrom(wander->m_walk);
}

bool RandomWalkTask::Validate() const {
    // Equal limits pass, so 10 and 10 gives a fixed distance; 15 and 10 fails, and so does 0 and
    // 0.
    return m_minDistance != -1.0f && m_maxDistance != -1.0f && m_maxDistance > 0.0f && !(m_minDistance > m_maxDistance);
}

TaskStatus RandomWalkTask::Update() {
    SetStatus(m_walk.Update());
    return GetStatus();
}

void RandomWalkTask::OnNotify(xEntity::eNotify& notify) {
    if (m_walk.IsActive()) m_walk.OnNotify(notify);
}

void RandomWalkTask::Reset() {
    m_position = UNSET_POSITION;
    m_minDistance = -1.0f;
    m_maxDistance = -1.0f;
}

void RandomWalkTask::OnInit() { m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager()); }

void RandomWalkTask::OnStart() {
    ResetCurrentTask();
    const xEntity::eEntity* owner = GetOwner();
    m_position = owner ? owner->Position().XY() : Vec2();
    // The radius is drawn before the angle, in separate statements, so the same random sequence
    // gives the same point.
    const float u = static_cast<float>(xRnd::randomizer->Next()) * WANDER_DRAW_SCALE;
    const float angle = static_cast<float>(xRnd::randomizer->Next()) * WANDER_FULL_TURN * WANDER_DRAW_SCALE;
    // Squaring u favours the outer part: with a greatest distance of 15, u = 0.5 gives 11.25,
    // while u = 0.9 gives 2.85, which a least distance of 10 then lifts to 10.
    const Vec2 sample = m_position + Vec2(std::cos(angle), std::sin(angle)) * ((1.0f - u * u) * m_maxDistance);
    Vec2 direction = sample - m_position;
    const float squared = direction.SqrLength();
    const float reach = std::sqrt(squared);
    // A sample closer to the centre than about 0.003 has no usable direction, and normalising it
    // would divide by nearly zero.
    direction = squared > 1e-5f ? direction / reach : Vec2(1.0f, 0.0f);
    // The sample's own distance, held within the two (no third draw).
    const float distance = std::max(m_minDistance, std::min(reach, m_maxDistance));
    const WalkStaticParams params(m_position + direction * distance, -1.0f, true);
    m_walk.SetParams(&params, nullptr);
    SetCurrentTask(&m_walk);
}

void RandomWalkTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    SaveSubTask(writer, {{"walktask", &m_walk}});
    if (m_position.x != UNSET_POSITION.x || m_position.y != UNSET_POSITION.y)
        writer["position"] << m_position.x << m_position.y << endl;
    if (m_minDistance != -1.0f) writer["mindistance"] << m_minDistance << endl;
    if (m_maxDistance != -1.0f) writer["maxdistance"] << m_maxDistance << endl;
}

// Save omits unset values, and an omitted key leaves its member untouched here.
void RandomWalkTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"walktask", &m_walk}})) return;
        if (key == "position") {
            m_position = Utility::ReadFinitePoint2(reader, "position");
        } else if (key == "mindistance") {
            m_minDistance = reader.ReadDistance("mindistance");
        } else if (key == "maxdistance") {
            m_maxDistance = reader.ReadDistance("maxdistance");
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
