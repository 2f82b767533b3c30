/*
 * Breaks a draw-order tie between Dadiz and Vuv after a sort: the first method detects equal
 * orders, the second raises one sprite by a step. Both fetch the characters anew and do nothing if
 * either is absent.
 */
#include "framework_integration/ep01/CharacterOrderTieBreak.h"

#include "engine/Log.h"
#include "framework_integration/ep01/DadizCharacter.h"
#include "framework_integration/ep01/VuvCharacter.h"

namespace Qv_Episode01 {

void CharacterOrderTieBreak::AfterChildrenSorted() {
    DadizCharacter* dadiz = DadizCharacter::Instance();
    VuvCharacter* vuv = VuvCharacter::Instance();
    if (dadiz == nullptr || vuv == nullptr) {
        return;
    }
    if (dadiz->SpriteRenderer() == nullptr) {
        engine::Log::Error("Dadiz sprite is null", dadiz->GetGameObject());
        return;
    }
    if (vuv->SpriteRenderer() == nullptr) {
        engine::Log::Error("Vuv sprite is null", vuv->GetGameObject());
        return;
    }
    if (dadiz->SpriteRenderer()->sortingOrder == vuv->SpriteRenderer()->sortingOrder) {
        ResolveOrderConflict();
    }
}

// The sorting layers are not compared.
void CharacterOrderTieBreak::ResolveOrderConflict() {
    DadizCharacter* dadiz = DadizCharacter::Instance();
    VuvCharacter* vuv = VuvCharacter::Instance();
    if (dadiz == nullptr || vuv == nullptr) {
        return;
    }
    // Example: with both orders at 5 and root heights 1.2 for Dadiz and 1.5 for Vuv, Dadiz goes to
    // 6. Equal heights also favour Dadiz. The orders are not compared here, so a second call
    // raises the sprite again.
    AbstractCharacter& front = dadiz->Root().y <= vuv->Root().y ? static_cast<AbstractCharacter&>(*dadiz)
                                                                : static_cast<AbstractCharacter&>(*vuv);
    if (engine::SpriteRenderer* sprite = front.SpriteRenderer()) {
        ++sprite->sortingOrder;
    }
}

}  // namespace Qv_Episode01
