// The quest banner manager: registration by name with counts, release, the dump, the banner file,
// and the entity banner's upkeep when its entities go.
#include <gtest/gtest.h>

#include "Game/QuestManagement/DumpQuestBannerManager.h"
#include "Game/QuestManagement/SearchQuestBanner.h"
#include "QuestsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Delete.h"
#include "engine/script/Console.h"
#include "engine/io/Sdl/Format.h"

namespace {

using namespace QuestsTest;
using Game::QuestBannerManager;

// Adds nothing to the shared fixture and only gives these tests their own suite name.
class QuestBannerManagerTest : public QuestsFixture {};

TEST_F(QuestBannerManagerTest, OneBannerOfTwoQuestsIsOneHandleShownUntilBothEnd) {
    for (const char* name : {"q1", "q2"}) {
        Game::SC_Quest& quest = AddQuest(name);
        AddBanner(quest.VictoryCondition(), 3, "shared");
    }
    flags[0] = true;
    StartGame();
    Quant();
    ASSERT_EQ(Banners().Banners().size(), 1u);
    // One entry for both quests, with one count per quest.
    EXPECT_EQ(Banners().Banners()[0]->count, 2);
    EXPECT_EQ(Banners().Dump(), "shared; ref count 2\n");
    EXPECT_EQ(events, std::vector<std::string>{"show shared"}) << "shown once";
    // Emptied so that the checks below see only what HideBanners causes.
    events.clear();
    // Takes the count from 2 to 1, which must not hide the banner. The second quest's call takes
    // it to 0, and only then is it hidden and its entry removed.
    QuestList().Quest(0)->HideBanners();
    EXPECT_TRUE(events.empty()) << "still held by the other quest";
    ASSERT_EQ(Banners().Banners().size(), 1u);
    QuestList().Quest(1)->HideBanners();
    EXPECT_EQ(events, std::vector<std::string>{"hide shared"});
    EXPECT_TRUE(Banners().Banners().empty());
}

TEST_F(QuestBannerManagerTest, BannersAreToldApartByNameOnly) {
    TestBanner first, second, other;
    first.name = second.name = "";
    other.name = "other";
    Banners().AddBanner(&first);
    Banners().AddBanner(&second);
    Banners().AddBanner(&other);
    // `first` and `second` are separate objects with equal names, so the second registration only
    // raises the count. The order of the dump is the order of first registration.
    EXPECT_EQ(Banners().Dump(), "; ref count 2\nother; ref count 1\n");
    // The manager keeps the object registered first and shows and updates that one alone. A later
    // banner of the same name has to do without its own updates.
    Banners().Quant(0);
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(second.updates, 0) << "the second of one name is never updated through the manager";
    EXPECT_TRUE(first.visible);
    EXPECT_FALSE(second.visible);
}

TEST_F(QuestBannerManagerTest, ReleasingAnUnknownBannerWarnsAndChangesNothing) {
    TestBanner known, unknown;
    known.name = "a";
    unknown.name = "b";
    Banners().AddBanner(&known);
    // Opened after the valid registration, so it holds only what the release of the unknown banner
    // reports.
    xDebug::eCapture capture;
    Banners().RemoveBanner(&unknown);
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Trying to remove not registered quest banner"});
    EXPECT_EQ(Banners().Dump(), "a; ref count 1\n");
}

TEST_F(QuestBannerManagerTest, TheDumpCommandWritesTheListAsOneMessage) {
    TestBanner a, b;
    a.name = "a";
    b.name = "b";
    Banners().AddBanner(&a);
    Banners().AddBanner(&b);
    // Registering the same object again counts just like a second object of the same name, hence
    // "b" with 2.
    Banners().AddBanner(&b);
    xConsole::eCapture console;
    xConsole::ExecString("zqDumpQuestBannerManager");
    // Both lines are searched for as one string, so they have to stand next to each other in the
    // output.
    EXPECT_NE(console.Text().find("a; ref count 1\nb; ref count 2\n"), std::string::npos) << console.Text();
}

TEST_F(QuestBannerManagerTest, TheBannerFileGivesTheEffectType) {
    struct Case {
        const char* text;
        const char* type;  // null: refused
    };
    // An unknown key is skipped, and when the key is repeated the last value wins, so the second
    // case gives "fx_b". A block without the key is valid. A key without a value, an unclosed
    // block and a second top-level block are refused.
    const Case cases[] = {
        {"{{primaryquestentity \"fx_a\"}}", "fx_a"},
        {"{{primaryquestentity \"fx_a\"} {other 1} {primaryquestentity \"fx_b\"}}", "fx_b"},
        {"{}", ""},
        {"{{primaryquestentity}}", nullptr},
        {"{{primaryquestentity \"fx_a\"}", nullptr},
        {"{} {}", nullptr},
    };
    for (const Case& c : cases) {
        auto reader = xIo::xSdl::eReader::FromText(c.text, "/set/BannerManager.set");
        // Made anew for every case, so the check after a refusal shows that the failed read left
        // it as constructed.
        xEntity::xRaw::eId type;
        if (c.type) {
            EXPECT_NO_THROW(Game::ReadBannerManagerSet(reader, type)) << c.text;
            EXPECT_STREQ(type.c_str(), c.type) << c.text;
        } else {
            EXPECT_THROW(Game::ReadBannerManagerSet(reader, type), xIo::xSdl::EFormat) << c.text;
            EXPECT_STREQ(type.c_str(), "") << c.text;
        }
    }
}

TEST_F(QuestBannerManagerTest, AMissingBannerFileIsReportedAndTheLevelGoesOn) {
    xConsole::eCapture console;
    EXPECT_THROW(Banners().ReadFile(), QuestBannerManager::EFileAccessError);
    EXPECT_NE(console.Text().find("Can't access file /set/BannerManager.set while loading quest banner mananger!"), std::string::npos);
    // Init meets the same missing file but lets no exception out, so a level can start without an
    // effect type. A caller of ReadFile has to handle the exception itself.
    EXPECT_NO_THROW(Banners().Init());
    EXPECT_STREQ(Banners().EffectType().c_str(), "");
}

TEST_F(QuestBannerManagerTest, TheSearchCollectsOnlyBanners) {
    Game::SC_Quest& quest = AddQuest("q1");
    AddBanner(quest.VictoryCondition(), 1, "x");
    AddBanner(quest.VictoryCondition(), 1, "y");
    Game::SearchQuestBanner search;
    quest.VictoryCondition().Search(search);
    // Stops the test when the size is wrong, because the two elements are indexed next. They come
    // in the order they were added to the condition.
    ASSERT_EQ(search.Found().size(), 2u);
    EXPECT_EQ(search.Found()[0]->Name(), "x");
    EXPECT_EQ(search.Found()[1]->Name(), "y");
}

TEST_F(QuestBannerManagerTest, AnEntityBannerDropsWhatItLostAndThenHides) {
    // Both types have to be defined before entities of them are spawned or the banner creates its
    // effects.
    Define("fx_mark", "{radius 0.1}");
    Define("thing", "{radius 0.5}");
    xEntity::eEntity* a = Spawn("thing");
    xEntity::eEntity* b = Spawn("thing");
    Game::EntityQuestBanner banner;
    EXPECT_EQ(banner.Name(), "");
    banner.Watch(a, 2.0f);
    banner.Watch(b, -1.0f);
    // The name is built from the ids of the watched entities, each followed by a space, the last
    // one too. Since the manager tells banners apart by name, the same entities in the same order
    // give the same banner.
    EXPECT_EQ(banner.Name(), std::to_string(a->Id().Value()) + " " + std::to_string(b->Id().Value()) + " ");
    // Set before Show, after which there is one effect for each watched entity.
    banner.effectType = xEntity::xRaw::eId("fx_mark");
    banner.Show(true);
    // Set by hand because the banner is driven directly here, without a manager.
    banner.visible = true;
    ASSERT_EQ(banner.Effects().size(), 2u);
    ASSERT_NE(banner.Effects()[0], nullptr);
    banner.Update();
    // The second argument of Watch is a height: the effect stands 2.0 above the entity's own
    // position.
    EXPECT_FLOAT_EQ(banner.Effects()[0]->Position().z, a->Position().z + 2.0f);
    xEntity::Delete(a);
    xEntity::Delete(b);
    // This update drops both lost entities with their effects but leaves the banner visible. Only
    // the next one, which starts with an empty list, hides it, so hiding comes one update late.
    banner.Update();
    EXPECT_TRUE(banner.Watched().empty());
    EXPECT_TRUE(banner.Effects().empty());
    EXPECT_TRUE(banner.visible);
    banner.Update();
    EXPECT_FALSE(banner.visible);
}

}  // namespace
