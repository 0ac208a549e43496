/*
 * Carries one research from payment to completion and stores it with the mission. A new research
 * notes its payer's id, takes its kingdom from the building and pays at once; Update then moves
 * the progress towards 1. A loaded research takes its progress and payer from the saved block and
 * does not pay again. The kingdom is not saved but worked out from the building's nationality, so
 * whatever sets the building must also refresh it.
 */
#include "Game/Inventions/Inventor.h"

#include <cmath>
#include <stdexcept>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/Inventions/InventionInfo.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/QuantClock.h"
#include "engine/core/ToString.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// The kingdom of the entity's nationality; empty without one.
KingdomDescriptor KingdomOf(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    return nationality ? nationality->GetFatherland() : KingdomDescriptor();
}

}  // namespace

Inventor::Inventor(const InventionInfo* invention, Building* building, TreasureKeeper& payer)
    : m_invention(invention), m_payer(static_cast<int>(payer.GetId())) {
    // The building comes first because it sets m_kingdom, which Pay looks up before it charges
    // anything.
    SetBuilding(building ? building->Owner() : nullptr);
    Pay();
}

Inventor::Inventor(const InventionInfo* invention, xIo::xSdl::eReader& reader) : m_invention(invention) {
    Load(reader);
    // Has to follow Load, which is what fills in the building. Without a building the kingdom
    // stays empty until SetBuilding is called.
    m_kingdom = KingdomOf(m_building.Get());
}

void Inventor::SetBuilding(xEntity::eEntity* building) {
    m_building.Set(building);
    m_kingdom = KingdomOf(building);
}

// Failures are reported and not thrown, so the constructor still yields a research, merely an
// unpaid one. Affordability has to be settled before the object is made.
void Inventor::Pay() {
    if (!m_invention) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Inventor created but invention is NULL" << xConsole::endl;
        return;
    }
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms || !kingdoms->FindKingdom(m_kingdom)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Inventor ERROR kingdom <" << m_kingdom.GetName() << "> not found"
                                                << xConsole::endl;
        return;
    }
    // A free research (the unlimited payer, which takes no id) costs nobody anything.
    if (m_payer == NO_PAYER) return;
    // Only the payer's id is kept, so the keeper is looked up anew and may not be found.
    TreasureKeeper* keeper = TreasureKeeper::FindById(static_cast<uint32_t>(m_payer));
    if (!keeper) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cant find treasure keeper for invention<" << m_invention->name << "> payer"
                                                << xConsole::endl;
        return;
    }
    try {
        *keeper -= m_invention->cost;
    } catch (const std::exception& error) {
        // The research goes on all the same.
        xConsole::eWriter(xConsole::MODE_ERROR) << "Inventor error: " << error.what() << xConsole::endl;
    }
}

void Inventor::Update() {
    if (m_progress >= 1.0f) return;
    const float time = m_invention ? m_invention->time : 0.0f;
    // Catches times at or near 0 before the division below; a null invention counts as time 0 and
    // completes too.
    if (std::fabs(time) <= INSTANT_TIME)
        m_progress = 1.0f;
    else
        m_progress += eQuantImpl::delta / time;
}

eTag Inventor::GetInvention() const { return m_invention ? m_invention->name : eTag::ZERO; }

Building* Inventor::GetBuilding() const { return Building::FromEntity(m_building.Get()); }

KingdomDescriptor Inventor::GetKingdom() const {
    // When no kingdom was known as the building was set, the nationality is asked again on each
    // call, so one gained later is still seen.
    return m_kingdom.GetName() == eTag::ZERO ? KingdomOf(m_building.Get()) : m_kingdom;
}

void Inventor::Save(xIo::xSdl::eWriter& writer) const {
    // Without a building the entry is left out, and LoadInventor can fill the gap with its home
    // entity.
    if (m_building.Get()) Utility::StoreEntityId(writer, "building", m_building.Get());
    writer["progress"] << m_progress << xIo::xSdl::endl;
    writer["payer"] << m_payer << xIo::xSdl::endl;
}

void Inventor::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        // The entry is marked as taken up front and given back in the last branch, so an unknown
        // key is left to the reader. Keys missing from the block leave their members at their
        // defaults.
        it.consumed = 1;
        if (it.Token() == "building")
            Utility::ReadEntityLink(reader, m_building);
        else if (it.Token() == "progress")
            m_progress = Utility::ReadFiniteFloat(reader, "progress");
        else if (it.Token() == "payer")
            reader >> m_payer;
        else
            it.consumed = 0;
    });
    // Checked once the block has been read. LoadInventor catches this error, reports it and drops
    // this one research, while the load goes on.
    if (m_progress < 0.0f || m_progress > 1.0f)
        throw std::runtime_error("the progress of a research must be from 0 to 1, found " + ToString(m_progress));
}

void SaveInventors(xIo::xSdl::eWriter& writer, const std::list<std::unique_ptr<Inventor>>& queue) {
    for (const auto& inventor : queue) {
        // The name is written as the block's own value, ahead of the fields, because the
        // description must be known before an Inventor can be built from the block.
        writer.begb("inventor") << inventor->GetInvention().str() << xIo::xSdl::endl;
        inventor->Save(writer);
        writer.endbl();
    }
}

void LoadInventor(xIo::xSdl::eReader& reader, const InventionInfo& info, std::list<std::unique_ptr<Inventor>>& queue,
                  xEntity::eEntity* home) {
    try {
        auto inventor = std::make_unique<Inventor>(&info, reader);
        // The saved building wins; home steps in only when none was restored. SetBuilding also
        // works out the kingdom, which the loading constructor could not do without a building.
        if (home && !inventor->GetBuildingEntity()) inventor->SetBuilding(home);
        // Queued only after construction succeeded, so a failed entry leaves the queue unchanged
        // and the others keep their saved order.
        queue.push_back(std::move(inventor));
    } catch (const xIo::xSdl::EFormat&) {
        // The data itself is malformed: the whole load is refused.
        throw;
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
    }
}

}  // namespace Game
