/*
 * Checks how LocChecker records localization keys, marks those looked up and writes its reports on
 * used, unused and duplicated keys. Some tests drive it directly through RegisterKey, KeyUsed and
 * Finish, one through a LocalizerText that does so itself. It must be enabled before keys are
 * registered. Finish also reads the used-keys file of an earlier run, so usage adds up from run to
 * run.
 */
#include "Localization/LocChecker.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "LocTestSupport.h"
#include "StdLibrary/Std/ILogOutput.h"
#include "StdLibrary/Std/LogManager.h"
#include "support/FileSizeLimit.h"

namespace {

using Localization::LocChecker;

// Collects what is written to the error channel while it lives. It registers its own address, so
// the destructor has to take it out again.
class ErrorLines : public LogManager::ILogOutput {
public:
    ErrorLines() { LogManager::AddOutput(LogManager::ErrorChannel, this); }
    ~ErrorLines() override { LogManager::RemoveOutput(LogManager::ErrorChannel, this); }
    void Write(const char* text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

// Runs in a fresh current folder: the reports are written there.
class Checker : public testing::Test {
protected:
    // The old current folder is stored before the switch. The destructor's body goes back to it
    // before the members are destroyed, so the temporary folder is no longer the current one when
    // it is removed.
    Checker() : previous(std::filesystem::current_path()) { std::filesystem::current_path(folder.Path()); }
    ~Checker() override { std::filesystem::current_path(previous); }

    static std::string Report(const char* name) { return TestSupport::TempFolder::Read(name); }

    LocTest::Boxes boxes;
    TestSupport::TempFolder folder;
    std::filesystem::path previous;
    ErrorLines errors;
};

TEST_F(Checker, OffItRecordsAndWritesNothing) {
    LocChecker checker;
    EXPECT_EQ(-1, checker.RegisterKey("#a", "S", "f", "v"));
    EXPECT_EQ(nullptr, checker.KeyUsed(0, "#a"));
    checker.Finish();
    EXPECT_FALSE(std::filesystem::exists(LocChecker::kUsedKeysFile));
}

TEST_F(Checker, AKeyMetAgainKeepsItsRecord) {
    LocChecker checker;
    checker.SetEnabled(true);
    EXPECT_EQ(0, checker.RegisterKey("#uiOk", "Interface", "a.xml", "OK"));
    EXPECT_EQ(1, checker.RegisterKey("#uiNo", "Interface", "a.xml", "No"));
    // Keys are compared without regard to case. The same sheet again is no error; another sheet,
    // as with "Menu" below, is logged, yet the first record and its index 0 stay.
    EXPECT_EQ(0, checker.RegisterKey("#UIOK", "Interface", "a.xml", "OK"));
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(0, checker.RegisterKey("#uiok", "Menu", "b.xml", "OK"));
    ASSERT_EQ(1u, errors.lines.size());
    EXPECT_EQ("KeyDuplication key == '#uiok' sheet1 == 'Interface' sheet2 == 'Menu'\r\n", errors.lines[0]);

    // KeyUsed sets the mark itself: the flag it points to is already true.
    bool* used = checker.KeyUsed(1, "#UINO");
    ASSERT_NE(nullptr, used);
    EXPECT_TRUE(*used);
    // Index 1 belongs to "#uiNo", so asking for it with "#uiOk" is fatal. The handler in boxes
    // turns that into a FatalBox, whose text is compared.
    EXPECT_EQ("Wrong key index '1'. Using '#uiNo' instead '#uiOk'",
              LocTest::MessageOf<LocTest::FatalBox>([&] { checker.KeyUsed(1, "#uiOk"); }));
}

TEST_F(Checker, ReportsOfALocalizerThatLookedKeysUp) {
    folder.Write("LocData/localization_excluded_keys.txt", "#knightP1  \r\nnot a key\n");
    // "#credits_title" is still in the tables and "#gone" is not, so the first must be carried
    // over as used and the second end up among the unused.
    folder.Write(LocChecker::kUsedKeysFile, "   \t\n#credits_title;Credits;c.xml;The team\n#gone ; Old ; o.xml\n");
    {
        xConsole::STDLocFileSystem files;
        Localization::LocalizerText loc(&files);
        loc.SetStrict(true);
        // Enabled before the tables are loaded, since a checker that is off gives -1 instead of a
        // record's index.
        loc.GetKeyChecker().SetEnabled(true);
        Localization::TextReplace replace(&loc, true);
        replace.Load(LocTest::SampleSource() + "Styles/style.xml", 0, 1);
        loc.UseLocalizedTexts(LocTest::SampleSource(), &replace, LocTest::SampleColumns(), nullptr);
        EXPECT_EQ(0, loc.GetData().entries[0].checkerIndex);
        std::string text;
        loc.LocalizeText("#uiOk and #GOLD_AMOUNT", text);
    }
    // The reports are there once the block has destroyed the localizer. The one error is the blank
    // line of the earlier report, three spaces and a tab, hence position 4; "not a key" in the
    // excluded list is passed over silently.
    ASSERT_EQ(1u, errors.lines.size());
    EXPECT_EQ("Wrong line 0 at pos 4:    \t\r\n", errors.lines[0]);

    const std::string interface = LocTest::SampleSource() + "Interface.loctable.xml";
    const std::string units = LocTest::SampleSource() + "Units.loctable.xml";
    const std::string used = Report(LocChecker::kUsedKeysFile);
    // "#knightP1" was never looked up but counts as used through the excluded list.
    // "#credits_title" counts through the earlier report, with file and text taken from the
    // present tables. "#GOLD_AMOUNT" appears in the spelling of its table.
    EXPECT_EQ("#uiOk;Interface;" + interface + ";OK\r\n" + "#gold_amount;Interface;" + interface + ";250 gold\r\n" +
                  "#knightP1;Units;" + units + ";Brave\r\n" + "#credits_title;Credits;" + LocTest::SampleSource() +
                  "Credits.loctable.xml;The Tarvane team\r\n",
              used);
    const std::string unused = Report(LocChecker::kUnusedKeysFile);
    EXPECT_NE(std::string::npos, unused.find("#uiTitleError;Interface;" + interface + ";Error\r\n"));
    // From "#gone ; Old ; o.xml" the spaces before each field are dropped, but the one after "Old"
    // stays. The line had no text, so the last field is empty.
    EXPECT_NE(std::string::npos, unused.find("#gone;Old ;o.xml;\r\n"));
    EXPECT_EQ(std::string::npos, unused.find("#uiOk;"));
    EXPECT_EQ("", Report(LocChecker::kDuplicatedKeysFile));
}

TEST_F(Checker, TextsSharedByKeysAreGrouped) {
    {
        LocChecker checker;
        checker.SetEnabled(true);
        checker.RegisterKey("#a", "S", "f.xml", " same");
        checker.RegisterKey("#b", "S", "f.xml", "unique");
        checker.RegisterKey("#c", "T", "g.xml", "same ");
        checker.RegisterKey("#d", "T", "g.xml", "same");
        checker.KeyUsed(2, "#c");
        checker.Finish();
    }
    // Spaces around a text don't count, so " same", "same " and "same" form one group, while
    // "unique" has no partner and is left out. The last field is empty for "#c", the one key
    // marked as used, and ";;;;" closes the group.
    EXPECT_EQ("same\r\n;#a;S;f.xml;not used\r\n;#c;T;g.xml;\r\n;#d;T;g.xml;not used\r\n;;;;\r\n",
              Report(LocChecker::kDuplicatedKeysFile));
}

TEST_F(Checker, AReportThatCannotBeWrittenWholeKeepsTheEarlierOneAndIsLogged) {
    folder.Write(LocChecker::kUnusedKeysFile, "earlier report\r\n");
    LocChecker checker;
    checker.SetEnabled(true);
    // A line such as "#key0;S;f.xml;text" takes 20 bytes with its line end, so a hundred of them
    // go far beyond the limit of 64. The shared text gives the duplicates report a large group as
    // well.
    for (int i = 0; i < 100; ++i) checker.RegisterKey("#key" + std::to_string(i), "S", "f.xml", "text");
    {
        // The limit covers Finish alone and is gone before the files are checked.
        TestSupport::FileSizeLimit limit(64);
        checker.Finish();
    }
    EXPECT_EQ("earlier report\r\n", Report(LocChecker::kUnusedKeysFile));
    EXPECT_FALSE(std::filesystem::exists(std::string(LocChecker::kUnusedKeysFile) + ".new~"));
    ASSERT_FALSE(errors.lines.empty());
    // rfind from position 0 tests for a prefix, so the reason after the colon is left open. The
    // duplicates report is the last one to fail.
    EXPECT_EQ(errors.lines.back().rfind("Cannot write \"" + std::string(LocChecker::kDuplicatedKeysFile) + "\": ", 0),
              0u)
        << errors.lines.back();
}

TEST_F(Checker, AMalformedUsageLineEndsTheProgram) {
    folder.Write(LocChecker::kUsedKeysFile, "#a ;S;f\n#b x\n");
    LocChecker checker;
    checker.SetEnabled(true);
    EXPECT_EQ("Something strange's happening. Expected symbol ';' at pos [1,3] but that is 'x'",
              LocTest::MessageOf<LocTest::FatalBox>([&] { checker.Finish(); }));
}

}  // namespace
