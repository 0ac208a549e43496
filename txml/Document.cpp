/*
 * Owns a node tree, loads and saves it through readers and writers, and finds or creates nodes by
 * path. The loads by path open a file and go through LoadFromStream, which picks the reader and
 * lets Load(IReader&) replace the tree. The saves by path go through SaveToFile to SaveToStream,
 * which picks the writer, and commit the file at the end. `fileName` is set early in most of these
 * calls, so it can name a file whose load or save then failed.
 */
#include "txml/Document.h"

#include <cstring>
#include <ostream>

#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StrUtils.h"
#include "txml/BinaryReader.h"
#include "txml/BinaryWriter.h"
#include "txml/DOMTextParser.h"
#include "txml/DOMTextWriter.h"
#include "txml/QuotedText.h"
#include "txml/ValueParsing.h"

namespace TXML {

namespace {

// The error-log sites keep the source names and lines by which these lines are known.
constexpr const char* kLogSource = ".\\Source\\TXMLDocument";
constexpr int kLoadLine = 103;
constexpr int kWideLoadLine = 81;

void LogLoadError(int line, const TXMLException& e) {
    StdLib::ErrorStream() << StdLib::LogPrefix{kLogSource, line, "TXML", "TXML::Document::Load"} << e.what()
                          << std::endl;
}

// A writer's exception unwinds past the stream, which then keeps the old file; so does a failed
// commit.
bool SaveToFile(Document& document, StdLib::FileStreamOut& stream, const std::string& name, int format) {
    if (!stream.IsOpened())
        throw EFileIOException(StdLib::FormatString("Cannot save TXML file '%s'", name.c_str()));
    // The null name leaves the document's file name as Save has just set it; `name` refers to that
    // same string.
    document.SaveToStream(stream, format, nullptr);
    if (!stream.Commit())
        throw EFileIOException(
            StdLib::FormatString("Cannot write TXML file '%s': %s", name.c_str(), stream.ErrorText().c_str()));
    return true;
}

// Splits a path at "/" and "\"; an empty component before the end is a syntax error.
std::vector<std::string> SplitPath(const char* path) {
    std::vector<std::string> parts;
    if (path == nullptr)
        return parts;
    const size_t len = std::strlen(path);
    size_t start = 0;
    // Runs one step past the last character, so the end of the text closes the last part as a
    // separator would. "a/b" and "a/b/" both give a, b, while "a//b" fails at position 2 and "/a"
    // at position 0.
    for (size_t i = 0; i <= len; ++i) {
        const bool end = i == len;
        if (!end && path[i] != '/' && path[i] != '\\')
            continue;
        if (i == start) {
            if (end)
                break;  // a trailing separator adds nothing
            throw ESyntaxError(StdLib::FormatString("While parsing path='%s' - empty node name at %d",
                                                    QuotedText(path).c_str(), static_cast<int>(start)));
        }
        parts.emplace_back(path + start, i - start);
        start = i + 1;
    }
    return parts;
}

// A part counts as a node name when its text does not select one of the value types.
bool IsNodeName(const std::string& part) {
    return GetValueTypeByName(part.c_str(), static_cast<int>(part.size())) == TYPE_NODE;
}

}  // namespace

Document::~Document() { delete root; }

void Document::Clear() {
    delete root;
    // Must become null, or the destructor would delete the same tree again.
    root = nullptr;
    fileName.clear();
}

Node& Document::GetRoot() const { return root != nullptr ? *root : Node::GetEmptyNode(); }

void Document::SetRoot(Node* node) {
    // Setting the current root again must not delete it, as the document would then hold a dead
    // pointer. A null node just removes the tree and leaves the file name alone.
    if (node == root)
        return;
    delete root;
    root = node;
}

Node& Document::CreateRoot(const char* rootName, bool recreate) {
    // The existing root is returned whatever its name is; `rootName` counts only when a new root
    // is made.
    if (root != nullptr && !recreate)
        return *root;
    Node* created = new Node(rootName);  // throws for an empty name before the old tree goes
    delete root;
    root = created;
    return *root;
}

void Document::SetRootName(const char* rootName) {
    // Without a root nothing happens; none is created for the name.
    if (root == nullptr)
        return;
    root->Touch();
    root->Rename(rootName != nullptr ? rootName : "");
}

void Document::SetRootName(const std::string& rootName) { SetRootName(rootName.c_str()); }

// Gives null when the path is empty, the first part is not the root's name or a node on the way is
// missing. A value part ends the walk early, and the node reached so far is the result.
Node* Document::FindNodeByPath(const char* path) const {
    const std::vector<std::string> parts = SplitPath(path);
    if (parts.empty() || root == nullptr || !IsNodeName(parts[0]) || parts[0] != root->GetName())
        return nullptr;
    Node* node = root;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (!IsNodeName(parts[i]))
            return node;
        node = node->FindNodePtr(parts[i].c_str());
        if (node == nullptr)
            return nullptr;
    }
    return node;
}

Node* Document::GetOrAddNodeByPath(const char* path) {
    // The whole path is split before anything is created, so a malformed path throws with the tree
    // unchanged.
    const std::vector<std::string> parts = SplitPath(path);
    if (parts.empty() || !IsNodeName(parts[0]))
        return nullptr;
    // A missing root is created from the first part, but an existing root of another name is left
    // alone and the call gives null.
    if (root == nullptr)
        root = new Node(parts[0]);
    else if (parts[0] != root->GetName())
        return nullptr;
    Node* node = root;
    for (size_t i = 1; i < parts.size(); ++i) {
        // Nodes are created only up to the first value part; the value itself is not added.
        if (!IsNodeName(parts[i]))
            break;
        node = &node->GetOrAddNode(parts[i].c_str());
    }
    return node;
}

// ---- loading ----

void Document::Load(IReader& reader) {
    delete root;
    // Null before the reader starts, so that an exception from it cannot leave a pointer to the
    // deleted tree.
    root = nullptr;
    reader.Load(root);
    fileName = reader.GetName();
}

bool Document::LoadFromStream(StdLib::IStreamIn& stream, int format, const char* name) {
    fileName = name != nullptr ? std::string(name) : stream.GetName();
    if (!stream.IsOpened())
        throw EFileIOException(StdLib::FormatString("Cannot load TXML from not opened stream '%s'!", fileName.c_str()));

    if (format == FormatAuto) {
        // Detection looks at eight bytes and then returns to the position it started from, which
        // need not be the start of the stream. With fewer than eight bytes left, the input is
        // taken for text.
        const int position = stream.GetPos();
        unsigned char first[8] = {};
        const int got = stream.ReadBuf(first, 8);
        format = got == 8 && IsBinarySignature(first) ? FormatBinary : FormatText;
        stream.Seek(position, StdLib::IBaseStream::SeekBegin);
    }

    // The readers keep a pointer to the name while the document's own name changes under them.
    const std::string readerName = fileName;
    // FormatAuto has been resolved by now, so other numbers end in the exception below, before the
    // old tree is touched.
    if (format == FormatBinary) {
        BinaryReader reader(stream, readerName.c_str());
        Load(reader);
    } else if (format == FormatText) {
        DOMTextParser reader(stream, readerName.c_str());
        Load(reader);
    } else {
        throw EFileIOException(StdLib::FormatString("Unknown TXML load format: %d!", format));
    }
    return true;
}

bool Document::Load(const char* path, int format, bool rethrow) {
    try {
        StdLib::FileStreamIn stream(path);
        // Set ahead of the check so that the message can name the file; once the stream is open,
        // LoadFromStream puts the stream's own name here.
        fileName = path != nullptr ? path : "";
        if (!stream.IsOpened())
            throw EFileIOException(StdLib::FormatString("Cannot open TXML file '%s'", fileName.c_str()));
        return LoadFromStream(stream, format, nullptr);
    } catch (const TXMLException& e) {
        LogLoadError(kLoadLine, e);
        if (rethrow)
            throw;
        return false;
    }
}

bool Document::Load(const std::string& path, int format, bool rethrow) { return Load(path.c_str(), format, rethrow); }

// Follows the same steps as the narrow overload, but logs under its own line number and keeps an
// ANSI form of the path for messages.
bool Document::Load(const wchar_t* path, int format, bool rethrow) {
    try {
        StdLib::FileStreamIn stream(path);
        fileName = path != nullptr ? StrUtils::WideToANSI(path) : std::string();
        if (!stream.IsOpened())
            throw EFileIOException(StdLib::FormatString("Cannot open TXML file '%s'", fileName.c_str()));
        return LoadFromStream(stream, format, nullptr);
    } catch (const TXMLException& e) {
        LogLoadError(kWideLoadLine, e);
        if (rethrow)
            throw;
        return false;
    }
}

bool Document::Load(const std::wstring& path, int format, bool rethrow) { return Load(path.c_str(), format, rethrow); }

// ---- saving ----

void Document::Save(IWriter& writer) {
    // The root may be null here. The file name follows only after the writer has finished without
    // an exception.
    writer.Write(root);
    fileName = writer.GetName();
}

bool Document::SaveToStream(StdLib::IStreamOut& stream, int format, const char* name) {
    if (name != nullptr)
        fileName = name;
    if (!stream.IsOpened()) {
        throw EFileIOException(StdLib::FormatString("Cannot save TXML to not opened stream '%s'!",
                                                    name != nullptr ? name : stream.GetName().c_str()));
    }
    // A copy, because the writer keeps a pointer to its name while Save assigns to `fileName` from
    // that name.
    const std::string writerName = fileName;
    // These numbers do not mean what they mean for loading: 1 is FormatBinary there but writes
    // UTF-8 text here, and 2 is detection there but plain binary here.
    switch (format) {
        case 0:
        case 1: {
            DOMTextWriter writer(stream, writerName.c_str(), format == 1);
            Save(writer);
            break;
        }
        case 2:
        case 3: {
            BinaryWriter writer(stream, writerName.c_str(), format == 3 ? BinaryWriter::OptionSwapBytes : 0);
            Save(writer);
            break;
        }
        default: throw EFileIOException(StdLib::FormatString("Unknown TXML save format: %d!", format));
    }
    return true;
}

bool Document::Save(const char* path, int format) {
    if (path == nullptr || *path == 0)
        throw EFileIOException("Filename is empty");
    StdLib::FileStreamOut stream(path);
    fileName = path;
    return SaveToFile(*this, stream, fileName, format);
}

bool Document::Save(const std::string& path, int format) { return Save(path.c_str(), format); }

bool Document::Save(const wchar_t* path, int format) {
    if (path == nullptr || *path == 0)
        throw EFileIOException("Filename is empty");
    StdLib::FileStreamOut stream(path);
    fileName = StrUtils::WideToANSI(path);
    return SaveToFile(*this, stream, fileName, format);
}

bool Document::Save(const std::wstring& path, int format) { return Save(path.c_str(), format); }

bool Document::Save(int format) {
    // Copied first, since Save assigns its argument to `fileName`. A document that has no file
    // name yet ends in the "Filename is empty" exception.
    const std::string path = fileName;
    return Save(path.c_str(), format);
}

bool Document::SaveBinary(const char* path) {
    // The plain little-endian form, which the binary reader accepts; the byte-swapped variant
    // that no reader takes is still there as save format 3.
    try {
        // For saving, FormatAuto is the number 2, the binary form.
        return Save(path, FormatAuto);
    } catch (const TXMLException& e) {
        StdLib::ErrorStream() << LOG_PREFIX("TXML") << e.what() << std::endl;
        return false;
    }
}

// Needs eight readable bytes unless the pointer is null, which gives false.
bool Document::IsBinarySignature(const unsigned char* first8) {
    if (first8 == nullptr || std::memcmp(first8, "txml", 4) != 0)
        return false;
    return std::memcmp(first8 + 4, " bin", 4) == 0 || std::memcmp(first8 + 4, " pak", 4) == 0;
}

bool Document::IsPackedSignature(const unsigned char* first8) {
    return IsBinarySignature(first8) && std::memcmp(first8 + 4, " pak", 4) == 0;
}

}  // namespace TXML
