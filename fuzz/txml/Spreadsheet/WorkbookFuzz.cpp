// libFuzzer target: any bytes given to the spreadsheet reader end in a workbook or in
// std::runtime_error (EIvalidData for positions past the form's limits), never in a crash, a
// hang or runaway memory; every cell of a loaded workbook is read with each getter, with and
// without styles. Beforehand the nesting scan that guards TinyXML is held against what TinyXML
// builds from the same text: TinyXML must never nest deeper than the scan found.
#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "txml/GuardedTinyXml.h"
#include "txml/Spreadsheet/Workbook.h"
#include "txml/TinyXmlNesting.h"

namespace {

int ElementDepth(const TiXmlNode& root) {
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> pending{{&root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        for (const TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
            const int childDepth = depth + (child->ToElement() != nullptr ? 1 : 0);
            if (childDepth > deepest) deepest = childDepth;
            pending.emplace_back(child, childDepth);
        }
    }
    return deepest;
}

void CheckNestingScan(const char* text, std::size_t size) {
    const TXML::TinyXmlNesting nesting =
        TXML::ScanTinyXmlNesting(TXML::PadForTinyXml(text, size), TXML::kTinyXmlMaxDepth);
    TiXmlDocument document;
    std::string error;
    TXML::ParseTinyXml(text, size, document, error);  // on an error the document keeps what was read
    if (!nesting.tooDeep && ElementDepth(document) > nesting.depth) std::abort();
}

void ReadEverything(const XMLNotes::Workbook& book) {
    for (const auto& [name, sheet] : book.GetSheets()) {
        for (const XMLNotes::Row& row : sheet.rows) {
            for (const XMLNotes::Cell& cell : row) {
                std::pair<int, int> range;
                cell.GetString();
                cell.GetInt(0);
                cell.GetFloat(0.0f);
                cell.GetBool();
                cell.GetRange(range);
            }
        }
        try {
            book.GetCellNode(name, 0, 0);
            sheet.RequireCells(0, 1);
        } catch (const std::runtime_error&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    CheckNestingScan(text, size);
    for (const bool readStyles : {false, true}) {
        StdLib::MemoryStreamIn stream(static_cast<int>(size), text);
        XMLNotes::Workbook book;
        try {
            book.LoadFromStream(stream, readStyles);
        } catch (const std::runtime_error&) {
            continue;
        }
        ReadEverything(book);
    }
    return 0;
}
