// The columns of a document list, whose rows are the distinct header values of a line table.
#pragma once

#include "core/partner.h"
#include "data/sheet.h"

namespace warehouse {

/// The two sets of words for the states `zt`.
Choices completionStates();
Choices reconciliationStates();

/// For Column::onlyWhere.
bool isAudited(const Row& row);

/// Makes the columns and the sheet of one table's list. A kind gives each column that may be keyed
/// its place in the tab order.
class HeaderRecord {
public:
    HeaderRecord(QString table, Partner partner)
        : m_table(std::move(table)), m_partner(std::move(partner))
    {
    }

    /// One field, with the heading, the choices and the protection that most kinds give it: partner
    /// and date are fixed once the note has a number, the collection mode once it is no longer
    /// open.
    Column operator()(const QString& field) const;
    /// The number, on cyan when the note is audited.
    Column auditedNumber(const QString& heading) const;

    /// Receiving factory, date, registrar, courier, sender and waybill, in tab order from
    /// `tabOrder`.
    Columns shipment(const QString& dateHeading, int tabOrder) const;
    /// Audit state, auditor, audit time and, at `tabOrder`, the audit remark, which only the audit
    /// stores: 0 where the kind has none.
    Columns audit(int tabOrder, const Value& initialState = {}) const;
    /// The state, which can be changed once the note is audited, then the audit and the collection
    /// mode, in tab order from `tabOrder`. A new note is open, not audited and of mode "A".
    Columns progress(int tabOrder) const;

    SheetDefinition sheet(const QString& name, const Columns& columns) const;

private:
    QString m_table;
    Partner m_partner;
};

} // namespace warehouse
