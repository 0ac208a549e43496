/*
 * Pays the prize to a hero once, opens the fog around the flag's entity and withdraws the flag on
 * a later quant. Activate notes the quant it ran in, and OnNotify compares that number with the
 * current one to decide when to call Withdraw. The activated state is saved and copied from a
 * prototype, while the quant is not saved and is stamped again on load.
 */
#include "Game/Flags/ExploreFlag.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Flags/Tunables.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Units/Unit.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/DebugDraw.h"

namespace Game::Flags {

namespace {

xSet::eBool& ShowInfo() {
    static xSet::eBool& show = LocalTunable(xSet::RegisterBool("zqExploreFlag_ShowInfo", false));
    return show;
}

}  // namespace

ExploreFlag* FindExploreFlag(const xEntity::eEntity* entity) { return FindExtender<ExploreFlag>(entity); }

void ExploreFlag::RegisterTunables() {
    Tunables::ExploreFlagFogRadius();
    Tunables::ExploreFlagActivationRadius();
    ShowInfo();
}

float ExploreFlag::ActivationRadius() { return Tunables::ExploreFlagActivationRadius(); }

void ExploreFlag::Activate(xEntity::eEntity* hero) {
    // A second hero arriving before the flag withdraws is stopped here, so the prize is paid once.
    if (m_activated) return;
    m_activated = true;
    m_activationQuant = eQuantImpl::current;
    // A hero that is no Unit gets no money, yet the flag still counts as activated and opens the
    // fog.
    if (Unit* unit = Unit::FromEntity(hero)) unit->AddMoney(m_order.info.prize);
    // ExtenderCreate takes only a name, so the radius is handed to the visor through the shared
    // default. The old default must be put back, or visors created later would start with the
    // flag's radius.
    const float previous = FogVisor::GetDefaultRadius();
    FogVisor::SetDefaultRadius(Tunables::ExploreFlagFogRadius());
    if (Owner()) Owner()->ExtenderCreate(FogVisor::NAME);
    FogVisor::SetDefaultRadius(previous);
}

void ExploreFlag::OnNotify(xEntity::eNotify& notify) {
    PlantedFlag::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) {
        Notify(xEntity::NC_Quant::ID);
        Notify(xEntity::NC_Paint::ID);
    }
    if (notify.Code() == xEntity::NC_Paint::ID && ShowInfo() && Owner()) {
        xHelper::DrawGroundedCircle(Owner()->Position(), Tunables::ExploreFlagFogRadius(), xColors::BLUE, 3.0f);
        xHelper::DrawGroundedCircle(Owner()->Position(), Tunables::ExploreFlagActivationRadius(), xColors::YELLOW, 3.0f);
    }
    // The flag outlives the quant of its activation: activated in quant 500, it stays through the
    // notifications of 500 and withdraws in 501.
    if (notify.Code() == xEntity::NC_Quant::ID && m_activated && eQuantImpl::current != m_activationQuant) Withdraw();
}

void ExploreFlag::MakeInstance(const eResource* prototype, unsigned long flags) {
    PlantedFlag::MakeInstance(prototype, flags);
    const ExploreFlag* source = Utility::PrototypeAs<ExploreFlag>(prototype);
    // Only the activated state is copied; m_activationQuant keeps this flag's own value.
    if (source && source != this) m_activated = source->m_activated;
}

void ExploreFlag::StoreMore(xIo::xSdl::eWriter& writer) const { writer["isactivate"] << m_activated; }

bool ExploreFlag::LoadMore(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // Another key is declined with false and leaves both fields as they were.
    if (!cursor.Accept("isactivate")) return false;
    it.reader >> m_activated;
    // Without this stamp the field would keep its old value, and a flag loaded as activated could
    // withdraw in the very quant of the load.
    m_activationQuant = eQuantImpl::current;
    return true;
}

}  // namespace Game::Flags
