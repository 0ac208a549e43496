// Path strings. One template per operation serves the 8-bit and the wide overloads.
#include "StdLibrary/Std/FileUtils.h"

#include "StdLibrary/Std/Assert.h"

namespace FileUtils {
namespace {

template <class Char>
bool IsSeparator(Char c) {
    return c == Char('\\') || c == Char('/');
}

// Only A to Z are folded; other characters, accented letters included, must match exactly wherever
// this is used to compare.
template <class Char>
Char LowerAscii(Char c) {
    return (c >= Char('A') && c <= Char('Z')) ? Char(c - Char('A') + Char('a')) : c;
}

template <class String>
typename String::size_type LastSeparator(const String& path) {
    using Char = typename String::value_type;
    // The closing zero is needed because find_last_of takes the array as a zero-terminated string.
    const Char separators[] = {Char('\\'), Char('/'), Char(0)};
    return path.find_last_of(separators);
}

template <class String>
String PathOf(const String& path) {
    const auto separator = LastSeparator(path);
    return separator == String::npos ? String() : path.substr(0, separator);
}

template <class String>
String NameOf(const String& path, bool keepFolder, bool keepExtension) {
    using Char = typename String::value_type;
    if (path.empty()) return String();
    if (keepFolder && keepExtension) return path;
    if (keepFolder) {
        const auto dot = path.rfind(Char('.'));
        return dot == String::npos ? path : path.substr(0, dot);
    }
    const auto separator = LastSeparator(path);
    const auto start = separator == String::npos ? 0 : separator + 1;
    if (keepExtension) return path.substr(start);
    auto dot = path.rfind(Char('.'));
    // A '.' before the name belongs to a folder and must not cut anything. In "v1.2\readme" the
    // dot is at 2 and the name starts at 5, so the end moves to the size, 11, and "readme" comes
    // back whole. Without this, dot - start would wrap below zero.
    if (dot == String::npos || dot < start) dot = path.size();
    return path.substr(start, dot - start);
}

// Only the last '.' counts, so "a.tar.gz" gives "gz"; a name that ends in '.' gives the empty
// string, as does one without any.
template <class String>
String ExtensionOf(const String& filename) {
    using Char = typename String::value_type;
    const auto dot = filename.rfind(Char('.'));
    return dot == String::npos ? String() : filename.substr(dot + 1);
}

// Building a string from a null pointer is undefined, so the pointer overloads pass through here
// and null becomes the empty string.
template <class Char>
std::basic_string<Char> FromCString(const Char* text) {
    return text ? std::basic_string<Char>(text) : std::basic_string<Char>();
}

template <class Char>
bool EqualIgnoringCase(const Char* a, const Char* b) {
    for (; *a && *b; ++a, ++b)
        if (LowerAscii(*a) != LowerAscii(*b)) return false;
    // The loop stops when either text ends, so this holds only when both ended together; "xml" and
    // "xmlx" differ here.
    return *a == *b;
}

// Works on the raw characters without building strings. The text after the last '.' of the name is
// compared with the wanted extension once its leading dots are skipped, so "unit.XML" has both
// "xml" and ".xml".
template <class Char>
bool HasExtensionOf(const Char* name, const Char* extension) {
    // A null or empty name has no extension at all, not even the empty one.
    if (!name || !*name) return false;
    static const Char empty[] = {Char(0)};
    const Char* wanted = extension ? extension : empty;
    while (*wanted == Char('.')) ++wanted;
    const Char* dot = nullptr;
    for (const Char* c = name; *c; ++c)
        if (*c == Char('.')) dot = c;
    // A name ending in '.' falls through to the last line and counts as having no extension, so
    // "unit." matches only an empty wanted extension or one made of dots.
    if (dot && dot[1] != Char(0)) return *wanted != Char(0) && EqualIgnoringCase(dot + 1, wanted);
    return *wanted == Char(0);
}

// An empty extension means no change, not removal. Leading dots are skipped and one is put back,
// so "unit.txt" with "xml", ".xml" or "..xml" becomes "unit.xml". An extension of dots alone
// leaves "unit.".
std::string ChangeExtension(const std::string& name, const std::string& extension) {
    if (extension.empty()) return name;
    // With no name to attach to, the extension comes back exactly as given, dots included.
    if (name.empty()) return extension;
    const auto firstKept = extension.find_first_not_of('.');
    const std::string bare = firstKept == std::string::npos ? std::string() : extension.substr(firstKept);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return name + "." + bare;
    return name.substr(0, dot + 1) + bare;
}

// The wide form puts one '.' before an extension without one instead of skipping leading dots.
std::wstring ChangeExtension(const std::wstring& name, const std::wstring& extension) {
    if (extension.empty()) return name;
    // Only the first character is looked at, so "..xml" keeps both dots and "unit.txt" becomes
    // "unit..xml". Unlike the 8-bit form, an empty name also gets the dotted extension.
    const std::wstring dotted = extension[0] == L'.' ? extension : L"." + extension;
    if (name.empty()) return dotted;
    const auto dot = name.rfind(L'.');
    if (dot == std::wstring::npos) return name + dotted;
    return name.substr(0, dot) + dotted;
}

template <class String>
String Normalized(const String& path, bool addTrailingSeparator) {
    using Char = typename String::value_type;
    String result;
    result.reserve(path.size() + 1);
    for (const Char c : path) {
        if (IsSeparator(c)) {
            // Separators already written are '\', so testing the last one is enough to fold mixed
            // runs: "a//b\/c" becomes "a\b\c". A double separator at the start is folded to one as
            // well.
            if (!result.empty() && result.back() == Char('\\')) continue;
            result.push_back(Char('\\'));
        } else {
            result.push_back(c);
        }
    }
    // An empty path with the flag set becomes "\"; a path that already ends in a separator gets no
    // second one.
    if (addTrailingSeparator && (result.empty() || result.back() != Char('\\'))) result.push_back(Char('\\'));
    return result;
}

// Compares the base with the start of the path character by character and cuts by length.
// "C:\Game\maps\a.xml" with base "c:/game/" gives "maps\a.xml"; with base "c:/game" the separator
// stays in front, "\maps\a.xml". A path equal to its base gives the empty string.
template <class String>
String RelativeOf(const String& path, const String& base) {
    // The length test also keeps path[i] in range in the loop below.
    if (path.empty() || base.empty() || base.size() > path.size()) return path;
    for (typename String::size_type i = 0; i < base.size(); ++i) {
        const auto a = path[i];
        const auto b = base[i];
        if (IsSeparator(a) && IsSeparator(b)) continue;
        if (LowerAscii(a) != LowerAscii(b)) return path;
    }
    return path.substr(base.size());
}

}  // namespace

std::string ExtractFilePath(const std::string& path) { return PathOf(path); }
std::wstring ExtractFilePath(const std::wstring& path) { return PathOf(path); }

std::string ExtractFileName(const char* path, bool keepFolder, bool keepExtension) {
    return NameOf(FromCString(path), keepFolder, keepExtension);
}
std::string ExtractFileName(const std::string& path, bool keepFolder, bool keepExtension) {
    return NameOf(path, keepFolder, keepExtension);
}
std::wstring ExtractFileName(const std::wstring& path, bool keepFolder, bool keepExtension) {
    return NameOf(path, keepFolder, keepExtension);
}
// The two-argument forms always drop the folder; their flag is keepExtension, whereas the second
// argument of the three-argument forms is keepFolder.
std::string ExtractFileName(const char* path, bool keepExtension) {
    return NameOf(FromCString(path), false, keepExtension);
}
std::string ExtractFileName(const std::string& path, bool keepExtension) {
    return NameOf(path, false, keepExtension);
}
std::wstring ExtractFileName(const std::wstring& path, bool keepExtension) {
    return NameOf(path, false, keepExtension);
}

std::string ExtractFileTitle(const std::string& path) { return NameOf(path, false, false); }

std::string ExtractFileExt(const char* filename) { return ExtensionOf(FromCString(filename)); }
std::string ExtractFileExt(const std::string& filename) {
    // The check expects names shorter than 1024 characters; the wide overload below has the same
    // limit.
    Assert((int)filename.length() < 1024);
    return ExtensionOf(filename);
}
std::wstring ExtractFileExt(const std::wstring& filename) {
    Assert((int)filename.length() < 1024);
    return ExtensionOf(filename);
}

bool HasExtension(const char* name, const char* extension) { return HasExtensionOf(name, extension); }
bool HasExtension(const std::string& name, const std::string& extension) {
    return HasExtensionOf(name.c_str(), extension.c_str());
}
bool HasExtension(const wchar_t* name, const wchar_t* extension) { return HasExtensionOf(name, extension); }
bool HasExtension(const std::wstring& name, const std::wstring& extension) {
    return HasExtensionOf(name.c_str(), extension.c_str());
}

std::string ChangeFileExt(const char* name, const char* extension) {
    return ChangeExtension(FromCString(name), FromCString(extension));
}
std::string ChangeFileExt(const std::string& name, const std::string& extension) {
    return ChangeExtension(name, extension);
}
std::wstring ChangeFileExt(const wchar_t* name, const wchar_t* extension) {
    return ChangeExtension(FromCString(name), FromCString(extension));
}
std::wstring ChangeFileExt(const std::wstring& name, const std::wstring& extension) {
    return ChangeExtension(name, extension);
}

// A null path is treated as empty, so it gives "\" when the trailing separator is requested and
// the empty string otherwise.
std::string NormalizePath(const char* path, bool addTrailingSeparator) {
    return Normalized(FromCString(path), addTrailingSeparator);
}
std::string NormalizePath(const std::string& path, bool addTrailingSeparator) {
    return Normalized(path, addTrailingSeparator);
}
std::wstring NormalizePath(const wchar_t* path, bool addTrailingSeparator) {
    return Normalized(FromCString(path), addTrailingSeparator);
}
std::wstring NormalizePath(const std::wstring& path, bool addTrailingSeparator) {
    return Normalized(path, addTrailingSeparator);
}

// A null path gives the empty string, and a null base leaves the path whole.
std::string ExtractRelativePath(const char* path, const char* base) {
    return RelativeOf(FromCString(path), FromCString(base));
}
std::string ExtractRelativePath(const std::string& path, const std::string& base) {
    return RelativeOf(path, base);
}
std::wstring ExtractRelativePath(const wchar_t* path, const wchar_t* base) {
    return RelativeOf(FromCString(path), FromCString(base));
}
std::wstring ExtractRelativePath(const std::wstring& path, const std::wstring& base) {
    return RelativeOf(path, base);
}

}  // namespace FileUtils
