#pragma once
// A filter of file names, as a file selector or a file dialog uses it.
#include <string>

namespace FileUtils {

template <class String, class Char = typename String::value_type>
class IFilter {
public:
    // The text a file dialog shows for the filter.
    virtual String GetDescription() const = 0;
    // Makes the name one that the filter accepts.
    virtual void ApplyToName(String& name) const = 0;
    virtual bool Accept(const Char* name) const = 0;
    // Appends one entry of a file-dialog filter list (description, zero, pattern) to the buffer,
    // writing at most `remaining` characters; returns the length of the whole entry.
    virtual int AppendSpecification(Char* buffer, int remaining) const = 0;
    virtual ~IFilter() = default;
};

}  // namespace FileUtils
