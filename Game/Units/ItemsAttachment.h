#pragma once
// The models hung on a unit's bones: weapons, armour pieces and the decorations of its level
// (entity extender "itemsattachment"). Each record names a bone (an attachment point) and the
// model hung there; the model is an instance of the root bone of that model's definition, mirrored
// in y as the models are built, linked under the bone.
//
//     {"itemsattachment" {defaults "p_weapon" "axe" "sword"} {attachment "p_shield" "shield"}}
//
// A point with candidates and nothing hung on it takes one of them at random when the unit is
// set up. Saved: one {attachment "<point>" "<model>"} per record, in order.
#include <memory>
#include <utility>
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
    const std::vector<std::pair<eTag, std::vector<xEntity::xRaw::eId>>>& Defaults() const { return m_defaults; }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    Record& RecordOf(const eTag& point);
    void Initialise();
    // Hangs the record's model on its point (nothing for an invalid model or without an owner).
    void Attach(Record& record);
    const std::vector<xEntity::xRaw::eId>* CandidatesOf(const eTag& point) const;

    // In the order the points were first named.
    std::vector<std::pair<eTag, std::vector<xEntity::xRaw::eId>>> m_defaults;
    std::vector<Record> m_records;
};

}  // namespace Game
