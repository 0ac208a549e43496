/*
 * Builds the error's texts: the constructor takes over the three strings, and Describe quotes the
 * corpse and, unless it is empty, the level.
 */
#include "Game/Campaigns/CorpseUsingError.h"

#include <utility>

namespace Campaigns {

CorpseUsingError::CorpseUsingError(std::string message, std::string corpse, std::string level)
    : m_message(std::move(message)), m_corpse(std::move(corpse)), m_level(std::move(level)) {}

std::string CorpseUsingError::Describe() const {
    std::string text = m_message + " '" + m_corpse + "'";
    if (!m_level.empty())
        text += " in level '" + m_level + "'";
    return text;
}

}  // namespace Campaigns
