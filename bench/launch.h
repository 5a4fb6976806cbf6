// Starts a program and waits until its window has been painted.
#pragma once

#include <QString>

namespace warehouse::bench {

struct Launch {
    double ms;
    double peakMegabytes;
};

/// The real executable, told to open the document window `window`.
Launch launchProgram(const QString& database, const QString& window);
/// The least that a Qt program showing Chinese can be.
Launch launchBareWindow();

} // namespace warehouse::bench
