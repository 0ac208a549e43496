#include "Localization/LocChecker.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "Localization/NamedCheck.h"
#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StringTrim.h"

namespace Localization {
namespace {

bool SameKey(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\0' || c == '\r' || c == '\n'; }

// The characters of the line at `pos`, '\0' past its end.
char At(const std::string& line, size_t pos) { return pos < line.size() ? line[pos] : '\0'; }

void WriteRecordLine(std::ostream& out, const LocChecker::Record& record) {
    out << record.key << ';' << record.sheet << ';' << record.file << ';' << record.value << "\r\n";
}

// A report replaces the earlier one only when it was written whole; a failure is logged and the
// earlier report stays.
void WriteReport(const char* fileName, const std::string& text) {
    StdLib::FileStreamOut out(fileName);
    out.Write(text.data(), static_cast<int>(text.size()));
    if (!out.Commit()) StdLib::ErrorStream() << "Cannot write \"" << fileName << "\": " << out.ErrorText() << '\n';
}

}  // namespace

LocChecker::LocChecker() { keys.reserve(4096); }

int LocChecker::FindKey(const std::string& key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (SameKey(keys[i].key, key)) return static_cast<int>(i);
    return -1;
}

int LocChecker::RegisterKey(const std::string& key, const std::string& sheet, const std::string& file,
                            const std::string& value) {
    if (!enabled) return -1;
    const int found = FindKey(key);
    if (found >= 0) {
        const Record& record = keys[static_cast<size_t>(found)];
        if (record.sheet != sheet)
            StdLib::ErrorStream() << "KeyDuplication key == '" << key << "' sheet1 == '" << record.sheet
                                  << "' sheet2 == '" << sheet << "'" << '\n';
        return found;
    }
    Record record;
    record.key.reserve(40);
    record.sheet.reserve(40);
    record.file.reserve(100);
    record.value.reserve(256);
    record.key = key;
    record.sheet = sheet;
    record.file = file;
    record.value = value;
    // The reports are ';'-separated lines.
    for (char& c : record.value)
        if (c == '\n' || c == '\r' || c == ';') c = ' ';
    keys.push_back(std::move(record));
    return static_cast<int>(keys.size()) - 1;
}

bool* LocChecker::KeyUsed(int keyIndex, const std::string& key) {
    if (!enabled) return nullptr;
    Assert(keyIndex >= 0);
    Assert(keyIndex < static_cast<int>(keys.size()));
    if (keyIndex < 0 || keyIndex >= static_cast<int>(keys.size())) return nullptr;
    Record& record = keys[static_cast<size_t>(keyIndex)];
    if (!SameKey(record.key, key))
        StdLib::FatalError("Wrong key index '%i'. Using '%s' instead '%s'", keyIndex, record.key.c_str(), key.c_str());
    record.used = true;
    return &record.used;
}

void LocChecker::Finish() {
    if (!enabled) return;
    ReadUsageFile();
    ReadExclusions();
    WriteReports();
}

void LocChecker::ReadUsageFile() {
    if (!FileUtils::FileExists(kUsedKeysFile)) return;
    std::ifstream in(kUsedKeysFile, std::ios::binary);
    std::string line;
    for (int lineNumber = 0; std::getline(in, line); ++lineNumber) {
        size_t pos = 0;
        while (IsBlank(At(line, pos))) ++pos;
        if (IsLineEnd(At(line, pos))) {
            StdLib::ErrorStream() << "Wrong line " << lineNumber << " at pos " << pos << ": " << line << '\n';
            continue;
        }
        Record record;
        const size_t keyStart = pos;
        while (!IsLineEnd(At(line, pos)) && !IsBlank(At(line, pos)) && At(line, pos) != ';') ++pos;
        record.key = line.substr(keyStart, pos - keyStart);
        while (IsBlank(At(line, pos))) ++pos;

        std::string* fields[] = {&record.sheet, &record.file, &record.value};
        for (std::string* field : fields) {
            const char c = At(line, pos);
            if (IsLineEnd(c)) continue;
            if (c != ';')
                StdLib::FatalError("Something strange's happening. Expected symbol ';' at pos [%i,%i] but that is '%c'",
                                   lineNumber, static_cast<int>(pos), c);
            ++pos;
            while (IsBlank(At(line, pos))) ++pos;
            const size_t start = pos;
            while (!IsLineEnd(At(line, pos)) && At(line, pos) != ';') ++pos;
            *field = line.substr(start, pos - start);
        }

        const int found = FindKey(record.key);
        if (found >= 0)
            keys[static_cast<size_t>(found)].used = true;
        else
            keys.push_back(std::move(record));
    }
}

void LocChecker::ReadExclusions() {
    if (!FileUtils::FileExists(kExcludedKeysFile)) return;
    std::ifstream in(kExcludedKeysFile, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '#') continue;
        StdLib::TrimRight(line, " \t\r\n");
        const int found = FindKey(line);
        if (found >= 0) keys[static_cast<size_t>(found)].used = true;
    }
}

void LocChecker::WriteReports() const {
    std::ostringstream used;
    for (const Record& record : keys)
        if (record.used) WriteRecordLine(used, record);
    WriteReport(kUsedKeysFile, used.str());
    std::ostringstream unused;
    for (const Record& record : keys)
        if (!record.used) WriteRecordLine(unused, record);
    WriteReport(kUnusedKeysFile, unused.str());

    // Groups of records with the same trimmed text, in the order of each group's first record.
    std::unordered_map<std::string, std::vector<size_t>> groups;
    std::vector<std::string> order;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string value = keys[i].value;
        StdLib::Trim(value, " \t\r\n");
        auto [entry, added] = groups.try_emplace(value);
        if (added) order.push_back(value);
        entry->second.push_back(i);
    }
    std::ostringstream duplicated;
    for (const std::string& value : order) {
        const std::vector<size_t>& members = groups[value];
        if (members.size() < 2) continue;
        duplicated << value << "\r\n";
        for (size_t index : members) {
            const Record& record = keys[index];
            duplicated << ';' << record.key << ';' << record.sheet << ';' << record.file << ';'
                       << (record.used ? "" : "not used") << "\r\n";
        }
        duplicated << ";;;;\r\n";
    }
    WriteReport(kDuplicatedKeysFile, duplicated.str());
}

}  // namespace Localization
