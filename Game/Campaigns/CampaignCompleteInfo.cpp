/*
 * Reads, writes and checks the data for a campaign's completion. Load interns the texts into the
 * caller's pool and keeps only references, so Store and ValidateLinks must be given that same
 * pool. Store writes the form that Load reads.
 */
#include "Game/Campaigns/CampaignCompleteInfo.h"

#include "Game/Campaigns/CampaignXml.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"

namespace Campaigns {
namespace {

// A movie when the node names one, else an effect.
void LoadMovie(const TXML::Node& node, StdLib::CharPool& pool, CampaignCompleteInfo::Movie& movie) {
    // The presence of "movie" decides the kind, so a node with both values is read as a movie and
    // its "effect" is ignored.
    movie.movie = node.HasValue("movie");
    movie.name = CampaignXml::InternString(node, movie.movie ? "movie" : "effect", pool);
    movie.completedQuests.Clear();
    CampaignXml::AppendValues(node.GetExistingNode("CompletedQuests"), pool, movie.completedQuests);
}

}  // namespace

void CampaignCompleteInfo::ValidateLinks(const StdLib::CharPool& pool) const {
    Assert(pool.IsIn(locDlgTitleKey));
    Assert(pool.IsIn(locDlgTextKey));
    Assert(pool.IsIn(guiImageName));
    for (const Movie& entry : movies) {
        Assert(pool.IsIn(entry.name));
        for (const StdLib::PoolRef& quest : entry.completedQuests) Assert(pool.IsIn(quest));
    }
}

void CampaignCompleteInfo::Load(const TXML::Node& node, StdLib::CharPool& pool) {
    locDlgTitleKey = CampaignXml::InternString(node, "locDlgTitle", pool);
    locDlgTextKey = CampaignXml::InternString(node, "locDlgText", pool);
    guiImageName = CampaignXml::InternString(node, "guiImageName", pool);
    const TXML::Node* list = node.FindNodePtr("Movies");
    // Without a "Movies" node the present list stays as it was, since clearing comes later.
    if (list == nullptr)
        return;
    movies.Clear();
    // The count is checked against the fixed capacity before the first entry is added.
    CampaignXml::CheckRoom(list->GetNodeCount(), kMaxMovies);
    for (int i = 0; i < list->GetNodeCount(); ++i) LoadMovie(list->GetNode(i), pool, movies.Add(Movie{}));
}

void CampaignCompleteInfo::Store(TXML::Node& node, const StdLib::CharPool& pool) const {
    node.SetString("locDlgTitle", pool.ToString(locDlgTitleKey));
    node.SetString("locDlgText", pool.ToString(locDlgTextKey));
    node.SetString("guiImageName", pool.ToString(guiImageName));
    TXML::Node& list = CampaignXml::FreshNode(node, "Movies");
    for (const Movie& entry : movies) {
        TXML::Node& movieNode = list.AddNode("Movie");
        // The key carries the kind: an entry written as "effect" has no "movie" value, so
        // LoadMovie reads it back as an effect.
        movieNode.AddString(entry.movie ? "movie" : "effect", pool.ToString(entry.name));
        // The node is written even when there are no quests, because LoadMovie asks for it as an
        // existing node.
        CampaignXml::StoreValues(movieNode.AddNode("CompletedQuests"), "quest", entry.completedQuests, pool);
    }
}

}  // namespace Campaigns
