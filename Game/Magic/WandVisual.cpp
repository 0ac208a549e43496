#include "Game/Magic/WandVisual.h"

#include "Game/Magic/CostCache.h"
#include "Game/Magic/MagicCursor.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellCastContext.h"
#include "engine/core/Random.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Spawn.h"

namespace Game::Magic {

namespace {

constexpr int MARKER_MANAGER = 3;
constexpr int MARKER_QUANT_MODE = 2;
constexpr float MARKER_SCALE_PER_AREA = 0.1f;

// The marker is seen by this peer only: its id and whatever its spawn, its flags and its scaling
// draw stay off the shared simulation (the deferred spawn included, which the local spawn's own
// switch to the local generator does not cover).
xEntity::eEntity* SpawnMarker(const Spell& spell, const Vec3& point) {
    const xRnd::eUseGenerator local(xRnd::std);
    xEntity::eEntity* marker =
        xEntity::eSpawn(spell.cursorVisual).Position(point).Manager(MARKER_MANAGER).DisableSpawn().Local();
    if (!marker) return nullptr;
    marker->Quantable(MARKER_QUANT_MODE);
    marker->Spawn();
    xEntity::xFlags::Set(marker, xEntity::xFlags::not_fogable, 1);
    Matrix34 matrix = marker->Matrix();
    const float scale = spell.area * MARKER_SCALE_PER_AREA;
    for (Vec3& row : matrix.rot.row) row = row * scale;
    marker->SetMatrix(matrix);
    return marker;
}

}  // namespace

WandVisual::WandVisual(const Spell& spell, SpellCastContext& context)
    : point(&context.point), price(static_cast<float>(spell.costMoney)) {
    CostCache& cache = CostCache::Instance();
    cache.SetBuildingClasses(spell.costDependees, context.kingdom);
    SetCursorNumber(cache.GetMultiplier(*point) * price);
    SetCursorState(CURSOR_NOT_CASTABLE);
    RedrawCursor();
    if (spell.cursorVisual.Valid()) marker.Set(SpawnMarker(spell, *point));
}

WandVisual::~WandVisual() {
    CostCache::Instance().Reset();
    if (xEntity::eEntity* shown = marker.Get()) {
        const xRnd::eUseGenerator local(xRnd::std);
        xEntity::Delete(shown);
    }
    marker.Set(nullptr);
    UnlockCursor();
}

void WandVisual::Update() {
    SetCursorNumber(CostCache::Instance().GetMultiplier(*point) * price);
    if (xEntity::eEntity* shown = marker.Get()) shown->SetPlacement(point, nullptr);
}

}  // namespace Game::Magic
