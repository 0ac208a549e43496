#pragma once
// A loaded entity definition (".def" file): the prototype entity with the extenders and properties
// the file lists, the skeleton, the class tags, the flags, radius and height, the animation clips,
// the state machine's states, the views and the entity scripts. The engine's own items (zones,
// volumes, placer, texmodder, physics) become the prototype's engine extenders. The format is in
// engine/README.md ("Entity definitions").
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/Clip.h"
#include "engine/entity/EntityScript.h"
#include "engine/entity/FsmStates.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Views.h"

namespace xIo::xSdl {
class eReader;
}
namespace xBone {
class eSkeleton;
}

namespace xEntity {
class eEntity;
}

namespace xEntity::xRaw {

class eDefinition {
public:
    ~eDefinition();
    eDefinition(const eDefinition&) = delete;
    eDefinition& operator=(const eDefinition&) = delete;

    // Reads a definition (the reader at the top level of the file, or inside a block) and builds
    // its prototype through the prototype life cycle. Throws xIo::xSdl::EFormat for bad data (an
    // unregistered extender or property, a block of the wrong type, a bad value), naming the
    // resource, the line and the item.
    static std::unique_ptr<eDefinition> Read(const eId& id, xIo::xSdl::eReader& reader);

    const eId& Id() const { return m_id; }
    const string& ResourceName() const { return m_resource; }
    // The prototype (raw) entity.
    eEntity* Prototype() const { return m_prototype.get(); }
    // The class tags every instance starts with.
    const std::vector<eTag>& Tags() const { return m_tags; }
    // Flags the definition carries ("need_special_zone").
    const std::vector<string>& Flags() const { return m_flags; }
    bool HasFlag(std::string_view name) const;
    // The registered names of its extenders, in the file's order.
    std::vector<string> ExtenderNames() const;
    bool HasExtender(std::string_view name) const;
    float Radius() const { return m_radius; }
    float Height() const { return m_height; }
    const xBone::eSkeleton* Skeleton() const;
    // The animation clips, in file order.
    const std::vector<xBone::eClip>& Clips() const { return m_clips; }
    // The state machine's states (empty without an {fsm} item).
    const xFsm::eStates& Fsm() const { return m_fsm; }
    // The views every instance starts with.
    const std::vector<eView>& Views() const { return m_views; }
    // The scripts run on script notifications.
    const std::vector<eEntityScript>& Scripts() const { return m_scripts; }

private:
    eDefinition() = default;

    eId m_id;
    string m_resource;
    std::unique_ptr<eEntity> m_prototype;
    std::vector<eTag> m_tags;
    std::vector<string> m_flags;
    float m_radius = 0.0f;
    float m_height = 0.0f;
    std::vector<xBone::eClip> m_clips;
    xFsm::eStates m_fsm;
    std::vector<eView> m_views;
    std::vector<eEntityScript> m_scripts;
};

}  // namespace xEntity::xRaw
