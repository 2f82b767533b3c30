// vantrell_types: the component types that scene data can name, one a line, as the game registers them.
// scripts/check-scene-types holds them against the types that the content's scenes and templates place.
#include <iostream>

#include "GameTypes.h"
#include "engine/EngineTypes.h"
#include "engine/TypeListing.h"

int main() {
    // As a runtime does before the game registers its own.
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    for (const std::string& name : engine::RegisteredTypeNames(engine::TypeInfo::Kind::Component)) {
        std::cout << name << '\n';
    }
    return std::cout.good() ? 0 : 1;
}
