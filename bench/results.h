// The times taken, each beside its floor.
#pragma once

#include <QString>
#include <QTextStream>

#include <vector>

namespace warehouse::bench {

/// What was timed.
struct Subject {
    QString kind;
    QString action;
    int tableLines = 0;
    int noteLines = 0;

    friend bool operator==(const Subject&, const Subject&) = default;
};

class Results {
public:
    void add(const Subject& subject, double ms, double floorMs);

    /// In the order in which they were first timed.
    std::vector<Subject> subjects() const;
    double medianMs(const Subject& subject) const;
    double floorMs(const Subject& subject) const;

    void writeCsv(QTextStream& out) const;

private:
    struct Samples {
        Subject subject;
        std::vector<double> ms;
        std::vector<double> floorMs;
    };

    const Samples& samplesOf(const Subject& subject) const;

    std::vector<Samples> m_samples;
};

double median(std::vector<double> samples);

} // namespace warehouse::bench
