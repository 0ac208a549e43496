// The fog of war as the scene's fog: answering from the logical maps, entity fog, the render fog.
#include <memory>

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/FogOfWar/FogManager.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/FogOfWar/FogOpening.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Flags.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Multiplayer.h"
#include "engine/render/Fog.h"
#include "engine/render/Screen.h"
#include "engine/render/Surface.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

bool IsTerrain(const xEntity::eEntity* entity) {
    const xScene::xLand::eLand* land = xScene::xLand::eLand::Get();
    return land && land->TerrainEntity() == entity;
}
bool Has(const xEntity::eEntity* entity, int flag) { return xEntity::xFlags::Get(entity, flag) != 0; }

xScene::eExtender* CreateFogOfWar() { return new FogOfWar; }

}  // namespace

int FogOfWar::FlagAlwaysVisible() { return xEntity::xFlags::Register("always_fog_visible", 1); }
int FogOfWar::FlagInFog() { return xEntity::xFlags::Register("infog", 1); }
int FogOfWar::FlagProcessed() { return xEntity::xFlags::Register("fogProcessed", 1); }
int FogOfWar::FlagNeedRender() { return xEntity::xFlags::Register("fogNeedRender", 1); }

void FogOfWar::Install() { xScene::xFog::eFog::static_info.create = &CreateFogOfWar; }

FogOfWar* FogOfWar::Get() { return dynamic_cast<FogOfWar*>(xScene::xFog::eFog::Get()); }

FogOfWar::FogOfWar() {
    SetHandler(xScene::EV_SCENE_STORE, true);
    SetHandler(xEntity::EVENT_ENTITY_ENTERED, true);
    SetHandler(xRender::EV_DEVICE_RESTORED, true);
    SetHandler(xScene::EV_FRAME, true);
    // Entities already in the scene may carry the flag from before this fog; once it is cleared,
    // ProcessNewEntities evaluates them at a coming frame.
    if (xScene::eScene::the)
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) xEntity::xFlags::Clear(entity, FlagProcessed());
    xRender::xFog::ClearAccumulativeFogmap();
}

FogOfWar::~FogOfWar() {
    // Walks a copy, since RemoveArea changes the list. The circles are not deleted here: the visor
    // or opener that made one does that.
    for (xScene::xFog::eAreaCircle* area : std::vector<xScene::xFog::eAreaCircle*>(Areas())) RemoveArea(area);
}

bool FogOfWar::ProhibitionApplies() { return !Multiplayer::Initialized(); }

void FogOfWar::OnEnabled() {
    if (ProhibitionApplies() && xSet::RegisterBool(PROHIBIT_VARIABLE, false).Get()) {
        // Returns before the base class and the event. LoadFrom comes through here too, so a
        // stored enabled state does not get past the prohibition.
        if (Enabled()) Enabled(false);
        return;
    }
    eFog::OnEnabled();
    eEvent(EV_FOG_ENABLED_CHANGED, new FogEnabledEventData(Enabled())).Send();
}

void FogOfWar::StoreTo(xIo::xSdl::eWriter& writer, int place) {
    // The enabled state goes before the discovery, the order in which LoadFrom reads them.
    if (place == xScene::PLACE_MISSION || place == xScene::PLACE_STATE) writer << Enabled() << xIo::xSdl::endl;
    if (place == xScene::PLACE_STATE) StoreDiscovery(writer);
}

void FogOfWar::LoadFrom(xIo::xSdl::eReader& reader, int place) {
    if (!reader.End()) {
        bool enabled = false;
        reader >> enabled;
        // Set directly, with one OnEnabled call below once the discovery is loaded. An empty
        // record keeps the present state and still gets that call.
        m_enabled = enabled;
    }
    if (place == xScene::PLACE_STATE) LoadDiscovery(reader);
    OnEnabled();
    if (place == xScene::PLACE_STATE) RestoreRenderFog();
}

void FogOfWar::HandleEvent(const eEvent& event) {
    eFog::HandleEvent(event);
    switch (event.Id()) {
        case xScene::EV_FRAME:
            ProcessNewEntities();
            break;
        case xScene::EV_SCENE_STORE:
            SaveFogmaps();
            break;
        // Only marks the entity; it is evaluated at the next frame, or earlier if IsEntityVisible
        // asks about it.
        case xEntity::EVENT_ENTITY_ENTERED:
            if (const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data()); data && data->Entity())
                xEntity::xFlags::Clear(data->Entity(), FlagProcessed());
            break;
        case xRender::EV_DEVICE_RESTORED:
            RestoreRenderFog();
            break;
        default:
            break;
    }
}

const ZQFogmap* FogOfWar::CurrentMap() const {
    // A missing kingdom is not remembered, so calls made before there is a current player look
    // again.
    if (!m_playerKingdom) {
        const PlayerManager* players = PlayerManager::Get();
        m_playerKingdom = players ? players->GetCurrentKingdom() : nullptr;
    }
    return m_playerKingdom ? &m_playerKingdom->GetFogmap() : nullptr;
}

bool FogOfWar::IsPointFogged(const Vec3& point) const {
    if (!Enabled()) return false;
    const ZQFogmap* map = CurrentMap();
    if (!map || !map->HumanPlayer()) return false;
    return map->IsFogged(point);
}

// Judges by the given kingdom's map instead of the current player's, and neither sets a flag nor
// starts a fade.
bool FogOfWar::IsEntityHidden(const xEntity::eEntity* entity, const Kingdom& kingdom) {
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    if (!fog || !fog->IsFogable(entity) || !fog->Enabled()) return false;
    const ZQFogmap& map = const_cast<Kingdom&>(kingdom).GetFogmap();
    if (!map.HumanPlayer()) return false;
    return map.IsFogged(entity->Position());
}

// True means the entity counts as fogged. The infog flag remembers the last result, so the event
// and the fades come at a change and not at each call.
bool FogOfWar::UpdateEntityFog(xEntity::eEntity* entity) {
    if (!entity || entity->Deleted()) return false;
    // Read before it is set, because a first evaluation acts at once and later ones fade. A unit
    // entering the scene inside the fog drops to opacity 0 immediately; when the fog lifts, it
    // fades in over a second.
    const bool wasProcessed = Has(entity, FlagProcessed());
    xEntity::xFlags::Set(entity, FlagProcessed(), 1);
    const bool exempt = Has(entity, FlagAlwaysVisible()) || IsTerrain(entity);
    if (!exempt && (Has(entity, xEntity::xFlags::not_fogable) || !IsPointFogged(entity->Position()))) {
        if (Has(entity, FlagInFog())) {
            xEntity::xFlags::Clear(entity, FlagInFog());
            if (FogManager* manager = FogManager::Get()) manager->FadeIn(entity, !wasProcessed);
        }
        return false;
    }
    // Exempt entities return true without flag, event or fade; IsEntityVisible sorts them out
    // before it uses this result.
    if (Has(entity, FlagInFog()) || exempt) return true;
    if (EntityClasses::IsUnit(entity)) eEvent(EV_UNIT_UNDER_FOG, new xEntity::eEntityEventData(entity)).Send();
    // Set for building pieces too: they count as fogged even where the next step leaves them
    // drawn.
    xEntity::xFlags::Set(entity, FlagInFog(), 1);
    // A building piece seen before stays drawn.
    if (wasProcessed && xEntity::Extender<BuildingPiece>(entity)) return true;
    if (FogManager* manager = FogManager::Get()) manager->FadeOut(entity, !wasProcessed);
    return true;
}

bool FogOfWar::IsEntityVisible(xEntity::eEntity* entity) {
    if (!Enabled() || !entity || Has(entity, xEntity::xFlags::not_fogable) || IsTerrain(entity)) return true;
    // Asking also brings the entity's fog state up to date. A fogged entity stays visible while
    // its need-render flag is on, so it is hidden only after its fade out has ended.
    if (!Has(entity, FlagAlwaysVisible()) && UpdateEntityFog(entity) && entity->ActorId() != 0xFFFF &&
        !Has(entity, FlagNeedRender()))
        return false;
    return true;
}

void FogOfWar::ProcessNewEntities() {
    if (!xScene::eScene::the) return;
    // A copy, because UpdateEntityFog sends an event whose handlers may change the scene's list
    // during the loop.
    const std::vector<xEntity::eEntity*> entities = xScene::eScene::the->Entities();
    for (xEntity::eEntity* entity : entities)
        if (!Has(entity, FlagProcessed())) UpdateEntityFog(entity);
}

void FogOfWar::RestoreRenderFog() {
    const ZQFogmap* map = CurrentMap();
    if (!map) return;
    // The system-memory fog map has to be filled first, as the next call restores from it.
    UploadToRenderFog(*map);
    xRender::xFog::ForceRestoreFogmapFromSystemMemory();
}

bool FogOfWar::UploadToRenderFog(const ZQFogmap& map) {
    xRender::eSurface pattern(ZQFogmap::SIZE, ZQFogmap::SIZE, xRender::eSurfaceFormat{3, 65});
    // The coordinates change places: cell (3, 10) is written by SetPixel(10, 3). Open cells become
    // all ones, fogged cells 0.
    for (int cx = 0; cx < ZQFogmap::SIZE; ++cx)
        for (int cy = 0; cy < ZQFogmap::SIZE; ++cy) pattern.SetPixel(cy, cx, map.IsOpenCell(cx, cy) ? 0xFFFFFFFFu : 0u);
    xRender::eSurface* target = xRender::xFog::SystemMemoryFogmap();
    if (!target || !target->Valid()) return false;
    xRender::eSurface half;
    // Going through half the target's size and back softens the steps between cells: with a
    // 512-pixel target, each half-size pixel averages 2 by 2 cells. If this fails, the pattern is
    // scaled straight to the target.
    if (half.Create(target->Width() / 2, target->Height() / 2, target->Format()) &&
        xRender::LoadSurfaceFromSurface(half, pattern, xRender::FILTER_BOX))
        return xRender::LoadSurfaceFromSurface(*target, half, xRender::FILTER_BOX);
    return xRender::LoadSurfaceFromSurface(*target, pattern, xRender::FILTER_BOX);
}

}  // namespace Game
