#pragma once
// The Polish one-line message for a command's failure: which box, what is wrong with it
// and what is allowed instead.

#include "core/outcome.hpp"

#include <QString>

namespace kwarvex {

// box_label names the box as the user sees it (for example "R1" beside the first element).
QString failure_text(const failure& f, const QString& decimal_separator,
                     const QString& box_label = {});

} // namespace kwarvex
