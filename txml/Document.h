#pragma once
// Owns one node tree and the name of the file it came from or went to, and loads and saves it
// in the text or the binary form chosen by a format number:
//
//   number  load                                  save
//   0       text                                  text, header "windows-1251"
//   1       binary                                text in UTF-8
//   2       detect by the binary signature        binary
//   3       refused                               binary with byte-swapped numbers
//
// A load that reaches its reader discards the previous tree first; after a reader error the
// document keeps the part of the new tree built so far.
#include <string>

#include "StdLibrary/IO/IStreamIn.h"
#include "StdLibrary/IO/IStreamOut.h"
#include "txml/IReader.h"
#include "txml/IWriter.h"
#include "txml/Node.h"

namespace TXML {

class Document {
public:
    static constexpr int FormatText = 0;
    static constexpr int FormatBinary = 1;      // load: binary; save: UTF-8 text
    static constexpr int FormatAuto = 2;        // load: detect; save: binary
    static constexpr int FormatSwapped = 3;     // save only: byte-swapped binary

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    // Deletes the tree; the file name becomes empty.
    void Clear();
    // The root, or the shared node "Empty" when there is none.
    Node& GetRoot() const;
    Node* GetRootPtr() const { return root; }
    // Deletes the current tree and takes ownership of `node`.
    void SetRoot(Node* node);
    // Keeps an existing root unless `recreate`; otherwise a new root of that name.
    Node& CreateRoot(const char* rootName, bool recreate);
    void SetRootName(const char* rootName);
    void SetRootName(const std::string& rootName);
    const std::string& GetFileName() const { return fileName; }

    // A path is node names separated by "/" or "\"; the first names the root. A component with
    // a value prefix ends the walk. An empty component before the end throws ESyntaxError.
    Node* FindNodeByPath(const char* path) const;
    Node* GetOrAddNodeByPath(const char* path);

    // ---- loading ----
    void Load(IReader& reader);
    // Failures throw; the result is true otherwise.
    bool LoadFromStream(StdLib::IStreamIn& stream, int format = FormatAuto, const char* name = nullptr);
    // Failures are written to the error log and answered with false, or rethrown on request.
    bool Load(const char* path, int format = FormatAuto, bool rethrow = false);
    bool Load(const std::string& path, int format = FormatAuto, bool rethrow = false);
    bool Load(const wchar_t* path, int format = FormatAuto, bool rethrow = false);
    bool Load(const std::wstring& path, int format = FormatAuto, bool rethrow = false);

    // ---- saving ---- (failures throw)
    void Save(IWriter& writer);
    bool SaveToStream(StdLib::IStreamOut& stream, int format, const char* name = nullptr);
    // An existing file is replaced only by a complete new one: after any failure it is unchanged.
    bool Save(const char* path, int format);
    bool Save(const std::string& path, int format);
    bool Save(const wchar_t* path, int format);
    bool Save(const std::wstring& path, int format);
    // To the document's own file name.
    bool Save(int format);
    // The binary form (format 2); false when the file cannot be created or written.
    bool SaveBinary(const char* path);

    // True when the eight bytes are "txml" followed by " bin" or " pak".
    static bool IsBinarySignature(const unsigned char* first8);
    // True when the eight bytes are the signature of the packed variant (" pak").
    static bool IsPackedSignature(const unsigned char* first8);

private:
    Node* root = nullptr;
    std::string fileName;
};

}  // namespace TXML
