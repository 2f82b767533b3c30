#pragma once

namespace Qv_Episode04 {

// Installs the system into episode 4's framework copy beyond loading: options saved into the universal
// options, save labels translated and its pauses counted by the application.
class SystemSeams {
public:
    static void Install();
};

}  // namespace Qv_Episode04
