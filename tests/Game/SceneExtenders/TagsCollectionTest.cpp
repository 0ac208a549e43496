// The tags collection: tags of entities and added tags in one sorted list, the editor's page
// with its "Add_tag" sub-page and choice list, tagging entities and the "tag" parameter.
#include "Game/SceneExtenders/TagsCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/dda/Server.h"
#include "engine/dda/Service.h"
#include "engine/entity/Tags.h"

namespace {

using Game::TagsCollection;

// A spawner's page with a tag parameter.
class TaggedPage : public xDda::eServer {
public:
    // Handling the page is what collects the tag, so showing the page has the same effect as
    // editing it.
    void DDA_Handle() override { Game::TagParameter(tag); }
    string tag;
};

class TagsCollectionTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        Define("orc", "{skeleton {bone \"root\"}}");
    }
    static TagsCollection& Tags() { return *TagsCollection::Get(); }
    // Turns tags into text in the order given, so the comparisons below check order as well as
    // content.
    static std::vector<std::string> Names(const std::vector<eTag>& tags) {
        std::vector<std::string> names;
        for (const eTag& tag : tags) names.push_back(tag.str());
        return names;
    }
};

TEST_F(TagsCollectionTest, EntitiesTagsAndAddedTagsMakeOneSortedList) {
    Tags().AddTag(eTag("wolves"));
    Tags().AddTag(eTag("wolves"));
    EXPECT_EQ(Tags().AddedTags().size(), 1u);
    xEntity::eEntity* orc = Spawn("orc");
    Game::TagEntity("raiders", orc);
    // An empty tag and a null entity are both accepted without effect: neither shows up in the
    // list below.
    Game::TagEntity("", orc);
    Game::TagEntity("nobody", nullptr);
    EXPECT_EQ(Names(Tags().GetAllTags()), (std::vector<std::string>{"raiders", "wolves"}));
    // "wolves" now comes from two sources, the added tags and the orc, and must still be listed
    // once.
    Game::TagEntity("wolves", orc);
    EXPECT_EQ(Names(Tags().GetAllTags()), (std::vector<std::string>{"raiders", "wolves"})) << "each tag once";
}

TEST_F(TagsCollectionTest, TheEditorAddsTagsAndOffersThemWithAnEmptyChoiceFirst) {
    Game::TagEntity("raiders", Spawn("orc"));
    // Setting the field on the sub-page is enough to add the tag. AddedTags then holds only
    // "bandits", since "raiders" belongs to an entity and was never added.
    ASSERT_TRUE(xDda::EditValue(Tags(), xDda::MakePath({"Add_tag", "Tag"}), xDda::eValue::Of(string("bandits"))));
    EXPECT_EQ(Names(Tags().AddedTags()), (std::vector<std::string>{"bandits"}));

    const xDda::ePage page = xDda::ShowPage(Tags());
    const xDda::ePageRow* choice = page.Find(xDda::MakePath({"Tags"}));
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(choice->info.browse, nullptr);
    xDda::eBrowseItems items;
    // The choice list is filled through the row's own callback and context, the way an editor
    // would ask for it.
    choice->info.browse(items, choice->info.browseContext, xDda::GIR_SHOW);
    EXPECT_EQ(items, (xDda::eBrowseItems{"", "bandits", "raiders"}));

    // Stored with the level, the page declares nothing.
    xIo::eMemoryStream stream;
    xIo::xSdl::eWriter writer(stream);
    xDda::xService::Store(Tags(), writer);
    // The writer is closed before the stream is taken, so that an empty result cannot be text
    // still waiting to be written.
    writer.Close();
    EXPECT_EQ(stream.Take(), "");
}

TEST_F(TagsCollectionTest, TheTagListsOfTheScriptsEditors) {
    Tags().AddTag(eTag("bandits"));
    Game::TagEntity("raiders", Spawn("orc"));
    xDda::eBrowseItems tags, withSpace;
    Game::GetTags(tags, nullptr, xDda::GIR_SHOW);
    Game::GetTagsWithSpace(withSpace, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(tags, (xDda::eBrowseItems{"bandits", "raiders"}));
    EXPECT_EQ(withSpace, (xDda::eBrowseItems{"", "bandits", "raiders"}));
}

TEST_F(TagsCollectionTest, ATagParameterCollectsWhatItHolds) {
    TaggedPage page;
    ASSERT_TRUE(xDda::EditValue(page, xDda::MakePath({"tag"}), xDda::eValue::Of(string("elite"))));
    EXPECT_EQ(page.tag, "elite");
    EXPECT_EQ(Names(Tags().AddedTags()), (std::vector<std::string>{"elite"}));
    TaggedPage empty;
    xDda::ShowPage(empty);
    // Added tags keep the order in which they came, unlike the sorted lists above, where the empty
    // entry stands first.
    EXPECT_EQ(Names(Tags().AddedTags()), (std::vector<std::string>{"elite", ""})) << "an empty value adds the empty tag";
}

}  // namespace
