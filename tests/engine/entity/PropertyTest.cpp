// Properties: registration indexes, the definition's values copied into instances, store and load.
#include <gtest/gtest.h>

#include "engine/io/MemoryStream.h"
#include "engine/entity/EntityTestSupport.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace EntityTest;

// Defines a sample property with two strings and follows it from an entity definition into
// instances and through store and load. Registration gives the property type an index, and that
// index is where an entity keeps its instance, so SetUp registers before a test spawns anything.
// MakeInstance copies the definition's values, Store writes only what differs from them, and
// LoadIt reads the written items back over the copy.
class SplashHit : public xEntity::eProperty {
public:
    static eIR_Info& Info() {
        static eIR_Info info;
        return info;
    }
    static SplashHit& Default() {
        static SplashHit shared;
        return shared;
    }
    const eIR_Info& IR_Info() const override { return Info(); }
    void MakeInstance(const eResource* prototype, unsigned long flags) override {
        eProperty::MakeInstance(prototype, flags);
        // A null prototype, or one of another type, fails the cast and leaves the member defaults
        // in place.
        if (auto* p = dynamic_cast<const SplashHit*>(prototype)) {
            name = p->name;
            place = p->place;
        }
    }
    void Store(xIo::xSdl::eWriter& w, const eResource* prototype) override {
        auto* p = dynamic_cast<const SplashHit*>(prototype);
        // Without a matching prototype both values are written. With one, an equal value is left
        // out, so loading depends on the definition to supply it.
        if (!p || p->name != name) w["name"] << name << xIo::xSdl::endl;
        if (!p || p->place != place) w["place"] << place << xIo::xSdl::endl;
    }
    void LoadIt(xIo::xSdl::eReaderIterator& it) override {
        // A value that does not occur in the text is not touched, so it keeps what MakeInstance
        // put there.
        if (it.Named() && it.Token() == "name") it.reader >> name;
        if (it.Named() && it.Token() == "place") it.reader >> place;
    }
    std::string name = "blood_splash";
    std::string place = "chest_fx_point";
};

class Dummy : public xEntity::eProperty {
public:
    const eIR_Info& IR_Info() const override { return info; }
    eIR_Info info;
};

xEntity::eProperty* CreateSplashHit() { return new SplashHit; }

class PropertyTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        // The template's index of -1 is a placeholder; registration writes the real one into
        // SplashHit's own record.
        static const xEntity::eProperty::eIR_Info templ{-1, "splash_hit", &CreateSplashHit, nullptr};
        xEntity::eProperty::RegisterStaticInfo(SplashHit::Info(), templ);
    }
};

// Gives null for an entity whose definition does not list the property. The static cast relies on
// this index holding nothing but a SplashHit.
SplashHit* Find(const xEntity::eEntity* e) {
    return static_cast<SplashHit*>(e->Properties().At(SplashHit::Info().index));
}

TEST_F(PropertyTest, RecordsTakeTheirPositionAsIndex) {
    static xEntity::eProperty::eIR_Info a, b, c;
    static const xEntity::eProperty::eIR_Info t{-1, "x", nullptr, nullptr};
    xEntity::eProperty::RegisterStaticInfo(a, t);
    xEntity::eProperty::RegisterStaticInfo(b, t);
    xEntity::eProperty::RegisterStaticInfo(c, t);
    EXPECT_EQ(SplashHit::Info().index, 0);
    // SplashHit took index 0 in SetUp, so a, b and c get 1, 2 and 3.
    EXPECT_EQ(c.index, 3) << "the fourth registration";
    // Registering a known record again must not add an entry, so the count stays at 4.
    xEntity::eProperty::RegisterStaticInfo(a, t);
    EXPECT_EQ(xEntity::eProperty::Count(), 4);
}

TEST_F(PropertyTest, InstancesCopyTheDefinitionAndStoreTheDifference) {
    Define("unit", "{properties {splash_hit {name \"green_splash\"}}}");
    Define("bare", "{}");
    xEntity::eEntity* e = Spawn("unit");
    ASSERT_NE(Find(e), nullptr);
    EXPECT_EQ(Find(e)->name, "green_splash");
    EXPECT_EQ(Find(e)->place, "chest_fx_point");
    xEntity::eEntity* bare = Spawn("bare");
    EXPECT_EQ(Find(bare), nullptr) << "callers use the shared default";
    EXPECT_EQ(bare->Properties().At(-1), nullptr);

    // Only the place now differs from the definition. The text must therefore hold the place
    // without the name, and the loaded entity gets "green_splash" from its definition.
    Find(e)->place = "head_fx_point";
    xEntity::eWorld other;
    xEntity::eEntity* fresh = nullptr;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        e, fresh, [](xEntity::eEntity*& x, xIo::xSdl::eWriter& w) { x->Store(w); },
        [&](xEntity::eEntity*& x, xIo::xSdl::eReader& r) {
            r.EnterBlock();
            x = xEntity::LoadEntity(r, &other);
        },
        &text));
    EXPECT_NE(text.find("{properties\n\t\t{splash_hit\n\t\t\t{place \"head_fx_point\"}\n\t\t}\n\t}"), std::string::npos)
        << text;
    EXPECT_EQ(Find(fresh)->name, "green_splash");
}

}  // namespace
