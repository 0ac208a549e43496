#include "Game/gui/interface/windows/frames/EventLogSettings.h"

#include <climits>

#include "Game/gui/interface/windows/frames/PanelSettings.h"

namespace Game::Ui {

namespace {

// A log of no entries could not take one; days stay far from the ends of an int, as the log adds
// and subtracts them.
constexpr PanelKey<EventLogSettings> kEventLogKeys[] = {
    {"time_fade", &EventLogSettings::timeFade, 0.0, 3600.0},
    {"min_time_top_fade", &EventLogSettings::minTimeTopFade, 0.0, 3600.0},
    {"max_messages", &EventLogSettings::maxMessages, 1.0, 100.0},
    {"min_catle_money", &EventLogSettings::minCastleMoney, INT_MIN, INT_MAX},
    {"treasure_day", &EventLogSettings::treasureDay, 0.0, 100000.0},
    {"attack_day", &EventLogSettings::attackDay, 0.0, 100000.0},
};

}  // namespace

void ReadEventLogSettings(xIo::xSdl::eReader& reader, EventLogSettings& settings) {
    ReadPanelSettings<EventLogSettings>(reader, EventLogSettings::kBlock, kEventLogKeys, settings);
}

bool LoadEventLogSettings(const std::string& path, EventLogSettings& settings) {
    return LoadPanelSettings<EventLogSettings>(path, EventLogSettings::kBlock, kEventLogKeys, settings);
}

}  // namespace Game::Ui
