#pragma once
// The texture units by name, read from "texture_units.xml":
//   <Textures>
//     <Texture name="BTN_OK" file="BUTTONS" tuv="3" mirror="MF_NONE" stretch="false" filtering="true"/>
//   </Textures>
// Every attribute is required (TXML::EValueNotFound to the caller); another root or child name is
// the document library's fatal node check. A unit defined again replaces the earlier one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GUI/GUIUtils/ProcessInstance.h"
#include "GUI/SystemLevel/ResourceSystem/TextureUnit.h"

namespace GUI {

class IFileStreamProvider;

// One per process (Instance), made on first use; ResetForTests deletes it with all it holds.
class TextureUnitsManager : public ProcessInstance<TextureUnitsManager> {
public:

    // False, logged, when the document cannot be opened or lists no unit.
    bool LoadUnitsFromXMLFile(const std::string& fileName, IFileStreamProvider* provider);
    // By exact (upper-cased) name, or null.
    TextureUnit* Find(const std::string& name) const;
    // The registered (upper-cased) names in the registry's order.
    std::vector<std::string> GetNames() const;

private:
    std::map<std::string, std::unique_ptr<TextureUnit>> m_units;
};

}  // namespace GUI
