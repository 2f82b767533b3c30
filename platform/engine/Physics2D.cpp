/*
 * Answers overlap queries on circles and closed outlines, and turns overlaps into trigger and
 * mouse messages for components. Colliders are kept sorted by instance id; Step relies on that
 * order to compare this step's contacts with the last step's in a single pass and so find what
 * began and what ended. Queries, Step and the mouse events share the same shape tests, in which
 * circles that merely touch do not overlap.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LayerMask.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

using Path = std::vector<Vector2>;

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when the three are in line. (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Callers check this before the path helpers below, which take the first point or size() - 1 and
// so need a path that is not empty.
bool HasArea(const Path& path) {
    return path.size() >= 3;
}

// Even-odd rule; a point on the outline may fall either way.
bool InPath(const Path& path, Vector2 origin, Vector2 point) {
    bool inside = false;
    // Moving the point into the path's own coordinates saves moving every corner.
    const Vector2 p = point - origin;
    // j trails i and starts at the last point, which closes the outline.
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vector2 a = path[i];
        const Vector2 b = path[j];
        // An edge counts only when its ends lie on different sides of p.y. This skips level edges,
        // so the division below is never by zero, and counts a corner shared by two edges
        // correctly.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            // Only crossings to the right of the point flip the result. In a square from (0,0) to
            // (2,2), the point (1,1) has one at x = 2 and ignores the one at x = 0, so it is
            // inside.
            if (p.x < x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// Crossing in their insides only: segments that merely touch do not cross.
bool SegmentsCross(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    // Each segment's ends must lie strictly on opposite sides of the other's line; a zero means
    // touching or in line and fails the test.
    const float d1 = Cross(b1, b2, a1);
    const float d2 = Cross(b1, b2, a2);
    const float d3 = Cross(a1, a2, b1);
    const float d4 = Cross(a1, a2, b2);
    return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
           ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

float SegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = Dot(ab, ab);
    // t is where p falls along the edge, 0 at a and 1 at b; an edge of no length uses a. For p
    // (3,4) and the edge (0,0) to (2,0), t is 1.5, clamped to 1, and the squared distance is 17.
    float t = length > 0.0f ? Dot(p - a, ab) / length : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const Vector2 d = p - (a + ab * t);
    return Dot(d, d);
}

bool PathOverlapsCircle(const Path& path, Vector2 origin, Vector2 centre, float radius) {
    // Catches a circle deep inside the path, whose edges may all be farther away than the radius.
    if (InPath(path, origin, centre)) {
        return true;
    }
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        if (SegmentDistanceSquared(centre, origin + path[j], origin + path[i]) < radius * radius) {
            return true;
        }
    }
    return false;
}

bool PathsOverlap(const Path& a, Vector2 originA, const Path& b, Vector2 originB) {
    // Tests every edge of a against every edge of b, so the cost grows with the product of their
    // point counts.
    for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
        for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
            if (SegmentsCross(originA + a[j], originA + a[i], originB + b[l], originB + b[k])) {
                return true;
            }
        }
    }
    // Without crossing edges one lies wholly inside the other, or they are apart.
    return InPath(b, originB, originA + a.front()) || InPath(a, originA, originB + b.front());
}

bool InMask(const Collider2D& collider, int layerMask) {
    const int layer = collider.GetGameObject()->Layer();
    // A layer out of range matches no mask, and is ruled out before the shift. Layer 3 is bit
    // value 8, so mask 12 accepts it.
    return layer >= 0 && layer < LayerMask::kLayerCount &&
           (static_cast<unsigned>(layerMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

template <class Call>
void SendTo(GameObject& object, Call call) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        // Checked just before each call, so a component disabled by an earlier handler is passed
        // over.
        if (component->IsActiveAndEnabled()) {
            call(*component);
        }
    }
}

}  // namespace

// The lambdas given to SendTo and SendToSide reach the components' handlers through these
// functions.
class PhysicsMessages {
public:
    static void TriggerEnter(Component& c, Collider2D& other) { c.OnTriggerEnter2D(other); }
    static void TriggerExit(Component& c, Collider2D& other) { c.OnTriggerExit2D(other); }
    static void MouseDown(Component& c) { c.OnMouseDown(); }
    static void MouseUp(Component& c) { c.OnMouseUp(); }
};

namespace {

// The collider's side of a pair: its object, then its body's object when that is another one.
template <class Call>
void SendToSide(Collider2D& collider, Call call) {
    GameObject* object = collider.GetGameObject();
    Rigidbody2D* body = collider.AttachedRigidbody();
    SendTo(*object, call);
    if (body != nullptr && body->GetGameObject() != object) {
        SendTo(*body->GetGameObject(), call);
    }
}

}  // namespace

Physics2D& Physics2D::Current() {
    return Runtime::Current().GetPhysics2D();
}

bool Physics2D::ShapeContains(const ColliderShape& shape, Vector2 point) {
    if (shape.isCircle) {
        const Vector2 d = point - shape.centre;
        return Dot(d, d) < shape.radius * shape.radius;
    }
    // Each path counts on its own: lying in one of them is enough.
    for (const Path& path : *shape.paths) {
        if (HasArea(path) && InPath(path, shape.origin, point)) {
            return true;
        }
    }
    return false;
}

bool Physics2D::ShapeOverlapsCircle(const ColliderShape& shape, Vector2 centre, float radius) {
    if (shape.isCircle) {
        const Vector2 d = centre - shape.centre;
        // Circles overlap when their centres are closer than both radii together: radii 1 and 2
        // with centres 2.5 apart compare 6.25 with 9.
        const float reach = shape.radius + radius;
        return Dot(d, d) < reach * reach;
    }
    for (const Path& path : *shape.paths) {
        if (HasArea(path) && PathOverlapsCircle(path, shape.origin, centre, radius)) {
            return true;
        }
    }
    return false;
}

bool Physics2D::ShapesOverlap(const ColliderShape& a, const ColliderShape& b) {
    // Circles go first because the loops below read paths on both shapes. When both are circles,
    // the call handles b as a circle too.
    if (a.isCircle) {
        return ShapeOverlapsCircle(b, a.centre, a.radius);
    }
    if (b.isCircle) {
        return ShapeOverlapsCircle(a, b.centre, b.radius);
    }
    for (const Path& pathA : *a.paths) {
        if (!HasArea(pathA)) {
            continue;
        }
        for (const Path& pathB : *b.paths) {
            if (HasArea(pathB) && PathsOverlap(pathA, a.origin, pathB, b.origin)) {
                return true;
            }
        }
    }
    return false;
}

template <class Hit>
std::vector<Collider2D*> Physics2D::Query(int layerMask, Hit hit) const {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : colliders_) {
        if (InMask(*collider, layerMask) && hit(collider->Shape())) {
            found.push_back(collider);
        }
    }
    // Smallest z first; the stable sort leaves colliders at equal z in instance id order.
    std::stable_sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetGameObject()->Position().z < b->GetGameObject()->Position().z;
    });
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Collider2D* nearest = nullptr;
    float nearestZ = 0.0f;
    for (Collider2D* collider : Current().colliders_) {
        if (!InMask(*collider, layerMask) || !ShapeContains(collider->Shape(), point)) {
            continue;
        }
        const float z = collider->GetGameObject()->Position().z;
        // The strict comparison keeps the lowest instance id at equal z, so this agrees with the
        // first entry of OverlapPointAll without building a list.
        if (nearest == nullptr || z < nearestZ) {
            nearest = collider;
            nearestZ = z;
        }
    }
    return nearest;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Current().Query(layerMask,
                           [point](const ColliderShape& shape) { return ShapeContains(shape, point); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, int layerMask) {
    return Current().Query(layerMask, [centre, radius](const ColliderShape& shape) {
        return ShapeOverlapsCircle(shape, centre, radius);
    });
}

void Physics2D::Add(Collider2D& collider) {
    // Finds the place that keeps the list sorted by id; adding a collider that is already there
    // changes nothing.
    const auto at = std::lower_bound(
        colliders_.begin(), colliders_.end(), &collider,
        [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
    if (at == colliders_.end() || *at != &collider) {
        colliders_.insert(at, &collider);
    }
}

void Physics2D::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
}

void Physics2D::Step() {
    next_.clear();
    // Pairs are met with the lower id as a and in rising order, so next_ comes out sorted for the
    // merge below.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* a = colliders_[i];
        const Rigidbody2D* bodyA = a->AttachedRigidbody();
        const bool movesA = bodyA != nullptr && bodyA->IsActiveAndEnabled() && bodyA->Moves();
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D* b = colliders_[j];
            // At least one side must be a trigger.
            if (!a->isTrigger && !b->isTrigger) {
                continue;
            }
            const Rigidbody2D* bodyB = b->AttachedRigidbody();
            const bool movesB = bodyB != nullptr && bodyB->IsActiveAndEnabled() && bodyB->Moves();
            // Skips pairs in which neither side moves and pairs on one body, before the costlier
            // shape test.
            if ((!movesA && !movesB) || (bodyA != nullptr && bodyA == bodyB)) {
                continue;
            }
            if (ShapesOverlap(a->Shape(), b->Shape())) {
                // The ids are stored beside the references so that a contact can still be ordered
                // after one of its colliders has gone.
                next_.push_back({a, b, a->InstanceId(), b->InstanceId()});
            }
        }
    }
    exits_.clear();
    enters_.clear();
    const auto before = [](const Contact& x, const Contact& y) {
        return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    // Merges two sorted lists: contacts only in the old one have ended, those only in the new one
    // have begun, and those in both send nothing. Old 1-2, 1-4 and new 1-4, 3-5 give an exit for
    // 1-2 and an enter for 3-5.
    while (i < contacts_.size() || j < next_.size()) {
        if (j == next_.size() || (i < contacts_.size() && before(contacts_[i], next_[j]))) {
            exits_.push_back(contacts_[i++]);
        } else if (i == contacts_.size() || before(next_[j], contacts_[i])) {
            enters_.push_back(next_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    // The new contacts are in place before any handler runs, and the old list's storage is reused
    // next step.
    contacts_.swap(next_);
    // Exits are sent before enters. Each side is told of the other's collider, and a pair with a
    // collider that is gone sends nothing.
    for (const Contact& contact : exits_) {
        Collider2D* a = contact.a.Get();
        Collider2D* b = contact.b.Get();
        if (a != nullptr && b != nullptr) {
            SendToSide(*a, [b](Component& c) { PhysicsMessages::TriggerExit(c, *b); });
            SendToSide(*b, [a](Component& c) { PhysicsMessages::TriggerExit(c, *a); });
        }
    }
    for (const Contact& contact : enters_) {
        Collider2D* a = contact.a.Get();
        Collider2D* b = contact.b.Get();
        if (a != nullptr && b != nullptr) {
            SendToSide(*a, [b](Component& c) { PhysicsMessages::TriggerEnter(c, *b); });
            SendToSide(*b, [a](Component& c) { PhysicsMessages::TriggerEnter(c, *a); });
        }
    }
}

void Physics2D::SendMouseEvents() {
    if (Input::GetMouseButtonDown(0)) {
        // Forgets an earlier press first, so that a click on empty space leaves nothing to receive
        // the release.
        pressed_.Reset();
        if (const Camera* camera = Camera::Main()) {
            const Vector2 screen = Input::MousePosition();
            const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
            const int ignored = LayerMask::NameToLayer("Ignore Raycast");
            // Takes that layer's bit out of the mask; if the project has no such layer, all layers
            // are hit. Layer 2 would clear bit value 4.
            const int mask = ignored >= 0 ? ~(1 << ignored) : kAllLayers;
            if (Collider2D* hit = OverlapPoint({world.x, world.y}, mask)) {
                pressed_ = hit;
                SendTo(*hit->GetGameObject(), [](Component& c) { PhysicsMessages::MouseDown(c); });
            }
        }
    }
    // The release goes to the collider that was pressed, wherever the pointer is now. As presses
    // are handled first, a click within one frame sends both messages.
    if (Input::GetMouseButtonUp(0)) {
        if (Collider2D* pressed = pressed_.Get()) {
            // Cleared before the handlers run, so the press is over by the time they are called.
            pressed_.Reset();
            SendTo(*pressed->GetGameObject(), [](Component& c) { PhysicsMessages::MouseUp(c); });
        }
    }
}

}  // namespace engine
