#pragma once
// Header-only: tests that include it link StdLibrary through their area.
// A memory stream over a text that answers with a file name, as the resource streams do, so that
// what a reader reports names the file.
#include <string>

#include "StdLibrary/IO/MemoryStreamIn.h"

namespace TestSupport {

class NamedMemoryStream : public StdLib::MemoryStreamIn {
public:
    NamedMemoryStream(const std::string& text, std::string name)
        : StdLib::MemoryStreamIn(static_cast<int>(text.size()), text.data()), m_name(std::move(name)) {}
    const std::string& GetName() const override { return m_name; }

private:
    std::string m_name;
};

}  // namespace TestSupport
