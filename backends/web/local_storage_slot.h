#pragma once
// localStorage items as text slots.
#include "backends/web/text_slot_prefs.h"

namespace web {

class LocalStorageSlot : public TextSlot {
 public:
  std::optional<std::string> read(const std::string& name) const override;
  bool write(const std::string& name, const std::string& text) override;
};

}  // namespace web
