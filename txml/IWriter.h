#pragma once
// What a document form's writer offers the document: one write of one tree to the stream the
// writer was constructed on. A writer serves one save and is then destroyed.

namespace TXML {

class Node;

class IWriter {
public:
    IWriter(const IWriter&) = delete;
    IWriter& operator=(const IWriter&) = delete;
    virtual ~IWriter() = default;

    // Writes the whole file for the tree under `root`; a null root writes an empty document.
    virtual void Write(const Node* root) = 0;

    // The document name for messages: "<?}" when it is null or empty.
    const char* GetName() const { return (name == nullptr || *name == '\0') ? "<?}" : name; }

protected:
    // The name is not copied: it must outlive the writer.
    explicit IWriter(const char* documentName) : name(documentName) {}

    const char* name;
};

}  // namespace TXML
