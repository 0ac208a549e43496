#pragma once

namespace Game {

// The quests: the quest list "helper/quests", the quest threads "trigger.quest_threads", the
// banner manager "quest_banners" with its console dump, the quest item type, the enumeration
// tables of the quest pages; the level editor's quest page and its command "zqQuestEditor". The
// counter kinds register with their counters.
void RegisterQuestManagement();

}  // namespace Game
