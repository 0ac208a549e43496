// The walk under way of a foot path, kept in a save: without it a loaded unit searched its path
// again from where it stood and started its move afresh, a quant behind and on other curves than
// the saved game walked.
//
//     {course
//         {found 65536 30.0 12.0 0.0 20.0 12.0 0.0}   // the handle's value, then the waypoints, goal first
//         {line 20.0 12.0 24.5 12.0}                   // the walked segments, in order
//         {curve 24.5 14.0 2.0 -1.5707964 1.5707964}   // centre, radius, start angle, sweep
//         {controller 1 0.75 5.25}                     // task, distance into it, distance walked
//         {offset 0.1 -0.05}                           // the steering offset, when not zero
//         {stuck 2}                                    // the stuck count, when not zero
//         {replan}                                     // the next move update searches again
//         {blocked}                                    // the obstacle check has hit
//     }
//
// Every item is optional; an empty block is an idle path. The obstacle check's tables follow from
// the found path and the segments, so only its mark is kept.
#include <cmath>

#include "Game/AI/Chassis/FootPath.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/pather/Handle.h"

namespace Game::AI {

namespace {

// More than any search or curve build makes; a longer list in a save is damage.
constexpr int MAX_COURSE_ITEMS = 65536;

[[noreturn]] void RefuseCourse(xIo::xSdl::eReader& reader, const std::string& what) {
    const xIo::xSdl::eLexeme at = reader.PeekLexeme();
    throw xIo::xSdl::EFormat(reader.ResourceName(), at.line, at.column, "footpath course: " + what);
}

}  // namespace

void FootPath::SaveCourse(xIo::xSdl::eWriter& writer) const {
    using Block = xIo::xSdl::eWriter::eBlock;
    writer.begb("course");
    if (m_found.Count() > 0) {
        Block b(writer, "found");
        b << m_found.Handle().Value();
        for (const Vec3& point : m_found.Points()) writer << point.x << point.y << point.z;
    }
    for (const xPather::xLocomotion::eTask& task : m_locomotion.Tasks()) {
        if (task.IsCurve()) {
            Block b(writer, "curve");
            b << task.Centre().x << task.Centre().y << task.Radius() << task.Angle() << task.Sweep();
        } else {
            Block b(writer, "line");
            b << task.From().x << task.From().y << task.To().x << task.To().y;
        }
    }
    if (!m_locomotion.Tasks().empty()) {
        Block b(writer, "controller");
        b << m_controller.TaskIndex() << m_controller.TaskParameter() << m_controller.Travelled();
    }
    if (m_offset.x != 0.0f || m_offset.y != 0.0f) {
        Block b(writer, "offset");
        b << m_offset.x << m_offset.y;
    }
    if (m_stuck != 0) {
        Block b(writer, "stuck");
        b << m_stuck;
    }
    if (m_replan) Block b(writer, "replan");
    if (m_check->IsBlocked()) Block b(writer, "blocked");
    writer.endbl();
}

void FootPath::LoadCourse(xIo::xSdl::eReader& reader) {
    ResetPath();
    m_replan = false;
    m_stuck = 0;
    bool blocked = false;
    bool placed = false;
    int task = 0;
    float at = 0.0f;
    float travelled = 0.0f;
    int items = 0;
    // Each item once, the walked segments in order; every point on the map.
    reader.WalkKnownOnce(reader.BlockPath(), [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        it.consumed = 1;
        if (++items > MAX_COURSE_ITEMS) RefuseCourse(reader, "more than 65536 items");
        const std::string& key = it.Token();
        if (key == "found") {
            uint32_t handle = 0;
            reader >> handle;
            m_found.Setup(xPather::eHandle::FromValue(handle));
            for (int count = 0; !reader.End(); ++count) {
                if (count >= MAX_COURSE_ITEMS) RefuseCourse(reader, "more than 65536 waypoints");
                m_found.Add(Utility::ReadMapPoint(reader, "found"));
            }
        } else if (key == "line") {
            const Vec2 from = Utility::ReadMapPoint2(reader, "line");
            const Vec2 to = Utility::ReadMapPoint2(reader, "line");
            m_locomotion.AddTask(xPather::xLocomotion::eTask::Line(from, to));
        } else if (key == "curve") {
            const Vec2 centre = Utility::ReadMapPoint2(reader, "curve");
            const float radius = Utility::ReadMapLength(reader, "curve");
            const float angle = Utility::ReadFiniteFloat(reader, "curve");
            const float sweep = Utility::ReadFiniteFloat(reader, "curve");
            m_locomotion.AddTask(xPather::xLocomotion::eTask::Curve(centre, radius, angle, sweep));
        } else if (key == "controller") {
            reader >> task;
            // Lengths along the course.
            at = reader.ReadDistance("controller");
            travelled = reader.ReadDistance("controller");
            placed = true;
        } else if (key == "offset") {
            m_offset = Utility::ReadFinitePoint2(reader, "offset");
        } else if (key == "stuck") {
            m_stuck = Utility::ReadIntInRange(reader, "stuck", 0, MAX_COURSE_ITEMS);
        } else if (key == "replan") {
            m_replan = true;
        } else if (key == "blocked") {
            blocked = true;
        } else {
            it.consumed = 0;
        }
    }, {"line", "curve"});
    m_locomotion.Build();
    if (!m_locomotion.Tasks().empty()) {
        if (!placed) RefuseCourse(reader, "walked segments without a controller");
        if (!m_controller.Restore(&m_locomotion, task, at, travelled))
            RefuseCourse(reader, "the controller stands on no walked segment (task " + std::to_string(task) + ")");
        m_check->Build(m_found, m_locomotion);
    }
    m_check->SetBlocked(blocked);
    m_hasCourse = true;
}

}  // namespace Game::AI
