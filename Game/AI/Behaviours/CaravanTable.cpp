/*
 * Loads the caravan rows lazily and answers lookups by distance. Get finds the current peer's
 * table and, on the first call, sends it through LoadFrom and Read; MoneyFor then scans the rows
 * from the top. The loaded flag decides whether the file is opened at all, and Reset clears it
 * together with the rows.
 */
#include "Game/AI/Behaviours/CaravanTable.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/PeerLocal.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

constexpr const char* CARAVAN_TABLE_SOURCE = "AI/Behaviours/CaravanTable";

CaravanTable& PeerTable() {
    static xCore::ePeerLocal<CaravanTable> table;
    return table.Get();
}

}  // namespace

void DistInfo::Load(xIo::xSdl::eReader& reader) { reader >> distance >> money; }

void DistInfo::Save(xIo::xSdl::eWriter& writer) const { writer << distance << money; }

const CaravanTable& CaravanTable::Get() {
    CaravanTable& table = PeerTable();
    if (!table.m_loaded) table.LoadFrom(RESOURCE);
    return table;
}

void CaravanTable::Reset() { PeerTable() = CaravanTable(); }

void CaravanTable::LoadFrom(std::string_view resource) {
    // Set before the file is opened, so a missing or malformed table is reported once and not
    // tried again at every Get.
    m_loaded = true;
    m_rows.reserve(RESERVE);
    xIo::xSdl::eReader reader{resource};
    if (!reader.IsOpen()) {
        xDebug::Warning(0, CARAVAN_TABLE_SOURCE, __LINE__, std::string("Caravan table ") + std::string(resource) + " not found: caravans carry no gold.");
        return;
    }
    Read(reader);
}

// Appends to the rows already held. A row is pushed only after both its numbers are read, so a
// fault within a pair leaves no half-filled row behind.
bool CaravanTable::Read(xIo::xSdl::eReader& reader) {
    try {
        if (!reader.Check(4)) reader.Fail("the caravan table must be one block of distance and money pairs");
        while (!reader.End()) {
            DistInfo row;
            row.Load(reader);
            m_rows.push_back(row);
        }
        reader.SkipBlock(false);
        return true;
    } catch (const xIo::xSdl::EFormat& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Caravan table: " << error.what() << " (" << std::to_string(m_rows.size())
                                                << " rows read)" << xConsole::endl;
        return false;
    }
}

int32_t CaravanTable::MoneyFor(float distance) const {
    // The scan stops at the first larger bound, so bounds should rise through the file; a row
    // whose bound does not exceed an earlier one can never be chosen. With rows 50 100, 100 250
    // and 200 400, distance 49 gives 100, exactly 50 gives 250, and 200 gives 0.
    for (const DistInfo& row : m_rows)
        if (static_cast<float>(row.distance) > distance) return row.money;
    return 0;
}

}  // namespace Game::AI
