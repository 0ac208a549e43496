/*
 * Holds a list of property blocks and answers lookups by name. Load and LoadFromText each wrap
 * their source in a stream and hand it to LoadStream, which parses the document and builds one
 * block per child of the root. Find is the shared lookup behind Apply and ApplyAsMessage, so both
 * return false for an unknown name.
 */
#include "Game/gui/propertyBlock/PropertyBlockManager.h"

#include <exception>
#include <stdexcept>

#include "Game/Utility/ZORFileStreamIn.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/Std/LogStream.h"
#include "txml/Document.h"

namespace GUI {
namespace {

// The exception carries only the path; the reason goes to the error log alone. It never returns,
// so callers carry on without a check.
[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    StdLib::ErrorStream() << "property blocks \"" << path << "\": " << reason << std::endl;
    throw std::runtime_error("can not load \"" + path + "\"");
}

}  // namespace

PropertyBlockManager& PropertyBlockManager::Instance() {
    static PropertyBlockManager manager;
    return manager;
}

void PropertyBlockManager::Load(const std::string& path) {
    Utility::ZORFileStreamIn stream(path.c_str());
    if (!stream.IsOpened()) Refuse(path, "the file cannot be opened");
    LoadStream(stream, path);
}

void PropertyBlockManager::LoadFromText(const std::string& text, const std::string& name) {
    StdLib::MemoryStreamIn stream(static_cast<int>(text.size()), text.data());
    LoadStream(stream, name);
}

void PropertyBlockManager::LoadStream(StdLib::IStreamIn& stream, const std::string& path) {
    TXML::Document document;
    bool loaded = false;
    try {
        loaded = document.LoadFromStream(stream, TXML::Document::FormatAuto, path.c_str());
    } catch (const std::exception& error) {
        // A std::exception from the reader leaves here as the same runtime_error that a plain
        // false result gives.
        Refuse(path, error.what());
    }
    if (!loaded) Refuse(path, "the document was not read");
    // Built aside and moved in last, so a throw while a block is being constructed leaves m_blocks
    // as it was. The move destroys the old blocks, so pointers obtained earlier from Find must not
    // be kept across a load.
    std::vector<std::unique_ptr<PropertyBlock>> blocks;
    const TXML::Node& root = document.GetRoot();
    blocks.reserve(static_cast<std::size_t>(root.GetNodeCount()));
    for (int i = 0; i < root.GetNodeCount(); ++i) blocks.push_back(std::make_unique<PropertyBlock>(root.GetNode(i)));
    m_blocks = std::move(blocks);
}

const PropertyBlock* PropertyBlockManager::Find(const std::string& name) const {
    for (const auto& block : m_blocks)
        if (block->GetName() == name) return block.get();
    return nullptr;
}

bool PropertyBlockManager::Apply(VisualComponent& control, const std::string& blockName) const {
    const PropertyBlock* block = Find(blockName);
    return block && block->Apply(control);
}

bool PropertyBlockManager::ApplyAsMessage(const std::string& windowName, const std::string& componentName,
                                          const std::string& blockName) const {
    const PropertyBlock* block = Find(blockName);
    if (!block) return false;
    block->ApplyAsMessage(windowName, componentName);
    return true;
}

}  // namespace GUI
