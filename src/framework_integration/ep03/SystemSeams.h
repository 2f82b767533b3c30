#pragma once

namespace Qv_Episode03 {

// Installs the system into episode 3's framework copy beyond loading: options saved into the universal
// options, transferred saves converted on load and save labels translated.
class SystemSeams {
public:
    static void Install();
};

}  // namespace Qv_Episode03
