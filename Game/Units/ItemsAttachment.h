#pragma once
// The models hung on a unit's bones: weapons, armour pieces and the decorations of its level
// (entity extender "itemsattachment"). Each record names a bone (an attachment point) and the
// model hung there; the model is an instance of the root bone of that model's definition, mirrored
// in y as the models are built, linked under the bone.
//
// So far: setting the model of a point. Saving the records, the default candidates drawn at
// set-up and the editor page come with the units' equipment.
#include <memory>
#include <vector>

#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace xBone {
class eSkeleton;
}
namespace xEntity {
class eEntity;
}

namespace Game {

class ItemsAttachment : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "itemsattachment";

    struct Record {
        eTag point;
        xEntity::xRaw::eId model;
        // The instance hung on the point's bone, or null.
        std::unique_ptr<xBone::eSkeleton> attached;
    };

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new ItemsAttachment; }

    ItemsAttachment();
    ~ItemsAttachment() override;

    static ItemsAttachment* Find(const xEntity::eEntity* entity);

    // Hangs the model at the point (a record for the point is made when there is none), in place
    // of what hung there. Without `force`, a point that already holds this model is left alone
    // (false). An invalid model empties the point. A point the unit's skeleton lacks is reported
    // ("Entity %1% has no %2%"); a model that names no definition writes two console lines and
    // hangs nothing (the record keeps the model).
    bool SetAttachment(const xEntity::xRaw::eId& model, const eTag& point, bool force);
    bool HasAttachmentAt(const eTag& point) const;
    const std::vector<Record>& Records() const { return m_records; }

private:
    Record& RecordOf(const eTag& point);

    std::vector<Record> m_records;
};

}  // namespace Game
