// Filling the localizer from the authoring spreadsheets: the columns file, the tables list and
// the tables themselves.
#include <tinyxml.h>

#include <stdexcept>
#include <vector>

#include "Localization/ConversionObserver.h"
#include "Localization/FileSystemInterface.h"
#include "Localization/KeyConvert.h"
#include "Localization/KeyObserver.h"
#include "Localization/LocalizerText.h"
#include "Localization/NamedCheck.h"
#include "Localization/TextReplace.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StringTrim.h"
#include "txml/Document.h"
#include "txml/Spreadsheet/Workbook.h"

namespace Localization {
namespace {

// Appended to both forms of the empty-key error.
const std::string kEmptyKeyExplanation =
    " is empty totally or partially; it must contain at least one lette to be valid and look \"good\". Formatted "
    "keys must also contain only non-empty entries.";

// The row is counted inside a merged key block, not in the sheet: the third row of a block reports
// 3. PutKeyValueComment passes -1 because it knows no row.
std::string EmptyKeyRowError(const std::string& key, int row) {
    return StdLib::FormatString("ERROR: Localization key %s (row: %i) %s", key.c_str(), row,
                                kEmptyKeyExplanation.c_str());
}

// Table names come from the tables list; they name files below the source folder only.
bool StaysInsideFolder(const std::string& name) {
    // Refuses absolute paths and names with a drive letter, such as "c:x", because the name is
    // later appended to the source folder.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':')) return false;
    size_t start = 0;
    // Tests each part between separators, with both slash kinds accepted. "a/../b" is refused at
    // its second part, while "a..b" passes because the dots are not a whole part. The <= lets an
    // empty part after a trailing separator end the loop normally.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void LocalizerText::UseLocalizedTexts(const std::string& sourceFolder, TextReplace* replace,
                                      const std::string& columnsFolder, KeyObserver* observer) {
    // Asking again for the mode already in use loads nothing; call Reload to read the files again.
    if (textMode == TextModeLocalized) return;
    // Must be set before Reload, which picks the column description by textMode.
    textMode = TextModeLocalized;
    Reload(sourceFolder, replace, columnsFolder, observer);
}

void LocalizerText::UseReferenceTexts(const std::string& sourceFolder, TextReplace* replace,
                                      const std::string& columnsFolder) {
    if (textMode == TextModeReference) return;
    textMode = TextModeReference;
    // Reference texts are loaded without a key observer.
    Reload(sourceFolder, replace, columnsFolder, nullptr);
}

// Fills the four outputs from the named node and, as a side effect, sets platform from the same
// file. Reload depends on that, since it later uses platform to choose the platform tables.
void LocalizerText::ReadColumns(const std::string& columnsFile, const char* nodeName, int& codePage, int& keyColumn,
                                int& valueColumn, int& commentColumn) {
    std::unique_ptr<StdLib::IStreamIn> fIn = fileSystem->Open(columnsFile);
    AssertEx(fIn.get(), "Cannot create input stream for locColumns");
    // Tested again after the assertion, so a null stream is reported with its file name and is not
    // dereferenced below.
    if (!fIn) ReportFileError("Cannot create input stream for locColumns: '" + columnsFile + "'");
    TXML::Document document;
    const bool locColumnsLoaded = document.LoadFromStream(*fIn, TXML::Document::FormatAuto, columnsFile.c_str());
    Assert(locColumnsLoaded);
    const TXML::Node& root = document.GetRoot();
    const TXML::Node* columns = root.FindNodePtr(nodeName);
    if (columns == nullptr) ReportFileError(std::string("LocColumns.xml contains no description for ") + nodeName + ".");
    codePage = columns->GetInt("codePage");
    keyColumn = columns->GetInt("key");
    valueColumn = columns->GetInt("value");
    commentColumn = columns->GetInt("comment");
    // Columns count from 1; anything else would address cells before the first one.
    if (keyColumn < 1 || valueColumn < 1 || commentColumn < 1)
        ReportFileError(StdLib::FormatString("%s: the columns of %s must be 1 or more (key=%d value=%d comment=%d)",
                                             columnsFile.c_str(), nodeName, keyColumn, valueColumn, commentColumn));
    // Runs last, so platform changes only once the columns have been accepted.
    ReadPlatform(root);
}

void LocalizerText::ReadPlatform(const TXML::Node& root) {
    platform = root.GetExistingNode("PlatformData").GetString("platform");
}

// This method and the next differ only in the node they read, so one columns file can describe
// both text modes.
void LocalizerText::GetLocalizedTextColumnNumbers(const std::string& columnsFile, int& codePage, int& keyColumn,
                                                  int& valueColumn, int& commentColumn) {
    ReadColumns(columnsFile, "LocalizationColumns", codePage, keyColumn, valueColumn, commentColumn);
}

void LocalizerText::GetReferenceTextColumnNumbers(const std::string& columnsFile, int& codePage, int& keyColumn,
                                                  int& valueColumn, int& commentColumn) {
    ReadColumns(columnsFile, "ReferenceColumns", codePage, keyColumn, valueColumn, commentColumn);
}

// Opens the columns file a second time, independently of ReadColumns. Reload calls it in both text
// modes, so the Credits node is required for reference texts too.
void LocalizerText::GetLocalizedCreditsFilename(const std::string& columnsFile, std::string& fileName) {
    std::unique_ptr<StdLib::IStreamIn> fIn = fileSystem->Open(columnsFile);
    AssertEx(fIn.get(), "Cannot create input stream for locColumns");
    if (!fIn) ReportFileError("Cannot create input stream for locColumns: '" + columnsFile + "'");
    TXML::Document document;
    const bool locColumnsLoaded = document.LoadFromStream(*fIn, TXML::Document::FormatAuto, columnsFile.c_str());
    Assert(locColumnsLoaded);
    const TXML::Node* credits = document.GetRoot().FindNodePtr("Credits");
    if (credits == nullptr)
        ReportFileError(
            "LocColumns.xml contains no description for Credits.\nMust be like this:\n...\n\t<Credits>\n\t\t<s_fileName>"
            "ZQ_Credits.rus.loctable.xml</s_fileName>\n\t</Credits>\n</LocColumns>");
    fileName = credits->GetString("fileName");
}

// Rebuilds all tables in a fixed order: the columns file gives the column numbers and the
// platform, the tables list gives the file names, and then each file is merged. textMode must
// already be set, since anything but the reference mode reads the localized columns.
void LocalizerText::Reload(const std::string& sourceFolder, TextReplace* replace, const std::string& columnsFolder,
                           KeyObserver* observer) {
    StdLib::LogStream() << "Initializing localizer..." << '\n';
    // Comes before any file check, so a reload that fails does not go on serving the earlier
    // tables.
    ResetLocalizerData(*data);

    const std::string columnsFile = columnsFolder + "LocColumns.xml";
    if (!fileSystem->IsFileExists(columnsFile)) ReportFileError(columnsFile + " not found.");
    int codePage = 0, keyColumn = 0, valueColumn = 0, commentColumn = 0;
    if (textMode == TextModeReference) {
        GetReferenceTextColumnNumbers(columnsFile, codePage, keyColumn, valueColumn, commentColumn);
        StdLib::LogStream() << "Using reference texts, codepage " << codePage << '\n';
    } else {
        GetLocalizedTextColumnNumbers(columnsFile, codePage, keyColumn, valueColumn, commentColumn);
        StdLib::LogStream() << "Using localized texts, codepage " << codePage << '\n';
    }
    // Texts stay UTF-8 whatever code page the columns file names; only an unset one is an error.
    data->codePage = codePage == 0 ? 0 : kTextCodePage;

    const std::string locTableListFileName = sourceFolder + "LocTablesList.xml";
    if (!fileSystem->IsFileExists(locTableListFileName)) {
        LOC_CHECK_EX(false, "fileSystem.IsFileExists(locTableListFileName)", "Localization tables list file not found!");
        StdLib::ErrorStream() << "Localization tables list file not found!" << '\n';
        ReportFileError("Localization tables list file not found! '" + locTableListFileName + "'");
    }
    TXML::Document document;
    {
        // The stream closes at the end of this block, while document stays alive outside it
        // because root and the table nodes below refer into it.
        std::unique_ptr<StdLib::IStreamIn> fIn = fileSystem->Open(locTableListFileName);
        AssertEx(fIn.get(), "Cannot create input stream for loctableslist");
        if (!fIn) ReportFileError("Cannot create input stream for loctableslist: '" + locTableListFileName + "'");
        const bool locaTablesListLoaded =
            document.LoadFromStream(*fIn, TXML::Document::FormatAuto, locTableListFileName.c_str());
        Assert(locaTablesListLoaded);
    }

    const TXML::Node& root = document.GetRoot();
    std::vector<std::string> tables;
    // The merge order is common tables, then credits, then platform tables, and entries keep that
    // order. A later table cannot override an earlier one, because a repeated key is an error.
    root.FindNode("CommonTables").LoadList("table", tables);
    std::string credits;
    GetLocalizedCreditsFilename(columnsFile, credits);
    tables.push_back(credits);
    if (root.HasNode("PlatformTables")) {
        // The node is chosen by the platform name that the column reading above stored.
        const TXML::Node& platformTables = root.GetExistingNode("PlatformTables").GetExistingNode(platform);
        const std::string relativePath = platformTables.GetAttrString("relativePath", "EMPTY_STRING") + "\\";
        // Throws whether strict is on or off, unlike ReportFileError, which ends the program when
        // it is off.
        if (!FileUtils::DirectoryExists(sourceFolder + relativePath))
            throw std::runtime_error(
                StdLib::FormatString("Cannot find platform-specific path: '%s'", relativePath.c_str()));
        std::vector<std::string> names;
        platformTables.GetAllStrings(names);
        // The folder becomes part of the table name, so the check below covers relativePath as
        // well as the file name.
        for (const std::string& name : names) tables.push_back(relativePath + name);
    }

    for (const std::string& table : tables) {
        // Each name is checked just before its own merge, so the tables ahead of a refused one
        // have already been merged.
        if (!StaysInsideFolder(table))
            ReportFileError("Table '" + table + "' of '" + locTableListFileName + "' lies outside the source folder");
        MergeFromFile(sourceFolder + table, keyColumn, valueColumn, commentColumn, replace, observer);
    }
    StdLib::LogStream() << "Localizer initialized" << '\n';
}

// Reads one workbook into the tables. Each sheet gets an index, each row with a '#' key is
// validated, the rows its key cell spans are joined into one value, and PutKeyValueComment stores
// the result. Column numbers must be 1 or more, as ReadColumns ensures, because one is subtracted
// from them to index cells.
void LocalizerText::MergeFromFile(const std::string& fileName, int keyColumn, int valueColumn, int commentColumn,
                                  TextReplace* replace, KeyObserver* observer) {
    if (data->codePage == 0) ReportCodePageError();
    if (!fileSystem->IsFileExists(fileName))
        ReportFileError(StdLib::FormatString("Cannot find file '%s'", fileName.c_str()));
    std::unique_ptr<StdLib::IStreamIn> stream = fileSystem->Open(fileName);
    if (!stream) ReportFileError(StdLib::FormatString("Cannot create input stream for Excel file: '%s'", fileName.c_str()));
    StdLib::LogStream() << "\tLoading localization data from file " << fileName << " key=" << keyColumn
                        << " value=" << valueColumn << " comment=" << commentColumn << "..." << '\n';

    XMLNotes::Workbook workbook;
    workbook.LoadFromStream(*stream, false);
    // K is the 1-based key column and so also the 0-based index of the cell to its right. With
    // keyColumn 1 the key is row[0] and the formatting tag is row[1].
    const size_t K = static_cast<size_t>(keyColumn);
    const size_t V = static_cast<size_t>(valueColumn);
    const size_t C = static_cast<size_t>(commentColumn);

    for (const auto& [authoredName, sheet] : workbook.GetSheets()) {
        std::string sheetName = authoredName;
        StdLib::Trim(sheetName, " \t\r\n");
        AssertEx(data->pool.CanAddString(sheetName.size()), "Cannot Put sheet name! Too much text data.");
        // Sheets with the same name share one pooled string, but each sheet still takes its own
        // place in the sheet table.
        const std::int32_t sheetRef = data->pool.FindOrAdd(sheetName.data(), static_cast<int>(sheetName.size()));
        if (data->sheetCount >= kMaxSheets)
            StdLib::FatalError("StackArray<%d>: overflow %d", kMaxSheets, static_cast<int>(data->sheetCount) + 1);
        data->sheets[data->sheetCount] = PooledString{sheetRef, 0};
        const int sheetIndex = static_cast<int>(data->sheetCount++);

        const std::vector<XMLNotes::Row>& rows = sheet.rows;
        for (size_t r = 0; r < rows.size(); ++r) {
            const XMLNotes::Row& row = rows[r];
            // Must precede the reads of row[K - 1] and row[V - 1]. Rows too short to hold both
            // columns are skipped silently.
            if (row.size() < K || row.size() < V) continue;
            const XMLNotes::Cell& keyCell = row[K - 1];
            if (keyCell.content == nullptr) continue;
            // Only a bare text node counts as plain. Other content is still read as text, so that
            // a formatted key can be named in the error below and not be taken for a note.
            const bool plainKey = keyCell.content->Type() == TiXmlNode::TINYXML_TEXT;
            const std::string key = plainKey ? std::string(keyCell.content->Value()) : keyCell.GetString();
            // Rows without a key are titles and notes.
            if (key.empty() || key[0] != '#') continue;
            const std::string illFormed = "ERROR: Localization key " + key +
                                          " is ill-formed; it must contain only latin letters, numbers and underscores.";
            // Formatting inside a key cell makes the key something other than the text it shows.
            if (!plainKey) ReportError(illFormed);
            // Starts at 1 to step over the '#', which is not a key character itself.
            for (size_t i = 1; i < key.size(); ++i)
                if (!IsKeyChar(static_cast<unsigned char>(key[i]))) ReportError(illFormed);
            // Covers this file and the tables merged before it. Keys are compared in converted
            // form, which ignores case, so #Name and #NAME collide.
            if (HasKey(key))
                ReportError("ERROR: Localization key " + key + " is encountered more than once; it is no unique; file '" +
                            fileName + "'; it is bad.");
            const std::string sheetForm =
                "ERROR: Localization key " + key + " { file '" + fileName + "' sheet " + sheetName + "}" +
                kEmptyKeyExplanation;
            // Checks the first row's value cell; the loop below checks the text of every row in
            // the block.
            if (row[V - 1].content == nullptr) ReportError(sheetForm);

            // A key cell that is not merged has mergeDown 0 and covers one row; mergeDown 2 covers
            // three. The outer loop does not jump over the block, so its later rows are visited
            // again and drop out because their key cell holds no '#' key.
            const int blockRows = MergedRowCount(keyCell.mergeDown);
            std::string value;
            for (int b = 0; b < blockRows; ++b) {
                const size_t rowIndex = r + static_cast<size_t>(b);
                // Both cells read below must exist: the tag at index K needs more than K cells,
                // and the value at V - 1 needs at least V. With K = 1 and V = 3 a row needs three
                // cells. This also applies to a key that covers a single row.
                if (rowIndex >= rows.size() || rows[rowIndex].size() <= K || rows[rowIndex].size() < V)
                    ReportError("Complex key " + key + " is incomplete (look for missing cells)");
                const XMLNotes::Row& blockRow = rows[rowIndex];
                const std::string tag = blockRow[K].GetString();
                const std::string text = blockRow[V - 1].GetString();
                // An empty text in a later row is reported with its place in the block, so b = 1
                // is shown as row 2. In the first row the message names the file and sheet
                // instead.
                if (text.empty()) ReportError(blockRows > 1 && b > 0 ? EmptyKeyRowError(key, b + 1) : sheetForm);
                // Rows are joined with nothing between them. A row without a tag adds its bare
                // text; a row with a tag adds the text wrapped in an opening and a closing tag of
                // that name.
                if (tag.empty())
                    value += text;
                else
                    value += "<" + tag + ">" + text + "</" + tag + ">";
            }

            // Replacement works on a copy, because the observer is given the text both before and
            // after it.
            std::string convertedValue = value;
            if (replace != nullptr) replace->ReplaceAll(convertedValue);
            // The row goes out as the 0-based index r of the key's first row, while the column is
            // the 1-based number.
            if (conversionObserver != nullptr)
                conversionObserver->TextConverted(value, convertedValue, fileName, sheetName, key, static_cast<int>(r),
                                                  valueColumn, data->codePage);

            std::string comment;
            // The comment is optional and is taken from the key's first row only. A short row, an
            // empty cell or formatted content leaves it empty without an error.
            if (row.size() >= C && row[C - 1].content != nullptr &&
                row[C - 1].content->Type() == TiXmlNode::TINYXML_TEXT)
                comment = row[C - 1].content->Value();
            // Comments do not go through the replacement, so the observer receives two equal texts
            // for them.
            const std::string convertedComment = comment;
            if (conversionObserver != nullptr)
                conversionObserver->TextConverted(comment, convertedComment, fileName, sheetName, key,
                                                  static_cast<int>(r), commentColumn, data->codePage);

            PutKeyValueComment(key, sheetIndex, convertedValue, convertedComment, fileName, observer);
        }
    }
    StdLib::LogStream() << "end." << '\n';
}

// Stores one key with its value and comment. The checks on the arguments come first, so a refused
// key leaves the pool and the entry table unchanged. The sheet index refers to data->sheets, where
// MergeFromFile has already added the sheet.
void LocalizerText::PutKeyValueComment(const std::string& key, int sheet, const std::string& value,
                                       const std::string& comment, const std::string& fileName, KeyObserver* observer) {
    // Repeats the check made in MergeFromFile, because this method is public and can be called
    // directly.
    if (HasKey(key))
        ReportError("ERROR: Localization key " + key + " is encountered more than once; it is no unique; file '" +
                    fileName + "'; it is bad.");
    // The limits are inclusive and count bytes: a value of 65536 bytes is accepted and one of
    // 65537 is refused.
    if (value.size() > kMaxValueLength || comment.size() > kMaxCommentLength)
        ReportError("ERROR: Localization error: " + key + " contains too long value or/and comment." + " Value: " +
                    value + " Comment: " + comment);
    Assert(sheet >= 0);
    // At most 63 characters, '#' included, which is exactly what the collector in LocalizeText can
    // hold. A longer key could be stored but never found inside a text.
    AssertEx(key.length() < 64, StdLib::FormatString("Localization key is too long: %s", key.c_str()));
    LOC_CHECK_EX(data->entryCount < kMaxEntries, "data.data.size() < data.data.capacity()", "Too much keys");

    // convertedKey is a shared buffer and is read again when the key is pooled below. No lookup
    // may run in between, the checker and observer calls included, or the wrong bytes would be
    // stored as the key.
    KeyConvertForward(key.c_str(), static_cast<int>(key.size()), convertedKey);
    // The encoded value has the same length as the plain one. LocalizeKey passes it through
    // CombineValue again to get the text back.
    std::string encodedValue(value.size(), '\0');
    CombineValue(value.data(), static_cast<int>(value.size()), encodedValue.data());
    if (value.empty()) ReportError(EmptyKeyRowError(key, -1));

    const std::string sheetName = SheetName(sheet);
    KeyInfo info;
    // The checker and the observer get the plain value, not the encoded one. The returned index is
    // kept in the entry so that LocalizeKey can report the key as used.
    info.checkerIndex = checker.RegisterKey(key, sheetName, fileName, value);
    if (observer != nullptr) observer->KeyPut(key, sheetName, fileName, value);

    // The message keeps the capacity the original table reported.
    if (data->entryCount >= kMaxEntries)
        StdLib::FatalError("StackArray<%d>: overflow %d", 16384, static_cast<int>(data->entryCount) + 1);
    // Takes the next free place; the finished entry is written there at the end.
    const std::int32_t index = static_cast<std::int32_t>(data->entryCount++);

    StringPool& pool = data->pool;
    AssertEx(pool.CanAddString(convertedKey.size()), "Cannot put key! Too much text data.");
    // FindOrAdd may return a string that is already pooled, which is why the next check makes sure
    // that the slot does not already belong to a key.
    info.key.refId = pool.FindOrAdd(convertedKey.data(), static_cast<int>(convertedKey.size()));
    LOC_CHECK(pool.Ref(info.key.refId).valueIdx == KeyRefString::noValue,
              "info.key.GetRef().valueIdx == KeyRefString::noValue");
    AssertEx(pool.CanAddString(encodedValue.size()), "Cannot put value! Too much text data.");
    // Equal values share one pooled string. The slot must not be that of a key, because its
    // valueIdx would make the value's bytes look like a key.
    info.value.refId = pool.FindOrAdd(encodedValue.data(), static_cast<int>(encodedValue.size()));
    LOC_CHECK(pool.Ref(info.value.refId).valueIdx == KeyRefString::noValue,
              "info.value.GetRef().valueIdx == KeyRefString::noValue");
    AssertEx(pool.CanAddString(comment.size()), "Cannot put comment data! Too much text data.");
    info.comment.refId = pool.FindOrAdd(comment.data(), static_cast<int>(comment.size()));
    LOC_CHECK(pool.Ref(info.comment.refId).valueIdx == KeyRefString::noValue,
              "info.comment.GetRef().valueIdx == KeyRefString::noValue");
    // This link makes the pooled string a key: LocalizeKey and GetComment follow valueIdx from
    // here to the entry. It holds the position in data->entries, so entries must not be reordered
    // without updating it.
    pool.Ref(info.key.refId).valueIdx = index;
    // With an index outside the sheet table, the entry keeps its default sheet reference.
    if (sheet >= 0 && sheet < static_cast<int>(data->sheetCount)) info.sheet = data->sheets[sheet];
    data->entries[index] = info;
}

}  // namespace Localization
