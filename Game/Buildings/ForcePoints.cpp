/*
 * Turns the attack bones of a building's model into points with use counters, and saves and loads
 * those counters. Init fills two parallel vectors, so an index means the same point in both: the
 * bone gives the place, the counter the number of holders. Lock and Release move the counter,
 * while GetLogicPointPosition reads the bone. Bones are not saved, so after Load the points have
 * none until Init runs on the entity.
 */
#include "Game/Buildings/ForcePoints.h"

#include <limits>
#include <string>

#include "Game/Buildings/LevelSuffix.h"
#include "Game/Buildings/Upgrades.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
constexpr const char* SOURCE = "Buildings\\BuildingForcePoints";

bool IsAttackBone(const xBone::eBone* bone, int level) {
    const std::string name = bone->Name().str();
    return name.find("attack_p") != std::string::npos && ParseLevelSuffix(name) == level;
}
}  // namespace

void LogicPoint::Save(xIo::xSdl::eWriter& writer) const { writer["counter"] << counter << xIo::xSdl::endl; }

void LogicPoint::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "counter") return;
        item.consumed = 1;
        // The range leaves out negative counts but takes in the largest int, at which Lock stops
        // counting.
        counter = static_cast<int>(item.reader.ReadIntIn("counter", 0, std::numeric_limits<int>::max()));
    });
}

ForcePoints::ForcePoints() {
    m_bones.reserve(RESERVE);
    m_points.reserve(RESERVE);
}

int ForcePoints::CountAttackBones(const xBone::eBone* bone, int level) {
    if (!bone) return 0;
    int count = IsAttackBone(bone, level) ? 1 : 0;
    for (const xBone::eBone* child : bone->Children()) count += CountAttackBones(child, level);
    return count;
}

// Appends parent before children, depth first. A saved counter finds its bone by this order alone,
// so another walk would hand the counters to other bones.
void ForcePoints::CollectBones(const xBone::eBone* bone, int level) {
    if (!bone) return;
    if (IsAttackBone(bone, level)) m_bones.push_back(bone);
    for (const xBone::eBone* child : bone->Children()) CollectBones(child, level);
}

void ForcePoints::Init(const xEntity::eEntity* building, int level) {
    const xBone::eBone* root = building ? building->RootBone() : nullptr;
    const int found = CountAttackBones(root, level);
    m_bones.clear();
    CollectBones(root, level);
    // The counters survive when both level and bone count match, and a count of -1 matches any
    // number. With 2 bones saved for level 1, Init at level 1 with 2 bones keeps them, while 3
    // bones or level 2 start every point at 0.
    if (m_initialised && level == m_level && (m_bonesCount == -1 || m_bonesCount == found)) {
        // The same points as before (a loaded building): the counters stay.
        m_points.resize(m_bones.size());
    } else {
        m_points.assign(m_bones.size(), LogicPoint());
        m_level = level;
        m_initialised = true;
    }
    m_bonesCount = static_cast<int>(m_bones.size());
}

Vec3 ForcePoints::GetLogicPointPosition(int index) const {
    if (index < 0) {
        xDebug::Error(SOURCE, 104, format("%1% Expression failed: index >= 0", "Invalid index."));
        return {};
    }
    if (m_points.empty()) {
        xDebug::Error(SOURCE, 105, format("%1% Expression failed: !mLogicPoints.empty()", "Logic points empty."));
        return {};
    }
    // Both sizes are tested because they differ between Load and Init: with two points loaded and
    // no bones yet, index 1 fits the first vector and is stopped by the second.
    if (static_cast<std::size_t>(index) >= m_points.size() || static_cast<std::size_t>(index) >= m_bones.size()) {
        xDebug::Error(SOURCE, 106, format("%1% Expression failed: index < mLogicPoints.size()", "Invalid index."));
        return {};
    }
    return m_bones[static_cast<std::size_t>(index)]->WorldPosition();
}

void ForcePoints::Lock(int index) {
    // The caller passes the index of an existing point.
    int& counter = m_points[static_cast<std::size_t>(index)].counter;
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

void ForcePoints::Release(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_points.size()) return;
    int& counter = m_points[static_cast<std::size_t>(index)].counter;
    // A release without a matching lock would leave -1, which is outside the range Load reads, so
    // the counter goes back to 0.
    if (--counter < 0) {
        counter = 0;
        xConsole::eWriter(xConsole::MODE_ERROR) << "ForcePoints: incorrect remove candidate!" << xConsole::endl;
    }
}

void ForcePoints::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer["level"] << m_level << endl;
    writer["bones"] << m_bonesCount << endl;
    writer["is_init"] << m_initialised << endl;
    for (const LogicPoint& point : m_points) {
        writer.begb("logic_point") << endl;
        point.Save(writer);
        writer.endbl();
    }
}

void ForcePoints::Load(xIo::xSdl::eReader& reader) {
    m_bones.clear();
    m_points.clear();
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (item.Last() && m_initialised && m_level < 0)
            reader.Fail("force points built for level -1");
        if (!item.Named()) return;
        item.consumed = 1;
        const std::string& key = item.Token();
        // Before the first Init the level and the bone count are -1.
        if (key == "level")
            m_level = static_cast<int>(item.reader.ReadIntIn("level", -1, Upgrades::MAX_LEVELS));
        else if (key == "bones")
            m_bonesCount = static_cast<int>(item.reader.ReadIntIn("bones", -1, std::numeric_limits<int>::max()));
        else if (key == "is_init")
            item.reader >> m_initialised;
        else if (key == "logic_point") {
            item.reader.ListItem();
            // Points are appended in the order Save wrote them, which is the bone order.
            m_points.emplace_back().Load(item.reader);
        }
    });
}

}  // namespace Game
