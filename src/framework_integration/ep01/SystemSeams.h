#pragma once

namespace Qv_Episode01 {

// Installs the system into episode 1's framework copy beyond loading: options saved into the universal
// options, language changes announced, transferred saves converted on load, texts from episode 1's locale,
// save labels translated and hotspot clicks reported to the exit label.
class SystemSeams {
public:
    static void Install();
};

}  // namespace Qv_Episode01
