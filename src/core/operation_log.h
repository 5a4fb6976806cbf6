// The operation log `OptLog`: who did what to which document, and when.
#pragma once

#include "core/host.h"

namespace warehouse {

/// How a kind names itself in the log: "<subject>编号：<number><noun><action>。"
struct LogWording {
    QString subject;
    QString noun = subject;
};

/// Writes one row for each of `actions`, in a transaction of its own. What is logged has already
/// happened, so a failure to log it is not reported.
void writeLog(Host& host, const LogWording& wording, const QString& number,
              const QStringList& actions);

} // namespace warehouse
