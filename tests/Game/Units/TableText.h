#pragma once
// Game-data documents for the tests of the units' tables, made from XML text.
#include <memory>
#include <string>
#include <string_view>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "txml/Document.h"

namespace UnitsTest {

inline std::unique_ptr<TXML::Document> Document(std::string_view xml, const char* name = "table.xml") {
    auto document = std::make_unique<TXML::Document>();
    StdLib::MemoryStreamIn stream(static_cast<int>(xml.size()), xml.data());
    document->LoadFromStream(stream, TXML::Document::FormatAuto, name);
    return document;
}

}  // namespace UnitsTest
