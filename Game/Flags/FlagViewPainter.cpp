/*
 * Draws the flag markers, hover and selection rings and emotion icons that hang over entities in
 * the world. Events keep the hovered and selected ids, the painted list and the render object up
 * to date. Each Paint turns the painted entities into draw records, sorts them by their distance
 * to a camera plane, and sends one quad per filled slot to the sprite batch. A record's slots hold
 * sprite codes: below 24 a kingdom marker, 24 to 31 a ring, from 32 an emotion. The record pool is
 * refilled from the start every frame, and Paint does nothing until the render object exists.
 */
#include "Game/Flags/FlagViewPainter.h"

#include <algorithm>
#include <cmath>

#include "Game/EntityExtenders/EmotionsDB.h"
#include "Game/EntityExtenders/EmotionsManager.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Utility/SelectionEvents.h"
#include "Game/Flags/FlagPainterSettings.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/PaintedEntities.h"
#include "Game/Flags/PendingFlagPreviews.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Units.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Opacity.h"
#include "engine/net/Multiplayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Context.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace Game::Flags {

namespace {

constexpr int EV_RENDER_READY = 13061;
// Init and Destroy both walk this list, so an event added here is also released again.
constexpr int PAINTER_EVENTS[] = {EV_RENDER_READY,
                          xEntity::EVENT_ENTITY_ENTERED,
                          xEntity::EVENT_ENTITY_REMOVED,
                          EntitySelect::EV_HOVER_ENTERED,
                          EntitySelect::EV_HOVER_LEFT,
                          EntitySelect::EV_SELECTION_MADE,
                          EntitySelect::EV_SELECTION_DROPPED,
                          EntitySelect::EV_SELECTION_SET};
constexpr float MIN_OPACITY = 0.1f;
// Tied to the factor 0.02 in Placement, which is 1 / 50: change both together, or the scale no
// longer ends at the far value.
constexpr float PAINTER_FAR_DISTANCE = 50.0f;
// Eight ring frames from code 24 end at 31, just below the emotion codes; more would run into
// them.
constexpr int ANIMATION_FRAMES = 8;
constexpr const char* BATCHING = "sprite.batching";
constexpr const char* LAYER_FIRST = "zqFlagLayerFirst";
const eTag HEAD_BONE("head_fx_point");

// The index in this table is the colour part of a marker's sprite code, so the order has to match
// the order of the colours in the atlas.
constexpr std::array<std::array<float, 3>, 6> REFERENCE_RGB{{
    {108, 171, 255}, {144, 87, 96}, {143, 225, 203}, {255, 99, 94}, {255, 159, 98}, {221, 155, 255},
}};

// The position of a tag is added to CODE_EMOTE to pick the icon, so "attack" is 32 and "building"
// 38. Reordering the tags changes the icons.
const std::array<eTag, EMOTE_COUNT>& EmoteTags() {
    static const std::array<eTag, EMOTE_COUNT> tags{eTag("attack"), eTag("search"), eTag("collect"), eTag("fear"),
                                                    eTag("quest"),  eTag("party"),  eTag("building")};
    return tags;
}

// A zero vector comes back unchanged, which avoids the division by zero.
Vec3 Normalised(Vec3 v) {
    const float length = v.Length();
    return length > 0.0f ? v * (1.0f / length) : v;
}

// The player's kingdom is looked up again by its descriptor, so the result is null when the
// mission's kingdoms do not hold it. Callers treat null as "no own kingdom".
const Kingdom* PainterCurrentKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!players || !players->HasCurrentPlayer() || !kingdoms) return nullptr;
    const Kingdom* kingdom = players->GetCurrentKingdom();
    return kingdom ? kingdoms->FindKingdom(kingdom->GetDescriptor()) : nullptr;
}

bool SameKingdom(const KingdomDescriptor& a, const KingdomDescriptor& b) { return a.GetName() == b.GetName(); }

// The scene is asked first; only an id it does not know is looked for among the previews of
// pending flags. The result is null for an id neither knows.
xEntity::eEntity* FindPainted(unsigned short id) {
    if (xScene::eScene::the)
        if (xEntity::eEntity* entity = xScene::eScene::the->FindEntity(eEntityObjectId(id))) return entity;
    const PendingFlagPreviews* control = PendingFlagPreviews::Find();
    return control ? control->FindPendingFlagEntity(id) : nullptr;
}

// The opacity has to be above the limit: an entity at exactly 0.1 is not shown.
bool ShowsEntity(const xEntity::eEntity* entity) {
    return entity && entity->Visible() && xEntity::xOpacity::Get(entity) > MIN_OPACITY;
}

// Signed distance of the record's anchor from the plane, rounded to thousandths, so that anchors
// differing only by tiny float noise mostly compare as equal.
double SortKey(const FlagDrawRecord& record, const xGeometry::ePlane& plane) {
    const double value = static_cast<double>(plane.normal.Dot(record.a) + plane.offset);
    return std::round(value * 1000.0) / 1000.0;
}

// Anything but a flag gives NO_ENTITY, so hovering or selecting another kind of item clears the
// stored flag id.
int EntityId(const eEvent& event) {
    if (const auto* data = event.DataAs<EntitySelect::SelectionItemEventData>()) {
        const xEntity::eEntity* entity = data->item.Entity();
        if (data->item.type.kind == EntitySelect::KIND_FLAG && entity) return entity->ActorId();
    }
    return ZQFlagViewPainter::NO_ENTITY;
}

}  // namespace

// Normalising removes brightness, so only the mix of the channels counts. Pure red becomes (1, 0,
// 0) and scores about 0.12 against (255, 99, 94), the smallest of the six, which gives 3; a dark
// red gives 3 as well.
int NearestColour(uint32_t colour) {
    constexpr float SCALE = 1.0f / 255.0f;
    Vec3 c(static_cast<float>((colour >> 16) & 0xFF) * SCALE, static_cast<float>((colour >> 8) & 0xFF) * SCALE,
           static_cast<float>(colour & 0xFF) * SCALE);
    // One step in a single channel already exceeds this limit, so only exact black takes the
    // fallback, which ends at index 0.
    c = c.SqrLength() > 1e-10f ? Normalised(c) : Vec3::K;
    int best = 0;
    float bestValue = 0.0f;
    for (int i = 0; i < static_cast<int>(REFERENCE_RGB.size()); ++i) {
        const auto& rgb = REFERENCE_RGB[static_cast<std::size_t>(i)];
        const float value = 1.0f - c.Dot(Normalised(Vec3(rgb[0], rgb[1], rgb[2])));
        if (i == 0 || value < bestValue) {
            best = i;
            bestValue = value;
        }
    }
    return best;
}

// The time since the emotion began is folded into a cycle of show time plus pause. With show 3,
// pause 2 and fade 0.5, 5.25 seconds fold to 0.25, and alpha is 0.25 / 0.5 = 0.5; at 4 seconds the
// cycle is in its pause and the result is -1. Callers must test the index, not alpha: without a
// fade time alpha is 1 even in the pause.
int EmoteFrame(const xEntity::eEntity* entity, float nowSeconds, float& alpha) {
    alpha = 0.0f;
    const AI::EmotionsManager* emotions = AI::EmotionsManager::Find(entity);
    if (!emotions || emotions == &AI::EmotionsManager::SharedDefault()) return -1;
    const auto& tags = EmoteTags();
    const auto found = std::find(tags.begin(), tags.end(), emotions->Current());
    if (found == tags.end()) return -1;
    // Without the emotions table an emotion repeats every second with no pause.
    float show = 1.0f, pause = 0.0f;
    if (const AI::EmotionsDB* table = AI::EmotionsDB::Instance()) {
        const AI::EmotionsDB::Entry& entry = table->Find(emotions->Current());
        show = entry.time;
        pause = entry.pause;
    }
    const float period = show + pause;
    const float h = period > 0.0f ? std::fmod(nowSeconds - emotions->StartTime(), period) : 0.0f;
    // A fade longer than half the show time never reaches full strength: show 1 and fade 1 peak at
    // 0.5.
    const float fade = PainterSettings().fadeTime;
    // Without a fade time the emote shows at full strength.
    alpha = fade > 0.0f ? std::min(std::clamp(show - h, 0.0f, fade), std::clamp(h, 0.0f, fade)) / fade : 1.0f;
    return h <= show ? static_cast<int>(found - tags.begin()) : -1;
}

int AnimationFrame(uint32_t clockMs) {
    // The lower bound of 1 prevents a division by zero. With a delay of 100, 1250 ms give 12, and
    // 12 % 8 is frame 4.
    const int delay = std::max(PainterSettings().frameDelayMs, 1);
    return static_cast<int>((xUnits::ToMillisecond(clockMs) / static_cast<uint32_t>(delay)) % ANIMATION_FRAMES);
}

// Both points are projected by the perspective camera and taken back through the parallel one,
// which gives overlay coordinates. Size shrinks with the distance of a from the camera: with size
// 128 and scales 1.0 and 0.5, a marker 25 away has scale 0.75 and a half size of 48. Depth comes
// from a alone.
void Placement(const Vec3& a, const Vec3& b, const Vec2& offset, Vec3& lower, Vec3& upper) {
    const Matrix44 transform = xRender::cameraPerspective.XFormMatrix();
    const Vec3 ap = xRender::cameraParallel.UnXform(transform.Xform(a));
    const Vec3 bp = xRender::cameraParallel.UnXform(transform.Xform(b));
    const float d = std::clamp((a - xRender::cameraPerspective.Origin()).Length(), 0.0f, PAINTER_FAR_DISTANCE);
    const float nearScale = GetFlagScaleNear();
    const float scale = nearScale + (GetFlagScaleFar() - nearScale) * d * 0.02f;
    const float half = GetFlagSize() * scale * 0.5f;
    // The marker stands 60% of the way from a to b horizontally; when both are the same point it
    // stays on a.
    const float x = ap.x + 0.6f * (bp.x - ap.x) + offset.x * scale;
    const float y = ap.y - (offset.y + half) * scale;
    lower = {x - half, y - half, ap.z};
    upper = {x + half, y + half, ap.z};
}

// --- the sprite batch ----------------------------------------------------------------------------

FlagViewRender::FlagViewRender() : eBatch(TypeId()) {
    operation = LAYER_FIRST;
    // If the atlas cannot be created, sprite stays null and Add writes no vertices.
    if (xRender::xSprite::eSprite* atlas = xRender::xSprite::eSprite::Create(ATLAS, 1, 1, 2)) {
        atlas->materialFlags |= 0x1000;
        sprite = atlas;
    }
}

int FlagViewRender::TypeId() {
    static const int type = NewType();
    return type;
}

FlagViewRender::~FlagViewRender() {
    if (sprite) const_cast<xRender::xSprite::eSprite*>(sprite)->Release();
}

// Draw must set slot and highlighted for the record before each call, since both the sprite code
// and the stacking step depend on them.
void FlagViewRender::Add(const FlagDrawRecord& record) {
    xRender::eSpriteVertex* quad = Next();
    if (!quad || !sprite) return;
    const uint8_t code = record.frames[static_cast<std::size_t>(slot)];
    auto* atlas = const_cast<xRender::xSprite::eSprite*>(sprite);
    // The one atlas sprite serves all quads, so its frame is chosen anew for each. Position and
    // colour are overwritten below.
    atlas->FrameIndex(code);
    atlas->InitVertices(eQuantImpl::current, 0, 1000.0f, 0.0f, 16, quad);
    // With a ring in slot 1 the markers behind the first start at slot 2. Taking one off keeps
    // their steps at 1, 2, 3, so the stack does not jump when the flag is hovered.
    const int k = slot >= 2 && highlighted ? slot - 1 : slot;
    Vec2 stack(0.0f, 0.0f);
    // Only kingdom markers are stacked; a ring stays centred on the marker in slot 0.
    if (code < CODE_RING) {
        const float size = GetFlagSize();
        const Vec2& many = PainterSettings().manyOffset;
        stack = Vec2(many.x * size * static_cast<float>(k), many.y * size * static_cast<float>(k));
    }
    Vec3 lower, upper;
    Placement(record.a, record.b, Vec2(record.offset.x + stack.x, record.offset.y + stack.y), lower, upper);
    // Alpha goes into the top byte and the rest is white: alpha 0.5 gives 0x7FFFFFFF. The
    // kingdom's colour comes from the chosen atlas frame, not from here.
    const uint32_t colour = (static_cast<uint32_t>(std::clamp(static_cast<int>(record.alpha * 255.0f), 0, 255)) << 24) | 0x00FFFFFFu;
    quad[0].x = lower.x; quad[0].y = lower.y; quad[0].z = lower.z;
    quad[1].x = lower.x; quad[1].y = upper.y; quad[1].z = lower.z;
    quad[2].x = upper.x; quad[2].y = lower.y; quad[2].z = lower.z;
    quad[3].x = upper.x; quad[3].y = upper.y; quad[3].z = upper.z;
    for (int i = 0; i < 4; ++i) quad[i].color = colour;
}

// --- the painter ---------------------------------------------------------------------------------

ZQFlagViewPainter::ZQFlagViewPainter() : m_records(MAX_RECORDS) {}

ZQFlagViewPainter::~ZQFlagViewPainter() = default;

const xScene::eExtender::eIR_Info& ZQFlagViewPainter::E_StaticInfo() const { return Utility::SceneExtenderRecord<ZQFlagViewPainter>(); }

void ZQFlagViewPainter::Init() {
    for (int id : PAINTER_EVENTS) SetHandler(id, true);
    const ZQOptions* options = ZQOptions::Instance();
    // Replaces the member's default of true: the filter is on only in a multiplayer game whose
    // options ask for it.
    m_validOnly = options && Multiplayer::Initialized() && const_cast<ZQOptions*>(options)->GameSpecific().ShowValidFlagsOnly();
}

void ZQFlagViewPainter::Destroy() {
    for (int id : PAINTER_EVENTS) SetHandler(id, false);
}

// A repeated ready event replaces the render object and destroys the previous one.
void ZQFlagViewPainter::CreateRender() { m_render = std::make_unique<FlagViewRender>(); }

void ZQFlagViewPainter::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_RENDER_READY: CreateRender(); break;
        case xEntity::EVENT_ENTITY_ENTERED:
            if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) {
                const xEntity::eEntity* entity = data->Entity();
                // Only units that can show emotions are added here; flag entities get on the list
                // through their view.
                if (entity && !entity->Raw() && AI::EmotionsManager::Find(entity)) AddPaintedEntity(entity->ActorId());
            }
            break;
        case xEntity::EVENT_ENTITY_REMOVED:
            if (const auto* data = event.DataAs<xEntity::eEntityEventData>(); data && data->Entity())
                RemovePaintedEntity(data->Entity()->ActorId());
            break;
        case EntitySelect::EV_HOVER_ENTERED: m_hovered = EntityId(event); break;
        case EntitySelect::EV_HOVER_LEFT: m_hovered = NO_ENTITY; break;
        case EntitySelect::EV_SELECTION_DROPPED:
            m_hovered = NO_ENTITY;
            m_selected = NO_ENTITY;
            break;
        case EntitySelect::EV_SELECTION_MADE: {
            // Cleared first, so an empty list or one that starts with something other than a flag
            // deselects. Only the first item counts.
            m_selected = NO_ENTITY;
            const auto* data = event.DataAs<EntitySelect::SelectionListEventData>();
            if (data && !data->list.empty()) {
                const EntitySelect::SelectionItem& first = data->list.front();
                if (first.type.kind == EntitySelect::KIND_FLAG && first.Entity()) m_selected = first.Entity()->ActorId();
            }
            break;
        }
        case EntitySelect::EV_SELECTION_SET: m_selected = EntityId(event); break;
        default: break;
    }
}

// Null when all MAX_RECORDS are taken. The reset matters because the pool is reused: otherwise
// slots filled in an earlier frame would be drawn again.
FlagDrawRecord* ZQFlagViewPainter::Append() {
    if (m_count >= m_records.size()) return nullptr;
    FlagDrawRecord& record = m_records[m_count++];
    record = FlagDrawRecord{};
    return &record;
}

// Here i counts the entries that pass the filters, not those of the view, so skipped entries leave
// no gap in the stack. The record is taken at the first one that passes, and a flag with nothing
// to show uses none.
void ZQFlagViewPainter::AddFlagRecords(const xEntity::eEntity& entity, bool hidden, const Kingdom* current, int frame) {
    const FlagView* view = GetFlagView(&entity);
    if (!view) return;
    const xEntity::eEntity* flagged = view->FlaggedEntity();
    const bool own = current && view->ContainsKingdom(current->GetDescriptor());
    const bool visible = ShowsEntity(flagged);
    const bool hovered = m_hovered == entity.ActorId();
    const bool selected = m_selected == entity.ActorId();
    const Kingdoms* kingdoms = Kingdoms::Get();
    FlagDrawRecord* record = nullptr;
    int i = 0;
    for (int e = 0; e < view->Count(); ++e) {
        const FlagViewEntry& entry = view->Entry(e);
        if (entry.kind == KIND_NONE) continue;
        // When the flagged entity is invisible or in the fog, only explore entries remain.
        if (!(visible && !hidden) && entry.kind != KIND_EXPLORE) continue;
        const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(entry.kingdom) : nullptr;
        if (!kingdom) continue;
        const bool isCurrent = current && SameKingdom(entry.kingdom, current->GetDescriptor());
        // Without a current kingdom no entry is the player's own: inactive ones are skipped too.
        if (m_validOnly && !isCurrent && !entry.active) continue;
        // Slot 1 is kept for the ring when there is one: entries 0, 1, 2 go to slots 0, 2, 3.
        // Eight entries and a ring fill exactly the nine slots.
        const int slot = (hovered || selected) && i > 0 ? i + 1 : i;
        if (slot >= FlagDrawRecord::SLOTS) break;
        if (i == 0) {
            record = Append();
            if (!record) return;
            record->a = entity.Position();
            record->b = flagged ? flagged->Position() : entity.Position();
            record->offset = Vec2(0.0f, view->Offset().z);
            record->alpha = 1.0f;
            // Selection wins over hover: a selected flag has the animated ring, a merely hovered
            // one stays on code 24.
            if (hovered || selected) record->frames[1] = static_cast<uint8_t>(CODE_RING + (selected ? frame : 0));
        }
        // Six colours per kind: kind 2 with colour 3 is code 15.
        record->frames[static_cast<std::size_t>(slot)] = static_cast<uint8_t>(entry.kind * 6 + NearestColour(kingdom->GetColor()));
        // Brings the player's own marker to the front slot, which is drawn last. From A, B, own
        // the order becomes own, B, A; with several own entries the last one ends in front.
        if (own && slot > 0 && isCurrent) std::swap(record->frames[0], record->frames[static_cast<std::size_t>(slot)]);
        ++i;
    }
}

void ZQFlagViewPainter::AddEmoteRecord(const xEntity::eEntity& entity, bool hidden) {
    float alpha = 0.0f;
    const int emote = EmoteFrame(&entity, xUnits::ToSecond(eQuantImpl::current), alpha);
    if (hidden || !ShowsEntity(&entity) || emote < 0 || emote >= EMOTE_COUNT) return;
    // An entity without a skeleton or without the head bone shows no icon.
    const xBone::eBone* head = entity.RootBone() ? xBone::eBone::Find(entity.RootBone(), HEAD_BONE) : nullptr;
    if (!head) return;
    FlagDrawRecord* record = Append();
    if (!record) return;
    const float size = GetFlagSize();
    const Vec2& offset = PainterSettings().emoteOffset;
    record->a = head->WorldPosition();
    record->b = entity.Position();
    // Placement subtracts the vertical offset, so the minus sign makes a positive setting raise y.
    record->offset = Vec2(offset.x * size, -offset.y * size);
    record->alpha = alpha;
    record->frames[0] = static_cast<uint8_t>(CODE_EMOTE + emote);
}

// The ring frame and the current kingdom are read once, so all rings of a frame run in step. An
// entity can yield both a flag record and an emotion record.
void ZQFlagViewPainter::BuildRecords() {
    const int frame = AnimationFrame(eQuantImpl::current);
    const Kingdom* current = PainterCurrentKingdom();
    m_count = 0;
    for (unsigned short id : PaintedEntities()) {
        const xEntity::eEntity* entity = FindPainted(id);
        if (!entity || entity->Raw()) continue;
        // Without a current kingdom nothing counts as hidden by fog.
        const bool hidden = current && FogOfWar::IsEntityHidden(entity, *current);
        AddFlagRecords(*entity, hidden, current, frame);
        if (ShowEmotes()) AddEmoteRecord(*entity, hidden);
    }
    const xGeometry::ePlane plane = xRender::cameraPerspective.Frustum()[5];
    // Only the filled part of the pool is sorted; what lies behind it is left over from earlier
    // frames.
    std::sort(m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(m_count),
              [&](const FlagDrawRecord& x, const FlagDrawRecord& y) { return SortKey(x, plane) < SortKey(y, plane); });
}

void ZQFlagViewPainter::Paint() {
    if (!m_render) return;
    BuildRecords();
    Draw();
}

void ZQFlagViewPainter::Draw() {
    const xRender::eContext* context = xRender::eContext::Current();
    if (!m_render || !context || !context->Has(BATCHING) || !context->Has(LAYER_FIRST) || context->SwitchedOff(BATCHING) ||
        context->SwitchedOff(LAYER_FIRST))
        return;
    FlagViewRender& render = *m_render;
    // Quads left in the open batch. It can reach 0 in the middle of a record, and the next slot
    // then ends the batch and starts another.
    int room = 0;
    for (std::size_t r = 0; r < m_count; ++r) {
        const FlagDrawRecord& record = m_records[r];
        // EMPTY is 255 and would pass the second comparison, hence the separate test.
        render.highlighted = record.frames[1] != FlagDrawRecord::EMPTY && record.frames[1] >= CODE_RING;
        // Slots go from last to first, so the front marker is added after the ring and the markers
        // stacked behind it.
        for (int slot = FlagDrawRecord::SLOTS - 1; slot >= 0; --slot) {
            if (record.frames[static_cast<std::size_t>(slot)] == FlagDrawRecord::EMPTY) continue;
            if (room == 0) {
                if (render.Open()) render.End();
                // The request counts records, not quads: with 10 records and r at 4 it asks for 6,
                // though each may need several quads. The inner loop relies on the returned room
                // instead.
                room = render.Start(static_cast<int>(m_count - r));
                // No room in a fresh batch drops the remaining markers of this frame.
                if (room == 0) {
                    xConsole::eWriter(xConsole::MODE_ERROR) << "[ZQFlagViewPainter][paint] can't paint cos of batch is full!!!\n";
                    return;
                }
            }
            render.slot = slot;
            render.Add(record);
            --room;
        }
    }
    // Closes the last batch, which the loop leaves open.
    if (render.Open()) render.End();
}

void RegisterFlagViewPainter() {
    Utility::RegisterSceneExtender<ZQFlagViewPainter>(1);
    RegisterFlagPainterSettings();
    // Builds the tag table at registration instead of at the first emotion drawn.
    EmoteTags();
}

}  // namespace Game::Flags
