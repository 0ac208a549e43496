/*
 * Keeps the fog open around an entity for its kingdom and that kingdom's friends. Update takes the
 * first look, on a quant or a change of fatherland: it settles the radius, lets Refresh find the
 * kingdom and make the render circle, and then OpenAtOwner opens the logical maps. Each later
 * placement calls OpenAtOwner again, so the opening follows the entity. In a restored game,
 * Restore replaces that first look with the result noted in the save.
 */
#include "Game/FogOfWar/FogVisor.h"

#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/FogOfWar/FogOpening.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Fog.h"
#include "engine/scene/Manager.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/State.h"

namespace Game {

namespace {

constexpr float MULTI_EPSILON = 0.00001f;
// Copied when a visor is constructed, so a new default does not reach existing visors.
float g_defaultRadius = 15.0f;

}  // namespace

FogVisor::FogVisor() : m_radius(g_defaultRadius) {}

FogVisor::~FogVisor() { DropArea(); }

FogVisor* FogVisor::FromEntity(const xEntity::eEntity* entity) { return xEntity::Extender<FogVisor>(entity); }

float FogVisor::GetDefaultRadius() { return g_defaultRadius; }
void FogVisor::SetDefaultRadius(float radius) { g_defaultRadius = radius; }

void FogVisor::DropArea() {
    if (!m_area) return;
    // The fog has to let go of the circle before it is deleted, or its list would keep a dangling
    // pointer.
    if (xScene::xFog::eFog* fog = xScene::xFog::eFog::Get()) fog->RemoveArea(m_area);
    delete m_area;
    m_area = nullptr;
}

// Factors build up: 2 and then 0.5 bring the multiplier back to where it was, while after 0 no
// factor can raise it again. Refresh renews only the render circle; the logical maps follow at the
// next OpenAtOwner.
void FogVisor::ScaleRadius(float factor) {
    const float scaled = m_multi * factor;
    if (std::fabs(scaled - m_multi) <= MULTI_EPSILON) return;
    m_multi = scaled;
    Refresh();
}

void FogVisor::Refresh() {
    const xEntity::eEntity* owner = Owner();
    const EntityNationality* nationality = owner ? EntityNationality::Find(owner) : nullptr;
    if (!nationality || !nationality->HasFatherland()) return;
    const KingdomDescriptor* player = CurrentPlayerKingdomOrNull();
    if (!player) return;
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(nationality->GetFatherland()) : nullptr;
    // The returns above leave the known kingdom as it was; a fatherland the scene does not hold
    // clears this flag, which stops OpenAtOwner.
    m_hasKingdom = kingdom != nullptr;
    if (!kingdom) return;
    m_kingdom = kingdom->GetDescriptor();
    if (!IsFriendly(m_kingdom, *player)) return;
    DropArea();
    if (xScene::xFog::eFog* fog = xScene::xFog::eFog::Get()) {
        m_area = new xScene::xFog::eAreaCircle(owner->Position(), OpenedRadius());
        fog->AddArea(m_area);
    }
}

void FogVisor::Update() {
    if (xScene::RestoringSavedGame()) {
        Restore();
        return;
    }
    m_looked = true;
    // The first look is done, so quant notifications are no longer needed.
    NotifyEnable(xEntity::NC_Quant::ID, false);
    const KingdomDescriptor* player = CurrentPlayerKingdomOrNull();
    if (m_hasKingdom && (!player || player->GetName() == m_kingdom.GetName())) {
        OpenAtOwner();
        return;
    }
    // A building without a given radius takes it from its build area: extents 3 and 4 give 2 *
    // sqrt(9 + 16) = 10. m_radiusSet stays false, so a later Update may work it out again.
    if (Owner() && xEntity::Extender<Building>(Owner()) && !m_radiusSet)
        if (const xEntity::eZones* zones = xEntity::Zones(Owner()))
            if (const auto* box = dynamic_cast<const xGeometry::eBoundingObb2*>(zones->GetArea(eTag("build_area"))))
                m_radius = 2.0f * std::sqrt(box->extent.x * box->extent.x + box->extent.y * box->extent.y);
    // Has to come before OpenAtOwner, which needs the kingdom found here.
    Refresh();
    OpenAtOwner();
}

void FogVisor::Restore() {
    // The save held neither kingdom block, so the visor had not looked yet and is left in that
    // state.
    if (m_restored == eKnown::NOT_LOOKED) return;
    m_looked = true;
    NotifyEnable(xEntity::NC_Quant::ID, false);
    // Makes the render circle only. An unknown kingdom is not looked up again here, so the visor
    // stays as it was saved.
    if (m_restored == eKnown::KNOWN) Refresh();
}

void FogVisor::OpenAtOwner() {
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    if (!m_enabled || !m_hasKingdom || !fog || !fog->Enabled() || !Owner()) return;
    // Skipped while a saved game is restored, so that the visor opens no cells of its own then;
    // the circle still moves.
    if (!xScene::RestoringSavedGame()) OpenFriendlyMaps(m_kingdom, Owner()->Position(), OpenedRadius());
    if (m_area) m_area->Position(Owner()->Position());
}

void FogVisor::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Placement::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Dda::ID);
            Notify(NC_FATHERLAND_CHANGED);
            break;
        case xEntity::NC_AfterAttach::ID:
            // A definition's visor stays as defined: a building's radius worked out on the
            // prototype would equal its entities' and leave their saves without it.
            if (Owner() && Owner()->Raw()) break;
            SetHandler(xScene::EV_FOG_MAP_REINIT, true);
            SetHandler(EV_FOG_ENABLED_CHANGED, true);
            break;
        case NC_FATHERLAND_CHANGED:
            Update();
            break;
        case xEntity::NC_Quant::ID:
            // Restore can return without switching the notification off; this flag keeps later
            // quants from calling Update again.
            if (m_firstQuant) {
                m_firstQuant = false;
                Update();
            }
            break;
        case xEntity::NC_Placement::ID:
            OpenAtOwner();
            break;
        default:
            break;
    }
}

void FogVisor::HandleEvent(const eEvent& event) {
    eEventable::HandleEvent(event);
    if (event.Id() == xScene::EV_FOG_MAP_REINIT || event.Id() == EV_FOG_ENABLED_CHANGED) Update();
}

void FogVisor::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    float value = m_multi;
    if (Utility::DDAParamFloat("multi", &value)) {
        Utility::DDAReadFloat(&value);
        // The value is a factor on the present multiplier, not its replacement: 1.5 with a value
        // of 2 gives 3.
        const float multi = m_multi * value;
        if (std::fabs(multi - m_multi) > MULTI_EPSILON) {
            m_multi = multi;
            Refresh();
        }
    }
}

void FogVisor::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    const FogVisor* source = Utility::PrototypeAs<FogVisor>(prototype);
    if (source && source->m_radius != m_radius) writer["radius"] << m_radius << xIo::xSdl::endl;
    if (!m_enabled) {
        writer.begb("disabled");
        writer.endbl();
    }
    if (!source || std::fabs(source->m_multi - m_multi) > MULTI_EPSILON)
        writer["multi"] << m_multi << xIo::xSdl::endl;
    // Tells Restore that the first look took place and how it ended. With neither block written,
    // m_restored keeps its initial state on loading.
    if (xScene::state.GameSave() && m_looked) {
        writer.begb(m_hasKingdom ? "kingdom_known" : "kingdom_unknown");
        writer.endbl();
    }
}

void FogVisor::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("radius")) {
        m_radius = it.reader.ReadRadius("radius");
        // Keeps Update from replacing a stored radius with one worked out from the build area.
        m_radiusSet = true;
    } else if (cursor.Accept("disabled")) {
        m_enabled = false;
    } else if (cursor.Accept("multi")) {
        m_multi = Utility::ReadFiniteFloat(it.reader, "multi");
    } else if (cursor.Accept("kingdom_known")) {
        m_restored = eKnown::KNOWN;
    } else if (cursor.Accept("kingdom_unknown")) {
        m_restored = eKnown::UNKNOWN;
    }
    xEntity::eExtender::LoadIt(it);
}

void FogVisor::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const FogVisor* source = Utility::PrototypeAs<FogVisor>(prototype);
    if (!source || source == this) return;
    m_radius = source->m_radius;
    // Inherited so that a radius given in the definition also wins over the build area. The circle
    // is not copied, since each visor deletes its own.
    m_radiusSet = source->m_radiusSet;
    // A definition's "disabled" and "multi" hold for its entities too: the saved form leaves out
    // a multi equal to the prototype's, which only reads back right when it is inherited.
    m_enabled = source->m_enabled;
    m_multi = source->m_multi;
}

}  // namespace Game
