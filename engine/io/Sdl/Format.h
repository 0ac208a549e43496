#pragma once
// The error of the structured-data reader: a syntax or type error, naming the resource, the line
// and the column where it was found. Bad data never ends the process; the caller catches this.
#include <stdexcept>
#include <string>

namespace xIo::xSdl {

class EFormat : public std::runtime_error {
public:
    // what(): "<file>(<line>,<column>): <message>", the file as it stands on the disk
    // (xRepository::DiskName); Resource() is the name it was read under.
    EFormat(const std::string& resource, int line, int column, const std::string& message);

    const std::string& Resource() const { return m_resource; }
    int Line() const { return m_line; }
    int Column() const { return m_column; }
    const std::string& Message() const { return m_message; }

private:
    std::string m_resource;
    int m_line;
    int m_column;
    std::string m_message;
};

}  // namespace xIo::xSdl
