#pragma once
// Switching the scene's listener off (disabling it) silences everything in the scene.
#include "platform/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  ENGINE_COMPONENT(AudioListener)
};

}  // namespace engine
