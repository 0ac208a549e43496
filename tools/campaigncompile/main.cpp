// campaigncompile: the campaign files into the compiled campaign graph image, and checks of images.
//
//   campaigncompile [--graph GRAPH_XML] OUT CAMPAIGN_XML [CAMPAIGN_XML]
//       loads the campaign files (and the tips and splash screens of GRAPH_XML), checks the corpses
//       the campaigns create, hand on and use, and writes the image OUT
//   campaigncompile --check FILE
//       reads the image FILE and prints "<name>: <n> levels" per campaign
//
// Exit codes: 0 done, 1 a refused input or an output that could not be written (the error on
// stderr), 2 bad usage. Shipped data that breaks a fixed limit of the graph ends the program with
// the game's own fatal error, also with exit code 1.
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Campaigns/CampaignGraphStruct.h"
#include "Game/Campaigns/CampaignImageError.h"
#include "engine/platform/FileSizeSignal.h"
#include "Game/Campaigns/CampaignImageFile.h"
#include "Game/Campaigns/CorpseUsingError.h"
#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/Std/FatalErrorSource.h"
#include "txml/Document.h"

namespace {

using Campaigns::CampaignGraphStruct;

int Usage() {
    std::fprintf(stderr,
                 "usage: campaigncompile [--graph GRAPH_XML] OUT CAMPAIGN_XML [CAMPAIGN_XML]\n"
                 "       campaigncompile --check FILE\n");
    return 2;
}

// A refused input: the message names the file.
struct Refused {
    std::string message;
};

// The document reader passes over whatever stands between "<?xml" and "?>", so a damaged
// declaration (and the encoding it names) would go unnoticed: it must be pairs name="value" of
// the three names XML gives it.
void CheckDeclaration(StdLib::FileStreamIn& stream, const char* path) {
    char bytes[512];
    const int got = stream.ReadBuf(bytes, static_cast<int>(sizeof bytes));
    stream.Seek(0, StdLib::IBaseStream::SeekBegin);
    std::string_view text(bytes, got > 0 ? static_cast<size_t>(got) : 0);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    auto blanks = [&] {
        size_t n = 0;
        while (n < text.size() && (text[n] == ' ' || text[n] == '\t' || text[n] == '\r' || text[n] == '\n'))
            ++n;
        text.remove_prefix(n);
        return n;
    };
    blanks();
    if (!text.starts_with("<?"))
        return;
    const std::string broken = std::string(path) + ": broken XML declaration";
    if (!text.starts_with("<?xml"))
        throw Refused{broken};
    text.remove_prefix(5);
    for (;;) {
        const size_t spaced = blanks();
        if (text.starts_with("?>"))
            return;
        size_t name = 0;
        while (name < text.size() && text[name] >= 'a' && text[name] <= 'z')
            ++name;
        const std::string_view key = text.substr(0, name);
        if (spaced == 0 || (key != "version" && key != "encoding" && key != "standalone"))
            throw Refused{broken + " (\"" + std::string(key) + "\" is not \"version\", \"encoding\" or \"standalone\")"};
        text.remove_prefix(name);
        blanks();
        if (!text.starts_with("="))
            throw Refused{broken};
        text.remove_prefix(1);
        blanks();
        if (text.empty() || (text[0] != '"' && text[0] != '\''))
            throw Refused{broken};
        const size_t close = text.find(text[0], 1);
        if (close == std::string_view::npos || close == 1)
            throw Refused{broken};
        text.remove_prefix(close + 1);
    }
}

void LoadDocument(TXML::Document& document, const char* path) {
    StdLib::FileStreamIn stream(path);
    if (stream.IsOpened())
        CheckDeclaration(stream, path);
    try {
        if (!stream.IsOpened())
            throw TXML::EFileIOException("cannot be opened");
        document.LoadFromStream(stream, TXML::Document::FormatAuto, path);
    } catch (const std::exception& error) {
        throw Refused{std::string(path) + ": " + error.what()};
    }
}

// Runs a step of reading `path` that may throw a TXML error; a fatal error names the file too.
template <class Step>
void Read(const char* path, Step&& step) {
    StdLib::FatalErrorSource source(path);
    try {
        step();
    } catch (const TXML::TXMLException& error) {
        throw Refused{std::string(path) + ": " + error.what()};
    }
}

void CheckCorpses(const CampaignGraphStruct& graph, const std::vector<const char*>& files) {
    for (int i = 0; i < graph.CampaignCount(); ++i) {
        try {
            graph.CheckCorpses(i);
        } catch (const Campaigns::CorpseUsingError& error) {
            throw Refused{std::string(files[static_cast<size_t>(i)]) + ": " + error.Describe()};
        }
    }
}

void WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
    StdLib::FileStreamOut out(path);
    if (!out.IsOpened())
        throw Refused{std::string(path) + ": cannot be created"};
    const int written = out.Write(bytes.data(), static_cast<int>(bytes.size()));
    out.Close();
    if (written != static_cast<int>(bytes.size()))
        throw Refused{std::string(path) + ": could not be written whole"};
}

int Compile(const char* graphXml, const char* out, const std::vector<const char*>& files) {
    auto graph = std::make_unique<CampaignGraphStruct>();
    if (graphXml) {
        TXML::Document document;
        LoadDocument(document, graphXml);
        Read(graphXml, [&] { graph->LoadSplashesAndTips(document.GetRoot()); });
    }
    for (const char* file : files) {
        TXML::Document document;
        LoadDocument(document, file);
        Read(file, [&] { graph->AddCampaign(document.GetRoot(), nullptr); });
    }
    CheckCorpses(*graph, files);

    const std::vector<std::uint8_t> image = Campaigns::WriteCampaignImage(*graph);
    // The game must be able to read what is written.
    auto readBack = std::make_unique<CampaignGraphStruct>();
    Campaigns::ReadCampaignImage(image, out, nullptr, *readBack);
    if (Campaigns::WriteCampaignImage(*readBack) != image)
        throw Refused{std::string(out) + ": the image does not read back as written"};
    WriteFile(out, image);
    std::printf("%s: %d campaigns, %zu bytes\n", out, graph->CampaignCount(), image.size());
    return 0;
}

int Check(const char* path) {
    auto graph = std::make_unique<CampaignGraphStruct>();
    StdLib::FileStreamIn stream(path);
    if (!stream.IsOpened())
        throw Refused{std::string(path) + ": cannot be opened"};
    Campaigns::ReadCampaignImage(stream, nullptr, *graph);
    for (int i = 0; i < graph->CampaignCount(); ++i) {
        const Campaigns::Campaign& campaign = graph->CampaignAt(i);
        std::printf("%.*s: %d levels\n", static_cast<int>(campaign.Name().size()), campaign.Name().data(),
                    campaign.LevelCount());
    }
    return 0;
}

int Run(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0)
        return Check(argv[2]);
    int first = 1;
    const char* graphXml = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--graph") == 0) {
        graphXml = argv[2];
        first = 3;
    }
    const int left = argc - first;
    if (left < 2 || left > 1 + Campaigns::kMaxCampaigns || argv[first][0] == '-')
        return Usage();
    return Compile(graphXml, argv[first], std::vector<const char*>(argv + first + 1, argv + argc));
}

}  // namespace

int main(int argc, char** argv) {
    xPlatform::IgnoreFileSizeSignal();
    try {
        return Run(argc, argv);
    } catch (const Refused& refused) {
        std::fprintf(stderr, "%s\n", refused.message.c_str());
    } catch (const Campaigns::CampaignImageError& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
