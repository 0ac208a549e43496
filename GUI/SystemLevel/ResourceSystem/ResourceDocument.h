#pragma once
// Opening a resource list of the interface (texture units, texture sets): a document whose root
// must hold at least one entry.
#include <string>

namespace TXML {
class Document;
}

namespace GUI {

class IFileStreamProvider;

// False, with the line `failure` + "  " + file name in the error log, when the document cannot
// be opened or its root has no children.
bool OpenResourceList(TXML::Document& document, const std::string& fileName, IFileStreamProvider* provider,
                      const char* failure);

}  // namespace GUI
