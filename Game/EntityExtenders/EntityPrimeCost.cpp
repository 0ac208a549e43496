/*
 * Holds one non-negative number per entity and guards each way it can change. A new instance takes
 * the value from its prototype, loading may then replace it from the block, and the debug
 * parameter can change it while the game runs. The latter two test the number before it reaches
 * m_cost, so a refused value leaves the previous one in force. Saving compares with the same
 * prototype and writes only a difference.
 */
#include "Game/EntityExtenders/EntityPrimeCost.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "EntityExtenders/EntityPrimeCost";

}  // namespace

void EntityPrimeCost::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Dda::ID);
}

void EntityPrimeCost::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // A local copy is handed to the parameter call, so m_cost changes only after the check below.
    float cost = m_cost;
    if (!Utility::DDAParamFloat("prime cost", &cost)) return;
    const float v = Utility::DDAGetFloat();
    // Written as >= so that a NaN also fails and ends in the warning.
    if (v >= 0.0f)
        m_cost = v;
    else
        xDebug::Warning(0, SOURCE, 55, "Invalid prime cost, uses (prime cost >= 0.0f).");
}

void EntityPrimeCost::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    Utility::StoreIfDiffers(writer, "cost", *this, Utility::PrototypeAs<EntityPrimeCost>(prototype), &EntityPrimeCost::m_cost);
}

void EntityPrimeCost::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // Without a cost key m_cost keeps what it held, such as the value copied by MakeInstance; this
    // is what lets Store leave out an unchanged cost.
    if (cursor.Accept("cost")) {
        const float cost = Utility::ReadFiniteFloat(it.reader, "cost");
        if (cost >= 0.0f)
            m_cost = cost;
        else
            xDebug::Warning(0, SOURCE, 92, "Invalid cost, uses (cost >= 0.0f).");
    }
    xEntity::eExtender::LoadIt(it);
}

void EntityPrimeCost::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const EntityPrimeCost* p = Utility::PrototypeAs<EntityPrimeCost>(prototype);
    // Nothing is copied when the prototype gives no extender of this class or is this very object.
    if (p && p != this) CopyFrom(*p);
}

}  // namespace Game
