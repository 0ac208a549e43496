/*
 * Loads game-data documents and puts the file's name into the library's exceptions. Loading runs
 * inside the same wrapper that callers put around their own reading, so both kinds of fault leave
 * in one form. The attribute readers throw on a negative index, and that exception gets its file
 * name from the wrapper around the caller's work.
 */
#include "Game/Utility/GameDataTable.h"

#include "Game/Utility/ZORFileStreamIn.h"
#include "txml/Document.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace Utility {

namespace {

// Throws a new E when the error is an E or derives from it; otherwise the false result lets the
// caller's || chain try the next class.
template <class E>
bool Rethrow(const std::string& file, const std::exception& error) {
    if (dynamic_cast<const E*>(&error)) throw E(file + ": " + error.what());
    return false;
}

}  // namespace

void LoadGameDataTable(TXML::Document& document, const std::string& name) {
    // The stream's own check gives the library's text for a missing resource.
    WithFileName(name, [&] {
        ZORFileStreamIn stream(name.c_str());
        document.LoadFromStream(stream, TXML::Document::FormatAuto, name.c_str());
    });
}

void WithFileName(const std::string& file, const std::function<void()>& work) {
    try {
        work();
    } catch (const TXML::TXMLException& error) {
        // A text that already holds the name passes unchanged, so nested wrappers for one file do
        // not prefix it twice.
        if (std::string(error.what()).find(file) != std::string::npos) throw;
        Rethrow<TXML::EFileIOException>(file, error) || Rethrow<TXML::ESyntaxError>(file, error) ||
            Rethrow<TXML::ENodeNotFound>(file, error) || Rethrow<TXML::EValueNotFound>(file, error) ||
            Rethrow<TXML::EInvalidArgument>(file, error) || Rethrow<TXML::EInvalidType>(file, error) ||
            Rethrow<TXML::ENodeNameCheckFailed>(file, error);
        // Reached when no listed class matched: the error then leaves as the base class.
        throw TXML::TXMLException(file + ": " + error.what());
    }
}

const std::string& RequiredAttrString(const TXML::Node& node, const char* name) {
    const int index = node.FindAttribute(name);
    if (index < 0) throw TXML::EValueNotFound(node, name, "GetAttrString");
    return node.GetAttrStringAt(index);
}

float RequiredAttrFloat(const TXML::Node& node, const char* name) {
    const int index = node.FindAttribute(name);
    if (index < 0) throw TXML::EValueNotFound(node, name, "GetAttrFloat");
    return node.GetAttrFloatAt(index);
}

}  // namespace Utility
