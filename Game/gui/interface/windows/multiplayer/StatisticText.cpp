/*
 * Turns one statistic record into display text, the record's type choosing which member is read
 * and how it is narrowed. FindStat returns a pointer into the caller's vector, valid only while
 * that vector is unchanged, and the overload by key passes it straight on, so a missing key ends
 * as "0" through the null check.
 */
#include "Game/gui/interface/windows/multiplayer/StatisticText.h"

#include <cmath>
#include <cstdint>

#include "Game/gui/interface/windows/multiplayer/PeerText.h"
#include "StdLibrary/Std/NumberText.h"

namespace Game::Ui {

std::string StatValueText(const Game::Multiplayer::StatRecord* record) {
    if (!record) return "0";
    switch (record->type) {
    case 0:
        // Only the low byte counts: 300 shows as 44 and -1 as 255.
        return StdLib::IntToString(static_cast<uint8_t>(record->integer));
    case 1:
        return StdLib::IntToString(static_cast<int16_t>(record->integer));
    case 2:
    case 6:
        return StdLib::IntToString(static_cast<int32_t>(record->integer));
    case 3:
        return std::isfinite(record->real) ? StdLib::FloatToString(record->real) : std::string();
    case 4:
        return IsSanePeerText(record->text, kPeerValueLimit) ? record->text : std::string();
    case 9:
        return StdLib::LongToString(static_cast<long>(record->integer));
    default:
        return std::string();
    }
}

const Game::Multiplayer::StatRecord* FindStat(const StatRecords& records, const std::string& key) {
    for (const Game::Multiplayer::StatRecord& record : records)
        if (record.key == key) return &record;
    return nullptr;
}

std::string StatValueText(const StatRecords& records, const std::string& key) {
    return StatValueText(FindStat(records, key));
}

}  // namespace Game::Ui
