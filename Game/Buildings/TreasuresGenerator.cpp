/*
 * Keeps a building's per-day amounts and turns them into a payment whenever a new day is
 * announced. The constructor hooks the object to the event, HandleEvent passes it to
 * PayDailyIncome, and that asks GetRate for the sum of each kind. m_perDay is the shared state:
 * MakeInstance, LoadIt, the DDA page and AddRate change it. The kingdom's percent is not stored
 * there but worked in at each reading, so saving never fixes a temporary bonus into the amounts.
 */
#include "Game/Buildings/TreasuresGenerator.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
constexpr const char* GENERATOR_SOURCE = "TreasuresGenerator";
}  // namespace

TreasuresGenerator::TreasuresGenerator() { SetHandler(DaysCounter::EV_NEW_DAY, true); }

// Undoes the constructor's registration; a handler left set would send the event to a destroyed
// object.
TreasuresGenerator::~TreasuresGenerator() { SetHandler(DaysCounter::EV_NEW_DAY, false); }

void TreasuresGenerator::AddRate(int kind, float amount) {
    // IsKind guards the index into m_perDay, so an unknown kind changes nothing.
    if (TreasureKeeper::IsKind(kind)) m_perDay[kind] += amount;
}

float TreasuresGenerator::GetPerDay(int kind) const { return TreasureKeeper::IsKind(kind) ? m_perDay[kind] : 0.0f; }

// Looked up anew at each call, so a change of fatherland or percent counts from the next reading.
// Any missing link in the chain gives 0, which leaves the plain amount.
float TreasuresGenerator::KingdomPercent() const {
    const EntityNationality* nationality = EntityNationality::Find(Owner());
    if (!nationality || !nationality->HasFatherland() || nationality->GetFatherland().GetName().str().empty()) return 0.0f;
    const Kingdoms* kingdoms = Kingdoms::Get();
    Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(nationality->GetFatherland()) : nullptr;
    return kingdom ? kingdom->GetMoneyPercent() : 0.0f;
}

// With 12.5 money a day and a percent of 20 this gives 12.5 + 12.5 x 20 x 0.01 = 15.
float TreasuresGenerator::GetRate(int kind) const {
    const float perDay = GetPerDay(kind);
    return kind == TreasureKeeper::MONEY ? perDay + perDay * KingdomPercent() * 0.01f : perDay;
}

void TreasuresGenerator::PayDailyIncome() {
    const xEntity::eEntity* owner = Owner();
    // The event also reaches an object that has no owner, so this test comes before any use of it.
    if (!owner || owner->Raw()) return;
    if (!Death::IsEntityAlive(owner)) return;
    const Building* building = Building::FromEntity(owner);
    if (!building) {
        xDebug::Warning(0, GENERATOR_SOURCE, 158, format("TreasuresGenerator: can't find building: %1%", xEntity::Name(owner)));
        return;
    }
    if (building->IsBuilding()) return;
    // The machine and account are fetched at each pay and not kept. Without either the day's
    // income is dropped, not saved up for later.
    Utils::CashMachine* machine = building->CashMachine();
    TreasureKeeper* account = machine ? machine->GetAccount(0) : nullptr;
    if (!account) return;
    for (int kind = 0; kind < KIND_COUNT; ++kind) account->Add(kind, GetRate(kind));
}

void TreasuresGenerator::HandleEvent(const eEvent& event) {
    if (event.Id() == DaysCounter::EV_NEW_DAY) PayDailyIncome();
}

void TreasuresGenerator::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Dda::ID);
}

void TreasuresGenerator::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (!xDda::SublevelBegin("Per day")) return;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        float amount = m_perDay[kind];
        if (!Utility::DDAParamFloat(TreasureKeeper::KindName(kind), &amount)) continue;
        Utility::DDAReadFloat(&amount);
        // A NaN fails this comparison too, so the old amount stays in force.
        if (amount >= 0.0f) m_perDay[kind] = amount;
        else xDebug::Warning(0, GENERATOR_SOURCE, 86, "Invalid treasures, uses: (treasures >= 0.0f)");
    }
    xDda::SublevelEnd();
}

void TreasuresGenerator::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer.begb("perday") << xIo::xSdl::endl;
    // A sum that AddRate took below 0 is left out, since LoadIt refuses negative amounts.
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        if (m_perDay[kind] >= 0.0f) writer << TreasureKeeper::KindName(kind) << m_perDay[kind] << xIo::xSdl::endl;
    writer.endbl();
}

// A kind that the block does not name keeps the amount it had, such as the one MakeInstance
// copied.
void TreasuresGenerator::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("perday")) {
        while (!it.reader.End()) {
            const std::string name = it.reader.GetString();
            const float amount = Utility::ReadFiniteFloat(it.reader, "perday");
            const int kind = TreasureKeeper::KindByName(name);
            // Tested only after the number is read, so that an unknown name leaves the reader at
            // the next pair.
            if (!TreasureKeeper::IsKind(kind)) continue;
            if (amount < 0.0f) it.reader.Fail("a daily income below 0: " + name);
            m_perDay[kind] = amount;
        }
    }
    xEntity::eExtender::LoadIt(it);
}

void TreasuresGenerator::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const TreasuresGenerator* p = Utility::PrototypeAs<TreasuresGenerator>(prototype);
    if (!p || p == this) return;
    for (int kind = 0; kind < KIND_COUNT; ++kind) m_perDay[kind] = p->m_perDay[kind];
}

}  // namespace Game
