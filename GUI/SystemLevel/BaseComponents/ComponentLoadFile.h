#pragma once
// The file whose components are being loaded, so that a component-load error can name it.
// Loaders of window files, skins and templates open one for the time they load:
//
//   GUI::ComponentLoadFile file(path);
//   root->TXMLLoad(document.GetRoot());
//
// Scopes nest; the innermost one counts.
#include <string>

namespace GUI {

class ComponentLoadFile {
public:
    explicit ComponentLoadFile(const std::string& name);
    ~ComponentLoadFile();
    ComponentLoadFile(const ComponentLoadFile&) = delete;
    ComponentLoadFile& operator=(const ComponentLoadFile&) = delete;

    // The innermost open scope's file name; empty when none is open.
    static const std::string& Current();

private:
    std::string m_previous;
};

}  // namespace GUI
