/*
 * Fills the hint for whatever the cursor or a list points at, each subscriber writing its own
 * fields of one shared HintContent. Fill repeats the test of Accepts, returns false when the thing
 * is not its kind, and true even when it found little to write. Name lines are appended in
 * sequence, while state and extra are overwritten, so the order in which subscribers run matters.
 * Texts are markup with localization keys left in them; the entity's view options switch the
 * level, the combat numbers and the gold on or off.
 */
#include "Game/gui/interface/windows/frames/SceneHintSubscribers.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Management/ProductionOrderRequest.h"
#include "Game/Flags/Flag.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/Order.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/StatBlock.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/ViewOptions.h"
#include "Game/gui/guiHelpers/EntityTexts.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/gui/interface/windows/frames/HintContent.h"
#include "Game/user/ProfileManager.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Zone.h"

namespace Game::Ui {

namespace {

constexpr const char* kLeftBlock = "<block align=\"TAL_LEFT\">";
constexpr const char* kBlockEnd = "</block>";
constexpr const char* kCaptionFont = "<font face=\"minion_med_caption_c\">";
// Closes its own font tag, so text that follows has to open kCaptionFont again, as the gold and
// prize lines do.
constexpr const char* kDollar = "<font face=\"minion_med_caption_c\">$</font>";

std::string LeftBlock(const std::string& text) { return kLeftBlock + text + kBlockEnd; }

// Shared by entities and zones, so both kinds of hint follow the same rule of what can be
// selected.
bool Selectable(int kind) { return kind != EntitySelect::KIND_UNSELECTABLE && kind != EntitySelect::KIND_OTHER; }

// The entity's own view options; an entity without its own shows everything.
const ViewOptions& OwnViewOptions(const xEntity::eEntity* entity) { return *ViewOptions::Of(entity); }

// The monster kind of its class tags, first of beast, undead and magical; null for none.
const char* MonsterKindKey(const xEntity::eEntity* entity) {
    static const struct {
        const char* tag;
        const char* key;
    } kinds[] = {{"beast", "#EntityTypeBeast"}, {"undead", "#EntityTypeUndead"}, {"magical", "#EntityTypeMagical"}};
    for (const auto& kind : kinds)
        if (EntityClasses::EntityHasClass(entity, eTag(kind.tag))) return kind.key;
    return nullptr;
}

}  // namespace

bool EntityName::Accepts(xEntity::eEntity* entity) { return entity && Selectable(EntitySelect::GetSelectionType(entity).kind); }

// Builds the name from the top down, one left-aligned block a line. A unit of type "elf" with the
// personal name "Ann" and level 3 gets "Ann", then "#elf_name", then "#uiLevel 3", and its about
// text is "#elf_desc".
bool EntityName::Fill(HintContent& content, xEntity::eEntity* entity) {
    if (!Accepts(entity)) return false;
    if (NameExtender* names = NameExtender::FromEntity(entity)) {
        const std::string personal = names->GetLocalizedName(entity);
        if (!personal.empty()) content.name = LeftBlock(personal);
    }
    const std::string type = entity->RawId().Text();
    // An empty type would give the bare keys "#_name" and "#_desc", so neither field is touched
    // then.
    if (!type.empty()) {
        content.name += LeftBlock("#" + type + "_name");
        content.about = "#" + type + "_desc";
    }
    if (EntityClasses::IsMonster(entity))
        if (const char* kind = MonsterKindKey(entity)) content.name += LeftBlock(kind);
    // Still true: the name lines above are already written, and only the level is left out.
    if (!OwnViewOptions(entity).needLevel) return true;
    int level = 0;
    if (EntityClasses::IsBuilding(entity)) {
        const Upgrades* upgrades = Upgrades::FromEntity(entity);
        if (!upgrades) return true;
        // Upgrades count from 0 while the hint counts levels from 1: a building with current
        // upgrade 0 shows level 1, with 2 it shows level 3. One without the extender shows no
        // level line.
        level = upgrades->GetCurrentUpgrade() + 1;
    } else if (const Level* extender = FindExtender<Level>(entity)) {
        level = extender->GetLevel();
    }
    // Level 0 is also what stays when a unit has no Level extender, so neither case gets a line.
    if (level > 0) content.name += LeftBlock(std::string(kCaptionFont) + "#uiLevel " + std::to_string(level) + "</font>");
    return true;
}

bool EntityUnit::Accepts(xEntity::eEntity* entity) { return EntityClasses::IsUnit(entity); }

bool EntityUnit::Fill(HintContent& content, xEntity::eEntity* entity) {
    if (!Accepts(entity)) return false;
    if (!m_hideTask)
        if (const AI::Behaviour* behaviour = AI::Behaviour::Find(entity)) content.state = behaviour->GetCurrentTaskName();
    // A unit without combat numbers still keeps its task line, hence true here and below.
    if (!OwnViewOptions(entity).needTtxHint) return true;
    const RPGModule* module = RPGModule::Find(entity);
    if (!module) return true;
    static const char* const kAttackIcons[] = {"IMG_TTX_attack_melee", "IMG_TTX_attack_ranged", "IMG_TTX_attack_magic"};
    static const char* const kDefenceIcons[] = {"IMG_TTX_deffence_melee", "IMG_TTX_deffence_ranged", "IMG_TTX_deffence_magic"};
    const EffectorParams& effects = module->GetCash();
    const StatBlock& base = module->Record();
    // The index means the same in both icon tables, the base record and the module's getters: 0
    // melee, 1 ranged, 2 magic. A new kind has to be added to all of them in the same place.
    for (int kind = 0; kind < 3; ++kind) {
        // The base record decides whether an attack is listed, not the current value, so an attack
        // whose current value has dropped to 0 still has its line. The negated comparison also
        // skips a value that is not a number.
        if (!(base.dps[static_cast<size_t>(kind)] > 0.0f)) continue;
        // The casts cut the fraction off rather than round: 12.9 is shown as 12.
        content.defence.emplace_back(kAttackIcons[kind],
                                     ColoredNumberText(static_cast<int>(module->GetDPS(kind)), static_cast<int>(effects.GetDPS(kind))));
    }
    // Defences have no such filter: all three lines appear, zeros included.
    for (int kind = 0; kind < 3; ++kind)
        content.defenceEx.emplace_back(kDefenceIcons[kind], ColoredNumberText(static_cast<int>(module->GetDefence(kind)),
                                                                              static_cast<int>(effects.GetDefence(kind))));
    return true;
}

bool EntityBuilding::Accepts(xEntity::eEntity* entity) { return EntityClasses::IsBuilding(entity); }

bool EntityBuilding::Fill(HintContent& content, xEntity::eEntity* entity) {
    if (!Accepts(entity) || !EntitySelect::CurrentKingdom()) return false;
    if (OwnViewOptions(entity).needCash)
        if (const Building* building = Building::FromEntity(entity)) {
            const Utils::CashMachine* machine = building->CashMachine();
            const TreasureKeeper* account = machine ? machine->GetAccount(0) : nullptr;
            // A building without a cash machine, or a machine without account 0, shows 0 gold
            // rather than no line.
            const int gold = account ? static_cast<int>(account->Get(TreasureKeeper::MONEY)) : 0;
            content.extra = std::string("<block>") + kDollar + kCaptionFont + std::to_string(gold) + "</font></block>";
        }
    const ProductionManager* production = GetProductionManager();
    const ProductionManager::Queue* requests = production ? production->FindRequestsOfEntity(entity) : nullptr;
    if (requests && !requests->empty()) {
        // Only the request at the front of the queue is described. Taking the front is allowed
        // because the queue was just found not empty; a request of another type than these two
        // leaves the state as it was.
        const ProductionOrderRequest& first = *requests->front();
        if (first.GetType() == ProductionOrderRequest::RECRUIT)
            content.state = "#uiProductionRecruitUnit #" + first.GetHeroTypeName() + "_name";
        else if (first.GetType() == ProductionOrderRequest::INVENT)
            content.state = "#uiProductionInvent " + GoodNameKey(first.GetInventionName());
    }
    return true;
}

bool EntityFlag::Accepts(xEntity::eEntity* entity) { return Flags::GetFlagView(entity) != nullptr; }

bool EntityFlag::Fill(HintContent& content, xEntity::eEntity* entity) {
    // The view is fetched here instead of calling Accepts, since its kinds are needed further
    // down.
    const Flags::FlagView* view = Flags::GetFlagView(entity);
    if (!view) return false;
    int prize = 0;
    int heroes = 0;
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    // Prize and heroes stay 0 when the entity has no flag or no kingdom is current, and the hint
    // is written with those zeros. The heroes are those on the current kingdom's order only.
    if (const Flags::Flag* flag = Flags::FindFlag(entity); flag && kingdom) {
        prize = static_cast<int>(flag->DisplayedPrize());
        // Empty places in the order are not counted: three entries of which one is null give 2.
        if (const Flags::Order* order = flag->GetOrder(*kingdom))
            for (const xEntity::eEntity* hero : order->heroes) heroes += hero ? 1 : 0;
    }
    content.extra = std::string(kDollar) + kCaptionFont + std::to_string(prize) + "</font>";
    if (!view->HasKind(Flags::KIND_FEAR)) content.extra += "<block>#uiFlagInterestFor " + std::to_string(heroes) + "</block>";
    const ProfileManager* profiles = Application::Instance().GetProfileManager();
    // Without a profile manager the owner key stands alone, with no name after it.
    content.state = "#uiFlagOwner " + (profiles ? profiles->ActiveProfileName() : std::string());
    return true;
}

bool ZoneName::Accepts(const xHelper::eZone* zone) { return zone && Selectable(EntitySelect::SelectionType::FromZone(zone).kind); }

bool ZoneName::Fill(HintContent& content, const xHelper::eZone* zone) {
    if (!Accepts(zone)) return false;
    const std::string id = zone->Id().c_str();
    if (!id.empty()) {
        // Cuts at the first at sign: "town@market" gives "#place_market_name" and
        // "#place_market_desc", "a@b@c" gives the place "b@c", and an id without the sign is used
        // whole.
        const size_t at = id.find('@');
        const std::string place = "place_" + (at == std::string::npos ? id : id.substr(at + 1));
        content.name = "#" + place + "_name";
        content.about = "#" + place + "_desc";
    }
    return true;
}

}  // namespace Game::Ui
