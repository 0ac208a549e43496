#pragma once
// What the sound tests share: a repository with the sample data at its root and a temporary
// folder mounted at "/tsound" for tables a test writes itself, the engine's music manager, and
// the generators and clock from a known state.
#include <gtest/gtest.h>

#include <string>

#include "support/SampleData.h"
#include "support/TempFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Music.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/GlobalModule.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/io/Repository.h"

namespace SoundTest {

inline std::string SpreadsheetXml(const std::string& sheet, const std::vector<std::vector<std::string>>& rows) {
    std::string text =
        "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n<Worksheet ss:Name=\"" + sheet + "\"><Table>\n";
    for (const auto& row : rows) {
        text += "<Row>";
        for (const auto& cell : row)
            text += cell.empty() ? "<Cell/>" : "<Cell><Data ss:Type=\"String\">" + cell + "</Data></Cell>";
        text += "</Row>\n";
    }
    return text + "</Table></Worksheet></Workbook>\n";
}

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        xIo::xRepository::Reset();
        ASSERT_TRUE(TestSupport::MountSampleData());
        ASSERT_TRUE(xIo::xRepository::Mount(m_folder.Path().string(), "/tsound"));
        m_root = xAudio::sound_root;
        eGlobalModule::ResetForTests();
        xAudio::RegisterAudio();
        GlobalCreate("app");
        xRnd::Reset();
        eQuantImpl::Reset();
    }
    void TearDown() override {
        xAudio::sound_root = m_root;
        eGlobalModule::ResetForTests();
        xIo::xRepository::Reset();
    }
    // Writes a file under "/tsound" (mounted again: a mount lists the files it finds).
    void Write(const std::string& name, const std::string& bytes) {
        m_folder.Write(name, bytes);
        ASSERT_TRUE(xIo::xRepository::Mount(m_folder.Path().string(), "/tsound"));
    }
    xAudio::xMusic::eManager& Manager() { return *xAudio::xMusic::eManager::Get(); }

    TestSupport::TempFolder m_folder;
    std::string m_root;
};

}  // namespace SoundTest
