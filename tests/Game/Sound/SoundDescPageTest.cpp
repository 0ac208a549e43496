// The level editor's page of a sound description: its choices and its edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/SoundDesc.h"
#include "SceneSoundFixture.h"
#include "engine/audio/Audio.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/dda/Server.h"

namespace {

using namespace Game::Sound;

// An owner whose page is the description's, remembering whether an edit changed it.
class DescOwner : public xDda::eServer {
public:
    explicit DescOwner(SoundDesc& desc) : m_desc(desc) {}
    // The result is OR-ed in, so the flag stays true after one reported edit until a test clears
    // it.
    void DDA_Handle() override { changed |= m_desc.EditParams(); }
    bool changed = false;

private:
    // Held by reference: the description must outlive its owner.
    SoundDesc& m_desc;
};

class SoundDescPageTest : public SoundTest::SceneSoundFixture {
protected:
    void SetUp() override {
        SceneSoundFixture::SetUp();
        // Loaded after the base set-up, which mounts the sample data the catalogue is read from.
        catalogue.InitLoad();
    }
    // Asks the shown page's row for its choices through its browse callback. A missing row, or one
    // without the callback, gives an empty list, which differs from a list holding just the empty
    // name.
    std::vector<std::string> Choices(const char* parameter) {
        const xDda::ePage page = xDda::ShowPage(owner);
        const xDda::ePageRow* row = page.Find(xDda::MakePath({parameter}));
        std::vector<std::string> items;
        if (row && row->info.browse) row->info.browse(items, row->info.browseContext, xDda::GIR_SHOW);
        return items;
    }
    // The order of these three matters: the description takes the catalogue's address and the
    // owner a reference to the description.
    GlobalSoundDesc catalogue;
    SoundDesc desc{&catalogue};
    DescOwner owner{desc};
};

TEST_F(SoundDescPageTest, TheTemplateOffersNoneAndEveryPlayList) {
    std::vector<std::string> expected{""};
    catalogue.GetPlayListNames(expected);
    // Without this check an empty catalogue would let the comparison below pass on the empty name
    // alone.
    ASSERT_GT(expected.size(), 1u) << "the sample catalogue has play lists";
    EXPECT_EQ(Choices("template name"), expected);
}

TEST_F(SoundDescPageTest, TheNameOffersNoneAndTheEnvironmentWavesBelowTheSoundRoot) {
    Write("environment/wind.wav", "RIFF");
    Write("environment/birds/Song.WAV", "RIFF");
    Write("environment/notes.txt", "not a sound");
    Write("interface/click.wav", "RIFF");
    // A global setting; the base fixture puts the old root back in TearDown.
    xAudio::sound_root = "/tsound/";
    // Song.WAV counts as a wave and is listed in lower case; the text file and the wave under
    // interface are left out.
    EXPECT_EQ(Choices("name"), (std::vector<std::string>{"", "environment/birds/song.wav", "environment/wind.wav"}));
    xAudio::sound_root = "/nowhere";
    EXPECT_EQ(Choices("name"), std::vector<std::string>{""});
}

TEST_F(SoundDescPageTest, EditsReachTheDescriptionAndReportAChangeOnlyWhenTheyChangeIt) {
    struct Case {
        const char* parameter;
        xDda::eValue value;
        bool changes;
    };
    // The cases share one description and run in order: the second sets looped to the value it
    // already has, so it reports no change.
    const Case cases[] = {
        {"looped", xDda::eValue::Of(true), true},
        {"looped", xDda::eValue::Of(true), false},
        {"ambient", xDda::eValue::Of(false), true},  // not ambient: positioned
        {"template name", xDda::eValue::Of(std::string("")), false},
        {"template name", xDda::eValue::Of(std::string("door_open")), true},
        {"name", xDda::eValue::Of(std::string("environment/wind.wav")), true},
    };
    for (const Case& c : cases) {
        owner.changed = false;
        ASSERT_TRUE(xDda::EditValue(owner, xDda::MakePath({c.parameter}), c.value)) << c.parameter;
        EXPECT_EQ(owner.changed, c.changes) << c.parameter;
    }
    EXPECT_TRUE(desc.Param().looped);
    EXPECT_TRUE(desc.Param().posi);
    EXPECT_EQ(desc.Template(), "door_open");
    EXPECT_EQ(desc.Param().name, "environment/wind.wav");
    const xDda::ePage page = xDda::ShowPage(owner);
    // Checked first because the next line dereferences the row.
    ASSERT_NE(page.Find(xDda::MakePath({"ambient"})), nullptr);
    EXPECT_EQ(page.Find(xDda::MakePath({"ambient"}))->value, xDda::eValue::Of(false)) << "shown as the opposite of positioned";
}

}  // namespace
