#pragma once

#include <string>

#include "engine/ImageEffect.h"
#include "episodes/effects/IValueBehavior.h"
#include "episodes/effects/ScreenFilterMaterial.h"

namespace effects {

// Film grain over the camera's picture; its strength Value can be driven from outside through the value
// interface of its namespace (ValueInterface).
template <class ValueInterface>
class FilmGrainFilter : public engine::ImageEffect, public ValueInterface {
public:
    std::string SCShader;
    float TimeX = 1.0f;
    float Value = 32.0f;

    void SetValue(float value) override { Value = value; }
    void OnRenderImage(const engine::RenderedPicture& source, engine::RenderedPicture& destination) override;
    const engine::Material* DrawnMaterial() const override { return SCMaterial.Get(); }

protected:
    void Start() override { KeepFilterEnabled(*this); }
    void OnDisable() override { SCMaterial.Destroy(); }

private:
    ScreenFilterMaterial SCMaterial;
};

extern template class FilmGrainFilter<::IValueBehavior>;
extern template class FilmGrainFilter<VTL_Episode04::IValueBehavior>;

}  // namespace effects

using FilmGrainScreenFilter = effects::FilmGrainFilter<IValueBehavior>;

namespace VTL_Episode04 {
using FilmGrainScreenFilter = effects::FilmGrainFilter<IValueBehavior>;
}
