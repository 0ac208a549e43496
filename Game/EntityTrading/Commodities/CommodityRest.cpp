/*
 * Runs a paid stay in which the buyer heals, rests or does both. OnOrderStarted asks the buyer and
 * keeps the two answers; GetProductionTime derives the length of the stay from them, and
 * OnOrderProgress uses that length to tell how much healing time is left. The answers must
 * therefore be in place before progress is reported, and both begin as true.
 */
#include "Game/EntityTrading/Commodities/CommodityRest.h"

#include <cmath>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityTrading/TradeNotifications.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

namespace {

constexpr const char* REST_SOURCE = "EntityTrading/Commodities/CommodityRest";

// The finite test is needed because infinity would pass the comparison with 0.
bool IsRestTime(float seconds) { return std::isfinite(seconds) && seconds >= 0.0f; }

// A time the settings page gave that is no time becomes 0.
void KeepRestTimeSound(CommodityParam<float>& time) {
    if (IsRestTime(time.Get())) return;
    xConsole::eWriter(xConsole::MODE_ERROR) << " \"" << time.Caption() << "\" value must be a non negative number. " << xConsole::endl;
    time.Set(0.0f);
}

// A refused time leaves the one held before.
void LoadRestTime(CommodityParam<float>& time, xIo::xSdl::eReader& reader) {
    CommodityParam<float> read = time;
    read.Load(reader);
    if (!IsRestTime(read.Get())) reader.Fail("a " + time.Caption() + " below 0 or no number");
    time = read;
}

}  // namespace

CommodityRest::CommodityRest() : m_healingTime("Healing time", 0.0f), m_restingTime("Resting time", 0.0f) {}

void CommodityRest::DDA_Handle() {
    Commodity::DDA_Handle();
    CostPage();
    m_healingTime.DDA_Handle();
    // The check follows the exchange directly, so a bad value from the page is replaced before the
    // next parameter is handled.
    KeepRestTimeSound(m_healingTime);
    m_restingTime.DDA_Handle();
    KeepRestTimeSound(m_restingTime);
}

float CommodityRest::GetProductionTime() const {
    const float healing = m_healingTime.Get();
    const float resting = m_restingTime.Get();
    // Healing 20 and resting 30 give a stay of 30 when he does both, 20 when he only heals and 30
    // when he only rests.
    if (m_healing && m_resting) return resting > healing ? resting : healing;
    if (m_healing) return healing;
    return resting;
}

void CommodityRest::OnOrderStarted(xEntity::eEntity* buyer, xEntity::eEntity*) {
    // Without a buyer nobody can be asked, and the earlier answers stay in force.
    if (!buyer) return;
    RestQueryNotify query;
    query.Send(buyer);
    m_healing = query.heal;
    m_resting = query.rest;
    if (!m_healing && !m_resting) xDebug::Error(REST_SOURCE, 137, "Incorrect init <CommodityRest>.\n");
}

void CommodityRest::OnOrderProgress(xEntity::eEntity* buyer, float progress) {
    if (!buyer || !m_healing) return;
    Health* health = FindExtender<Health>(buyer);
    if (!health) return;
    const float healing = m_healingTime.Get();
    // Progress is the fraction of the stay that has passed. In a stay of 30 with 20 of healing,
    // 0.5 gives 15 and still heals, while 0.7 gives 21 and no longer does.
    const float elapsed = GetProductionTime() * progress;
    // A healing time of 0 passes the first test at progress 0, so the second one keeps the
    // division from running. With a maximum of 200, a healing time of 20 and a delta of 0.1, one
    // call adds 1 health.
    if (healing >= elapsed && healing > NO_HEALING) health->Add(health->GetMax() / healing * eQuantImpl::delta);
}

void CommodityRest::Save(xIo::xSdl::eWriter& writer) const {
    SaveBaseBlock(writer, "rest_base");
    SaveBlock(writer, "healing_time", m_healingTime);
    SaveBlock(writer, "resting_time", m_restingTime);
}

bool CommodityRest::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "rest_base") LoadBaseBlock(reader);
    else if (key == "healing_time") LoadRestTime(m_healingTime, reader);
    else if (key == "resting_time") LoadRestTime(m_restingTime, reader);
    else return false;
    return true;
}

}  // namespace Game::Trading
