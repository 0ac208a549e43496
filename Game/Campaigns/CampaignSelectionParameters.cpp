/*
 * Moves the scene's file names and animation lists between an XML node and a record whose texts
 * are references into a character pool. Load and Store walk one table of attribute names and
 * member pointers, so both directions use the same names, and pass the two lists to a pair of
 * helpers. The equality operator and ValidateLinks name the fields by hand, so a new file field
 * must be added there as well as to the table. Store and ValidateLinks need the pool that the
 * references were interned into.
 */
#include "Game/Campaigns/CampaignSelectionParameters.h"

#include "Game/Campaigns/CampaignXml.h"
#include "Game/Campaigns/ListOps.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StringParse.h"
#include "txml/Node.h"

namespace Campaigns {
namespace {

using Animations = StackArray<CampaignSelectionParameters::AnimationInfo, kMaxAnimations>;

// The file's attribute of each file-name field, in record order.
struct FileAttribute {
    const char* attribute;
    // A pointer to member holds no record of its own; Load and Store apply it to the record at
    // hand with this->*.
    StdLib::PoolRef CampaignSelectionParameters::*field;
};
// Load interns the texts in this order, and Store sets the attributes in it.
constexpr FileAttribute kFileAttributes[] = {
    {"camera", &CampaignSelectionParameters::cameraFileName},
    {"sketch", &CampaignSelectionParameters::sketchFileName},
    {"mesh", &CampaignSelectionParameters::meshFileName},
    {"lpalm", &CampaignSelectionParameters::mesh_lpalm},
    {"rpalm", &CampaignSelectionParameters::mesh_rpalm},
    {"lshield", &CampaignSelectionParameters::mesh_lshield},
    {"rshield", &CampaignSelectionParameters::mesh_rshield},
    {"head", &CampaignSelectionParameters::mesh_head},
    {"custom0", &CampaignSelectionParameters::mesh_custom0},
    {"custom1", &CampaignSelectionParameters::mesh_custom1},
    {"custom2", &CampaignSelectionParameters::mesh_custom2},
    {"custom3", &CampaignSelectionParameters::mesh_custom3},
    {"sceneEffect", &CampaignSelectionParameters::sceneEffect},
};

// Replaces the old entries even when the node is missing, so a reused record keeps no animations
// from an earlier load.
void LoadAnimations(const TXML::Node* list, StdLib::CharPool& pool, Animations& animations) {
    animations.Clear();
    if (list == nullptr)
        return;
    // Each child counts as an entry because the loop never looks at node names.
    CampaignXml::CheckRoom(list->GetNodeCount(), kMaxAnimations);
    for (int i = 0; i < list->GetNodeCount(); ++i) {
        const TXML::Node& node = list->GetNode(i);
        // The attribute reader makes any text a number (0 for "abc"): the shipped file is wrong,
        // and the image would carry a chance nobody wrote.
        int probability = 0;
        // A negative index means the attribute is absent, and the chance then stays 0.
        const int at = node.FindAttribute("probability");
        if (at >= 0) {
            const std::string& text = node.GetAttrStringAt(at);
            if (!StdLib::ParseInt(text.data(), static_cast<int>(text.size()), probability))
                StdLib::FatalError("Animation '%s': probability '%s' is not a whole number", node.GetAttrString("name").c_str(),
                                   text.substr(0, 40).c_str());
        }
        animations.Add({pool.Intern(node.GetAttrString("name")), probability});
    }
}

// Only appends, so the caller must pass an emptied node. A probability of 0 is written too, so an
// entry read without the attribute gets one when stored.
void StoreAnimations(TXML::Node& list, const Animations& animations, const StdLib::CharPool& pool) {
    for (const CampaignSelectionParameters::AnimationInfo& animation : animations) {
        TXML::Node& node = list.AddNode("Animation");
        node.AddAttrString("name", pool.ToString(animation.name));
        node.AddAttrInt("probability", animation.probability);
    }
}

}  // namespace

// No pool is passed in, so texts are compared only as far as PoolRef's own comparison goes.
bool CampaignSelectionParameters::operator==(const CampaignSelectionParameters& other) const {
    return SameElements(idleAnimations, other.idleAnimations) &&
           SameElements(selectedAnimations, other.selectedAnimations) && cameraFileName == other.cameraFileName &&
           sketchFileName == other.sketchFileName && meshFileName == other.meshFileName &&
           mesh_lpalm == other.mesh_lpalm && mesh_rpalm == other.mesh_rpalm && mesh_lshield == other.mesh_lshield &&
           mesh_rshield == other.mesh_rshield && mesh_head == other.mesh_head && mesh_custom0 == other.mesh_custom0 &&
           mesh_custom1 == other.mesh_custom1 && mesh_custom2 == other.mesh_custom2 &&
           mesh_custom3 == other.mesh_custom3 && sceneEffect == other.sceneEffect;
}

// Covers the references only; the probabilities are not checked.
void CampaignSelectionParameters::ValidateLinks(const StdLib::CharPool& pool) const {
    for (const AnimationInfo& animation : idleAnimations) Assert(pool.IsIn(animation.name));
    for (const AnimationInfo& animation : selectedAnimations) Assert(pool.IsIn(animation.name));
    Assert(pool.IsIn(cameraFileName));
    Assert(pool.IsIn(sketchFileName));
    Assert(pool.IsIn(meshFileName));
    Assert(pool.IsIn(mesh_lpalm));
    Assert(pool.IsIn(mesh_rpalm));
    Assert(pool.IsIn(mesh_lshield));
    Assert(pool.IsIn(mesh_rshield));
    Assert(pool.IsIn(mesh_head));
    Assert(pool.IsIn(mesh_custom0));
    Assert(pool.IsIn(mesh_custom1));
    Assert(pool.IsIn(mesh_custom2));
    Assert(pool.IsIn(mesh_custom3));
    Assert(pool.IsIn(sceneEffect));
}

void CampaignSelectionParameters::Load(const TXML::Node& node, StdLib::CharPool& pool) {
    for (const FileAttribute& file : kFileAttributes) this->*file.field = pool.Intern(node.GetAttrString(file.attribute));
    // Without an "Idle" child the pointer is null, which LoadAnimations turns into an empty list.
    LoadAnimations(node.FindNodePtr("Idle"), pool, idleAnimations);
    LoadAnimations(node.FindNodePtr("Selected"), pool, selectedAnimations);
}

void CampaignSelectionParameters::Store(TXML::Node& node, const StdLib::CharPool& pool) const {
    // Existing attributes are overwritten, so storing again into the same node does not duplicate
    // them.
    for (const FileAttribute& file : kFileAttributes) node.SetOrAddAttr(file.attribute, pool.ToString(this->*file.field));
    // The list node is emptied first; otherwise a second store of three animations would leave
    // six.
    StoreAnimations(CampaignXml::FreshNode(node, "Idle"), idleAnimations, pool);
    StoreAnimations(CampaignXml::FreshNode(node, "Selected"), selectedAnimations, pool);
}

}  // namespace Campaigns
