#pragma once
// The interface's property blocks, read from one XML file (text or binary form) whose root's
// children are the blocks and their children the entries:
//
//   <propertyBlocks>
//     <block name="menu_button" ctrlClass="button">
//       <property name="Width" value="12"/>
//     </block>
//   </propertyBlocks>
//
// Element names are not looked at. A load replaces every block held, and only once the file
// has been read: a failed load keeps the old blocks.
#include <memory>
#include <string>
#include <vector>

#include "Game/gui/propertyBlock/PropertyBlock.h"

namespace StdLib {
class IStreamIn;
}

namespace GUI {

class PropertyBlockManager {
public:
    static constexpr const char* kDefaultPath = "/interface/dynamic/propertyBlocks/propertyBlocks.xml";

    static PropertyBlockManager& Instance();

    // Reads the resource. A file that cannot be opened or read throws std::runtime_error
    // "can not load \"<path>\"" (the reader's reason goes to the error log first).
    void Load(const std::string& path);
    // Reads an XML document's blocks; `name` names the data in the error.
    void LoadFromText(const std::string& text, const std::string& name);

    // The first block of exactly that name, or null.
    const PropertyBlock* Find(const std::string& name) const;
    // False for an unknown block or a control of another class.
    bool Apply(VisualComponent& control, const std::string& blockName) const;
    // False for an unknown block.
    bool ApplyAsMessage(const std::string& windowName, const std::string& componentName,
                        const std::string& blockName) const;

    int Count() const { return static_cast<int>(m_blocks.size()); }
    const PropertyBlock& At(int index) const { return *m_blocks[static_cast<std::size_t>(index)]; }
    void Clear() { m_blocks.clear(); }

private:
    void LoadStream(StdLib::IStreamIn& stream, const std::string& path);

    std::vector<std::unique_ptr<PropertyBlock>> m_blocks;
};

}  // namespace GUI
