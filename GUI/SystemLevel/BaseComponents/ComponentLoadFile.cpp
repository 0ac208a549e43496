#include "GUI/SystemLevel/BaseComponents/ComponentLoadFile.h"

namespace GUI {
namespace {

// Loading runs on the main thread only.
std::string& CurrentName() {
    static std::string name;
    return name;
}

}  // namespace

ComponentLoadFile::ComponentLoadFile(const std::string& name) : m_previous(CurrentName()) { CurrentName() = name; }

ComponentLoadFile::~ComponentLoadFile() { CurrentName() = m_previous; }

const std::string& ComponentLoadFile::Current() { return CurrentName(); }

}  // namespace GUI
