#pragma once

namespace VTL_123 {

// The separately sold episode a legacy transfer or a scene-number conversion is about.
enum class CEepisodeIDenum { Ep1 = 0, Ep2 = 1, Ep3 = 2 };

}  // namespace VTL_123
