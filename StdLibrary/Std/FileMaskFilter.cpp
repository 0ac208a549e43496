#include "StdLibrary/Std/FileMaskFilter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "StdLibrary/Std/FileUtils.h"

namespace FileUtils {

FileMaskFilter::FileMaskFilter(std::string extension) : m_extension(std::move(extension)) {}

std::string FileMaskFilter::BareExtension() const {
    const auto first = m_extension.find_first_not_of('.');
    return first == std::string::npos ? std::string() : m_extension.substr(first);
}

std::string FileMaskFilter::GetDescription() const { return BareExtension() + " - files"; }

void FileMaskFilter::ApplyToName(std::string& name) const { name = ChangeFileExt(name, m_extension); }

bool FileMaskFilter::Accept(const char* name) const { return HasExtension(name, m_extension.c_str()); }

// The entry is written only as far as the buffer has room: a short buffer gets a cut entry,
// never bytes past its end.
int FileMaskFilter::AppendSpecification(char* buffer, int remaining) const {
    const std::string description = GetDescription();
    const std::string pattern = "*." + BareExtension();
    // The description keeps its terminating zero inside the entry; the pattern gets none.
    std::string entry = description;
    entry.push_back('\0');
    entry += pattern;
    if (buffer && remaining > 0)
        std::memcpy(buffer, entry.data(), std::min(entry.size(), static_cast<size_t>(remaining)));
    return static_cast<int>(entry.size());
}

}  // namespace FileUtils
