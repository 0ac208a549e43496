// txmlconv: converts TXML documents between the text and the binary form, and checks them.
//
//   txmlconv --to text|binary IN OUT   IN in either form (detected) to OUT in the form asked for;
//                                      text is the windows-1251 text form, binary the plain one
//   txmlconv --check FILE              loads FILE and reports the first error
//
// Exit codes: 0 done, 1 a refused input or an output that could not be written (an existing OUT is
// then left as it was), 2 bad usage.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "StdLibrary/IO/FileStreamIn.h"
#include "engine/platform/FileSizeSignal.h"
#include "txml/Document.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: txmlconv --to text|binary IN OUT\n"
                 "       txmlconv --check FILE\n");
    return 2;
}

// Loads without the library's error log: the tool reports on the console only.
void LoadInto(TXML::Document& document, const char* path) {
    StdLib::FileStreamIn stream(path);
    if (!stream.IsOpened())
        throw TXML::EFileIOException(std::string("Cannot open TXML file '") + path + "'");
    document.LoadFromStream(stream, TXML::Document::FormatAuto, path);
}

int Check(const char* path) {
    TXML::Document document;
    try {
        LoadInto(document, path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%s: OK\n", path);
    return 0;
}

int Convert(const char* form, const char* in, const char* out) {
    int format = 0;
    if (std::strcmp(form, "text") == 0)
        format = TXML::Document::FormatText;
    else if (std::strcmp(form, "binary") == 0)
        format = TXML::Document::FormatAuto;  // save format 2: the plain binary form
    else
        return Usage();

    TXML::Document document;
    try {
        LoadInto(document, in);
        document.Save(out, format);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    xPlatform::IgnoreFileSizeSignal();
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0)
        return Check(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "--to") == 0)
        return Convert(argv[2], argv[3], argv[4]);
    return Usage();
}
