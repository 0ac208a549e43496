/*
 * Loads spreadsheet tables into a localizer and checks the lookups, key lists, error texts and
 * observer calls that result. Most tests either take the ready sample localizer or write a small
 * table folder and pass its source and column paths to UseLocalizedTexts or Reload; lookups come
 * after that, since they need the code page recorded by loading. The strict flag decides how many
 * of the errors arrive: as a runtime_error when set, as a FatalBox when not. Messages are mostly
 * compared whole, so a change of wording in the localizer shows up here.
 */
#include "Localization/LocalizerText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "Localization/ConversionObserver.h"
#include "Localization/EntityKeys.h"
#include "Localization/KeyObserver.h"
#include "LocTestSupport.h"

namespace {

using LocTest::MessageOf;
using Localization::LocalizerText;

// Must match the localizer's text character for character. It starts with a space, so the case
// EmptySecondRowOfAComplexKey, whose own part already ends in one, expects two spaces after "(row:
// 2)".
const std::string kEmptyExplanation =
    " is empty totally or partially; it must contain at least one lette to be valid and look \"good\". Formatted "
    "keys must also contain only non-empty entries.";

// Each test gets its own freshly loaded sample, so keys added by one test are not seen by another.
// The reference loc is bound to sample's localizer and must stay declared after sample.
class SampleTexts : public testing::Test {
protected:
    LocTest::Boxes boxes;
    LocTest::SampleLocalizer sample;
    LocalizerText& loc = *sample.localizer;

    std::string Text(const std::string& text) {
        std::string out;
        loc.LocalizeText(text, out);
        return out;
    }
};

TEST_F(SampleTexts, LoadsEveryListedTable) {
    EXPECT_EQ(LocTest::kSampleKeys, loc.GetEntryCount());
    EXPECT_EQ(65001, loc.GetCodePage());
    EXPECT_EQ("pc", loc.GetPlatform());
    EXPECT_EQ(LocalizerText::TextModeLocalized, loc.GetTextMode());
    EXPECT_EQ("Press any key", sample.Key("#uiPressAnyKey"));  // the platform's own table
    EXPECT_EQ("The Tarvane team", sample.Key("#credits_title"));
    EXPECT_EQ("The Ruins", sample.Key("#m05_ruins_name"));
}

// A key runs from its # to the first character that cannot belong to it: "!" ends "#gold_amount"
// and stays in the text, and a second # ends one key and starts the next, so "#uiOk#uiTitleError"
// gives "OKError". Letter case does not matter.
TEST_F(SampleTexts, ResolvesKeysInsideTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"Gold: #gold_amount!", "Gold: 250 gold!"},
        {"#uiOk#uiTitleError", "OKError"},
        {"Press #uiOk", "Press OK"},
        {"#UIOK / #uiok / #UiOk", "OK / OK / OK"},
        {"no keys at all", "no keys at all"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(expected, Text(text)) << text;
    EXPECT_TRUE(loc.HasKey("#GOLD_AMOUNT"));
    // A key must match as a whole; being the start of "#gold_amount" is not enough.
    EXPECT_FALSE(loc.HasKey("#gold"));
    EXPECT_FALSE(loc.HasKey("")) << "an empty name is no key, though the pool holds an empty text";
    EXPECT_FALSE(loc.HasKey("#"));

    std::string same = "#uiOk!";
    loc.LocalizeInPlace(same);
    EXPECT_EQ("OK!", same);
}

TEST_F(SampleTexts, ValuesAsAuthored) {
    EXPECT_EQ("<name>Sir Roland</name><about>Veteran</about><desc>Leads the guard</desc>", sample.Key("#hero_roland"));
    EXPECT_EQ("<b>Attention</b>, the castle burns", sample.Key("#uiBoldHint"));  // the replacement pairs
    EXPECT_EQ("Bold Text", sample.Key("#uiFancy"));
    EXPECT_EQ("Error", sample.Key("#uiTitleError"));
    EXPECT_EQ("Добро пожаловать", sample.Key("#uiWelcome"));
    EXPECT_EQ("button caption", loc.GetComment("#UIOK"));
    // An entry without a comment gives an empty string, whereas a key that does not exist throws,
    // as UnknownKeysAreErrors checks.
    EXPECT_EQ("", loc.GetComment("#uiBoldHint"));
}

TEST_F(SampleTexts, KeyListsAndSheets) {
    Localization::KeyList all;
    loc.GetAllKeys(all);
    ASSERT_EQ(LocTest::kSampleKeys, all.Size());
    // Key lists hold the keys in upper case and in load order, however they were written in the
    // tables. Index 262 below is thus the first key after the 262 of the interface sheet.
    EXPECT_EQ("#UIOK", all[0]);
    EXPECT_EQ("#HERO_ROLAND", all[262]);  // after the interface sheet's keys

    Localization::KeyList units;
    // The sheet name is matched without regard to case: "units" finds the sheet that is stored as
    // "Units".
    loc.GetSheetKeys("units", units);
    EXPECT_EQ(31, units.Size());
    EXPECT_EQ("#KNIGHT_NAME", units[0]);

    // Every sheet is listed, the one without keys too, in merge order.
    const Localization::LocalizerData& data = loc.GetData();
    ASSERT_EQ(5u, data.sheetCount);
    std::vector<std::string> sheets;
    for (std::uint32_t i = 0; i < data.sheetCount; ++i) {
        // A sheet stores only the id of its name in the pool. The string is built from the text
        // and the stored length, so it does not depend on a terminator.
        const Localization::KeyRefString& ref = data.pool.Ref(data.sheets[i].refId);
        sheets.emplace_back(data.pool.Text(ref), static_cast<size_t>(ref.len));
    }
    EXPECT_EQ((std::vector<std::string>{"Interface", "Notes", "Units", "Credits", "Platform"}), sheets);
}

// A scoped zone ("yard@tavern") is selectable in play, and its hint names it by the part after
// the "@": every such zone on a sample map needs both texts, or hovering it writes an error.
TEST_F(SampleTexts, EveryScopedZoneOnTheSampleMapsHasItsPlaceTexts) {
    // Captures what follows the "@" in a quoted zone name: {zone "yard@tavern" yields "tavern",
    // and the keys looked up are #place_tavern_name and #place_tavern_desc. Zones without an "@"
    // do not match.
    const std::regex scoped(R"re(\{zone "[^"@]*@([^"]+)")re");
    // Counts the matches so that the test cannot pass by finding no zone at all, for instance
    // after a change in the map syntax.
    int zones = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(LocTest::SampleRoot() + "/map")) {
        if (file.path().extension() != ".mi") continue;
        std::ifstream in(file.path());
        // The match iterators point into this string, so it has to stay alive and unchanged
        // through the inner loop.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), scoped), end; it != end; ++it, ++zones)
            for (const char* part : {"_name", "_desc"})
                EXPECT_TRUE(loc.HasKey("#place_" + (*it)[1].str() + part)) << file.path() << ": " << (*it)[0];
    }
    EXPECT_GT(zones, 0) << "the sample maps have scoped zones";
}

TEST_F(SampleTexts, EntityKeys) {
    std::string key;
    // The generated key is "#", the entity name as given and a suffix. Case is left alone here,
    // which is enough because lookups ignore it: "KNIGHT" below still finds its description.
    Localization::GenerateEntityNameKey("knight", key);
    EXPECT_EQ("#knight_name", key);
    Localization::GenerateEntityDescKey("knight", key);
    EXPECT_EQ("#knight_desc", key);

    std::string name, desc;
    loc.LocalizeEntityName("knight", name);
    loc.LocalizeEntityDesc("KNIGHT", desc);
    EXPECT_EQ("Knight", name);
    EXPECT_EQ("A sturdy fighter of the crown", desc);
    EXPECT_EQ("ERROR: Localization error: #wyvern_name is not found. It's bad.",
              MessageOf<std::runtime_error>([&] { loc.ValidateEntityKeys("wyvern", false); }));
    // With true a missing description is an error as well. The knight has both texts and passes;
    // the squire is given only a name, so its check fails on #squire_desc.
    loc.ValidateEntityKeys("knight", true);
    loc.PutKeyValueComment("#squire_name", 2, "Squire", "", "t.xml", nullptr);
    EXPECT_EQ("ERROR: Localization error: #squire_desc is not found. It's bad.",
              MessageOf<std::runtime_error>([&] { loc.ValidateEntityKeys("squire", true); }));

    // An empty entity name raises an assertion box and does not throw. Expecting exactly one box
    // also shows that none of the calls above raised one.
    Localization::GenerateEntityNameKey("", key);
    ASSERT_EQ(1u, boxes.assertions.size());
    EXPECT_NE(std::string::npos, boxes.assertions[0].find("entity name is empty"));
}

TEST_F(SampleTexts, UnknownKeysAreErrors) {
    // The counter is static and shared by all localizers, so only the difference is compared. It
    // grows by four: one for the direct lookup, two for the key inside a text (the key's error and
    // the one wrapped round it) and one for the key at the end of a text.
    const int before = LocalizerText::GetErrorCount();
    EXPECT_EQ("ERROR: Localization error: #nothing is not found. It's bad.",
              MessageOf<std::runtime_error>([&] { sample.Key("#nothing"); }));
    EXPECT_EQ("ERROR: Localization error: ERROR: Localization error: #nothing is not found. It's bad. while "
              "localizing text \"a #nothing b\"",
              MessageOf<std::runtime_error>([&] { Text("a #nothing b"); }));
    // At the end of a text the key's own error is not wrapped.
    EXPECT_EQ("ERROR: Localization error: #nothing is not found. It's bad.",
              MessageOf<std::runtime_error>([&] { Text("a #nothing"); }));
    EXPECT_EQ(before + 4, LocalizerText::GetErrorCount());

    // A lone # is an empty key: too short, then not found.
    EXPECT_NE("<nothing thrown>", MessageOf<std::runtime_error>([&] { Text("50 # of them"); }));
    // Stops the test if no box was recorded, as the next line reads the first one.
    ASSERT_FALSE(boxes.assertions.empty());
    EXPECT_NE(std::string::npos, boxes.assertions[0].find("Key is too short"));
    EXPECT_EQ("ERROR: Localization error: #missing is not found. It's bad.",
              MessageOf<std::runtime_error>([&] { loc.GetComment("#missing"); }));
}

// Keys found inside a text pass through a 64-element array. "#" and 62 letters make 63 characters,
// which fit and end in the ordinary not-found error. One letter more makes 64 characters, and the
// array reports 65, one element beyond the text itself. That overflow is a FatalBox even though
// the not-found error is a runtime_error.
TEST_F(SampleTexts, LongKeysInsideTexts) {
    const std::string key63 = "#" + std::string(62, 'k');
    EXPECT_EQ("ERROR: Localization error: " + key63 + " is not found. It's bad.",
              MessageOf<std::runtime_error>([&] { Text(key63); }));
    EXPECT_EQ("StackArray<64>: overflow 65", MessageOf<LocTest::FatalBox>([&] { Text(key63 + "k"); }));
}

TEST_F(SampleTexts, TooLongTexts) {
    // A value of exactly kMaxValueLength characters is accepted and comes back unchanged; one
    // character more is refused. The message quotes both the value and the comment, so only its
    // start and its comment part are checked.
    const std::string value(LocalizerText::kMaxValueLength, 'v');
    loc.PutKeyValueComment("#long_value", 0, value, "", "t.xml", nullptr);
    EXPECT_EQ(value, sample.Key("#long_value"));
    const std::string message = MessageOf<std::runtime_error>(
        [&] { loc.PutKeyValueComment("#longer_value", 0, value + "v", "c", "t.xml", nullptr); });
    EXPECT_EQ(0u, message.find("ERROR: Localization error: #longer_value contains too long value or/and comment. "
                               "Value: vvv"));
    EXPECT_NE(std::string::npos, message.find(" Comment: c"));
    EXPECT_NE("<nothing thrown>", MessageOf<std::runtime_error>([&] {
                  loc.PutKeyValueComment("#long_comment", 0, "v", std::string(1025, 'c'), "t.xml", nullptr);
              }));
}

// Built with true, the sample fills the same keys from another column: #hero_roland says "Roland"
// here and "Sir Roland" in the localized mode.
TEST(ReferenceTexts, ReadTheReferenceColumn) {
    LocTest::Boxes boxes;
    LocTest::SampleLocalizer sample(true);
    EXPECT_EQ(LocalizerText::TextModeReference, sample.localizer->GetTextMode());
    EXPECT_EQ("<name>Roland</name><about>Veteran</about><desc>Leader</desc>", sample.Key("#hero_roland"));
    EXPECT_EQ("A sturdy fighter", sample.Key("#knight_desc"));
}

// No table has been loaded, so no code page is set, and even a text without any key is refused.
// The same failure is a runtime_error with the prefix "ERROR: " in strict mode and a FatalBox
// without it otherwise.
TEST(FreshLocalizer, EveryLookupNeedsACodePage) {
    LocTest::Boxes boxes;
    xConsole::STDLocFileSystem files;
    LocalizerText loc(&files);
    loc.SetStrict(true);
    std::string out;
    EXPECT_EQ("ERROR: CodePage number not set", MessageOf<std::runtime_error>([&] { loc.LocalizeText("x", out); }));
    loc.SetStrict(false);
    EXPECT_EQ("CodePage number not set", MessageOf<LocTest::FatalBox>([&] { loc.LocalizeText("x", out); }));
}

// Each case is one small table that must be refused with the exact text.
struct TableCase {
    // Becomes part of the test's name, so it must be unique and consist of letters and digits.
    const char* name;
    std::vector<std::string> rows;
    std::string message;  // "%F" stands for the table's path
};

// GoogleTest finds this through the argument's namespace, so it must stay beside TableCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class BadTables : public testing::TestWithParam<TableCase> {};

// The table folder gets its path at run time, so "%F" is filled in here. Only the first "%F" is
// replaced, and a message without one is compared as it stands.
TEST_P(BadTables, AreRefusedWithTheirError) {
    LocTest::Boxes boxes;
    const TableCase& c = GetParam();
    LocTest::TableFolder folder({{"Main.loctable.xml", LocTest::WorkbookXml("Main", c.rows)}});
    xConsole::STDLocFileSystem files;
    LocalizerText loc(&files);
    loc.SetStrict(true);
    std::string expected = c.message;
    const size_t at = expected.find("%F");
    if (at != std::string::npos) expected.replace(at, 2, folder.File("Main.loctable.xml"));
    EXPECT_EQ(expected, MessageOf<std::runtime_error>(
                            [&] { loc.UseLocalizedTexts(folder.Source(), nullptr, folder.Columns(), nullptr); }));
}

using LocTest::CellXml;
using LocTest::KeyRow;
using LocTest::RowXml;

// In the #card cases, ss:MergeDown="1" stretches the key cell over two rows. The second row
// therefore has no key cell and starts with ss:Index="2", and each row adds a part name and its
// text. ComplexKeyPastTheLastRow asks for two further rows but has one, so the key is incomplete.
// A merge of 2147483647 rows is stopped earlier, against the limit of 65536 rows.
INSTANTIATE_TEST_SUITE_P(
    Localizer, BadTables,
    testing::Values(
        TableCase{"DuplicateWithOtherCase",
                  {KeyRow("#uiOk", "OK"), KeyRow("#UIOK", "Ok")},
                  "ERROR: Localization key #UIOK is encountered more than once; it is no unique; file '%F'; it is bad."},
        TableCase{"IllFormed",
                  {KeyRow("#ui-ok", "OK")},
                  "ERROR: Localization key #ui-ok is ill-formed; it must contain only latin letters, numbers and "
                  "underscores."},
        TableCase{"FormattedKeyCell",
                  {RowXml({"<Cell><ss:Data ss:Type=\"String\" xmlns=\"http://www.w3.org/TR/REC-html40\"><B>#uiOk</B>"
                           "</ss:Data></Cell>",
                           CellXml(""), CellXml("OK")})},
                  "ERROR: Localization key #uiOk is ill-formed; it must contain only latin letters, numbers and "
                  "underscores."},
        TableCase{"EmptyValueCell",
                  {RowXml({CellXml("#uiEmpty"), CellXml(""), CellXml(""), CellXml("note")})},
                  "ERROR: Localization key #uiEmpty { file '%F' sheet Main}" + kEmptyExplanation},
        TableCase{"EmptySecondRowOfAComplexKey",
                  {RowXml({CellXml("#card", " ss:MergeDown=\"1\""), CellXml("name"), CellXml("A")}),
                   RowXml({CellXml("about", " ss:Index=\"2\""), CellXml(" ")})},
                  "ERROR: Localization key #card (row: 2) " + kEmptyExplanation},
        TableCase{"ComplexKeyPastTheLastRow",
                  {RowXml({CellXml("#card", " ss:MergeDown=\"2\""), CellXml("name"), CellXml("A")}),
                   RowXml({CellXml("about", " ss:Index=\"2\""), CellXml("B")})},
                  "Complex key #card is incomplete (look for missing cells)"},
        TableCase{"MergedPastTheLastRowOfTheForm",
                  {RowXml({CellXml("#card", " ss:MergeDown=\"2147483647\""), CellXml("name"), CellXml("A")})},
                  "file \"%F\", sheet \"Main\" row #1: ss:MergeDown 2147483647 runs past the last row (65536)"},
        TableCase{"ComplexKeyRowWithoutText",
                  {RowXml({CellXml("#card", " ss:MergeDown=\"1\""), CellXml("name"), CellXml("A")}),
                   RowXml({CellXml("about", " ss:Index=\"2\"")})},
                  "Complex key #card is incomplete (look for missing cells)"}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// Texts stay UTF-8 and the localizer records code page 65001, whatever code page the columns
// file names; one that names none is still refused.
TEST(Tables, TextsStayUtf8WhateverTheColumnsCodePage) {
    LocTest::Boxes boxes;
    const std::string table =
        LocTest::WorkbookXml("Café", {KeyRow("#drink", "café", "naïve"), KeyRow("#hello", "Привет")});
    // Only 0 counts as no code page; even -7 is accepted, because the number does not affect how
    // the texts are stored.
    for (const int codePage : {-7, 1252, 1251, 65001, 0}) {
        LocTest::TableFolder folder({{"Main.loctable.xml", table}});
        std::string columns = TestSupport::TempFolder::Read(folder.Columns() + "LocColumns.xml");
        const std::string from = "<i_codePage>65001</i_codePage>";
        // Needs the element exactly as written in from; if it is absent, find gives npos and
        // replace throws out_of_range.
        columns.replace(columns.find(from), from.size(), "<i_codePage>" + std::to_string(codePage) + "</i_codePage>");
        // Overwrites the columns file that folder.Columns() leads to, so it has to happen before
        // UseLocalizedTexts reads it.
        folder.folder.Write("out/texts/LocColumns.xml", columns);
        xConsole::STDLocFileSystem files;
        LocalizerText loc(&files);
        loc.SetStrict(true);
        if (codePage == 0) {
            EXPECT_EQ("ERROR: CodePage number not set", MessageOf<std::runtime_error>([&] {
                          loc.UseLocalizedTexts(folder.Source(), nullptr, folder.Columns(), nullptr);
                      }));
            continue;
        }
        loc.UseLocalizedTexts(folder.Source(), nullptr, folder.Columns(), nullptr);
        EXPECT_EQ(65001, loc.GetCodePage()) << codePage;
        std::string drink, hello;
        // The length is counted with the #, so both keys are 6 characters long.
        loc.LocalizeKey("#drink", 6, drink);
        loc.LocalizeKey("#hello", 6, hello);
        // Spelled as bytes to pin down the encoding: é must stay the two bytes C3 A9. The comment
        // and the sheet name below are held to the same rule.
        EXPECT_EQ("caf\xC3\xA9", drink) << codePage;
        EXPECT_EQ("Привет", hello) << codePage;
        EXPECT_EQ("na\xC3\xAFve", loc.GetComment("#drink")) << codePage;
        const Localization::LocalizerData& data = loc.GetData();
        const Localization::KeyRefString& sheet = data.pool.Ref(data.sheets[0].refId);
        EXPECT_EQ("Caf\xC3\xA9", std::string(data.pool.Text(sheet), static_cast<size_t>(sheet.len))) << codePage;
    }
}

// Of the four rows only the last is an entry: the first two have no # in their key cell, and
// "#short" ends before the value column.
TEST(Tables, TitleRowsAndKeylessRowsAreSkipped) {
    LocTest::Boxes boxes;
    LocTest::TableFolder folder(
        {{"Main.loctable.xml", LocTest::WorkbookXml("Main", {KeyRow("Key", "Text", "Comment", "Tag"),
                                                             RowXml({CellXml("just a note")}),
                                                             RowXml({CellXml("#short")}),
                                                             KeyRow("#real", "Value", "why")})}});
    xConsole::STDLocFileSystem files;
    LocalizerText loc(&files);
    loc.SetStrict(true);
    loc.UseLocalizedTexts(folder.Source(), nullptr, folder.Columns(), nullptr);
    EXPECT_EQ(1, loc.GetEntryCount());
    EXPECT_FALSE(loc.HasKey("#short"));  // fewer cells than the value column
    // A second call in the same mode loads nothing again.
    loc.UseLocalizedTexts("/nonexistent/", nullptr, "/nonexistent/", nullptr);
    EXPECT_EQ(1, loc.GetEntryCount());
}

// Every step rewrites one input file and loads again. Reload is used because it reads the files on
// each call, whereas UseLocalizedTexts does nothing for a mode that is already loaded.
TEST(Tables, FileErrors) {
    LocTest::Boxes boxes;
    LocTest::TableFolder folder({{"Main.loctable.xml", LocTest::WorkbookXml("Main", {KeyRow("#a", "A")})}});
    xConsole::STDLocFileSystem files;
    LocalizerText loc(&files);
    loc.SetStrict(true);
    EXPECT_EQ("/nonexistent/LocColumns.xml not found.", MessageOf<std::runtime_error>([&] {
                  loc.Reload(folder.Source(), nullptr, "/nonexistent/", nullptr);
              }));

    folder.folder.Write("src/LocTablesList.xml",
                        "<LocTablesList><CommonTables><s_table>Missing.xml</s_table></CommonTables></LocTablesList>");
    EXPECT_EQ("Cannot find file '" + folder.File("Missing.xml") + "'", MessageOf<std::runtime_error>([&] {
                  loc.Reload(folder.Source(), nullptr, folder.Columns(), nullptr);
              }));

    // Table names stay below the source folder.
    folder.folder.Write("src/LocTablesList.xml",
                        "<LocTablesList><CommonTables><s_table>../out/x.xml</s_table></CommonTables></LocTablesList>");
    EXPECT_NE(std::string::npos, MessageOf<std::runtime_error>([&] {
                                     loc.Reload(folder.Source(), nullptr, folder.Columns(), nullptr);
                                 }).find("lies outside the source folder"));

    folder.folder.Write("src/LocTablesList.xml",
                        "<LocTablesList><PlatformTables><pc relativePath=\"pcdata\"><s_t>A.xml</s_t></pc>"
                        "</PlatformTables></LocTablesList>");
    // The relative path is shown with a backslash added at its end.
    EXPECT_EQ("Cannot find platform-specific path: 'pcdata\\'", MessageOf<std::runtime_error>([&] {
                  loc.Reload(folder.Source(), nullptr, folder.Columns(), nullptr);
              }));

    // The table list still holds the bad platform path from the step above. The error now concerns
    // the columns instead, so the columns file must be complete before platform paths are looked
    // at.
    folder.folder.Write("out/texts/LocColumns.xml", "<LocColumns><PlatformData><s_platform>pc</s_platform>"
                                                    "</PlatformData></LocColumns>");
    EXPECT_EQ("LocColumns.xml contains no description for LocalizationColumns.",
              MessageOf<std::runtime_error>([&] { loc.Reload(folder.Source(), nullptr, folder.Columns(), nullptr); }));
    // The same failure outside strict mode keeps its text and only changes from a runtime_error to
    // a FatalBox.
    loc.SetStrict(false);
    EXPECT_EQ("LocColumns.xml contains no description for LocalizationColumns.",
              MessageOf<LocTest::FatalBox>([&] { loc.Reload(folder.Source(), nullptr, folder.Columns(), nullptr); }));
}

}  // namespace

namespace {

// Flattens each call into one string joined by "|", so that a test can compare the whole sequence
// of calls, including their order and number.
struct Observed : Localization::KeyObserver, Localization::ConversionObserver {
    void KeyPut(const std::string& key, const std::string& sheet, const std::string&, const std::string& value) override {
        keys.push_back(key + "|" + sheet + "|" + value);
    }
    void TextConverted(const std::string& authored, const std::string& converted, const std::string&,
                       const std::string&, const std::string& key, int row, int column, int) override {
        conversions.push_back(key + "|" + authored + "|" + converted + "|" + std::to_string(row) + "|" +
                              std::to_string(column));
    }
    std::vector<std::string> keys;
    std::vector<std::string> conversions;
};

TEST(Observers, SeeEveryEntryAndConversion) {
    LocTest::Boxes boxes;
    LocTest::TableFolder folder(
        {{"Main.loctable.xml", LocTest::WorkbookXml("Main", {KeyRow("Key", "Text"), KeyRow("#a", "[b]A", "note")})}});
    xConsole::STDLocFileSystem files;
    LocalizerText loc(&files);
    loc.SetStrict(true);
    // The pairs must be loaded before the tables, as they are applied while the entries are read:
    // "[b]A" is already "<b>A" when KeyPut sees it.
    Localization::TextReplace replace(&loc, true);
    replace.Load(LocTest::SampleSource() + "Styles/style.xml", 0, 1);
    Observed observed;
    // The conversion observer is set on the localizer and has to be in place before loading, while
    // the key observer is passed to the load call itself.
    loc.SetConversionObserver(&observed);
    loc.UseLocalizedTexts(folder.Source(), &replace, folder.Columns(), &observed);
    EXPECT_EQ((std::vector<std::string>{"#a|Main|<b>A"}), observed.keys);
    // The title row is row 0, so #a is reported as row 1, with its text in column 3 and its note
    // in column 4. A cell that no pair changes is reported too, with the same text twice.
    EXPECT_EQ((std::vector<std::string>{"#a|[b]A|<b>A|1|3", "#a|note|note|1|4"}), observed.conversions);
}

}  // namespace
