// The filters above a document list.
#pragma once

#include "core/host.h"

#include <QWidget>

class QPushButton;

namespace warehouse {

class DateField;
class PartnerFilter;

/// A filter between the partner and the dates: a text box, or a list if it has items.
struct Filter {
    QString labelName;
    QString label;
    QString name;
    Sql (*condition)(const QString& text);
    QStringList items;
};

/// The filter of most kinds: how the number begins.
Filter numberFilter(const QString& label);

struct Filters {
    std::vector<Filter> own;
    QString dateLabel;
};

class QueryPanel final : public QWidget {
    Q_OBJECT

public:
    QueryPanel(Host& host, const QString& table, const Partner& partner, const Filters& filters,
               QWidget* parent);

    /// What the filters ask of a line.
    Sql condition() const;
    /// The dates run from the first of this month to `last`, or to today if that is null.
    void setLastDate(const Value& last);
    /// Switches "检索".
    void allowQuery(bool allowed);

signals:
    void queryRequested();

private:
    QWidget* makeField(const Filter& filter);

    QString m_table;
    std::vector<std::function<Sql()>> m_conditions;
    PartnerFilter* ddlb_3;
    DateField* uo_2 = nullptr;   ///< the first day
    DateField* uo_3 = nullptr;   ///< the last day
    QPushButton* cb_1 = nullptr; ///< "检索"
};

} // namespace warehouse
