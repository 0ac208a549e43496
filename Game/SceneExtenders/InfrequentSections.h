#pragma once
// The phases of the infrequent-update manager's game-time sections in a saved game (scene extender
// "infrequent_sections", stored with the state only, never quanted). The manager lives as long as
// the application and its sections are made as subscribers join, so a restored game would have
// sections of its own making, all due at once; this block puts back the saved game's: each section
// in order with its period, its due moment and its members, named by entity id and extender.
//
//     {infrequent_sections {section 1.5 31250 12 "keeppopulation" 14 "upgrades"} ...}
//
// The sections are put back once the load has ended (event 13042), after the restored entities
// subscribed and the manager made every section due. Members that are no stored entity's extender
// (interface panels) are not named and stay in the sections the load made; a section without a
// named member is not written. A save without the
// block (older saves) leaves the sections as the load made them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game {

class InfrequentSections : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "infrequent_sections";

    int StorePlace() const override { return xScene::PLACE_STATE; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void Init() override;
    void HandleEvent(const eEvent& event) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    struct Saved {
        float period = 0.0f;
        uint32_t due = 0;
        std::vector<std::pair<unsigned short, std::string>> members;  // entity id, extender name
    };
    std::vector<Saved> m_saved;
};

}  // namespace Game
