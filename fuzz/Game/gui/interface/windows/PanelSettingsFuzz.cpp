// libFuzzer target: the settings files of the interface panels, the same bytes read as each
// panel's file. A document is read whole or refused with EFormat; a refused one leaves the
// settings at their defaults, and what is read lies within each key's range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzChecks.h"
#include "Game/gui/interface/windows/frames/EntityInfoSettings.h"
#include "Game/gui/interface/windows/frames/EntityListSettings.h"
#include "Game/gui/interface/windows/frames/EventLogSettings.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

namespace {

bool PanelValueInRange(float value, float least, float most) { return std::isfinite(value) && value >= least && value <= most; }

// Reads the text as one panel's file; `valid` checks what was read, a refusal must keep the defaults.
template <class Settings, class ReadFn, class ValidFn, class SameFn>
void ReadPanelText(const std::string& text, ReadFn read, ValidFn valid, SameFn same) {
    auto reader = xIo::xSdl::eReader::FromText(text, Settings::kFile);
    Settings settings;
    try {
        read(reader, settings);
    } catch (const xIo::xSdl::EFormat&) {
        FuzzSupport::Check(same(settings, Settings{}));
        return;
    }
    FuzzSupport::Check(valid(settings));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    const std::string text(reinterpret_cast<const char*>(data), size);
    using Game::Ui::EntityInfoSettings;
    using Game::Ui::EntityListSettings;
    using Game::Ui::EventLogSettings;
    ReadPanelText<EntityListSettings>(
        text, Game::Ui::ReadEntityListSettings,
        [](const EntityListSettings& s) {
            return PanelValueInRange(s.speedUp, 1.0f, 100000.0f) && PanelValueInRange(s.speedDown, 1.0f, 100000.0f) && PanelValueInRange(s.updateTime, 0.0f, 3600.0f);
        },
        [](const EntityListSettings& a, const EntityListSettings& b) {
            return a.speedUp == b.speedUp && a.speedDown == b.speedDown && a.updateTime == b.updateTime;
        });
    ReadPanelText<EventLogSettings>(
        text, Game::Ui::ReadEventLogSettings,
        [](const EventLogSettings& s) {
            return PanelValueInRange(s.timeFade, 0.0f, 3600.0f) && PanelValueInRange(s.minTimeTopFade, 0.0f, 3600.0f) && s.maxMessages >= 1 &&
                   s.maxMessages <= 100 && s.treasureDay >= 0 && s.treasureDay <= 100000 && s.attackDay >= 0 && s.attackDay <= 100000;
        },
        [](const EventLogSettings& a, const EventLogSettings& b) {
            return a.timeFade == b.timeFade && a.minTimeTopFade == b.minTimeTopFade && a.maxMessages == b.maxMessages &&
                   a.minCastleMoney == b.minCastleMoney && a.treasureDay == b.treasureDay && a.attackDay == b.attackDay;
        });
    return 0;
}
