#pragma once
// The text localizer: maps keys (# followed by letters, digits and underscores, compared without
// regard to case) to the texts of one language and replaces every key written inside a text.
//
// Two ways fill it: the compile merges the authoring spreadsheets listed by "LocTablesList.xml"
// (columns described by "LocColumns.xml") and writes the compiled dump; the game loads that dump.
// All tables live in one fixed-capacity block (LocalizerData), which is what the dump stores.
//
// Localization errors add to a process-wide counter; with the strict flag on they throw
// std::runtime_error with their "ERROR: ..." text, with it off they end the program. Lookups
// reuse work buffers, so the localizer is not reentrant: observers must not call back into it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Localization/IEntityValidator.h"
#include "Localization/LocChecker.h"
#include "Localization/LocalizerData.h"
#include "StdLibrary/Std/StackArray.h"

namespace TXML {
class Node;
}

namespace Localization {

class ConversionObserver;
class FileSystemInterface;
class KeyObserver;
class TextReplace;

// A caller's list of keys in readable form.
using KeyList = StackArray<std::string, kMaxEntries>;

class LocalizerText : public IEntityValidator {
public:
    static constexpr int TextModeLocalized = 0;
    static constexpr int TextModeReference = 1;
    static constexpr int TextModeNone = 2;

    // The code page of every compiled text: UTF-8 (CompileLocalization.h).
    static constexpr int kTextCodePage = 65001;

    // Texts longer than these are refused when merged.
    static constexpr size_t kMaxValueLength = 65536;
    static constexpr size_t kMaxCommentLength = 1024;

    // The dump file: magic, version, then the block.
    static constexpr char kDumpMagic[4] = {'m', 'd', 'm', 'p'};
    static constexpr std::uint32_t kDumpVersion = 2118025;
    static constexpr int kDumpSize = 8 + static_cast<int>(sizeof(LocalizerData));

    // The file system is not owned and must outlive the localizer.
    explicit LocalizerText(FileSystemInterface* fileSystem);
    ~LocalizerText() override;
    LocalizerText(const LocalizerText&) = delete;
    LocalizerText& operator=(const LocalizerText&) = delete;

    void SetStrict(bool on) { strict = on; }
    bool IsStrict() const { return strict; }
    void SetConversionObserver(ConversionObserver* observer) { conversionObserver = observer; }
    const std::string& GetPlatform() const { return platform; }
    int GetTextMode() const { return textMode; }
    int GetCodePage() const { return data->codePage; }
    int GetEntryCount() const { return static_cast<int>(data->entryCount); }
    const LocalizerData& GetData() const { return *data; }
    // Switched off as constructed; a developer build switches it on before loading.
    LocChecker& GetKeyChecker() { return checker; }

    // ---- loading from spreadsheets (compile side) ----
    // Folders are prefixes to which file names are appended, so they end in a separator.
    void UseLocalizedTexts(const std::string& sourceFolder, TextReplace* replace, const std::string& columnsFolder,
                           KeyObserver* observer);
    void UseReferenceTexts(const std::string& sourceFolder, TextReplace* replace, const std::string& columnsFolder);
    void Reload(const std::string& sourceFolder, TextReplace* replace, const std::string& columnsFolder,
                KeyObserver* observer);
    // Columns are 1-based.
    void MergeFromFile(const std::string& fileName, int keyColumn, int valueColumn, int commentColumn,
                       TextReplace* replace, KeyObserver* observer);
    void PutKeyValueComment(const std::string& key, int sheet, const std::string& value, const std::string& comment,
                            const std::string& fileName, KeyObserver* observer);
    void GetLocalizedTextColumnNumbers(const std::string& columnsFile, int& codePage, int& keyColumn,
                                       int& valueColumn, int& commentColumn);
    void GetReferenceTextColumnNumbers(const std::string& columnsFile, int& codePage, int& keyColumn,
                                       int& valueColumn, int& commentColumn);
    void GetLocalizedCreditsFilename(const std::string& columnsFile, std::string& fileName);

    // ---- lookups (run side) ----
    bool HasKey(const char* key, int len);
    bool HasKey(const std::string& key) { return HasKey(key.c_str(), static_cast<int>(key.size())); }
    // Appends the key's text (the key with its #, exactly `len` bytes before its terminator).
    void LocalizeKey(const char* key, int len, std::string& output);
    // Replaces every key written in the text; the output may be the text itself.
    void LocalizeText(const std::string& text, std::string& output);
    void LocalizeInPlace(std::string& text) { LocalizeText(text, text); }
    void ValidateEntityKeys(const std::string& entityName, bool withDescription) override;
    void LocalizeEntityName(const std::string& entityName, std::string& output);
    void LocalizeEntityDesc(const std::string& entityName, std::string& output);
    std::string GetComment(const std::string& key);
    void GetAllKeys(KeyList& keys) const;
    void GetSheetKeys(const std::string& sheetName, KeyList& keys) const;
    // Appends the keys of the table (sheet) of that name, the names compared upper-cased, in
    // entry order; false, with `capacity` keys in the list, when the table holds more keys than
    // fit (the caller reports it: a list never grows past its capacity).
    bool ListTableKeys(const std::string& tableName, std::vector<std::string>& keys, std::size_t capacity) const;
    static int GetErrorCount();
    void DumpRecords() const;

    // ---- the compiled dump ----
    // Writes the dump to the local disk; with the endian switch on, in the byte-reversed form.
    void SaveMemoryDump(const std::string& fileName, bool endianSwitch);
    // Replaces every table by the dump read through the file system.
    void LoadMemoryDump(const std::string& fileName);

    // The rows a key cell covers: its merge-down plus one.
    static int MergedRowCount(int mergeDown) { return mergeDown + 1; }

private:
    // Hands each key of the sheet, in entry order, to `take` until it answers false; false then.
    bool ForEachSheetKey(const std::string& sheetName, const std::function<bool(std::string)>& take) const;

    [[noreturn]] void ReportError(const std::string& text);
    [[noreturn]] void ReportCodePageError();
    [[noreturn]] void ReportFileError(const std::string& text) const;
    void ReadColumns(const std::string& columnsFile, const char* nodeName, int& codePage, int& keyColumn,
                     int& valueColumn, int& commentColumn);
    void ReadPlatform(const TXML::Node& root);
    // The reference id of the converted key in `convertedKey`, -1 when absent.
    std::int32_t FindConvertedKey() const;
    std::string SheetName(int sheet) const;
    std::string PooledText(const PooledString& ref) const;
    void AddKeyChar(char c);

    std::unique_ptr<LocalizerData> data;
    int textMode = TextModeNone;
    bool strict = false;
    FileSystemInterface* fileSystem;
    std::string platform;
    LocChecker checker;
    ConversionObserver* conversionObserver = nullptr;

    std::string convertedKey;
    std::string textOutput;
    std::string singleKeyOutput;
    std::string entityKey;
    char keyCollector[64] = {};
    int keyLength = 0;
};

}  // namespace Localization
