/*
 * Loads a document through whatever stream the provider's Open gives, turning both a missing file
 * and a parse exception into false.
 */
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"

#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "txml/Document.h"
#include "txml/TXMLException.h"

namespace GUI {

bool IFileStreamProvider::OpenTXML(TXML::Document& document, const std::string& name, int format) {
    const std::unique_ptr<StdLib::IStreamIn> stream = Open(name);
    if (!stream) return false;
    try {
        // The name is passed along with the stream, which is closed when this method returns.
        return document.LoadFromStream(*stream, format, name.c_str());
    } catch (const TXML::TXMLException& error) {
        StdLib::ErrorStream() << LOG_PREFIX("TXML") << error.what() << std::endl;
        return false;
    }
}

}  // namespace GUI
