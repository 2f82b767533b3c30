/*
 * Checks the life of objects and the shape of their hierarchy: handles, deferred destruction,
 * lookups, the order of children and scene roots, and reparenting. Destroy only marks its target
 * and the next Step removes it, so the tests look at the state before and after a step. SetParent,
 * in contrast, takes effect at once. After a step that destroys something, the tests reach for it
 * through a Ref, because the raw pointer no longer leads to a live object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

// These two add nothing to Component; they exist as distinct types, so lookups by type can tell
// them apart.
class Marker : public engine::Component {};
class Other : public engine::Component {};

TEST(ObjectTest, RefReadsEmptyAfterTheDeferredDestroy) {
    engine::testing::TestWorld world;
    auto* marker = world.CreateWith<Marker>("M");
    engine::Ref<Marker> ref(marker);
    engine::Ref<engine::GameObject> objectRef(marker->GetGameObject());
    // Destroys the object and with it the marker, so both handles must turn empty.
    engine::Object::Destroy(marker->GetGameObject());
    EXPECT_EQ(ref.Get(), marker) << "still there until the end of the frame";
    EXPECT_TRUE(marker->GetGameObject()->IsDestroyPending());
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    // A handle whose target is gone reads empty but still differs from one that was never set.
    EXPECT_FALSE(ref.IsUnset());
    // A new object in the freed slot must not revive the old handle.
    auto* again = world.CreateWith<Marker>("M2");
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::Ref<Marker>(again).Get(), again);
}

TEST(ObjectTest, DestroyingAComponentLeavesTheObject) {
    engine::testing::TestWorld world;
    auto* marker = world.CreateWith<Marker>("M");
    engine::GameObject* object = marker->GetGameObject();
    object->AddComponent<Other>();
    // Given a component, Destroy removes just that one; the object and its other component stay
    // usable after the step.
    engine::Object::Destroy(marker);
    world.Step();
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_NE(object->GetComponent<Other>(), nullptr);
}

TEST(ObjectTest, DestroyingAParentTakesItsChildren) {
    engine::testing::TestWorld world;
    engine::GameObject* parent = world.CreateObject("P");
    auto* child = world.CreateWith<Marker>("C", parent);
    engine::Ref<Marker> childRef(child);
    engine::Object::Destroy(parent);
    world.Step();
    // Asked through the Ref, since the child was destroyed along with its parent.
    EXPECT_FALSE(childRef);
}

TEST(ObjectTest, FindByNamePathTagAndType) {
    engine::testing::TestWorld world;
    engine::GameObject* root = world.CreateObject("Root");
    engine::GameObject* child = world.CreateObject("Child", root);
    child->SetTag("Player");
    child->AddComponent<Marker>();
    engine::GameObject* hidden = world.CreateObject("Hidden", root);
    hidden->AddComponent<Other>();
    hidden->SetActive(false);

    // A bare name is found at any depth, and a path without a leading slash names the steps from
    // Root down to the child.
    EXPECT_EQ(engine::GameObject::Find("Child"), child);
    EXPECT_EQ(engine::GameObject::Find("Root/Child"), child);
    EXPECT_EQ(engine::GameObject::Find("/Child"), nullptr) << "a rooted path starts at a root";
    EXPECT_EQ(engine::GameObject::Find("Hidden"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(root->FindChild("Hidden"), hidden) << "children are found inactive too";
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), child);
    EXPECT_NE(engine::Object::FindObjectOfType<Marker>(), nullptr);
    // The only Other sits on the inactive object, so it is found only when the argument asks for
    // inactive ones as well.
    EXPECT_EQ(engine::Object::FindObjectOfType<Other>(), nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<Other>(true), nullptr);
    child->GetComponent<Marker>()->SetEnabled(false);
    EXPECT_NE(engine::Object::FindObjectOfType<Marker>(), nullptr) << "a disabled component is still found";
    EXPECT_EQ(child->Path(), "Root/Child");
    // The two are the disabled Marker on Child and the Other on the inactive Hidden. Root adds
    // none of its own.
    EXPECT_EQ(root->GetComponentsInChildren<engine::Component>(true).size(), 2u);
}

// The names of the children in order, read by position.
std::string ChildNames(const engine::GameObject& parent) {
    std::string names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        names += parent.Child(i)->GetName() + " ";
    }
    return names;
}

// The names of the objects below, depth first, as the hierarchy walks see them.
std::string WalkedNames(const engine::GameObject& parent) {
    std::string names;
    // Lists only objects that carry a Marker, so the parent, which has none, does not appear. The
    // argument takes in inactive objects too.
    for (const Marker* marker : parent.GetComponentsInChildren<Marker>(true)) {
        names += marker->GetGameObject()->GetName() + " ";
    }
    return names;
}

TEST(ObjectTest, ObjectsLeavingAParentOrAScenesRootsLeaveTheOthersInOrder) {
    engine::testing::TestWorld world;
    engine::GameObject* parent = world.CreateObject("P");
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < 8; ++i) {
        children.push_back(world.CreateWith<Marker>("C" + std::to_string(i), parent)->GetGameObject());
    }
    engine::Object::Destroy(children[0]);
    engine::Object::Destroy(children[5]);
    // C3 leaves the list immediately, while C0 and C5 stay until the step, so seven names remain
    // at first and five afterwards.
    children[3]->SetParent(nullptr);
    EXPECT_EQ(ChildNames(*parent), "C0 C1 C2 C4 C5 C6 C7 ") << "moved at once, destroyed at the frame's end";
    world.Step();
    EXPECT_EQ(ChildNames(*parent), "C1 C2 C4 C6 C7 ");
    EXPECT_EQ(WalkedNames(*parent), "C1 C2 C4 C6 C7 ");
    EXPECT_EQ(parent->FindChild("C6"), children[6]);
    // A returning child goes to the end: C3 now follows C7, although it was created before it.
    children[3]->SetParent(parent);
    world.CreateWith<Marker>("C8", parent);
    // C1 moves below C2. It drops out of P's own list, and the depth-first walk meets it directly
    // after C2.
    children[1]->SetParent(children[2]);
    EXPECT_EQ(ChildNames(*parent), "C2 C4 C6 C7 C3 C8 ");
    EXPECT_EQ(WalkedNames(*parent), "C2 C1 C4 C6 C7 C3 C8 ");
    EXPECT_EQ(parent->Child(0), children[2]);
    EXPECT_EQ(parent->Child(5)->GetName(), "C8");

    engine::Scene* scene = parent->GetScene();
    engine::GameObject* gone = world.CreateObject("Gone");
    engine::GameObject* middle = world.CreateObject("Middle");
    world.CreateObject("End");
    // Gone leaves the roots at the end of the frame and Middle on the next line. Both stood before
    // End, which must keep its place after P.
    engine::Object::Destroy(gone);
    middle->SetParent(parent);
    world.Step();
    std::string roots;
    for (engine::GameObject* root : scene->RootObjects()) {
        roots += root->GetName() + " ";
    }
    EXPECT_EQ(roots, "P End ");
    EXPECT_EQ(scene->RootCount(), 2u);
    EXPECT_EQ(engine::GameObject::Find("Middle"), middle);
}

TEST(ObjectTest, SetParentRefusesACycle) {
    engine::testing::TestWorld world;
    engine::GameObject* a = world.CreateObject("A");
    engine::GameObject* b = world.CreateObject("B", a);
    engine::LogCapture log;
    // B is already below A, so this would make A its own ancestor. The call is refused with one
    // error and A stays a root.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1u);
    // The refusal must leave the existing link intact: B can still be detached in the normal way,
    // and A then has no children.
    b->SetParent(nullptr);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(a->ChildCount(), 0u);
}

}  // namespace
