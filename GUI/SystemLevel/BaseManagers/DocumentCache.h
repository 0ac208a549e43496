#pragma once
// The compiled documents the application reads again and again (a compiled skin, "windows.bin"):
// five slots, each with the path it was loaded from and a use count. A path already in a slot is
// served from it; another one is loaded into the slot used least (the first of equal counts).
//
// A root given out keeps its document alive: reloading its slot makes a new document, the old
// one goes when the last root of it is dropped.
//
//   GUI::DocumentCache cache(&provider);
//   std::shared_ptr<const TXML::Node> root = cache.GetDocument("/resource/interface/Pansiel.bin");
#include <array>
#include <memory>
#include <string>

namespace TXML {
class Document;
class Node;
}  // namespace TXML

namespace GUI {

class IFileStreamProvider;

class DocumentCache {
public:
    static constexpr int kSlots = 5;

    explicit DocumentCache(IFileStreamProvider* provider) : m_provider(provider) {}

    // The root of the document of that path. A document that cannot be loaded is the fatal error
    // "Cannot load windows from '<path>'".
    std::shared_ptr<const TXML::Node> GetDocument(const std::string& path);

    // The path a slot holds (empty when none) and its use count.
    const std::string& GetSlotPath(int slot) const { return m_slots[slot].path; }
    int GetSlotUses(int slot) const { return m_slots[slot].uses; }

private:
    struct Slot {
        std::string path;
        int uses = 0;
        std::shared_ptr<TXML::Document> document;
    };

    IFileStreamProvider* m_provider;
    std::array<Slot, kSlots> m_slots;
};

}  // namespace GUI
