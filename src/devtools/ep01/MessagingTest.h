#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode01 {

// Sends "TestMethod" with 42 to a receiver object and its children when it starts, and logs what it
// receives itself.
class MessagingTest : public engine::Component {
public:
    engine::Ref<engine::GameObject> MessageReceiver;

    void TestMethod(int number);

protected:
    void Start() override;
};

}  // namespace VTL_Episode01
