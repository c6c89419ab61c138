/*
 * Takes a picture's native size from the current runtime; without a runtime or a known size,
 * nothing changes.
 */
#include "platform/image.h"

#include "platform/log.h"
#include "platform/runtime.h"

namespace engine {

void Image::SetNativeSize() {
  Runtime* runtime = Runtime::current();
  if (!runtime) return;
  if (auto native = runtime->native_size(sprite)) {
    size = *native;
  } else {
    log_debug("no native size known for picture \"{}\"; size kept", sprite);
  }
}

}  // namespace engine
