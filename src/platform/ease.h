#pragma once
// Ease curves: pure functions from linear progress t in [0, 1] to eased progress.
namespace engine {

enum class Ease { Linear, Spring, InBounce, OutBounce, OutElastic, InOutQuad };

float evaluate(Ease ease, float t);

}  // namespace engine
