#pragma once
// A campaigns manager over a fresh resource repository, with the console, the debug reports and
// the message boxes recorded. Tests mount the sample data and files of their own over it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CampaignSample.h"
#include "CampaignTestSupport.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/io/Repository.h"
#include "support/TempFolder.h"

namespace CampaignTest {

class ManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        xIo::xRepository::Reset();
        xRnd::Reset();
    }
    void TearDown() override {
        xIo::xRepository::Reset();
        xRnd::Reset();
    }

    static std::string SampleText(const char* relative) { return TestSupport::TempFolder::Read(SamplePath(relative)); }
    void MountSample() { ASSERT_TRUE(xIo::xRepository::Mount(SamplePath(""), "/")) << "is TARVANE_SAMPLE_DATA set?"; }
    // Writes `bytes` into the test's folder and mounts that file as `resource`.
    void MountFile(const std::string& resource, const std::string& bytes) {
        const std::string path = folder.Write("files/" + std::to_string(++m_files), bytes);
        ASSERT_TRUE(xIo::xRepository::Mount(path, resource));
    }
    // A manager loaded from the sample's XML files.
    std::unique_ptr<Game::CampaignsManager> LoadSample() {
        auto loaded = std::make_unique<Game::CampaignsManager>();
        MountSample();
        loaded->LoadCampaignGraph();
        EXPECT_EQ(loaded->CampaignCount(), 2);
        return loaded;
    }

    std::unique_ptr<Game::CampaignsManager> manager = std::make_unique<Game::CampaignsManager>();
    TestSupport::TempFolder folder;
    xConsole::eCapture console;
    xDebug::eCapture reports;
    TestBoxes boxes;

private:
    int m_files = 0;
};

// The console lines written in a mode.
inline std::vector<std::string> LinesOfMode(const xConsole::eCapture& console, int mode) {
    std::string text;
    for (const xConsole::eCapture::ePiece& piece : console.Pieces())
        if (piece.mode == mode) text += piece.text;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace CampaignTest
