#pragma once
// The filter of the files with one extension ("xml - files", "*.xml").
#include <string>

#include "StdLibrary/Std/FileFilter.h"

namespace FileUtils {

class FileMaskFilter : public IFilter<std::string> {
public:
    // The extension may be given with or without its leading '.'.
    explicit FileMaskFilter(std::string extension);

    std::string GetDescription() const override;
    void ApplyToName(std::string& name) const override;
    bool Accept(const char* name) const override;
    int AppendSpecification(char* buffer, int remaining) const override;

private:
    std::string BareExtension() const;

    std::string m_extension;
};

}  // namespace FileUtils
