#include <string>

#include "Game/AI/Safety/SafetyField.h"
#include "Game/EntityExtenders/QuantTimerSave.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// A cell holds sums of emitters' strengths, counted in whole units; a float keeps whole numbers
// exact up to 2^24, and no town sums to anything near it. A saved cell beyond is damage.
constexpr float MAX_SAFETY_CELL = 16777216.0f;

}  // namespace

// The grids are the sums of the last update: a restored game must read what the saved one would
// have read until its next update, and that update comes at the saved moment.
void SafetyField::StoreTo(xIo::xSdl::eWriter& writer, int place) {
    if (place == xScene::PLACE_STATE) StoreState(writer);
    else Store(writer, nullptr);
}

void SafetyField::LoadFrom(xIo::xSdl::eReader& reader, int place) {
    if (place == xScene::PLACE_STATE) LoadState(reader);
    else xScene::eExtender::LoadFrom(reader, place);
}

void SafetyField::StoreState(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    AI::StoreTimerDue(writer, m_updateTimer);
    if (!m_initialised) return;
    writer["extent"] << m_width << m_height << endl;
    for (const Record& record : m_grids) {
        writer["grid"] << record.kingdom.GetName();
        for (const std::vector<float>& column : record.grid)
            for (float value : column) writer << value;
        writer << endl;
    }
}

void SafetyField::LoadState(xIo::xSdl::eReader& reader) {
    bool extent = false;
    std::vector<Record> grids;
    reader.WalkKnownOnce(NAME, [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        const std::string key = it.Token();
        it.consumed = 1;
        if (key == "due") {
            AI::ReadTimerDue(reader, m_updateTimer);
        } else if (key == "extent") {
            const float width = reader.ReadRadius("extent");
            const float height = reader.ReadRadius("extent");
            if (!(width > 0.0f) || !(height > 0.0f)) reader.Fail("\"extent\" must be above 0 both ways");
            m_width = width;
            m_height = height;
            extent = true;
        } else if (key == "grid") {
            std::string name;
            reader >> name;
            Record record{KingdomDescriptor(eTag(name.c_str())), {}};
            if (const Kingdoms* kingdoms = Kingdoms::Get())
                if (const Kingdom* kingdom = kingdoms->FindKingdom(record.kingdom)) record.kingdom = kingdom->GetDescriptor();
            for (const Record& other : grids)
                if (other.kingdom.GetName() == record.kingdom.GetName()) reader.Fail("the grid of \"" + name + "\" is given twice");
            record.grid.assign(static_cast<size_t>(Columns()), std::vector<float>(static_cast<size_t>(Rows()), 0.0f));
            for (std::vector<float>& column : record.grid)
                for (float& value : column) {
                    value = reader.ReadFloatIn("grid", -MAX_SAFETY_CELL, MAX_SAFETY_CELL);
                }
            if (!reader.End()) reader.Fail("the grid of \"" + name + "\" holds more values than its " + std::to_string(Columns()) + " x " + std::to_string(Rows()) + " cells");
            grids.push_back(std::move(record));
        } else {
            it.consumed = 0;
        }
    }, {"grid"});
    if (!extent) {
        if (!grids.empty()) reader.Fail("saved grids without their \"extent\"");
        return;
    }
    m_grids = std::move(grids);
    m_factorRows.clear();
    m_initialised = true;
}

}  // namespace Game
