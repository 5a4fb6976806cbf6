// The table of kinds over which every shared behaviour is tested.
#pragma once

#include "support/desk/desk.h"

namespace warehouse::test {

/// What the tests need to know of a kind, and expect of it.
struct KindCase {
    std::string name;
    KindMaker kind;
    QString table;
    QString sourceTable; ///< whose lines the picker offers; purchase-order lines if empty
    bool isForCustomers = false;
    QString keyed = "qty"; ///< a number that the clerk keys into each line

    bool dropsZeroLines = true;
    bool stampsCourier = false;
    QString saveLog;   ///< with %1 for the number and %2 for the action; empty if not logged
    QString deleteLog; ///< the same
    QString auditLog;  ///< the same; empty if the kind has no audit
    QString mailKind;  ///< empty if it has no mail button
    bool exports = true;
    QString yes = "确定"; ///< the buttons of its questions
    QString no = "取消";
};

inline void PrintTo(const KindCase& kind, std::ostream* out)
{
    *out << kind.name;
}

std::vector<KindCase> kindCases();
std::vector<KindCase> kindCasesWhere(bool (*applies)(const KindCase&));

/// Instantiate a suite derived from it with FOR_EVERY_KIND or FOR_KINDS_WHERE.
class KindDesk : public Desk, public testing::WithParamInterface<KindCase> {
protected:
    static const KindCase& kind() { return GetParam(); }
    static QString partner() { return kind().isForCustomers ? "C01" : "S01"; }
    static QString otherPartner() { return kind().isForCustomers ? "C02" : "S02"; }

    void open(const QString& parameter = {}) { Desk::open(kind().kind, parameter); }
    /// Adds `count` orders and what else it takes for the picker to offer a row for each.
    void addSources(int count);
    /// Stores an open note of `lineCount` lines, each on an order of its own.
    void addNote(const QString& number, int lineCount = 2);
    /// Starts a note in the open window, picks all sources and keys `amounts` into the lines.
    void keyNote(const QStringList& amounts);
    Values stored(const QString& field) { return scene.read(kind().table, field); }
};

#define FOR_KINDS_WHERE(Suite, applies)                                                            \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(kindCasesWhere(applies)),                  \
                             [](const auto& test) { return test.param.name; })
#define FOR_EVERY_KIND(Suite) FOR_KINDS_WHERE(Suite, [](const KindCase&) { return true; })

} // namespace warehouse::test
