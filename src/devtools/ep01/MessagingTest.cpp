/*
 * Sends one message by name at start, and TestMethod is the handler that logs such a message.
 */
#include "devtools/ep01/MessagingTest.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Messages.h"
#include "engine/NumberFormat.h"

namespace VTL_Episode01 {

void MessagingTest::Start() {
    // No receiver is required.
    if (engine::GameObject* receiver = MessageReceiver.Get()) {
        // The name is plain text, so the compiler will not notice if it and the method's name
        // drift apart; the value is an int to suit the parameter.
        engine::Messages::Broadcast(*receiver, "TestMethod", engine::Value(42));
    }
}

void MessagingTest::TestMethod(int number) {
    engine::Log::Info("I received " + engine::FormatInt(number));
}

}  // namespace VTL_Episode01
