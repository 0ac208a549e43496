#pragma once
// The sample campaigns of data/sample/map (found through TARVANE_SAMPLE_DATA) as documents, as
// campaigns and as a graph.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Game/Campaigns/CampaignGraphStruct.h"
#include "StdLibrary/IO/FileStreamIn.h"
#include "txml/Document.h"

namespace CampaignTest {

constexpr const char* kMainFile = "map/campaign_main/campaign.xml";
constexpr const char* kSideFile = "map/campaign_side/campaign.xml";

inline std::string SamplePath(const char* relative) {
    const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
    return std::string(folder ? folder : "") + "/" + relative;
}

inline std::unique_ptr<TXML::Document> LoadSampleDocument(const char* relative) {
    auto document = std::make_unique<TXML::Document>();
    const std::string path = SamplePath(relative);
    StdLib::FileStreamIn stream(path.c_str());
    EXPECT_TRUE(stream.IsOpened()) << path << " (is TARVANE_SAMPLE_DATA set?)";
    if (stream.IsOpened())
        document->LoadFromStream(stream, TXML::Document::FormatAuto, path.c_str());
    return document;
}

// Both sample campaigns, loaded as the campaigns manager loads them, with the corpse check.
inline std::unique_ptr<Campaigns::CampaignGraphStruct> LoadSampleGraph() {
    auto graph = std::make_unique<Campaigns::CampaignGraphStruct>();
    for (const char* file : {kMainFile, kSideFile}) graph->AddCampaign(LoadSampleDocument(file)->GetRoot(), nullptr);
    for (int i = 0; i < graph->CampaignCount(); ++i) graph->CheckCorpses(i);
    return graph;
}

}  // namespace CampaignTest
