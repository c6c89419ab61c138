#pragma once
// The system clipboard through SDL (it needs SDL's video, so a screenshot run has none).
#include "platform/clipboard.h"

namespace frontend {

class SdlClipboard final : public engine::Clipboard {
 public:
  bool set_text(std::string_view text) override;
};

}  // namespace frontend
