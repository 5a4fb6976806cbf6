// Another workstation, which keeps asking for the write lock while the clerk works.
#pragma once

#include <QString>

#include <atomic>
#include <thread>
#include <vector>

namespace warehouse::bench {

/// On its own connection to the server, takes the program's write lock with the program's
/// patience, lets it go at once, and does so again until it is destroyed. What it waits is what a
/// save of its own would wait, on top of its usual time.
class Rival {
public:
    explicit Rival(const QString& location);
    ~Rival();
    Rival(const Rival&) = delete;
    Rival& operator=(const Rival&) = delete;

    /// In milliseconds, for each time that it took the lock and let it go.
    std::vector<double> stop();
    /// How often the lock was refused it after the program's patience.
    int refusals() const { return m_refusals; }

private:
    void run(const QString& dataSource);

    std::atomic<bool> m_stopping = false;
    std::vector<double> m_waits;
    QString m_error;
    int m_refusals = 0;
    std::thread m_thread;
};

} // namespace warehouse::bench
