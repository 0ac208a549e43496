#pragma once
// The zone linker (entity extender "zone_linker"): named mission zones that move with the entity.
// Every step each linked zone is placed at the entity's position (its area moves with it). Links
// resolve lazily: a listed zone that does not exist yet is looked up again every step.
//
// Saved form: "l_zones" - the zone ids separated by single blanks - always written.
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xHelper {
class eZone;
}

namespace Game {

class ZoneLinker : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "zone_linker";

    ZoneLinker() { m_links.reserve(4); }
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new ZoneLinker; }

    // Links a zone: nothing for none or one linked already.
    void LinkZone(xHelper::eZone* zone);
    const string& ZoneNames() const { return m_names; }
    size_t LinkCount() const { return m_links.size(); }
    // Places every linked zone at the entity.
    void Follow();

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    struct Link {
        xHelper::eZone* zone = nullptr;
        eTag id;
    };
    void Rebuild();

    string m_names;
    std::vector<Link> m_links;
};

// Links the zone (or the mission zone of that id) to the entity when it has a zone linker.
void LinkZoneToEntity(xEntity::eEntity* entity, xHelper::eZone* zone);
void LinkZoneIdToEntity(xEntity::eEntity* entity, const eTag& id);

}  // namespace Game
