/*
 * Holds one record per attachment point and hangs a separate copy of the model's skeleton on the
 * matching bone of the owner. LoadIt reads definitions and saves into records; MakeInstance copies
 * the names without the skeletons, and Initialise, run after the entity is attached, hangs what is
 * still missing and draws candidates for empty points. Loading, edits and random picks all go
 * through SetAttachment, which leaves the hanging to Attach. A record owns its skeleton, so
 * resetting that pointer is what takes a model off.
 */
#include "Game/Units/ItemsAttachment.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/BoneAttachmentKeys.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"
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

// Appending may move the vector, so a returned reference holds only until another point is added.
// Records stay in the order they were first named, the order Store writes.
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
    // Compares names only: without force, a model that could not be hung before is not tried
    // again.
    if (!force && record.model == model) return false;
    record.model = model;
    // Goes before Attach, which returns early on an invalid model, a missing bone or an unknown
    // definition; the point is then empty instead of keeping the old model.
    record.attached.reset();
    Attach(record);
    // The new model takes the kingdom's colour.
    if (EntityNationality* nationality = EntityNationality::Find(Owner());
        nationality && nationality->HasFatherland() && xScene::eScene::the)
        nationality->UpdateColor();
    // True means the record was set, even when Attach could hang nothing.
    return true;
}

void ItemsAttachment::Attach(Record& record) {
    const eTag& point = record.point;
    const xEntity::xRaw::eId& model = record.model;
    xEntity::eEntity* owner = Owner();
    // Without an owner the model stays in the record, and Initialise hangs it later.
    if (!model.Valid() || !owner) return;
    xBone::eBone* bone = xBone::eBone::Find(owner->Skeleton(), point);
    if (!bone) {
        xDebug::Error(SOURCE, __LINE__, format("Entity %1% has no %2%", xEntity::Name(owner), point.str()));
        return;
    }
    const xEntity::eEntity* prototype = model.Entity();
    if (!prototype || !prototype->RootBone()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't attach nonexistent model " << model.Text() << " to "
                                                << xEntity::Name(owner) << xConsole::endl
                                                << "Possible variants: incorrect inventory of unit; nonhero unit with "
                                                   "\"p_weapon\" or \"p_weapon_ext\" point"
                                                << xConsole::endl;
        return;
    }
    // Each record gets its own instance, so the definition's own bones stay out of the unit's
    // skeleton.
    record.attached = xBone::eSkeleton::MakeInstance(*prototype->RootBone());
    record.attached->SetWorldMatrix(MODEL_MIRROR);
    record.attached->LinkTo(bone);
}

void ItemsAttachment::Initialise() {
    const xEntity::eEntity* owner = Owner();
    if (!owner || owner->Raw()) return;
    // Index by index: a random pick may append nothing, but SetAttachment looks records up again.
    for (size_t i = 0; i < m_records.size(); ++i) {
        Record& record = m_records[i];
        // An instance's skeleton starts with the bones alone: the model its definition hangs on
        // the point is hung again.
        if (!record.attached && record.model.Valid()) Attach(record);
        // Still empty here means no model was named or hanging it failed; in both cases a
        // candidate may take the point.
        if (record.attached) continue;
        const std::vector<xEntity::xRaw::eId>* candidates = CandidatesOf(record.point);
        if (!candidates || candidates->empty()) continue;
        const xEntity::xRaw::eId pick = PickCandidate(*candidates);
        // RecordOf finds this existing record, so nothing is appended and the point reference
        // stays good through the call. A pick equal to a model that just failed returns at once.
        SetAttachment(pick, m_records[i].point, false);
    }
}

const std::vector<xEntity::xRaw::eId>* ItemsAttachment::CandidatesOf(const eTag& point) const {
    for (const auto& [p, candidates] : m_defaults)
        if (p == point) return &candidates;
    return nullptr;
}

void ItemsAttachment::OnNotify(xEntity::eNotify& notify) {
    if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Dda::ID);
    else if (notify.Code() == xEntity::NC_AfterAttach::ID) Initialise();
}

void ItemsAttachment::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (Utility::DDA_StringParam(m_records[i].point.str(), m_records[i].model.Text())) {
            const eTag point = m_records[i].point;
            // Forced, so that entering the same name hangs the model afresh.
            SetAttachment(xEntity::xRaw::eId(Utility::DDA_GetStringValue()), point, true);
        }
    }
}

void ItemsAttachment::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    for (const Record& record : m_records)
        writer["attachment"] << record.point.str() << record.model.Text() << xIo::xSdl::endl;
}

void ItemsAttachment::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("defaults")) {
        BoneIds defaults = ReadBoneIds(reader);
        const eTag& point = defaults.bone;
        std::vector<xEntity::xRaw::eId>& candidates = defaults.ids;
        bool known = false;
        for (auto& [p, list] : m_defaults) {
            if (p != point) continue;
            // A repeated point gets the new list in place of the old one and keeps its position.
            list = std::move(candidates);
            known = true;
            break;
        }
        if (!known) m_defaults.emplace_back(point, std::move(candidates));
        // Initialise walks the records, not the defaults, so the point needs a record, even an
        // empty one, to be given a candidate.
        RecordOf(point);
    } else if (cursor.AcceptItem("attachment")) {
        const BoneIds attachment = ReadBoneIds(reader);
        SetAttachment(attachment.First(), attachment.bone, true);
    }
    xEntity::eExtender::LoadIt(it);
}

void ItemsAttachment::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* p = dynamic_cast<const ItemsAttachment*>(prototype);
    if (!p || p == this) return;
    m_defaults = p->m_defaults;
    m_records.clear();
    // The skeletons stay with the prototype's records, which own them; the null makes Initialise
    // hang fresh ones.
    for (const Record& record : p->m_records) m_records.push_back(Record{record.point, record.model, nullptr});
}

}  // namespace Game
