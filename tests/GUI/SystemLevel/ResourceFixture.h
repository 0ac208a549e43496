#pragma once
// What the texture, texture-set and font tests share: the sample's PC platform, the plain
// resources manager over the sample resources (with files of the test laid over them), empty
// texture and font managers, a recording render interface, recorded boxes and error-log lines;
// all undone at the end of the test.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "GUI/SystemLevel/GuiTestSupport.h"
#include "support/RecordingRender.h"

namespace GuiTest {

// The sample resources, with files put in memory by a test in front of them. Names match in any
// letter case and with either separator, as in the game's resource repository.
class LayeredProvider : public FolderProvider {
public:
    LayeredProvider() : FolderProvider(SampleDataFolder()) {}
    void Put(const std::string& name, const std::string& bytes) { m_files[Key(name)] = bytes; }
    // The file is missing from now on, also when the sample has it.
    void Hide(const std::string& name) { m_hidden.insert(Key(name)); }
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override;
    bool Exists(const std::string& name) override;

private:
    static std::string Key(std::string name);
    std::map<std::string, std::string> m_files;
    std::set<std::string> m_hidden;
};

class ResourceTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sample's root path followed by the file name.
    static std::string Root(const std::string& file);
    // Loads the sample's textures, fonts, texture units and sets in the start-up's order; true
    // when every document loaded.
    bool LoadSample();

    LayeredProvider provider;
    TestSupport::RecordingRender render;
    Boxes boxes;
    LogLines errors{1};
};

}  // namespace GuiTest
