/*
 * Groups the timings by subject, each beside its floor, and reduces them to medians only when
 * asked. Two subjects are the same if all their fields are equal. Groups stay in the order in
 * which they were first added, which is also the order of the CSV rows.
 */
#include "bench/results.h"

#include <algorithm>

namespace warehouse::bench {

void Results::add(const Subject& subject, double ms, double floorMs)
{
    auto samples = std::ranges::find(m_samples, subject, &Samples::subject);
    // The iterator is taken from insert(), since growing the vector invalidates the old one.
    if (samples == m_samples.end())
        samples = m_samples.insert(samples, {subject});
    samples->ms.push_back(ms);
    samples->floorMs.push_back(floorMs);
}

std::vector<Subject> Results::subjects() const
{
    std::vector<Subject> all;
    std::ranges::transform(m_samples, std::back_inserter(all), &Samples::subject);
    return all;
}

double Results::medianMs(const Subject& subject) const
{
    return median(samplesOf(subject).ms);
}

double Results::floorMs(const Subject& subject) const
{
    return median(samplesOf(subject).floorMs);
}

void Results::writeCsv(QTextStream& out) const
{
    out << "kind,action,table_lines,note_lines,median_ms,floor_ms\n" << Qt::fixed;
    out.setRealNumberPrecision(3);
    for (const Subject& subject : subjects()) {
        out << subject.kind << ',' << subject.action << ',' << subject.tableLines << ','
            << subject.noteLines << ',' << medianMs(subject) << ',' << floorMs(subject) << '\n';
    }
}

const Results::Samples& Results::samplesOf(const Subject& subject) const
{
    // For a subject never added the index equals the size, and at() throws.
    return m_samples.at(std::ranges::find(m_samples, subject, &Samples::subject) -
                        m_samples.begin());
}

// Reorders its own copy. Of an even number it takes the upper middle: 4, 1, 3, 2 gives 3. There
// must be at least one sample, which add() ensures for each group.
double median(std::vector<double> samples)
{
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

} // namespace warehouse::bench
