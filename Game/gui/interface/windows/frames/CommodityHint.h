#pragma once
// The hint texts of the build and trade menu buttons: what a good costs and needs, or why it
// cannot be had now (the keys "#props_..."), and the building's own upgrade. Keys are appended as
// they are; the hint panel localizes them.
#include <string>

namespace xEntity {
class eEntity;
}
namespace Game {
class PrerequisiteInfoList;
}
namespace Game::Trading {
class Commodity;
}

namespace Game::Ui {

struct HintContent;

// The lines of a prerequisite list appended to `extra` (a commodity, when given, words the line
// of its maximum count); answers whether all lines are met.
bool AppendPrerequisiteTexts(const PrerequisiteInfoList& list, HintContent& content, const Trading::Commodity* commodity);

// The hint of the menu button of commodity `commodityId` for the building (or, for a unit upgrade,
// the unit) `building`; `active` is the button's "active". False when there is nothing to say
// (no building, no seller, no good).
bool FillCommodityHint(xEntity::eEntity* building, std::string commodityId, HintContent& content, bool active);

}  // namespace Game::Ui
