/*
 * Keeps the list of kingdom markers shown over an entity and works out where they lie on the
 * screen. Entries fill the front of a fixed array, newest first, and adding or removing one also
 * changes the flag count of its kingdom. Spawn and destroy notifications put the owner on the list
 * of painted entities and take it off. Size and scale are shared by all views, and both the screen
 * box and the picking tests derive from them, so a marker is picked where it is laid out.
 */
#include "Game/Flags/FlagView.h"

#include <algorithm>
#include <cmath>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/PaintedEntities.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/render/Camera.h"
#include "engine/script/Arguments.h"
#include "engine/ui/CameraControl.h"

namespace Game::Flags {

namespace {

// Distances beyond this count as this. The factor 0.02 in the scale formulas is 1/50, so the two
// must change together.
constexpr float FAR_DISTANCE = 50.0f;

// Scale at distance 0 and at FAR_DISTANCE; the values between are interpolated linearly.
struct Scale {
    float nearScale = 1.0f;
    float farScale = 0.5f;
};

Scale& FlagScale() {
    static Scale scale;
    return scale;
}

xSet::eFloat& FlagSize() {
    // The static reference registers the setting on the first call only; later calls reuse it.
    static xSet::eFloat& size = LocalTunable(xSet::RegisterFloat("zqFlagSize", 128.0f));
    return size;
}

// Kingdoms are matched by name alone; the human-player mark of the descriptor plays no part.
bool SameTag(const KingdomDescriptor& a, const KingdomDescriptor& b) { return a.GetName() == b.GetName(); }

const KingdomDescriptor* CurrentKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* current = players ? players->GetCurrentKingdom() : nullptr;
    return current ? &current->GetDescriptor() : nullptr;
}

}  // namespace

void RegisterFlagViewSettings() {
    // Called for its side effect: the first call registers "zqFlagSize", which would otherwise be
    // unknown until a size is first asked for.
    FlagSize();
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqFlagScale>("zqFlagScale");
}

void SetFlagSize(float size) { FlagSize().Set(size); }

void SetFlagScale(float nearScale, float farScale) { FlagScale() = {nearScale, farScale}; }

float GetFlagSize() { return FlagSize().Get(); }
float GetFlagScaleNear() { return FlagScale().nearScale; }
float GetFlagScaleFar() { return FlagScale().farScale; }

FlagView* GetFlagView(const xEntity::eEntity* entity) { return FindExtender<FlagView>(entity); }

// The entity's own view wins over those of its linked entities, of which the first suitable one is
// taken.
FlagView* FindFlagView(const xEntity::eEntity* entity) {
    if (!entity) return nullptr;
    if (FlagView* own = GetFlagView(entity)) return own;
    const xEntity::eLinker* linker = xEntity::Linker(entity);
    if (!linker) return nullptr;
    // A preview seen by this peer alone is not the flag's view: what every peer decides from the
    // views (a marker to hang, a marker to show) must not depend on it.
    for (const xEntity::eEntity* child : linker->Linked())
        if (child && (!child->Local() || entity->Local()))
            if (FlagView* view = GetFlagView(child)) return view;
    return nullptr;
}

FlagView::~FlagView() {
    // Takes back one count for each entry still held, since the view goes without RemoveAt being
    // called for them.
    for (int i = 0; i < m_count; ++i) AddKingdomCount(m_entries[static_cast<std::size_t>(i)].kingdom, -1);
}

void FlagView::AddKingdomCount(const KingdomDescriptor& kingdom, int change) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    // A kingdom that is not found, for example because the list is already gone, is passed over.
    if (Kingdom* found = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr) found->AddFlagCount(change);
}

void FlagView::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const FlagView* source = Utility::PrototypeAs<FlagView>(prototype);
    // Without a source view, or when the source is this very view, the members stay as they are.
    if (!source || source == this) return;
    m_entries = source->m_entries;
    m_count = source->m_count;
    m_offset = source->m_offset;
}

void FlagView::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // The offset is optional and is tried before the base class reads on from the same iterator;
    // without it the present offset stays.
    if (cursor.Accept("offset")) m_offset = Utility::ReadFinitePoint(it.reader, "offset");
    xEntity::eExtender::LoadIt(it);
}

void FlagView::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    const xEntity::eEntity* owner = Owner();
    // Handled before the owner is tested, so the spawn and destroy notifications are asked for
    // even while the owner is raw. Without this step the two branches below would not be reached.
    if (notify.Code() == xEntity::NC_Attach::ID) {
        Notify(xEntity::NC_Spawn::ID);
        Notify(xEntity::NC_Destroy::ID);
    } else if (!owner || owner->Raw()) {
        return;
    } else if (notify.Code() == xEntity::NC_Spawn::ID) {
        // The painted list holds ids, not pointers; the destroy branch must remove the same id.
        AddPaintedEntity(owner->ActorId());
    } else if (notify.Code() == xEntity::NC_Destroy::ID) {
        RemovePaintedEntity(owner->ActorId());
    }
}

bool FlagView::Shows(const KingdomDescriptor& kingdom, FlagKind kind) const {
    for (int i = 0; i < m_count; ++i) {
        const FlagViewEntry& entry = m_entries[static_cast<std::size_t>(i)];
        if (entry.kind == kind && SameTag(entry.kingdom, kingdom)) return true;
    }
    return false;
}

void FlagView::AddEmote(const KingdomDescriptor& kingdom, FlagKind kind) {
    // One entry per pair of kingdom and kind: a repeated add neither moves the entry to the front
    // nor counts it again, and it leaves an inactive entry inactive.
    if (Shows(kingdom, kind)) return;
    // A full list drops its last entry, the oldest, which also frees the slot the shift below
    // needs.
    if (m_count == MAX_ENTRIES) RemoveAt(MAX_ENTRIES - 1);
    // Shifts from the back so that no entry is overwritten before it is moved: A, B becomes a free
    // slot, A, B, and the new entry goes in front.
    std::move_backward(m_entries.begin(), m_entries.begin() + m_count, m_entries.begin() + m_count + 1);
    m_entries[0] = {kingdom, kind, true};
    ++m_count;
    AddKingdomCount(kingdom, 1);
}

void FlagView::RemoveAt(int index) {
    // The count must change first, because the move below overwrites this entry.
    AddKingdomCount(m_entries[static_cast<std::size_t>(index)].kingdom, -1);
    // Closes the gap and keeps the order: removing index 0 of A, B, C gives B, C, and the freed
    // third slot is reset.
    std::move(m_entries.begin() + index + 1, m_entries.begin() + m_count, m_entries.begin() + index);
    --m_count;
    m_entries[static_cast<std::size_t>(m_count)] = FlagViewEntry{};
}

void FlagView::RemoveEmote(const KingdomDescriptor& kingdom, FlagKind kind) {
    // Runs from the back because RemoveAt shifts the later entries down; those have been looked at
    // already, so none is skipped.
    for (int i = m_count - 1; i >= 0; --i) {
        const FlagViewEntry& entry = m_entries[static_cast<std::size_t>(i)];
        if (SameTag(entry.kingdom, kingdom) && (kind == KIND_NONE || entry.kind == kind)) RemoveAt(i);
    }
}

void FlagView::SetEmoteActive(const KingdomDescriptor& kingdom, FlagKind kind, bool active) {
    for (int i = 0; i < m_count; ++i) {
        FlagViewEntry& entry = m_entries[static_cast<std::size_t>(i)];
        // An entry already in the wanted state is passed over, so the event is sent only for a
        // real change.
        if (entry.kind != kind || !SameTag(entry.kingdom, kingdom) || entry.active == active) continue;
        entry.active = active;
        SendFlagEvent(EV_VIEW_ENTRY_ACTIVE, new ViewEntryActiveEventData(active, FlaggedEntity()));
    }
}

bool FlagView::ContainsKingdom(const KingdomDescriptor& kingdom) const {
    for (int i = 0; i < m_count; ++i)
        if (SameTag(m_entries[static_cast<std::size_t>(i)].kingdom, kingdom)) return true;
    return false;
}

bool FlagView::HasKind(FlagKind kind) const {
    if (kind == KIND_NONE) return m_count > 0;
    for (int i = 0; i < m_count; ++i)
        if (m_entries[static_cast<std::size_t>(i)].kind == kind) return true;
    return false;
}

// Prefers the kingdom of this peer's current player, then the newest entry, then an empty
// descriptor. The answer may therefore differ between peers.
KingdomDescriptor FlagView::DisplayedKingdom() const {
    const KingdomDescriptor* current = CurrentKingdom();
    if (current && ContainsKingdom(*current)) return *current;
    return m_count > 0 ? m_entries[0].kingdom : KingdomDescriptor();
}

// The same preference as DisplayedKingdom. When the current kingdom has several entries, the
// newest is returned.
FlagViewEntry FlagView::DisplayedEntry() const {
    if (const KingdomDescriptor* current = CurrentKingdom())
        for (int i = 0; i < m_count; ++i)
            if (SameTag(m_entries[static_cast<std::size_t>(i)].kingdom, *current)) return m_entries[static_cast<std::size_t>(i)];
    return m_count > 0 ? m_entries[0] : FlagViewEntry{};
}

// A marker entity linked to another stands for that other one; an unlinked owner is itself the
// flagged entity. Null only without an owner.
xEntity::eEntity* FlagView::FlaggedEntity() const {
    xEntity::eEntity* owner = Owner();
    if (owner && xEntity::Linked(owner))
        if (xEntity::eEntity* up = xEntity::Uplink(owner)) return up;
    return owner;
}

float FlagView::HalfSizeAt(float distance) {
    const float d = std::clamp(distance, 0.0f, FAR_DISTANCE);
    const Scale& scale = FlagScale();
    // With size 128 and scales 1.0 and 0.5, distance 0 gives a half size of 64, distance 25 gives
    // 48, and 50 or more gives 32.
    const float s = scale.nearScale + (scale.farScale - scale.nearScale) * d * 0.02f;
    return FlagSize().Get() * s * 0.5f;
}

xGeometry::eBox3 FlagView::ScreenCorners() const {
    const xEntity::eEntity* owner = Owner();
    const xEntity::eEntity* flagged = FlaggedEntity();
    if (!owner || !flagged) return {};
    const Vec3 ownerPosition = owner->Position();
    const Matrix44 transform = xRender::cameraPerspective.XFormMatrix();
    // Projected by the perspective camera, then taken back through the parallel one, which gives
    // the position in the coordinates of the flat overlay.
    const Vec3 f = xRender::cameraParallel.UnXform(transform.Xform(ownerPosition));
    const Vec3 a = xRender::cameraParallel.UnXform(transform.Xform(flagged->Position()));
    const float distance = std::clamp((ownerPosition - xRender::cameraPerspective.Origin()).Length(), 0.0f, FAR_DISTANCE);
    const Scale& scale = FlagScale();
    const float s = scale.nearScale + (scale.farScale - scale.nearScale) * distance * 0.02f;
    const float h = HalfSizeAt(distance);
    // The centre lies 60 percent of the way from the owner to the flagged entity: 100 and 200 give
    // 160. For an unlinked owner both are the same point.
    const float x = f.x + 0.6f * (a.x - f.x);
    const float y = f.y - (m_offset.z + h) * s;
    return {{x - h, y - h, f.z}, {x + h, y + h, f.z}};
}

ScreenRectangle FlagView::ScreenRect() const {
    const xGeometry::eBox3 corners = ScreenCorners();
    // The casts drop the fraction towards zero, so 10.9 becomes 10 and -0.5 becomes 0.
    return {static_cast<int>(corners.min.x), static_cast<int>(corners.min.y), static_cast<int>(corners.max.x),
            static_cast<int>(corners.max.y)};
}

xGeometry::eBox3 FlagView::ScreenBox() const {
    xGeometry::eBox3 corners = ScreenCorners();
    // The overlay's depth is the parallel camera's; the pick compares depths of the perspective
    // camera's projected space (0..1), so the box takes the flag's depth there.
    if (const xEntity::eEntity* owner = Owner()) corners.min.z = corners.max.z = xRender::cameraPerspective.Xform(owner->Position()).z;
    return xGeometry::eBox3::FromCorners(xSceneControl::ScreenToCamera(corners.min),
                                         xSceneControl::ScreenToCamera(corners.max));
}

// A view without entries shows nothing, so it cannot be picked even though its box can still be
// computed.
bool FlagView::OverlapsBox(const xGeometry::eBox3& box) const { return m_count > 0 && ScreenBox().Overlaps(box); }

bool FlagView::ContainsPoint(const Vec3& point) const {
    if (m_count == 0) return false;
    // The box is flat, with both corners at one depth, so only x and y are compared with it; the
    // point's own depth just has to lie within 0..1.
    return ScreenBox().Contains(Vec2(point.x, point.y)) && point.z >= 0.0f && point.z <= 1.0f;
}

}  // namespace Game::Flags

namespace xConsole {

int eAtom_zqFlagScale::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float nearScale = 1.0f;
    float farScale = 0.5f;
    // Both values go into locals first, so a bad second argument leaves the old pair of scales in
    // force.
    if (!xScript::GetFloatArgument(nearScale, args[0], "") || !xScript::GetFloatArgument(farScale, args[1], "")) return 0;
    if (!std::isfinite(nearScale) || !std::isfinite(farScale)) return 0;
    Game::Flags::SetFlagScale(nearScale, farScale);
    result = xDda::eValue();
    return 0;
}

}  // namespace xConsole
