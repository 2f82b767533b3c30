#pragma once

namespace Qv_Episode01 {

// Episode 1's change to its sorting-map followers: when Dadiz and Vuv are both there and their sprites got
// the same draw order, the one whose root point is lower on the screen is drawn in front.
class CharacterOrderTieBreak {
public:
    // Run by a follower that sorts its children, after the last child got its order.
    static void AfterChildrenSorted();
    static void ResolveOrderConflict();
};

}  // namespace Qv_Episode01
