#pragma once

#include <QString>

// The publisher's fixed texts, shown by the welcome and about windows.
namespace Publisher {

inline QString copyrightNotice() { return QStringLiteral("Copyright 2026 Tolvane Associates"); }

} // namespace Publisher
