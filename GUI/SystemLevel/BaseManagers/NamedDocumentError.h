#pragma once
// Reading a document of the shipped interface resources: a node or value that is missing or of
// another type leaves as the document library's exception of the same kind, its message led by
// the file's name, so that the report says which file is wrong.
//
//   GUI::NamingDocumentErrors(file, [&] { skin = root.GetString("current_skin"); });
#include <string>

#include "txml/TXMLException.h"

namespace GUI {

template <class Exception>
[[noreturn]] void RethrowNaming(const std::string& file, const Exception& error) {
    throw Exception("\"" + file + "\": " + error.what());
}

template <class Read>
void NamingDocumentErrors(const std::string& file, Read&& read) {
    try {
        read();
    } catch (const TXML::ENodeNotFound& error) {
        RethrowNaming(file, error);
    } catch (const TXML::EValueNotFound& error) {
        RethrowNaming(file, error);
    } catch (const TXML::EInvalidType& error) {
        RethrowNaming(file, error);
    }
}

}  // namespace GUI
