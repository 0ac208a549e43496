/*
 * Compiles folders of localization tables into a memory dump, then loads the dump into a fresh
 * LocalizerText and checks its answers. The fixture owns the temporary output folder and collects
 * the lines the compiler reports. A compile that should succeed first needs LocColumns.xml copied
 * into the output's texts folder. A missing source folder must fail with its error lines and leave
 * no dump.
 */
#include "Localization/CompileLocalization.h"

#include <gtest/gtest.h>

#include "LocTestSupport.h"

namespace {

using Localization::LocalizerText;

// Members are built in the order they are declared: output is made from folder and dump from
// output, so these three must keep their order.
class Compile : public testing::Test {
protected:
    // The reported lines are added to those already there, so a second Run in one test would find
    // the first one's lines still in place.
    bool Run(const std::string& source) {
        Localization::CompileFolders folders{source, output};
        return Localization::CompileLocalization(folders, [this](const std::string& line) { lines.push_back(line); });
    }

    LocTest::Boxes boxes;
    TestSupport::TempFolder folder;
    std::string output = folder / "localization";
    std::string dump = output + "/texts/locdata.md";
    std::vector<std::string> lines;
};

TEST_F(Compile, TheSampleTablesGiveADumpThatAnswersLikeTheTables) {
    folder.Write("localization/texts/LocColumns.xml",
                 TestSupport::TempFolder::Read(LocTest::SampleColumns() + "LocColumns.xml"));
    ASSERT_TRUE(Run(LocTest::SampleSource()));
    // The whole list is compared, so an added, dropped or reordered message fails here.
    EXPECT_EQ((std::vector<std::string>{"Source directory [" + LocTest::SampleSource() + "]", "Endian switch [OFF]",
                                        "Encoding...", "Platform [pc]", "Done!", "Localization reloaded."}),
              lines);

    const std::string bytes = TestSupport::TempFolder::Read(dump);
    ASSERT_EQ(4490268u, bytes.size());
    // The length 8 is given because the literal ends in a zero byte; without it the string would
    // stop after seven.
    EXPECT_EQ(std::string("mdmp\x89\x51\x20\x00", 8), bytes.substr(0, 8));

    LocTest::SampleLocalizer tables;
    xConsole::STDLocFileSystem files;
    LocalizerText compiled(&files);
    compiled.SetStrict(true);
    compiled.LoadMemoryDump(dump);
    Localization::KeyList keys;
    tables.localizer->GetAllKeys(keys);
    // The loop below walks only the keys of the tables. Equal counts make sure that the dump holds
    // no entries beyond them.
    ASSERT_EQ(compiled.GetEntryCount(), keys.Size());
    for (const std::string& key : keys) {
        std::string text;
        compiled.LocalizeKey(key.c_str(), static_cast<int>(key.size()), text);
        EXPECT_EQ(tables.Key(key), text) << key;
    }
    std::string bold;
    // 11 is the length of "#uiBoldHint" with its "#". No replacement table is given to this
    // localizer, so the tags can only come from the dump.
    compiled.LocalizeKey("#uiBoldHint", 11, bold);
    EXPECT_EQ("<b>Attention</b>, the castle burns", bold);  // replaced while compiling
}

// Tables and the replacement table as LibreOffice saves "Excel 2003 XML": elements with the ss:
// prefix, skipped cells and rows as ss:Index, Cyrillic texts and sheet names.
TEST_F(Compile, TablesSavedByLibreOfficeGiveTheirTextsUnchanged) {
    folder.Write("localization/texts/LocColumns.xml",
                 TestSupport::TempFolder::Read(LocTest::SampleColumns() + "LocColumns.xml"));
    const std::string source = LocTest::SampleRoot() + "/resource.src/localization-libreoffice/";
    ASSERT_TRUE(Run(source)) << lines.back();

    xConsole::STDLocFileSystem files;
    LocalizerText compiled(&files);
    compiled.SetStrict(true);
    compiled.LoadMemoryDump(dump);
    // 65001 is the Windows number of the UTF-8 code page, which the Cyrillic texts below are
    // compared in.
    EXPECT_EQ(65001, compiled.GetCodePage());
    const std::pair<std::string, std::string> texts[] = {
        {"#libreWelcome", "Добро пожаловать в замок"},
        {"#libreBold", "<b>Внимание</b>: враг у ворот"},
        {"#libreCard", "<name>Ольга</name><about>Княгиня Киевская</about>"},
        {"#libreQuotes", "«Ёлка» & <ель>"},
        {"#credits_title", "Команда Tarvane"},
    };
    // Five entries for the five pairs above, so no entry goes unchecked.
    ASSERT_EQ(5, compiled.GetEntryCount());
    for (const auto& [key, text] : texts) {
        std::string found;
        compiled.LocalizeKey(key.c_str(), static_cast<int>(key.size()), found);
        EXPECT_EQ(text, found) << key;
    }
    EXPECT_EQ("приветствие", compiled.GetComment("#libreWelcome"));
    Localization::KeyList keys;
    compiled.GetSheetKeys("Тексты", keys);
    EXPECT_EQ(4, keys.Size());

    Localization::TextReplace replace(&compiled, true);
    replace.Load(source + "Styles/style.xml", 0, 1);
    ASSERT_EQ(3, replace.GetCount());
    // Pairs count from 0, so 2 is the last of the three.
    EXPECT_EQ(std::make_pair(std::string("[i]"), std::string("<i>")), replace.GetPair(2));
}

TEST_F(Compile, AMissingSourceFolderFailsOnTheReplacementTable) {
    EXPECT_FALSE(Run(folder / "nothing"));
    // An ASSERT, because the checks below index up to lines[4].
    ASSERT_EQ(5u, lines.size());
    // The given path has no separator at its end, so a backslash is added, and the path of
    // style.xml is built on that.
    EXPECT_EQ("Source directory [" + folder / "nothing" + "\\]", lines[0]);
    EXPECT_EQ("ERROR: Cannot open stream '" + folder / "nothing" + "\\Styles\\style.xml'", lines[3]);
    EXPECT_EQ("ERROR.", lines[4]);
    EXPECT_FALSE(std::filesystem::exists(dump));
}

TEST(CompileFolders, ASeparatorIsAddedOnlyWhenMissing) {
    // Either kind of slash at the end counts as a separator and is left alone; a missing one is
    // added as a backslash, even after a path written with backslashes only.
    EXPECT_EQ("resource.src/localization/", Localization::SourceFolderWithSeparator("resource.src/localization/"));
    EXPECT_EQ("resource.src\\localization\\", Localization::SourceFolderWithSeparator("resource.src\\localization"));
}

}  // namespace
