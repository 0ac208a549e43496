#pragma once
// A campaign that creates a corpse it also receives, or a level that uses a corpse its campaign
// does not know. It is not an XML error: it stops the loading of the whole campaign graph.
#include <exception>
#include <string>

namespace Campaigns {

class CorpseUsingError : public std::exception {
public:
    CorpseUsingError(std::string message, std::string corpse, std::string level = std::string());

    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& Corpse() const { return m_corpse; }
    // Empty when the fault concerns no level.
    const std::string& Level() const { return m_level; }
    // The message with the corpse and the level: "<message> '<corpse>'[ in level '<level>']".
    std::string Describe() const;

private:
    std::string m_message;
    std::string m_corpse;
    std::string m_level;
};

}  // namespace Campaigns
