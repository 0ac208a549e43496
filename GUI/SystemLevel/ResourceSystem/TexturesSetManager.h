#pragma once
// The texture sets by name, read from "texture_sets.xml" (root "TextureSets", one "Texture" per
// set; see GUI::TexturesSet). Another root or child name is the document library's fatal node
// check; a set defined again replaces the earlier one, with a log line.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GUI/GUIUtils/ProcessInstance.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSet.h"

namespace GUI {

class IFileStreamProvider;

// One per process (Instance), made on first use; ResetForTests deletes it with all it holds.
class TexturesSetManager : public ProcessInstance<TexturesSetManager> {
public:

    // False, logged, when the document cannot be opened or lists no set; false, after the failed
    // check, at a set whose cell count does not match its grid (that set is dropped and the rest
    // of the document is not read).
    bool LoadTexturesSetsFromXMLFile(const std::string& fileName, IFileStreamProvider* provider);
    // By exact (upper-cased) name, or null.
    TexturesSet* Find(const std::string& name) const;
    // The registered (upper-cased) names in the registry's order.
    std::vector<std::string> GetNames() const;
    // GUI::GUITexturesManager::GetTexture, under the name the controls use.
    static GUITexture* GetTexture(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<TexturesSet>> m_sets;
};

}  // namespace GUI
