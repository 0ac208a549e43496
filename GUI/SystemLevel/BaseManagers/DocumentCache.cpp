/*
 * Serves documents by path from a fixed set of slots, loading on a miss in place of the least used
 * one.
 */
#include "GUI/SystemLevel/BaseManagers/DocumentCache.h"

#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Document.h"

namespace GUI {

std::shared_ptr<const TXML::Node> DocumentCache::GetDocument(const std::string& path) {
    for (Slot& slot : m_slots) {
        if (slot.document && slot.path == path) {
            ++slot.uses;
            // The pointer shares ownership of the whole document but points at its root, so
            // holding the root is enough.
            return {slot.document, &slot.document->GetRoot()};
        }
    }
    Slot* least = &m_slots[0];
    for (Slot& slot : m_slots)
        if (slot.uses < least->uses) least = &slot;
    auto document = std::make_shared<TXML::Document>();
    if (!m_provider || !m_provider->OpenTXML(*document, path, TXML::Document::FormatAuto))
        StdLib::FatalError("Cannot load windows from '%s'", path.c_str());
    least->document = std::move(document);
    least->path = path;
    // Counting restarts for the new document; the replaced one's uses are not inherited.
    least->uses = 1;
    return {least->document, &least->document->GetRoot()};
}

}  // namespace GUI
