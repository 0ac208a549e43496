#pragma once
// The settings of the event log, "/set/ui_event_log_panel.set", block "event_log_setting": how
// long an entry lives, the least time left to the entry that becomes the first, how many entries
// the log holds, the gold at or below which the treasury is warned about ("min_catle_money", as
// the shipped files spell it) and the days between two treasury and two castle-attack warnings.
#include <string>

namespace xIo::xSdl {
class eReader;
}

namespace Game::Ui {

struct EventLogSettings {
    static constexpr const char* kFile = "/set/ui_event_log_panel.set";
    static constexpr const char* kBlock = "event_log_setting";

    float timeFade = 10.0f;
    float minTimeTopFade = 3.0f;
    int maxMessages = 5;
    int minCastleMoney = 100;
    int treasureDay = 0;
    int attackDay = 0;
};

// Throws xIo::xSdl::EFormat (the settings unchanged) on a malformed document.
void ReadEventLogSettings(xIo::xSdl::eReader& reader, EventLogSettings& settings);
// From the file; a missing file keeps the defaults, a malformed one is reported and keeps them.
bool LoadEventLogSettings(const std::string& path, EventLogSettings& settings);

}  // namespace Game::Ui
