#include "adventure/Episode03.h"
#include "adventure/FrameworkTypes.h"

// Apart from the copy's instantiation, so that neither compile holds both in memory.
namespace Qv_Episode03 {

void RegisterTypes() {
    ::adventure::FrameworkTypes<Ep>::Register();
}

}  // namespace Qv_Episode03
