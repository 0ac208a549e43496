#include "txml/TXMLItem.h"

#include "txml/CommonNames.h"

namespace TXML {

void TXMLItem::KeepName(std::string_view itemName) {
    const std::string* common = CommonNames::Find(itemName);
    const std::string* kept = common != nullptr ? common : new std::string(itemName);
    FreeName();
    name = kept;
    ownsName = common == nullptr;
}

}  // namespace TXML
