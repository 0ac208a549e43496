/*
 * Answers lookups against the loaded tables: it turns one key into its text, expands the keys
 * inside a longer text, and lists keys and comments. A lookup converts the key into the shared
 * buffer convertedKey, finds those bytes in the string pool, follows the slot's valueIdx to an
 * entry and decodes that entry's value into the caller's string. The tables must be filled first,
 * since expanding a text with a zero code page is an error. Failures go through the Report
 * methods, which do not return.
 */
#include "Localization/LocalizerText.h"

#include <functional>
#include <stdexcept>

#include "Localization/EntityKeys.h"
#include "Localization/KeyConvert.h"
#include "Localization/NamedCheck.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StringCase.h"

namespace Localization {
namespace {

// One count for the whole process: constructing any localizer sets it back to zero.
int errorCount = 0;

}  // namespace

LocalizerText::LocalizerText(FileSystemInterface* fileSystem_)
    : data(std::make_unique<LocalizerData>()), fileSystem(fileSystem_) {
    convertedKey.reserve(64);
    textOutput.reserve(65536);
    singleKeyOutput.reserve(128);
    errorCount = 0;
    StdLib::LogStream() << "Localizer started but not initialized" << '\n';
}

// The members are still alive here, so the checker can finish its work before it is destroyed.
LocalizerText::~LocalizerText() { checker.Finish(); }

int LocalizerText::GetErrorCount() { return errorCount; }

// Counts before throwing, so a strict caller that catches the exception still finds the error in
// GetErrorCount.
void LocalizerText::ReportError(const std::string& text) {
    ++errorCount;
    if (strict) throw std::runtime_error(text);
    // The text is passed as an argument, so a percent sign in a key or file name is not read as a
    // format specifier.
    StdLib::FatalError("%s", text.c_str());
}

void LocalizerText::ReportCodePageError() {
    ++errorCount;
    if (strict) throw std::runtime_error("ERROR: CodePage number not set");
    StdLib::FatalError("CodePage number not set");
}

// Unlike the two methods above, this one leaves the error counter alone.
void LocalizerText::ReportFileError(const std::string& text) const {
    if (strict) throw std::runtime_error(text);
    StdLib::FatalError("%s", text.c_str());
}

// Relies on KeyConvertForward having just filled convertedKey. The pool also holds sheet names,
// values and comments, so a hit only proves that the bytes are pooled; LocalizeKey and GetComment
// go on to look at valueIdx.
std::int32_t LocalizerText::FindConvertedKey() const {
    return data->pool.Find(convertedKey.data(), static_cast<int>(convertedKey.size()));
}

std::string LocalizerText::PooledText(const PooledString& ref) const {
    if (!ref.IsSet()) return std::string();
    const KeyRefString& slot = data->pool.Ref(ref.refId);
    return std::string(data->pool.Text(slot), static_cast<size_t>(slot.len));
}

// An index outside the sheet table gives an empty name, not an error.
std::string LocalizerText::SheetName(int sheet) const {
    if (sheet < 0 || sheet >= static_cast<int>(data->sheetCount)) return std::string();
    return PooledText(data->sheets[sheet]);
}

bool LocalizerText::HasKey(const char* key, int len) {
    // No key is that short (LocalizeKey refuses one): an empty name matched the pool's empty text.
    if (len <= 1) return false;
    KeyConvertForward(key, len, convertedKey);
    return FindConvertedKey() >= 0;
}

void LocalizerText::LocalizeKey(const char* key, int len, std::string& output) {
    AssertEx(len > 1, "Key is too short");
    KeyConvertForward(key, len, convertedKey);
    const std::int32_t refId = FindConvertedKey();
    if (refId < 0)
        ReportError("ERROR: Localization error: " + std::string(key, static_cast<size_t>(len)) + " is not found. It's bad.");
    const KeyRefString& ref = data->pool.Ref(refId);
    LOC_CHECK_EX(ref.len > 1, "poolKey.GetRef().len > 1", "Empty key found!");
    // Only strings stored as keys carry an entry index; the other pooled strings keep noValue.
    if (ref.valueIdx != KeyRefString::noValue) {
        if (!LOC_CHECK(ref.valueIdx >= 0 && static_cast<std::uint32_t>(ref.valueIdx) < data->entryCount,
                       "ref.valueIdx < data.data.size()"))
            return;
        const KeyInfo& entry = data->entries[ref.valueIdx];
        // The index sits in the entry but the records sit in the checker, so both bounds are
        // tested before use.
        if (checker.IsEnabled() && entry.checkerIndex >= 0 &&
            entry.checkerIndex < static_cast<int>(checker.GetRecords().size()))
            checker.KeyUsed(entry.checkerIndex, std::string(key, static_cast<size_t>(len)));
        const KeyRefString& value = data->pool.Ref(entry.value.refId);
        // Appends behind what output already holds: with 10 bytes present and a value of 5, the
        // string grows to 15 and the decoded bytes land at 10 to 14. PutKeyValueComment stored the
        // value through the same CombineValue, and this second pass restores it.
        const size_t start = output.size();
        output.reserve(start + static_cast<size_t>(value.len));
        output.resize(start + static_cast<size_t>(value.len));
        CombineValue(data->pool.Text(value), value.len, output.data() + start);
        return;
    }
    // The bytes are some other string of the pool (a text or a comment), not a key.
    output.append(key + 1, static_cast<size_t>(len - 1));
    ReportError("ERROR: Localization error: " + std::string(key, static_cast<size_t>(len)) + " is not found. It's bad.");
}

void LocalizerText::AddKeyChar(char c) {
    // The collector keeps its terminator: 63 key characters fit.
    if (keyLength + 2 > static_cast<int>(sizeof(keyCollector)))
        StdLib::FatalError("StackArray<%d>: overflow %d", static_cast<int>(sizeof(keyCollector)), keyLength + 2);
    // The '#' counts too. At keyLength 62 the test gives 64 and the 63rd character still fits; at
    // 63 it gives 65 and the program stops.
    keyCollector[keyLength++] = c;
    keyCollector[keyLength] = '\0';
}

// Scans once, either copying characters or collecting a key. The result is built in textOutput and
// assigned last, so text and output may be one string, and output stays unchanged if an error is
// thrown.
void LocalizerText::LocalizeText(const std::string& text, std::string& output) {
    if (data->codePage == 0) ReportCodePageError();
    textOutput.clear();
    keyLength = 0;
    keyCollector[0] = '\0';
    bool inKey = false;
    for (const char c : text) {
        if (inKey) {
            if (IsKeyChar(static_cast<unsigned char>(c))) {
                AddKeyChar(c);
                continue;
            }
            // LocalizeKey appends, so the text of the previous key must be cleared first.
            singleKeyOutput.clear();
            try {
                LocalizeKey(keyCollector, keyLength, singleKeyOutput);
            } catch (const std::runtime_error& e) {
                // Reached only in strict mode. The failure was already counted inside LocalizeKey,
                // so one missing key here raises the counter by two.
                ReportError("ERROR: Localization error: " + std::string(e.what()) + " while localizing text \"" + text +
                            "\"");
            }
            textOutput += singleKeyOutput;
            inKey = false;
        }
        // The character that ended a key is handled here as well. In "a#K1#K2!" the second '#'
        // first flushes #K1 and then starts #K2, while '!' flushes #K2 and is copied.
        if (c == '#') {
            keyLength = 0;
            AddKeyChar('#');
            inKey = true;
        } else {
            textOutput += c;
        }
    }
    // A key that runs to the end of the text has no following character to flush it.
    if (inKey) LocalizeKey(keyCollector, keyLength, textOutput);
    output.assign(textOutput);
}

void LocalizerText::ValidateEntityKeys(const std::string& entityName, bool withDescription) {
    if (data->codePage == 0) ReportCodePageError();
    GenerateEntityNameKey(entityName, entityKey);
    if (!HasKey(entityKey))
        ReportError("ERROR: Localization error: " + entityKey + " is not found. It's bad.");
    if (withDescription) {
        GenerateEntityDescKey(entityName, entityKey);
        if (!HasKey(entityKey))
            ReportError("ERROR: Localization error: " + entityKey + " is not found. It's bad.");
    }
}

void LocalizerText::LocalizeEntityName(const std::string& entityName, std::string& output) {
    ValidateEntityKeys(entityName, false);
    GenerateEntityNameKey(entityName, entityKey);
    LocalizeKey(entityKey.c_str(), static_cast<int>(entityKey.size()), output);
}

void LocalizerText::LocalizeEntityDesc(const std::string& entityName, std::string& output) {
    // Checks the name key only; a missing description key is reported by LocalizeKey below.
    ValidateEntityKeys(entityName, false);
    GenerateEntityDescKey(entityName, entityKey);
    LocalizeKey(entityKey.c_str(), static_cast<int>(entityKey.size()), output);
}

std::string LocalizerText::GetComment(const std::string& key) {
    KeyConvertForward(key.c_str(), static_cast<int>(key.size()), convertedKey);
    const std::int32_t refId = FindConvertedKey();
    const KeyRefString* ref = refId >= 0 ? &data->pool.Ref(refId) : nullptr;
    // ReportError does not return, so ref is valid after this test.
    if (ref == nullptr || ref->valueIdx < 0 || static_cast<std::uint32_t>(ref->valueIdx) >= data->entryCount)
        ReportError("ERROR: Localization error: " + key + " is not found. It's bad.");
    return PooledText(data->entries[ref->valueIdx].comment);
}

void LocalizerText::GetAllKeys(KeyList& keys) const {
    for (std::uint32_t i = 0; i < data->entryCount; ++i) {
        // The message keeps the capacity the original list reported.
        if (keys.Full()) StdLib::FatalError("StackArray<%d>: overflow %d", 16384, keys.Size() + 1);
        const KeyRefString& ref = data->pool.Ref(data->entries[i].key.refId);
        keys.Add(KeyConvertBack(data->pool.Text(ref), ref.len));
    }
}

// Both names are upper-cased before comparing, and same-named sheets from different files are
// listed together.
bool LocalizerText::ForEachSheetKey(const std::string& sheetName, const std::function<bool(std::string)>& take) const {
    std::string wanted = sheetName;
    StdLib::ToUpper(wanted);
    for (std::uint32_t i = 0; i < data->entryCount; ++i) {
        std::string sheet = PooledText(data->entries[i].sheet);
        StdLib::ToUpper(sheet);
        if (sheet != wanted) continue;
        const KeyRefString& ref = data->pool.Ref(data->entries[i].key.refId);
        if (!take(KeyConvertBack(data->pool.Text(ref), ref.len))) return false;
    }
    return true;
}

void LocalizerText::GetSheetKeys(const std::string& sheetName, KeyList& keys) const {
    // The callback never answers false, so the result carries nothing; a full list ends the
    // program instead.
    ForEachSheetKey(sheetName, [&](std::string key) {
        if (keys.Full()) StdLib::FatalError("StackArray<%d>: overflow %d", 16384, keys.Size() + 1);
        keys.Add(std::move(key));
        return true;
    });
}

bool LocalizerText::ListTableKeys(const std::string& tableName, std::vector<std::string>& keys, std::size_t capacity) const {
    return ForEachSheetKey(tableName, [&](std::string key) {
        // Keys already in the list count towards capacity. With an empty list and capacity 2, a
        // table of two keys gives true, and a third key stops the walk with false.
        if (keys.size() >= capacity) return false;
        keys.push_back(std::move(key));
        return true;
    });
}

// Prints keys and values as they are pooled, without KeyConvertBack or CombineValue, so they
// appear in their stored form.
void LocalizerText::DumpRecords() const {
    std::ostream& log = StdLib::LogStream();
    log << "Data contains " << data->entryCount << " records" << '\n';
    for (std::uint32_t i = 0; i < data->entryCount; ++i) {
        const KeyInfo& entry = data->entries[i];
        log << "key='" << PooledText(entry.key) << "' val='" << PooledText(entry.value) << "' sheet='"
            << PooledText(entry.sheet) << "'" << '\n';
    }
}

}  // namespace Localization
