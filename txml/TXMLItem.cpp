/*
 * Changes an item's name, obtaining the new text before letting go of the old.
 */
#include "txml/TXMLItem.h"

#include "txml/CommonNames.h"

namespace TXML {

void TXMLItem::KeepName(std::string_view itemName) {
    bool owned = false;
    const std::string* kept = CommonNames::KeepOrCopy(itemName, owned);
    // Freed only now, because itemName may be a view into the old name.
    FreeName();
    name = kept;
    ownsName = owned;
}

}  // namespace TXML
