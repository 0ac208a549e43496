#include "Game/Units/ItemsAttachment.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Matrix34.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "Units/ItemsAttachment";

// Models are built mirrored in y.
const Matrix34 MODEL_MIRROR(Matrix33(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f)), Vec3());

}  // namespace

ItemsAttachment::ItemsAttachment() = default;
ItemsAttachment::~ItemsAttachment() = default;

ItemsAttachment* ItemsAttachment::Find(const xEntity::eEntity* entity) { return xEntity::Extender<ItemsAttachment>(entity); }

ItemsAttachment::Record& ItemsAttachment::RecordOf(const eTag& point) {
    for (Record& record : m_records)
        if (record.point == point) return record;
    m_records.push_back(Record{point, {}, nullptr});
    return m_records.back();
}

bool ItemsAttachment::HasAttachmentAt(const eTag& point) const {
    for (const Record& record : m_records)
        if (record.point == point) return true;
    return false;
}

bool ItemsAttachment::SetAttachment(const xEntity::xRaw::eId& model, const eTag& point, bool force) {
    Record& record = RecordOf(point);
    if (!force && record.model == model) return false;
    record.model = model;
    record.attached.reset();
    xEntity::eEntity* owner = Owner();
    if (!model.Valid() || !owner) return true;
    xBone::eBone* bone = xBone::eBone::Find(owner->Skeleton(), point);
    if (!bone) {
        xDebug::Error(SOURCE, __LINE__, format("Entity %1% has no %2%", xEntity::Name(owner), point.str()));
        return true;
    }
    const xEntity::eEntity* prototype = model.Entity();
    if (!prototype || !prototype->RootBone()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't attach nonexistent model " << model.Text() << " to "
                                                << xEntity::Name(owner) << xConsole::endl
                                                << "Possible variants: incorrect inventory of unit; nonhero unit with "
                                                   "\"p_weapon\" or \"p_weapon_ext\" point"
                                                << xConsole::endl;
        return true;
    }
    record.attached = xBone::eSkeleton::MakeInstance(*prototype->RootBone());
    record.attached->SetWorldMatrix(MODEL_MIRROR);
    record.attached->LinkTo(bone);
    return true;
}

}  // namespace Game
