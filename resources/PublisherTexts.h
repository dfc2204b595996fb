#pragma once

#include <QString>

// The publisher's fixed texts, shown by the welcome, help and about windows.
// The publisher and its addresses are fictional.
namespace Publisher {

inline QString copyrightNotice() { return QStringLiteral("Copyright 2026 Tolvane Associates"); }
inline QString streetAddress() { return QStringLiteral("1407 Quarry Lane"); }
inline QString townLine() { return QStringLiteral("Ivy, VT 05011"); }
inline QString telephone() { return QStringLiteral("(802) 555-0147"); }

inline QString homePage() { return QStringLiteral("http://www.tolvane.example"); }
// The page listing the publisher's other software.
inline QString cataloguePage() { return QStringLiteral("http://www.tolvane.example/qop/educat.php"); }

} // namespace Publisher
