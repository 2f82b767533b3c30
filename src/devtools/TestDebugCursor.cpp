/*
 * Polls the cursor's lock state every frame and writes its name to a text, so changes made
 * elsewhere show up without any notification.
 */
#include "devtools/TestDebugCursor.h"

#include "engine/Cursor.h"
#include "engine/GameObject.h"

void TestDebugCursor::Start() {
    engine::Object::KeepAcrossLoads(GetGameObject());
    ShowState();
}

void TestDebugCursor::Update() {
    ShowState();
}

void TestDebugCursor::ShowState() {
    // Without a text, or once it is gone, the frame passes with nothing shown.
    if (engine::Text* text = TextCursorState.Get()) {
        text->SetText(std::string(engine::CursorLockModeName(engine::Cursor::LockState())));
    }
}
