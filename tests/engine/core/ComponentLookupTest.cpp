/*
 * Looks components up by exact type, base class, plain interface and absence, on one object, down
 * its children, up its parents and across the scene. The fixture builds a small shop tree in its
 * member initialisers, and SetUp then hides one child. Each table row pairs a lookup with the
 * pointer it should give, and the whole table runs twice so that answers remembered from the first
 * round are checked too. A second test destroys a component and asks again by each type it had.
 */
#include "CoreFixture.h"

using namespace coretest;

namespace {

// Has no link to eng::Component, so a lookup by this type has to cross from a component to an
// unrelated base of the same object.
struct Damageable {
    virtual ~Damageable() = default;
    virtual int Hits() const = 0;
};
class Panel : public eng::Component {};
// With two polymorphic bases, the Damageable part normally sits at another address than the Panel
// part.
class ShopPanel : public Panel, public Damageable {
public:
    int Hits() const override { return 3; }
};
class Label : public eng::Component {};
class Unused : public eng::Component {};

// A shop screen: a shop panel on the root, a plain panel beside it, a hidden label and a shown one below.
struct LookupTest : EngineTest {
    eng::GameObject* root = engine.CreateGameObject("Shop");
    eng::GameObject* side = engine.CreateGameObject("Side", &root->transform());
    eng::GameObject* hidden = engine.CreateGameObject("Hidden", &root->transform());
    eng::GameObject* shown = engine.CreateGameObject("Shown", &root->transform());
    ShopPanel* shop = root->AddComponent<ShopPanel>();
    Panel* plain = side->AddComponent<Panel>();
    Label* hiddenLabel = hidden->AddComponent<Label>();
    Label* shownLabel = shown->AddComponent<Label>();
    void SetUp() override {
        EngineTest::SetUp();
        // The label was added in the initialisers while the object was still active, so only the
        // object's state hides it from lookups.
        hidden->SetActive(false);
    }
};

struct LookupCase {
    const char* what;
    std::function<const void*(LookupTest&)> found;
    // Both sides end as const void*, so only addresses are compared. The expected pointer must be
    // cast to the looked-up base before it loses its type, or a correct Damageable result would
    // differ from the ShopPanel address.
    std::function<const void*(LookupTest&)> expected;
};

TEST_F(LookupTest, TypeLookupsFindExactBaseAndInterfaceTypesAndSkipHiddenChildren) {
    const LookupCase cases[] = {
        {"exact type", [](auto& t) { return t.root->template GetComponent<ShopPanel>(); },
         [](auto& t) { return t.shop; }},
        {"base type finds the subclass", [](auto& t) { return t.root->template GetComponent<Panel>(); },
         [](auto& t) { return static_cast<Panel*>(t.shop); }},
        {"interface", [](auto& t) { return t.root->template GetComponent<Damageable>(); },
         [](auto& t) { return static_cast<Damageable*>(t.shop); }},
        {"base type on the plain object", [](auto& t) { return t.side->template GetComponent<Panel>(); },
         [](auto& t) { return t.plain; }},
        {"subclass not on the plain object", [](auto& t) { return t.side->template GetComponent<ShopPanel>(); },
         [](auto&) { return nullptr; }},
        {"interface not on the plain object", [](auto& t) { return t.side->template GetComponent<Damageable>(); },
         [](auto&) { return nullptr; }},
        {"missing type", [](auto& t) { return t.root->template GetComponent<Unused>(); },
         [](auto&) { return nullptr; }},
        {"children skip the hidden one",
         [](auto& t) { return t.root->template GetComponentInChildren<Label>(); },
         [](auto& t) { return t.shownLabel; }},
        {"children with the hidden one",
         [](auto& t) { return t.root->template GetComponentInChildren<Label>(true); },
         [](auto& t) { return t.hiddenLabel; }},
        {"parent by base type", [](auto& t) { return t.shown->template GetComponentInParent<Panel>(); },
         [](auto& t) { return static_cast<Panel*>(t.shop); }},
        {"scene search by base type", [](auto& t) { return t.engine.template FindObjectOfType<Panel>(); },
         [](auto& t) { return static_cast<Panel*>(t.shop); }},
    };
    // The second round reads what the first one learnt about each pair of types.
    for (int round = 0; round < 2; ++round)
        for (const LookupCase& c : cases)
            EXPECT_EQ(c.found(*this), c.expected(*this)) << c.what << ", round " << round;

    // The search includes the object it starts from and lists it before its children, hence shop
    // and then plain.
    auto panels = root->GetComponentsInChildren<Panel>();
    EXPECT_EQ(panels, (std::vector<Panel*>{shop, plain}));
    EXPECT_EQ(root->GetComponent<Damageable>()->Hits(), 3);
}

TEST_F(LookupTest, ADestroyedComponentIsNoLongerFoundByAnyOfItsTypes) {
    EXPECT_EQ(root->GetComponent<Panel>(), shop);
    eng::Destroy(shop);
    // Destruction waits for the end of the frame, so one must run before the lookups can come back
    // empty.
    Frames(1);
    EXPECT_EQ(root->GetComponent<Panel>(), nullptr);
    EXPECT_EQ(root->GetComponent<Damageable>(), nullptr);
    EXPECT_EQ(root->GetComponent<ShopPanel>(), nullptr);
    // With the shop panel gone, the scene search falls through to the panel on the side object.
    EXPECT_EQ(engine.FindObjectOfType<Panel>(), plain);
}

} // namespace
