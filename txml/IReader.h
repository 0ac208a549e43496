#pragma once
// What a document form's reader offers the document: one load of one tree from the stream the
// reader was constructed on. A reader serves one load and is then destroyed.
#include <string>

namespace TXML {

class Node;

class IReader {
public:
    IReader(const IReader&) = delete;
    IReader& operator=(const IReader&) = delete;
    virtual ~IReader() = default;

    // Builds a new tree and stores its root in `root` as soon as the root exists, so that after
    // an error the caller owns the part built so far. `root` is null on entry (the caller has
    // deleted the previous tree). An empty document leaves it null.
    virtual void Load(Node*& root) = 0;

    // The document name for messages: "<?}" when it is null or empty.
    const char* GetName() const { return NameOrPlaceholder(name); }

    // The stand-in for a missing document name in every message of the library.
    static const char* NameOrPlaceholder(const char* text) {
        return (text == nullptr || *text == '\0') ? "<?}" : text;
    }

protected:
    // The name is not copied: it must outlive the reader.
    explicit IReader(const char* documentName) : name(documentName) {}

    const char* name;
};

}  // namespace TXML
