#pragma once
// The front end over the sample's campaigns with saves of the active profile "Alice" made on the
// disk (their "info.sav" and, when asked, a screenshot) and read back by the profile's save
// manager. The events the save, load and single-mission windows send are recorded with their
// payloads.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Game/GameStates/BoolEventData.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/SaveLoadInfoEventData.h"
#include "Game/Utility/StringEventData.h"
#include "Game/SaveLoad/SaveLoadInfo.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/gui/interface/windows/FrontEndCampaignsFixture.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/user/CampaignStatistics.h"
#include "engine/io/Repository.h"
#include "engine/scene/SceneEvents.h"
#include "support/TempFolder.h"

namespace FrontEndTest {

// One save to make: a single save, or a campaign save of a campaign of the profile or of none.
struct SaveSpec {
    enum Kind { SINGLE, CAMPAIGN, FOREIGN_CAMPAIGN };
    std::string name;
    Kind kind = SINGLE;
    int minute = 0;
    int millisecond = 0;
    bool screenshot = false;
    std::string origin = "single_missions/sample:sample";
};

class SaveWindows : public FrontEndCampaigns {
protected:
    static Game::SaveLoad::SaveLoadManager& Saves() { return Profiles().GetProfile().Saves(); }

    // Writes the saves on the disk, in this order, and lets the manager read them all again.
    void MakeSaves(const std::vector<SaveSpec>& specs) {
        Game::CampaignStatistics& statistics = Profiles().GetProfile().Statistics();
        const StdLib::UID known = statistics.FindOrAddCampaign("sample_main")->id;
        int folder = 0;
        for (const SaveSpec& spec : specs) {
            const std::string save = Saves().FolderOfKind(spec.kind != SaveSpec::SINGLE) + "save" + std::to_string(folder++);
            const std::filesystem::path disk = xIo::xRepository::File(save);
            std::filesystem::create_directories(disk);
            const std::string id = spec.kind == SaveSpec::CAMPAIGN           ? known.ToString()
                                   : spec.kind == SaveSpec::FOREIGN_CAMPAIGN ? "{00000009 00000009 00000009 00000009}"
                                                                             : "{00000000 00000000 00000000 00000000}";
            std::ofstream(disk / "info.sav") << ("{name \"" + spec.name + "\"}{campaing_id \"" + id + "\"}{origin \"" + spec.origin +
                                                   "\"}{savemethod 2}{systime 2009 3 7 14 " + std::to_string(spec.minute) +
                                                   " 0}{day 1}");
            if (spec.screenshot)
                std::filesystem::copy_file(xIo::xRepository::File("/texture/gui_frame.dds"), disk / "sshot.dds");
        }
        Saves().ScanAll();
        for (const SaveSpec& spec : specs) {
            const auto found = Saves().FindByName(spec.name, spec.kind != SaveSpec::SINGLE);
            ASSERT_NE(found, Saves().end()) << spec.name;
            found->time.wMilliseconds = static_cast<uint16_t>(spec.millisecond);
        }
    }

    // The "mission_name" and "tag" of each row, in order.
    static std::vector<std::string> Rows(const std::string& window, const std::string& list, const char* property = "tag") {
        std::vector<std::string> texts;
        for (int i = 0; i < ControlsListWrap(window, list, false).GetItemsCount(); ++i)
            texts.push_back(MainGameWindowTest::ItemText(MainGameWindowTest::ListItemAt(window, list, i), property));
        return texts;
    }
    static std::vector<std::string> Selected(const std::string& window, const std::string& list) {
        std::vector<std::string> names;
        ControlsListWrap(window, list, false).GetSelectedItemNames(names, true);
        return names;
    }
    static bool Active(const char* window, const char* control) { return Property(window, control, "active").GetBool(); }

    std::vector<int> received;
    std::vector<std::string> payloads;
    KingdomsTest::EventRecorder recorder{
        {7000094, 7000100, 7100044, 7200022, 7200026, 7000139, 7200024, 7200020, 7200025, 7000107, 7000523},
        [this](const eEvent& event) {
            received.push_back(event.Id());
            std::string text;
            if (const auto* flag = dynamic_cast<const Game::BoolEventData*>(event.Data())) text = flag->Value() ? "true" : "false";
            if (const auto* value = dynamic_cast<const xScene::eIntEventData*>(event.Data())) text = std::to_string(value->value);
            if (const auto* at = dynamic_cast<const Game::LocationEventData*>(event.Data()))
                text = at->Location().Folder() + ":" + at->Location().Level();
            if (const auto* save = dynamic_cast<const Game::SaveLoadInfoEventData*>(event.Data()))
                text = save->Info() ? save->Info()->name : "null";
            if (const auto* line = dynamic_cast<const Game::StringEventData*>(event.Data())) text = "'" + line->Text() + "'";
            payloads.push_back(text);
        }};
};

}  // namespace FrontEndTest
