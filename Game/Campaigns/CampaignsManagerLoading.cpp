// Filling the campaign graph at start-up: from the compiled image, or from the graph's XML file
// and the campaign files, with the fill steps the campaign compiler shares.
#include <string>
#include <vector>

#include "Game/Campaigns/CampaignImageError.h"
#include "Game/Campaigns/CampaignImageFile.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/Campaigns/CorpseUsingError.h"
#include "Game/Utility/ZORFileStreamIn.h"
#include "StdLibrary/Std/FatalErrorSource.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "engine/core/Colors.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Repository.h"
#include "engine/io/Select.h"
#include "txml/Document.h"
#include "txml/TXMLException.h"

namespace Game {
namespace {

constexpr const char* kCampaignFileName = "campaign.xml";
constexpr const char* kCampaignFolder = "/map/";

void ConsoleError(const std::string& text) { xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl; }

void ConsoleInfo(const std::string& text) {
    xConsole::eWriter(xConsole::MODE_INFO) << xColors::YELLOW << text << xConsole::endl;
}

// The error's text, with the file in front unless the text already names it.
std::string NamingFile(const std::string& file, const std::string& text) {
    if (file.empty() || text.find(file) != std::string::npos) return text;
    return file + ": " + text;
}

// A document of the repository; false when the resource does not open. Document errors throw.
bool LoadDocument(TXML::Document& document, const std::string& name) {
    Utility::ZORFileStreamIn stream(name.c_str());
    if (!stream.IsOpened()) return false;
    return document.LoadFromStream(stream, TXML::Document::FormatAuto, name.c_str());
}

}  // namespace

void CampaignsManager::CampaignFileList::Add(const std::string& resourceName) {
    if (!files.Full() && FileUtils::ExtractFileName(resourceName, true) == fileName) files.Add(resourceName);
}

void CampaignsManager::LoadCampaignGraph() {
    if (xIo::xRepository::Exist(kImageName)) {
        LoadCompiledGraph();
        return;
    }
    if (!xIo::xRepository::Exist(kGraphName)) return;
    TXML::Document document;
    if (!LoadDocument(document, kGraphName)) return;
    // The graph file is shipped data: its faults leave the start-up, naming the file.
    StdLib::FatalErrorSource reading(kGraphName);
    try {
        LoadFromNode(document.GetRoot());
    } catch (const TXML::ENodeNotFound& error) {
        throw TXML::ENodeNotFound(NamingFile(kGraphName, error.what()));
    } catch (const TXML::EInvalidType& error) {
        throw TXML::EInvalidType(NamingFile(kGraphName, error.what()));
    }
}

void CampaignsManager::LoadCompiledGraph() {
    Utility::ZORFileStreamIn stream(kImageName);
    try {
        Campaigns::ReadCampaignImage(stream, m_localizer, data);
    } catch (const Campaigns::CampaignImageError& error) {
        // The message names the file; the graph is as it was.
        ConsoleError(error.what());
        return;
    }
    data.Validate();
    SetCheckers();
}

void CampaignsManager::LoadFromNode(const TXML::Node& root) {
    STARTUP_TIMER(timer, "CampaignsManager::LoadFromNode");
    try {
        data.LoadSplashesAndTips(root);
        STARTUP_STEP(timer, "Load splashes and tips");

        CampaignFileList list(kCampaignFileName);
        for (xIo::xRepository::eSelect select(kCampaignFolder); select.Valid(); select.Next()) list.Add(*select);
        STARTUP_STEP(timer, "campaign files search");
        ConsoleInfo(std::to_string(list.files.Size()) + " campaigns found");

        std::vector<std::string> files;  // the file of each campaign read
        std::string reading;             // the file being read
        try {
            LoadCampaignFiles(list, files, reading);
            STARTUP_STEP(timer, "campaigns xml load");
            ConsoleInfo("All campaigns loaded");
            CheckCorpses(files);
            STARTUP_STEP(timer, "validate");
            SetCheckers();
            STARTUP_STEP(timer, "checkers set");
            STARTUP_STEP(timer, "detect available");
        } catch (const TXML::TXMLException& error) {
            ConsoleError(NamingFile(reading, error.what()));
        }
    } catch (const TXML::ESyntaxError& error) {
        ConsoleError(error.what());
    }
    STARTUP_END(timer);
}

void CampaignsManager::LoadCampaignFiles(const CampaignFileList& list, std::vector<std::string>& files,
                                         std::string& reading) {
    for (const std::string& path : list.files) {
        reading = path;
        TXML::Document document;
        // A file that does not open is passed over.
        if (!LoadDocument(document, path)) continue;
        files.push_back(path);
        // A campaign whose reading fails stays in the graph, its flag unset. What ends the program
        // names the file.
        StdLib::FatalErrorSource source(path);
        data.AddCampaign(document.GetRoot(), m_localizer);
    }
    reading.clear();
}

void CampaignsManager::CheckCorpses(std::vector<std::string>& files) {
    // The corpse check only runs once every campaign is read: campaigns hand corpses to each other.
    for (int i = 0; i < data.CampaignCount();) {
        try {
            data.CheckCorpses(i);
            ++i;
        } catch (const Campaigns::CorpseUsingError& error) {
            ConsoleError(NamingFile(files[static_cast<size_t>(i)], error.Describe()) + ": the campaign is left out");
            RemoveCampaign(i);
            files.erase(files.begin() + i);
            // The campaigns checked so far may have counted on the corpses it handed on.
            i = 0;
        }
    }
}

void CampaignsManager::RemoveCampaign(int index) {
    auto& campaigns = data.campaigns;
    for (int i = index; i + 1 < campaigns.Size(); ++i) campaigns[i] = campaigns[i + 1];
    campaigns.RemoveLast();
}

void CampaignsManager::SetCheckers() {
    m_checkers.Clear();
    for (int i = 0; i < data.CampaignCount(); ++i) {
        Campaigns::Campaign& campaign = data.CampaignAt(i);
        LevelConditionsChecker& checker = m_checkers.Add(LevelConditionsChecker(&campaign));
        campaign.SetConditionsChecker(&checker);
    }
}

}  // namespace Game
