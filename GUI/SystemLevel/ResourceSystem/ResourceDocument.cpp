/*
 * Opens a list document and accepts it only when its root has children; a null provider counts as
 * a failed open.
 */
#include "GUI/SystemLevel/ResourceSystem/ResourceDocument.h"

#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "txml/Document.h"

namespace GUI {

bool OpenResourceList(TXML::Document& document, const std::string& fileName, IFileStreamProvider* provider,
                      const char* failure) {
    // The order matters: the root is looked at only after a successful open.
    if (provider && provider->OpenTXML(document, fileName, TXML::Document::FormatAuto) &&
        document.GetRoot().GetNodeCount() > 0)
        return true;
    GUI_WRITE_ERR(std::string(failure) + "  " + fileName);
    return false;
}

}  // namespace GUI
