// Lays one picture over another.
#pragma once

#include <optional>

#include "platform/base/dib.h"

namespace lumox {

// All three have 24 bits a pixel and one size. Without a mask the picture replaces the output, header and all. With
// one, the first byte of each mask pixel says how much of the picture shows: 0 none, `kMaskOpaque` or more all.
void CompositeItemFrame(DibView picture, DibView output, std::optional<DibView> mask);

}  // namespace lumox
