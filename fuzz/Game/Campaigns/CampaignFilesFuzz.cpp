// libFuzzer target: the campaign description files read by `Game::CampaignsManager::LoadCampaignGraph`
// when no compiled image is at hand. The first byte chooses (modulo 3) the file the rest of the
// input is: the graph "/gameData/Campaigns/CampaignGraph.xml" (tips and splash screens), the main
// campaign's "campaign.xml" or the side campaign's; the other two are the sample's. The files are
// shipped data: a load ends whole, in the document library's exception naming the file, or in a
// specified fatal error or failed check (ended through the message box) whose text names the file;
// every error message the console is told names a file. What was read is usable: it writes a compiled image
// that reads back the same, every level is found by its name, and each campaign's progress stores,
// loads and stores the same after a level is completed.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Campaigns/CampaignImageError.h"
#include "Game/Campaigns/CampaignImageFile.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/platform/MessageBox.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/SampleFiles.h"
#include "txml/TXMLException.h"

namespace {

// Below the mounted folder, and the resource names the manager reads them by.
const char* const kCampaignFiles[] = {"gameData/Campaigns/CampaignGraph.xml", "map/campaign_main/campaign.xml",
                                      "map/campaign_side/campaign.xml"};

struct CampaignFileRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether the text names one of the files, as the repository names it (any case).
bool NamesACampaignFile(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* file : kCampaignFiles) {
        std::string name = std::string("/") + file;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find(name) != std::string::npos) return true;
    }
    return false;
}

// A campaign read from its file: each level found by its name, its progress stored and loaded back
// the same once a level was completed.
void PlayCampaign(Campaigns::Campaign& campaign) {
    for (int i = 0; i < campaign.LevelCount(); ++i)
        FuzzSupport::Check(campaign.FindLevel(campaign.LevelAt(i).levelName) == &campaign.LevelAt(i));
    Campaigns::Campaign::LevelPtrList available;
    campaign.CollectAvailableLevels(available);
    campaign.HasAvalibleLevels();
    if (!available.Empty()) campaign.CompleteLevel(available[0]->levelName, 3);
    Campaigns::LevelStateList stored;
    campaign.StoreState(stored);
    FuzzSupport::Check(stored.Size() == campaign.LevelCount());
    campaign.LoadState(stored);
    Campaigns::LevelStateList again;
    campaign.StoreState(again);
    FuzzSupport::Check(again.Size() == stored.Size());
    for (int i = 0; i < stored.Size(); ++i) FuzzSupport::Check(again[i] == stored[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzSupport::SampleFiles files("campaign-files", "/", "", {kCampaignFiles[0], kCampaignFiles[1], kCampaignFiles[2]});
    FuzzSupport::TrapBoxesAndCountIds();
    const int file = size > 0 ? data[0] % 3 : 0;
    files.Write(static_cast<std::size_t>(file), size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string());

    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw CampaignFileRefused(request.text);
    });
    auto manager = std::make_unique<Game::CampaignsManager>();
    xConsole::eCapture console;
    bool loaded = false;
    try {
        manager->LoadCampaignGraph();
        loaded = true;
    } catch (const TXML::TXMLException& error) {
        FuzzSupport::Check(NamesACampaignFile(error.what()));
    } catch (const CampaignFileRefused& refused) {
        FuzzSupport::Check(NamesACampaignFile(refused.what()));
    }
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest&) -> int { __builtin_trap(); });
    // One piece a message (a name from the file may hold line ends).
    for (const xConsole::eCapture::ePiece& piece : console.Pieces())
        if (piece.mode == xConsole::MODE_ERROR) FuzzSupport::Check(NamesACampaignFile(piece.text));
    if (!loaded) return 0;

    const std::vector<std::uint8_t> image = Campaigns::WriteCampaignImage(manager->data);
    auto readBack = std::make_unique<Campaigns::CampaignGraphStruct>();
    Campaigns::ReadCampaignImage(image, "fuzz.md", nullptr, *readBack);
    FuzzSupport::Check(Campaigns::WriteCampaignImage(*readBack) == image);
    for (int i = 0; i < manager->CampaignCount(); ++i) PlayCampaign(manager->CampaignAt(i));
    return 0;
}
