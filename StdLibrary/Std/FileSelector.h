#pragma once
// Collects the full paths of the files of a folder (and of its subfolders when recursive) that its filters accept.
#include <memory>
#include <string>
#include <vector>

#include "StdLibrary/Std/FileApplierInterface.h"
#include "StdLibrary/Std/FileFilter.h"

namespace FileUtils {

class FileSelector : public FileApplierInterface<std::string> {
public:
    static constexpr int MaxDepth = 10;

    // Takes the filter (null for none) and owns it; a null folder is the working folder.
    FileSelector(IFilter<std::string>* filter, const char* folder, bool recursive);

    // Lists the folder on the first call; later calls keep the results.
    void Scan();
    const std::vector<std::string>& GetResults() const { return m_results; }

    void Apply(const std::string& fullPath) override;

private:
    std::string m_folder;
    std::vector<std::string> m_results;
    bool m_needsScan = true;
    std::vector<std::unique_ptr<IFilter<std::string>>> m_filters;
    bool m_recursive;
};

}  // namespace FileUtils
