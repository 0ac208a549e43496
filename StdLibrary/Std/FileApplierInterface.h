#pragma once
// The callback of a directory listing: told the full path of every file found.
#include <string>

namespace FileUtils {

template <class String>
class FileApplierInterface {
public:
    virtual ~FileApplierInterface() = default;
    virtual void Apply(const String& fullPath) = 0;
};

}  // namespace FileUtils
