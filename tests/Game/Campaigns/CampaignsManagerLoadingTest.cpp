// Filling the campaigns manager at start-up: the XML files, the compiled image, and the faults
// of each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "CampaignsManagerFixture.h"
#include "Game/Campaigns/CampaignImageFile.h"
#include "StdLibrary/Std/LogManager.h"
#include "support/LogCapture.h"
#include "txml/TXMLException.h"

namespace {

using CampaignTest::LinesOfMode;
using Game::CampaignsManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// The least a graph file needs: both TextInfo and SplashScreens must be present, and their entries
// must be strings, as the data error test below shows.
constexpr const char* kGraph =
    "<CampaignGraph><TextInfo><s_tip>TIP_A</s_tip></TextInfo>"
    "<SplashScreens><s_image>splash_a</s_image></SplashScreens></CampaignGraph>";

// Changes the first occurrence only. A text that is not found fails the test, so an edited sample
// cannot quietly turn a test of a broken file into a test of an intact one.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

std::vector<std::string> Names(const CampaignsManager& manager) {
    std::vector<std::string> names;
    for (int i = 0; i < manager.data.CampaignCount(); ++i) names.emplace_back(manager.data.CampaignAt(i).Name());
    return names;
}

// The references are resolved in the manager's own pool, not in a campaign's, so this suits the
// tips and splash screens. N is deduced from the list.
template <int N>
std::vector<std::string> Texts(const CampaignsManager& manager, const StackArray<StdLib::PoolRef, N>& list) {
    std::vector<std::string> texts;
    for (const StdLib::PoolRef& ref : list) texts.push_back(manager.data.charPool.ToString(ref));
    return texts;
}

// Every level of campaign i asks one checker, which answers for campaign i.
void ExpectCheckersBound(CampaignsManager& manager) {
    // Starts as null, and each campaign's checker is then compared with the one before it. With at
    // most two campaigns that is enough to show that none is shared.
    const Campaigns::IExtraConditionsChecker* previous = nullptr;
    for (int i = 0; i < manager.CampaignCount(); ++i) {
        Campaigns::Campaign& campaign = manager.CampaignAt(i);
        // The cast is unchecked and holds because the manager gives its levels this checker type.
        // The campaign must have at least one level.
        auto* checker = static_cast<CampaignsManager::LevelConditionsChecker*>(campaign.LevelAt(0).checker);
        // A failed assertion leaves this helper but not the calling test; here it prevents reading
        // through a null checker.
        ASSERT_NE(checker, nullptr) << campaign.Name();
        EXPECT_NE(checker, previous);
        // The checker keeps an address, so it must point into this manager's data and not at the
        // campaign of another manager.
        EXPECT_EQ(checker->campaign, &campaign);
        for (int level = 0; level < campaign.LevelCount(); ++level) EXPECT_EQ(campaign.LevelAt(level).checker, checker);
        previous = checker;
    }
}

using LoadingTest = CampaignTest::ManagerFixture;

TEST_F(LoadingTest, TheSampleLoadsFromItsXmlFilesAsOneTimedStartupBlock) {
    TestSupport::LogCapture logs;
    logs.Record(LogManager::DebugChannel);
    MountSample();
    manager->LoadCampaignGraph();

    EXPECT_THAT(Names(*manager), ElementsAre("sample_main", "sample_side"));
    // The flag marks a campaign whose reading came to its end. A campaign broken off half way
    // keeps it false, as a later test shows.
    EXPECT_TRUE(manager->data.campaigns[0].flag);
    EXPECT_TRUE(manager->data.campaigns[1].flag);
    EXPECT_THAT(Texts(*manager, manager->data.tips), ElementsAre("TIP_SAVE_OFTEN", "TIP_HEROES_CARRY_ON", "TIP_CROWNS"));
    EXPECT_THAT(Texts(*manager, manager->data.splashScreens), ElementsAre("splash_common_1", "splash_common_2"));
    // Loading selects no campaign: -1 is not a valid index.
    EXPECT_EQ(manager->data.currentCampaign, -1);
    ExpectCheckersBound(*manager);

    EXPECT_THAT(LinesOfMode(console, xConsole::MODE_INFO), ElementsAre("2 campaigns found", "All campaigns loaded"));
    for (const xConsole::eCapture::ePiece& piece : console.Pieces()) {
        // Bare line ends are separate pieces, and their colour is not checked.
        if (!piece.text.empty() && piece.text != "\n") {
            EXPECT_EQ(uint32_t(piece.colour), uint32_t(xColors::YELLOW));
        }
    }
    EXPECT_TRUE(LinesOfMode(console, xConsole::MODE_ERROR).empty());

    std::vector<std::string> block;
    // Other debug lines may be logged during loading, so the block is picked out by its prefix.
    for (const std::string& line : logs.debug.lines)
        if (line.find("[StartupLoadFromNode() ] ") != std::string::npos) block.push_back(line);
    // MatchesRegex must match the whole line, so the pattern includes the line end and exactly
    // four decimals, as in "0.0123 s".
    const std::string step = " started in [0-9]+\\.[0-9]{4} s\r\n";
    // ElementsAre also fixes the order of the steps: validation follows the reading of every
    // campaign, since corpses can pass from one campaign to another.
    EXPECT_THAT(block, ElementsAre(HasSubstr("] >>>> CampaignsManager::LoadFromNode starting..."),
                                   MatchesRegex(".*]     >> Load splashes and tips" + step),
                                   MatchesRegex(".*]     >> campaign files search" + step),
                                   MatchesRegex(".*]     >> campaigns xml load" + step),
                                   MatchesRegex(".*]     >> validate" + step), MatchesRegex(".*]     >> checkers set" + step),
                                   MatchesRegex(".*]     >> detect available" + step),
                                   MatchesRegex(".*] >>>> CampaignsManager::LoadFromNode" + step)));
}

TEST_F(LoadingTest, OnlyResourcesNamedExactlyCampaignXmlAreTakenAndAtMostTwo) {
    struct Offer {
        const char* resource;
        bool taken;
    };
    // The refused names come first and use up no place. They fail by a suffix, a prefix and an
    // empty last part after the slash. The final entry has the right name but finds both places
    // taken.
    const Offer offers[] = {
        {"/map/a/campaign.xml.bak", false}, {"/map/a/old_campaign.xml", false}, {"/map/a/campaign.xml/", false},
        {"/map/a/campaign.xml", true},      {"/map/campaign.xml", true},       {"/map/c/campaign.xml", false},
    };
    CampaignsManager::CampaignFileList list("campaign.xml");
    std::vector<std::string> expected;
    for (const Offer& offer : offers) {
        list.Add(offer.resource);
        if (offer.taken) expected.push_back(offer.resource);
    }
    EXPECT_THAT(std::vector<std::string>(list.files.begin(), list.files.end()), testing::ElementsAreArray(expected));
}

TEST_F(LoadingTest, ThreeCampaignFilesGiveTheFirstTwoInTheRepositorysOrder) {
    MountFile(CampaignsManager::kGraphName, kGraph);
    MountFile("/map/a/campaign.xml", SampleText(CampaignTest::kSideFile));
    MountFile("/map/b/campaign.xml", SampleText(CampaignTest::kMainFile));
    // A third campaign file and a backup copy, both unreadable as XML: if either were opened, an
    // error would replace the closing info line.
    MountFile("/map/c/campaign.xml", "<not a campaign");
    MountFile("/map/a/campaign.xml.bak", "<not a campaign");
    manager->LoadCampaignGraph();

    EXPECT_THAT(LinesOfMode(console, xConsole::MODE_INFO), ElementsAre("2 campaigns found", "All campaigns loaded"));
    // The order is that of the files and not of their contents: the side campaign lies in folder a
    // and so comes first.
    EXPECT_THAT(Names(*manager), ElementsAre("sample_side", "sample_main"));
    EXPECT_THAT(Texts(*manager, manager->data.tips), ElementsAre("TIP_A"));
    ExpectCheckersBound(*manager);
}

TEST_F(LoadingTest, WithAnImageNoXmlIsOpenedAndTheGraphIsTheXmlOne) {
    // Loading the sample also mounts its XML files, so both sources are present when the image is
    // tried.
    const std::unique_ptr<CampaignsManager> fromXml = LoadSample();
    const std::vector<std::uint8_t> image = Campaigns::WriteCampaignImage(fromXml->data);
    MountFile(CampaignsManager::kImageName, std::string(image.begin(), image.end()));
    // XML that would fail loudly if it were read.
    MountFile(CampaignsManager::kGraphName, "<broken");
    MountFile("/map/a_first/campaign.xml", "<broken");
    // LoadSample has already written its own lines to this console.
    console.Clear();
    TestSupport::LogCapture logs;
    logs.Record(LogManager::DebugChannel);

    manager->LoadCampaignGraph();

    EXPECT_TRUE(console.Pieces().empty());
    EXPECT_TRUE(logs.debug.lines.empty());
    // Writing the loaded graph again gives the same bytes. The two managers bind different checker
    // objects, so this also shows that the image does not depend on those addresses.
    EXPECT_EQ(Campaigns::WriteCampaignImage(manager->data), image);
    EXPECT_THAT(Names(*manager), ElementsAre("sample_main", "sample_side"));
    EXPECT_THAT(Texts(*manager, manager->data.tips), ElementsAre("TIP_SAVE_OFTEN", "TIP_HEROES_CARRY_ON", "TIP_CROWNS"));
    ExpectCheckersBound(*manager);
}

TEST_F(LoadingTest, AnImageThatCannotBeUsedLoadsNothingAndNamesTheFile) {
    const std::unique_ptr<CampaignsManager> fromXml = LoadSample();
    const std::vector<std::uint8_t> good = Campaigns::WriteCampaignImage(fromXml->data);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;
    };
    std::vector<Case> cases;
    cases.push_back({"another magic", good, "the magic is 715629"});
    // The first byte is the lowest of the magic number, so adding one turns 715628 into the 715629
    // that the message reports.
    cases.back().bytes[0] += 1;
    cases.push_back({"short", std::vector<std::uint8_t>(good.begin(), good.begin() + 1000), "1000 bytes"});
    cases.push_back({"a third campaign", good, ""});
    // The campaign count follows the four bytes of the magic number, and the graph has room for
    // two.
    cases.back().bytes[4] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xIo::xRepository::Reset();
        // Valid XML files stand ready beside the bad image. A fall back to them would load two
        // campaigns and print info lines, which the checks below rule out.
        MountSample();
        MountFile(CampaignsManager::kImageName, std::string(c.bytes.begin(), c.bytes.end()));
        console.Clear();
        CampaignsManager fresh;
        fresh.LoadCampaignGraph();

        // A refused image leaves the manager empty, with no part of it taken over.
        EXPECT_EQ(fresh.CampaignCount(), 0);
        EXPECT_TRUE(fresh.data.tips.Empty());
        EXPECT_TRUE(LinesOfMode(console, xConsole::MODE_INFO).empty());  // the XML route was not taken
        const std::vector<std::string> errors = LinesOfMode(console, xConsole::MODE_ERROR);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::StartsWith(std::string(CampaignsManager::kImageName) + ": "));
        EXPECT_THAT(errors[0], HasSubstr(c.says));
    }
}

TEST_F(LoadingTest, NoCampaignSourceLoadsNothingQuietly) {
    // SetUp has emptied the repository, so there is neither an image nor a graph file. That counts
    // as nothing to load and not as an error.
    manager->LoadCampaignGraph();
    EXPECT_EQ(manager->CampaignCount(), 0);
    EXPECT_TRUE(console.Pieces().empty());
}

TEST_F(LoadingTest, TheGraphFileKeepsItsShippedDataErrors) {
    struct Case {
        const char* what;
        const char* graph;
        // A type_info cannot be copied, so the case refers to the one that typeid returns, which
        // lives as long as the program.
        const std::type_info& error;
    };
    const Case cases[] = {
        {"no TextInfo", "<CampaignGraph><SplashScreens/></CampaignGraph>", typeid(TXML::ENodeNotFound)},
        {"no SplashScreens", "<CampaignGraph><TextInfo/></CampaignGraph>", typeid(TXML::ENodeNotFound)},
        {"a number", "<CampaignGraph><TextInfo><i_tip>3</i_tip></TextInfo><SplashScreens/></CampaignGraph>",
         typeid(TXML::EInvalidType)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xIo::xRepository::Reset();
        MountFile(CampaignsManager::kGraphName, c.graph);
        CampaignsManager fresh;
        try {
            fresh.LoadCampaignGraph();
            ADD_FAILURE() << "nothing thrown";
        } catch (const TXML::TXMLException& error) {
            // Caught by reference, the exception keeps its dynamic type, so this demands the exact
            // class. The file name is put before the message without changing that class.
            EXPECT_EQ(typeid(error), c.error);
            EXPECT_THAT(error.what(), testing::StartsWith(std::string(CampaignsManager::kGraphName) + ": TXML::Node("));
        }
    }

    // The list of tips has room for eight, so the ninth is one too many and ends in a fatal box
    // instead of a TXML exception.
    std::string nineTips = "<CampaignGraph><TextInfo>";
    for (int i = 0; i < 9; ++i) nineTips += "<s_tip>TIP_" + std::to_string(i) + "</s_tip>";
    xIo::xRepository::Reset();
    MountFile(CampaignsManager::kGraphName, nineTips + "</TextInfo><SplashScreens/></CampaignGraph>");
    // EXPECT_THROW sees only the type, so the inner handler checks the text first and then throws
    // the same exception on.
    EXPECT_THROW(
        {
            try {
                manager->LoadCampaignGraph();
            } catch (const CampaignTest::FatalErrorThrown& error) {
                EXPECT_EQ(std::string(error.what()), std::string(CampaignsManager::kGraphName) + ": StackArray<8>: overflow 9");
                throw;
            }
        },
        CampaignTest::FatalErrorThrown);
}

TEST_F(LoadingTest, ACampaignFileBeyondTheGraphsLimitsEndsTheProgramNamingTheFile) {
    MountFile(CampaignsManager::kGraphName, kGraph);
    std::string levels = "<Levels>";
    // The levels are empty and could not be read, yet the reported error is the overflow: the
    // number of levels is checked before any level is read.
    for (int i = 0; i < 29; ++i) levels += "<Level/>";
    MountFile("/map/a/campaign.xml", Replaced(SampleText(CampaignTest::kSideFile), "<Levels>", levels));
    try {
        manager->LoadCampaignGraph();
        ADD_FAILURE() << "the campaign was taken";
    } catch (const CampaignTest::FatalErrorThrown& error) {
        // The 29 added levels and the two of the sample make 31. The message gives the full number
        // and not the first one that did not fit.
        EXPECT_EQ(std::string(error.what()), "/map/a/campaign.xml: StackArray<28>: overflow 31");
    }
}

TEST_F(LoadingTest, AnEmptyTipIsAnEntryAndTheSameTipIsStoredOnce) {
    MountFile(CampaignsManager::kGraphName,
              "<CampaignGraph><TextInfo><s_tip>TIP_A</s_tip><s_tip></s_tip><s_tip>TIP_A</s_tip></TextInfo>"
              "<SplashScreens/></CampaignGraph>");
    manager->LoadCampaignGraph();
    EXPECT_THAT(Texts(*manager, manager->data.tips), ElementsAre("TIP_A", "", "TIP_A"));
    // Equal references mean that the repeated text was found in the pool and not added again.
    EXPECT_EQ(manager->data.tips[0], manager->data.tips[2]);
    // "TIP_A" takes five characters and one more to end it. The empty tip and the repeated one add
    // nothing.
    EXPECT_EQ(manager->data.charPool.GetPoolSize(), 6);
    // A graph without campaign files still runs through to the closing line.
    EXPECT_THAT(LinesOfMode(console, xConsole::MODE_INFO), ElementsAre("0 campaigns found", "All campaigns loaded"));
}

TEST_F(LoadingTest, ACampaignFileThatCannotBeReadEndsTheReadingAndIsNamed) {
    struct Case {
        const char* what;
        std::string first;
        int campaignsLeft;  // the campaign being read stays, unmarked, once it was begun
        const char* says;
    };
    // A syntax error shows up while the document is parsed, before a campaign is begun, so none is
    // left. A missing value shows up while the campaign is being filled, so that one stays.
    const Case cases[] = {
        {"a syntax error", "<Campaign><s_name>x</s_name>", 0, "file(/map/a/campaign.xml)line(1)"},
        {"a missing value", Replaced(SampleText(CampaignTest::kSideFile), "<s_locName>CAMPAIGN_SIDE_NAME</s_locName>", ""),
         1, "/map/a/campaign.xml: TXML::Node(Campaign)->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xIo::xRepository::Reset();
        MountFile(CampaignsManager::kGraphName, kGraph);
        MountFile("/map/a/campaign.xml", c.first);
        MountFile("/map/b/campaign.xml", SampleText(CampaignTest::kMainFile));
        console.Clear();
        CampaignsManager fresh;
        fresh.LoadCampaignGraph();

        // Both files were found, but the closing line is missing: the first error ends the
        // reading, and the good second file is not loaded. Unlike errors in the graph file, this
        // one is printed and does not leave LoadCampaignGraph as an exception.
        EXPECT_THAT(LinesOfMode(console, xConsole::MODE_INFO), ElementsAre("2 campaigns found"));
        const std::vector<std::string> errors = LinesOfMode(console, xConsole::MODE_ERROR);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(c.says));
        ASSERT_EQ(fresh.CampaignCount(), c.campaignsLeft);
        if (c.campaignsLeft > 0) {
            // The name had already been read when the missing locName stopped the reading.
            EXPECT_EQ(fresh.CampaignAt(0).Name(), "sample_side");
            EXPECT_FALSE(fresh.data.campaigns[0].flag);
        }
    }
}

TEST_F(LoadingTest, ACampaignWhoseCorpsesDoNotAddUpIsLeftOutAndTheOtherStays) {
    // The sample is mounted first, so the changed side file mounted after it takes its place.
    MountSample();
    // The side campaign creates the corpse the main campaign hands it.
    MountFile("/map/campaign_side/campaign.xml", Replaced(SampleText(CampaignTest::kSideFile), "<s_corpse>side_army</s_corpse>",
                                                          "<s_corpse>side_army</s_corpse><s_corpse>heroes</s_corpse>"));
    manager->LoadCampaignGraph();

    // Leaving a campaign out is reported on the console under its file's name, and the other
    // campaign is loaded as usual.
    EXPECT_THAT(LinesOfMode(console, xConsole::MODE_ERROR),
                ElementsAre("/map/campaign_side/campaign.xml: Trying to create transferred corpse 'heroes': "
                            "the campaign is left out"));
    EXPECT_THAT(Names(*manager), ElementsAre("sample_main"));
    ExpectCheckersBound(*manager);
}

TEST_F(LoadingTest, ACampaignLeftOutTakesItsCorpsesWithIt) {
    // The side campaign, read first, plays with the corpse the main campaign hands it; the main
    // campaign uses a corpse nobody creates. Without the main campaign the side one fails too.
    MountFile(CampaignsManager::kGraphName, kGraph);
    // On its own terms the side campaign passes while the main one is present, since that one
    // supplies 'heroes'.
    MountFile("/map/a_side/campaign.xml", SampleText(CampaignTest::kSideFile));
    MountFile("/map/b_main/campaign.xml",
              Replaced(SampleText(CampaignTest::kMainFile), "<CorpsesToPlay/>",
                       "<CorpsesToPlay><s_useCorpse>ghosts</s_useCorpse></CorpsesToPlay>"));
    manager->LoadCampaignGraph();

    // The main campaign is reported first although it was read second. Leaving it out removes the
    // transfer of 'heroes', so the side campaign, which passed before, has to be checked again and
    // then fails too.
    EXPECT_THAT(LinesOfMode(console, xConsole::MODE_ERROR),
                ElementsAre("/map/b_main/campaign.xml: Trying to use not existent corpse 'ghosts' in level "
                            "'m01_landing': the campaign is left out",
                            "/map/a_side/campaign.xml: Trying to use not existent corpse 'heroes' in level "
                            "'s01_crossing': the campaign is left out"));
    EXPECT_EQ(manager->CampaignCount(), 0);
}

}  // namespace
