// libFuzzer target: the interface's property-blocks file, in either XML form, read by the block
// manager. Any bytes end in blocks or in "can not load", never in a crash, a hang, an assertion or
// runaway memory; a refused file keeps the blocks read before, and every block read is found by
// its name and applied as a message (to a window that does not exist) without harm.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Game/gui/propertyBlock/PropertyBlockManager.h"
#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    GUI::PropertyBlockManager& blocks = GUI::PropertyBlockManager::Instance();
    blocks.LoadFromText(R"(<blocks><block name="kept"><p name="width" value="1"/></block></blocks>)", "seed.xml");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        blocks.LoadFromText(bytes, "fuzz.xml");
    } catch (const std::runtime_error& error) {
        FuzzSupport::Check(std::string(error.what()) == "can not load \"fuzz.xml\"");
        FuzzSupport::Check(blocks.Count() == 1 && blocks.Find("kept") != nullptr);
        return 0;
    }
    for (int i = 0; i < blocks.Count(); ++i) {
        const GUI::PropertyBlock& block = blocks.At(i);
        FuzzSupport::Check(blocks.Find(block.GetName()) != nullptr);
        for (const GUI::PropertyBlock::Entry& entry : block.Entries())
            for (char c : entry.first) FuzzSupport::Check(!(c >= 'A' && c <= 'Z'));
        FuzzSupport::Check(blocks.ApplyAsMessage("NO_SUCH_WINDOW", "control", block.GetName()));
    }
    return 0;
}
