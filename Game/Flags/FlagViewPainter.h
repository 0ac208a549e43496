#pragma once
// The markers over the world (scene extender "zqflagviewpainter"): every rendered frame, for each
// painted entity (PaintedEntities.h), one sprite per kingdom entry of its flag view in the
// kingdom's colour, stacked diagonally, with a ring when the flag is hovered (code 24) or
// selected (24 to 31, animated); and for a unit showing an emotion, the emotion's icon over its
// head, fading in and out. All sprites come from the atlas "/texture/fx/billboards/ff_atlas" and
// go through one sprite batch into the render layer "zqFlagLayerFirst".
//
// It follows the selection's events: 7000084 / 7000085 (hover entered / left), 7000268 (the
// selection dropped), 7000271 (a click's selection), 7000274 (selection set). The render object
// is made on 13061; units with an emotion join the painted list as they enter the scene (13023)
// and every id leaves it when its entity leaves the scene (13031), so removed units do not fill
// the list.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"
#include "engine/render/Batch.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Kingdom;
}

namespace Game::Flags {

class FlagView;

// One sprite stack of a frame: a flag's entries (and ring) or one emote.
struct FlagDrawRecord {
    static constexpr uint8_t EMPTY = 0xFF;
    static constexpr int SLOTS = 9;
    Vec3 a;
    Vec3 b;
    Vec2 offset;
    float alpha = 1.0f;
    std::array<uint8_t, SLOTS> frames{EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY};
};

constexpr uint8_t CODE_RING = 24;
constexpr uint8_t CODE_EMOTE = 32;
constexpr int EMOTE_COUNT = 7;

// The reference colour nearest the kingdom colour (0xAARRGGBB; alpha ignored): the smallest
// 1 - c . reference with c normalised (black counts as the z vector); the lower index on a tie.
int NearestColour(uint32_t colour);
// The emote index of the entity's emotion now and its alpha, or -1 (no emotion, not one of the
// seven, or in the pause).
int EmoteFrame(const xEntity::eEntity* entity, float nowSeconds, float& alpha);
// The animation frame of the selection ring at a clock value (milliseconds).
int AnimationFrame(uint32_t clockMs);

// The sprite batch of the markers.
class FlagViewRender : public xRender::xSprite::eBatch {
public:
    static constexpr const char* ATLAS = "/texture/fx/billboards/ff_atlas";
    FlagViewRender();
    ~FlagViewRender() override;
    FlagViewRender(const FlagViewRender&) = delete;
    FlagViewRender& operator=(const FlagViewRender&) = delete;

    // One sprite of the record's current slot into the next quad.
    void Add(const FlagDrawRecord& record);
    bool HasSprite() const { return sprite != nullptr; }
    // The batch type of the class, taken once from the engine's counter.
    static int TypeId();

    int slot = 0;
    bool highlighted = false;
};

// The two corners of a marker's square on the overlay (lower, upper).
void Placement(const Vec3& a, const Vec3& b, const Vec2& offset, Vec3& lower, Vec3& upper);

class ZQFlagViewPainter : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "zqflagviewpainter";
    static constexpr std::size_t MAX_RECORDS = 8002;
    static constexpr int NO_ENTITY = -1;

    ZQFlagViewPainter();
    ~ZQFlagViewPainter() override;

    void Init() override;
    void Destroy() override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    void Paint() override;
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent& event) override;

    int Hovered() const { return m_hovered; }
    int Selected() const { return m_selected; }
    bool ValidOnly() const { return m_validOnly; }
    void ValidOnly(bool on) { m_validOnly = on; }
    FlagViewRender* Render() const { return m_render.get(); }
    // The frame's records, sorted, before drawing (tests read them).
    const FlagDrawRecord* Records() const { return m_records.data(); }
    std::size_t RecordCount() const { return m_count; }
    // Builds the frame's records without drawing them.
    void BuildRecords();
    void CreateRender();

private:
    void AddFlagRecords(const xEntity::eEntity& entity, bool hidden, const Kingdom* current, int frame);
    void AddEmoteRecord(const xEntity::eEntity& entity, bool hidden);
    FlagDrawRecord* Append();
    void Draw();

    int m_hovered = NO_ENTITY;
    int m_selected = NO_ENTITY;
    bool m_validOnly = true;
    std::unique_ptr<FlagViewRender> m_render;
    // The frame's records live with the painter, not on the stack.
    std::vector<FlagDrawRecord> m_records;
    std::size_t m_count = 0;
};

void RegisterFlagViewPainter();

}  // namespace Game::Flags
