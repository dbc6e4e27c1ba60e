// A filter a control's own colors pass through when it paints, for showing what the controls
// hold as some reader sees it. The colors the handlers set and read stay as they are.
#pragma once

#include <cstdint>
#include <functional>

namespace form {

// From the color a control holds to the color it is drawn in; empty draws it as it is.
using PaintFilter = std::function<std::int32_t(std::int32_t)>;

} // namespace form
