#pragma once
// A developer aid inside every localizer: while switched on it records every key merged, reports
// a key met again in another sheet, marks the keys that lookups resolve, and at the end writes
// which keys were used, which were not, and which texts several keys share. Switched off (as
// constructed) it records nothing and writes no file.
#include <string>
#include <vector>

namespace Localization {

class LocChecker {
public:
    struct Record {
        std::string key;
        std::string sheet;
        std::string file;
        std::string value;
        bool used = false;
    };

    // The report files, written in the current folder; the exclusion list is read below it.
    static constexpr const char* kUsedKeysFile = "localization_used_keys.csv";
    static constexpr const char* kUnusedKeysFile = "localization_unused_keys.csv";
    static constexpr const char* kDuplicatedKeysFile = "localization_duplicated_keys.csv";
    static constexpr const char* kExcludedKeysFile = "LocData/localization_excluded_keys.txt";

    LocChecker();

    void SetEnabled(bool on) { enabled = on; }
    bool IsEnabled() const { return enabled; }

    // The record index of the key (an earlier record of the same key, case ignored, is reused);
    // -1 when off.
    int RegisterKey(const std::string& key, const std::string& sheet, const std::string& file,
                    const std::string& value);
    // Marks the record used; the address of its flag, null when off.
    bool* KeyUsed(int keyIndex, const std::string& key);
    // Merges the earlier usage report and the exclusion list, then writes the three reports.
    void Finish();

    const std::vector<Record>& GetRecords() const { return keys; }

private:
    void ReadUsageFile();
    void ReadExclusions();
    void WriteReports() const;
    int FindKey(const std::string& key) const;

    std::vector<Record> keys;
    bool enabled = false;
};

}  // namespace Localization
