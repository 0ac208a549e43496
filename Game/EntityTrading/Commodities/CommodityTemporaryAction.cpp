/*
 * Edits, prices and stores the offer of a timed action. Save and LoadKey are two halves of one
 * format: a key written by the first has to be recognised by the second, and the base commodity's
 * values travel in a block of their own. Loading checks the two numbers before the members take
 * them.
 */
#include "Game/EntityTrading/Commodities/CommodityTemporaryAction.h"

#include <cmath>

#include "Game/Units/Actions/ActionsDB.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

CommodityTemporaryAction::CommodityTemporaryAction() : m_action("Action", eTag(), &UnitActions::GetAllUnitActions) {}

void CommodityTemporaryAction::DDA_Handle() {
    m_action.DDA_Handle();
    if (IsStoredPageRequest()) ProductionTimePage();
    CostPage();
    m_workTime.DDA_Handle();
    m_startCount.DDA_Handle();
    Commodity::DDA_Handle();
}

void CommodityTemporaryAction::GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity*) const {
    PrerequsityData price;
    AddPriceEntry(forCurrentPlayer, price, nullptr);
    list.Append(price);
}

void CommodityTemporaryAction::Save(xIo::xSdl::eWriter& writer) const {
    SaveBaseBlock(writer, "temporary_action_base");
    SaveBlock(writer, "action_name", m_action);
    SaveBlock(writer, "work_time", m_workTime);
    SaveBlock(writer, "action_start_count", m_startCount);
}

bool CommodityTemporaryAction::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "temporary_action_base") {
        LoadBaseBlock(reader);
    } else if (key == "action_name") {
        m_action.Load(reader);
    } else if (key == "work_time") {
        // Loaded into a copy and checked before the member is assigned. NaN and infinity fail
        // isfinite and are refused along with the negatives, while 0 is accepted.
        CommodityParam<float> read = m_workTime;
        read.Load(reader);
        if (!(std::isfinite(read.Get()) && read.Get() >= 0.0f)) reader.Fail("a work time below 0 or no number");
        m_workTime = read;
    } else if (key == "action_start_count") {
        CommodityParam<int> read = m_startCount;
        read.Load(reader);
        if (read.Get() < 0 || read.Get() > MAX_START_COUNT) reader.Fail("a cast count outside 0 to 100");
        m_startCount = read;
    } else {
        // False tells the caller that the key is none of this class's own.
        return false;
    }
    return true;
}

}  // namespace Game::Trading
