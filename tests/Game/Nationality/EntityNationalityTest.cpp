// An entity's nationality: the order of what a change of fatherland tells, painting the "nati_"
// bones in the kingdom's colour, following a removed or recoloured kingdom, removal of kingdom-less
// entities when play begins, the saved form and the data-definition functions.
#include "Game/Nationality/EntityNationality.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Placer.h"
#include "engine/entity/World.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::EntityNationality;
using Game::KingdomDescriptor;
using KingdomsTest::EventRecorder;

// Builds a descriptor by name alone; whether a kingdom of that name is held plays no part here.
KingdomDescriptor K(const char* name, bool human = false) { return KingdomDescriptor(eTag(name), human); }

// Another extender of the entity: records the nationality's notifications and whether the cloak
// was coloured when each arrived.
class Listener : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "listener";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    // Subscribes to three codes on attaching: 49 for a removed fatherland, 50 before the paint and
    // 51 after it. Each arrival becomes one line made of the code, the names it carries and the
    // state of the cloak, such as "51 red>blue coloured".
    void OnNotify(xEntity::eNotify& notify) override {
        if (notify.Code() == xEntity::NC_Attach::ID) {
            for (unsigned code : {49u, 50u, 51u}) Notify(code);
            return;
        }
        if (notify.Code() > 51) return;
        std::string entry = std::to_string(notify.Code());
        // Changes carry an old and a new kingdom, removals a single one, so the type of the
        // notification decides what is written.
        if (const auto* change = dynamic_cast<const Game::FatherlandChangeNotify*>(&notify))
            entry += " " + change->oldFatherland.GetName().str() + ">" + change->newFatherland.GetName().str();
        if (const auto* removed = dynamic_cast<const Game::FatherlandRemovedNotify*>(&notify))
            entry += " " + removed->removed.GetName().str();
        const xBone::eBone* cloak = xBone::eBone::Find(Owner()->Skeleton(), eTag("nati_cloak"));
        // An entity without the cloak bone counts as plain.
        entry += cloak && cloak->Colored() ? " coloured" : " plain";
        Log().push_back(entry);
    }
    // One log for all listeners of the process, so entries of several entities mix in the order of
    // arrival. SetUp empties it for each test.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
};

// Two bones carry the marker, one at the start of its name and one at the end, and they hang at
// different depths. The other bones must stay unpainted.
const char* const SOLDIER = R"(
{skeleton
    {bone "root"
        {bone "chest" {bone "nati_cloak"}}
        {bone "arm" {bone "hand" {bone "shield_nati_"}}}
        {bone "head"}
    }
}
{extenders {"entitynationality"} {"listener"}}
)";

// Spawns soldiers that carry both the nationality and the Listener, changes their fatherland or
// the kingdoms themselves, and compares what the listener logged with which bones are coloured.
// The colours are read back as decimal numbers: red 0xffff0000 is 4294901760 and blue 0xff0000ff
// is 4278190335. The definition can be made only after the Listener is registered, because it
// names it.
class EntityNationalityTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        Utility::RegisterEntityExtender<Listener>();
        Listener::Log().clear();
        AddKingdoms({"red", "blue"});
        Kingdoms().FindKingdomByName("red")->SetColor(0xffff0000u);
        Kingdoms().FindKingdomByName("blue")->SetColor(0xff0000ffu);
        Define("soldier", SOLDIER);
    }
    // The entity must carry the nationality extender, as the result is dereferenced without a
    // check.
    static EntityNationality& Of(xEntity::eEntity* entity) { return *EntityNationality::Find(entity); }
    // Lists the painted bones in the skeleton's order as name and colour, for example "nati_cloak
    // 4294901760", so one comparison covers which bones, which colour and the order.
    static std::vector<std::string> Coloured(xEntity::eEntity* entity) {
        std::vector<std::string> names;
        const xBone::eSkeleton* skeleton = entity->Skeleton();
        for (int i = 0; i < skeleton->Count(); ++i) {
            const xBone::eBone* bone = skeleton->At(i);
            if (bone->Colored()) names.push_back(bone->Name().str() + " " + std::to_string(bone->GetColor().value));
        }
        return names;
    }
};

TEST_F(EntityNationalityTest, AChangeIsToldBeforeAndAfterThePaintThenToEverybody) {
    xEntity::eEntity* soldier = Spawn("soldier");
    std::vector<std::string> told;
    EventRecorder recorder({EntityNationality::EV_FATHERLAND_CHANGED}, [&](const eEvent& e) {
        const auto* data = e.DataAs<Game::FatherlandChangedEventData>();
        told.push_back(data->oldFatherland->GetName().str() + ">" + data->newFatherland->GetName().str() +
                       (data->entity == soldier ? " soldier" : " ?"));
        // Copies the listener's latest line at the moment of the global event. As it is already
        // the one with code 51, the event comes after both notifications and the paint.
        told.push_back(Listener::Log().back());
    });
    Of(soldier).SetFatherland(K("red"));
    // The soldier had no kingdom before, so the name to the left of the arrow is empty.
    EXPECT_EQ(Listener::Log(), (std::vector<std::string>{"50 >red plain", "51 >red coloured"}));
    EXPECT_EQ(told, (std::vector<std::string>{">red soldier", "51 >red coloured"}));
    EXPECT_EQ(Coloured(soldier), (std::vector<std::string>{"nati_cloak 4294901760", "shield_nati_ 4294901760"}))
        << "only the marked bones, wherever they hang";

    Of(soldier).SetFatherland(K("red", true));
    EXPECT_EQ(Listener::Log().size(), 2u) << "the same kingdom with another flag changes nothing";
    Of(soldier).SetFatherland(K("blue"));
    // The cloak is already coloured from red, so only the bone's colour, checked next, shows that
    // blue was painted.
    EXPECT_EQ(Listener::Log().back(), "51 red>blue coloured");
    EXPECT_EQ(Coloured(soldier).front(), "nati_cloak 4278190335");
}

TEST_F(EntityNationalityTest, AnEntityNamedWithTheMarkerIsColouredWhole) {
    // Neither bone has the marker in its own name. The entity's name does, and that is enough to
    // paint both.
    Define("banner_nati_1", "{skeleton {bone \"root\" {bone \"pole\"}}} {extenders {\"entitynationality\"}}");
    xEntity::eEntity* banner = Spawn("banner_nati_1");
    Of(banner).SetFatherland(K("blue"));
    EXPECT_EQ(Coloured(banner), (std::vector<std::string>{"root 4278190335", "pole 4278190335"}));
}

TEST_F(EntityNationalityTest, AStructureIsPaintedThroughItsPieces) {
    Define("flag_piece", "{skeleton {bone \"root\" {bone \"nati_cloth\"}}}");
    // The roof bone carries the marker and would be painted on an ordinary entity, but here the
    // placer makes the keep a structure. Only the place "top" gets a piece; "side" names none.
    Define("keep", R"({skeleton {bone "root" {bone "nati_roof"} {bone "top"} {bone "side"}}}
                      {extenders {"entitynationality"}}
                      {placer {structure} {place "top" "flag_piece"} {place "side"}})");
    xEntity::eEntity* keep = Spawn("keep");
    Of(keep).SetFatherland(K("red"));
    const std::vector<xEntity::eEntity*> pieces = xEntity::Placer(keep)->PlacedEntities();
    ASSERT_EQ(pieces.size(), 1u) << "the empty place holds nothing";
    EXPECT_EQ(Coloured(pieces.front()), (std::vector<std::string>{"nati_cloth 4294901760"}));
    EXPECT_TRUE(Coloured(keep).empty()) << "the structure's own bones stay as they are";
}

TEST_F(EntityNationalityTest, TheFirstQuantPaintsOnceAndARecolouredKingdomRepaints) {
    xEntity::eEntity* soldier = Spawn("soldier");
    // A fatherland that arrives with the data, as a load gives it: painted on the first quant.
    const std::string saved = "{fatherland {kingdomdescriptor \"red\"}} {havefatherland true}";
    auto reader = xIo::xSdl::eReader::FromText(saved, "entity");
    // Loading only sets the values and paints nothing, as the empty list after it shows; the paint
    // waits for the quant.
    soldier->Extenders().Find("entitynationality")->Load(reader);
    EXPECT_TRUE(Coloured(soldier).empty());
    xScene::eScene::the->Quant(16);
    EXPECT_EQ(Coloured(soldier).size(), 2u);
    // Once painted, the entity no longer needs a quant for its nationality, and later recolouring
    // does not depend on one.
    EXPECT_FALSE(soldier->QuantUsage() && EntityNationality::Find(soldier)->QuantUse()) << "the quant is switched off";
    // The repaint follows at once, with no quant in between. Green 0xff00ff00 reads as 4278255360.
    Kingdoms().FindKingdomByName("red")->SetColor(0xff00ff00u);
    EXPECT_EQ(Coloured(soldier).front(), "nati_cloak 4278255360");
    Kingdoms().FindKingdomByName("blue")->SetColor(0xff000001u);
    EXPECT_EQ(Coloured(soldier).front(), "nati_cloak 4278255360") << "another kingdom's colour";
}

TEST_F(EntityNationalityTest, ARemovedKingdomLeavesItsEntitiesWithoutOne) {
    // Never spawned here: only its prototype holds red, which is what the last check looks at.
    Define("redcoat", "{extenders {\"entitynationality\" {fatherland {kingdomdescriptor \"red\"}} {havefatherland true}}}");
    xEntity::eEntity* red = Spawn("soldier");
    xEntity::eEntity* blue = Spawn("soldier");
    Of(red).SetFatherland(K("red"));
    Of(blue).SetFatherland(K("blue"));
    // Removes the lines from the two changes above, so what follows comes from the removal alone.
    Listener::Log().clear();
    Kingdoms().RemoveKingdom(K("red"));
    EXPECT_EQ(Listener::Log(), (std::vector<std::string>{"49 red coloured"})) << "one entity, and it keeps its colour";
    // The flag and the descriptor are both cleared on the red soldier, although its bones stay
    // painted.
    EXPECT_FALSE(Of(red).HasFatherland());
    EXPECT_EQ(Of(red).GetFatherland().GetName(), eTag::ZERO);
    EXPECT_TRUE(Of(blue).HasFatherland());
    // The definition belongs to no mission: later missions still make red coats.
    const xEntity::eEntity* prototype = xEntity::xRaw::eId("redcoat").Entity();
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(EntityNationality::Find(prototype)->HasFatherland());
}

TEST_F(EntityNationalityTest, EntitiesWithoutAKingdomGoWhenPlayBegins) {
    xEntity::eEntity* lost = Spawn("soldier");
    xEntity::eEntity* found = Spawn("soldier");
    Of(found).SetFatherland(K("blue"));
    // Read before play begins, because the expected console line needs the id of an entity that is
    // deleted by then.
    const unsigned id = lost->Id().Value();
    xConsole::eCapture console;
    // Entering game mode starts the check: the soldier with blue stays, the one without a kingdom
    // is marked as deleted.
    xScene::eScene::the->GameMode(true);
    EXPECT_TRUE(lost->Deleted());
    EXPECT_FALSE(found->Deleted());
    // The text is compared exactly, with the id directly followed by the next word.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Entity soldier " + std::to_string(id) + "don't have nationality"}));
}

TEST_F(EntityNationalityTest, SavesBothKeysAndTakesThePrototypesValues) {
    Define("redcoat", "{extenders {\"entitynationality\" {fatherland {kingdomdescriptor \"red\"}} {havefatherland true}}}");
    xEntity::eEntity* redcoat = Spawn("redcoat");
    // The spawned entity has its values from the definition, with no SetFatherland call.
    EXPECT_EQ(Of(redcoat).GetFatherland().GetName(), eTag("red"));
    EXPECT_TRUE(Of(redcoat).HasFatherland());

    xEntity::eEntity* soldier = Spawn("soldier");
    EntityNationality fresh;
    // The first round trip goes without a fatherland and the one at the end with blue and the
    // human flag, so both the empty and the filled form must survive storing and loading.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Of(soldier), fresh,
                                               [](EntityNationality& n, xIo::xSdl::eWriter& w) { n.Store(w, nullptr); },
                                               [](EntityNationality& n, xIo::xSdl::eReader& r) { n.Load(r); }));
    Of(soldier).SetFatherland(K("blue", true));
    // The soldier is passed as its own prototype, so no value differs from it, and still both keys
    // are written.
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { Of(soldier).Store(w, &Of(soldier)); });
    EXPECT_EQ(saved, "{fatherland\n\t{kingdomdescriptor \"blue\"}\n\t{humanplayer true}\n}\n{havefatherland true}\n")
        << "always both, whatever the prototype";
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Of(soldier), fresh,
                                               [](EntityNationality& n, xIo::xSdl::eWriter& w) { n.Store(w, nullptr); },
                                               [](EntityNationality& n, xIo::xSdl::eReader& r) { n.Load(r); }));
}

TEST_F(EntityNationalityTest, ScriptsSetAndGetTheNationalityByKingdomName) {
    xEntity::eEntity* soldier = Spawn("soldier");
    ASSERT_TRUE(xDda::CallFunction(Of(soldier), "SetNationality", {xDda::eValue::Of(string("blue"))}));
    EXPECT_EQ(Of(soldier).GetFatherland().GetName(), eTag("blue"));
    xDebug::eCapture reports;
    // No kingdom of this name was added in SetUp. The call itself succeeds, the failure is
    // reported as a text, and the soldier keeps blue.
    ASSERT_TRUE(xDda::CallFunction(Of(soldier), "SetNationality", {xDda::eValue::Of(string("green"))}));
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Can't find Kingdom green"}));
    EXPECT_EQ(Of(soldier).GetFatherland().GetName(), eTag("blue"));
    xDda::eValue result;
    ASSERT_TRUE(xDda::CallFunction(Of(soldier), "GetNationality", {}, &result));
    EXPECT_EQ(result, xDda::eValue::Of(string("blue")));
    xDda::eValue none;
    // A newly spawned soldier has no fatherland, and the script gets an empty string instead of a
    // failed call.
    ASSERT_TRUE(xDda::CallFunction(Of(Spawn("soldier")), "GetNationality", {}, &none));
    EXPECT_EQ(none, xDda::eValue::Of(string(""))) << "the text of the empty tag";
}

}  // namespace
