#pragma once

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class JackHotspot;

// A socket that takes a jack through its framework inventory interaction and remembers the plugged
// jack's constant id in a scene-local integer (0 when empty; a negative id remembers nothing).
class SocketHotspot : public engine::Component {
public:
    int JackVariableID = -1;

    static void RegisterType();

    void UpdatePluggedJack();
    bool PlugInJack(JackHotspot* jack);
    void PlugOutJack();

protected:
    void Start() override;

private:
    JackHotspot* StoredJack() const;

    engine::Ref<Qv_Episode04::FrameworkHotspot> _hotspot;
};
