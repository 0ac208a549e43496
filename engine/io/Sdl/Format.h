#pragma once
// The error of the structured-data reader: a syntax or type error, naming the resource, the line
// and the column where it was found. Bad data never ends the process; the caller catches this.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace xIo::xSdl {

// Text of the data quoted in an error (a value, a key, a block path) is cut after this many bytes
// with "...": a refusal of a huge value is still a line, not the value again.
constexpr std::size_t QUOTED_LENGTH = 64;
// The text in double quotes, cut so.
std::string Quoted(std::string_view text);
// The text cut so, without the quotes.
std::string QuotedPrefix(std::string_view text);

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
