/*
 * Gathers file paths in one pass: Scan hands this object to ListFiles, which calls Apply back for
 * each file found.
 */
#include "StdLibrary/Std/FileSelector.h"

#include "StdLibrary/Std/FileUtils.h"

namespace FileUtils {

FileSelector::FileSelector(IFilter<std::string>* filter, const char* folder, bool recursive)
    : m_recursive(recursive) {
    m_folder.reserve(260);
    m_results.reserve(100);
    m_filters.reserve(5);
    // A null filter is never stored, so Apply can call every entry unchecked.
    if (folder) m_folder = folder;
    if (filter) m_filters.emplace_back(filter);
}

void FileSelector::Scan() {
    if (!m_needsScan) return;
    // Depth 0 stays in the folder itself.
    ListFiles(m_folder, *this, m_recursive ? MaxDepth : 0);
    m_needsScan = false;
}

void FileSelector::Apply(const std::string& fullPath) {
    const std::string& name = fullPath;
    if (m_filters.empty()) {
        m_results.push_back(name);
        return;
    }
    // The first filter that accepts ends the search, so overlapping filters add a path once.
    for (const auto& filter : m_filters) {
        if (filter->Accept(name.c_str())) {
            m_results.push_back(name);
            return;
        }
    }
}

}  // namespace FileUtils
