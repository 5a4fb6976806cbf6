// What a kind's picker lists, and how a ticked row becomes a line.
#pragma once

#include "data/sheet.h"

namespace warehouse {

/// The tick column `xz`; its total is the number of ticked rows.
Column tickColumn();
/// For Column::coloured: olive once something has been received or dispatched against the row,
/// which the column `v_dd_cprk_sum_qty` says.
std::optional<Rgb> oliveOnceBegun(const Row& row);

struct PickerView {
    /// The column ("table.field") that each filter looks at.
    struct Searched {
        QString partner;       ///< if empty, the rows of every partner are listed
        QString purchaseOrder; ///< if empty, the picker has no such filter
        QString salesOrder;
        QString customerOrder;
        QString model;
        QString product;
        QString date;
    };
    struct Copy {
        QString to;   ///< a field of the line
        QString from; ///< a column of the list
    };

    SheetDefinition sheet;
    Searched searched;
    Sql candidates; ///< what a row must meet whatever the filters say
    /// What a row must meet as well to be offered to a stored note of this number.
    Sql (*offeredUnder)(const QString& number) = nullptr;

    QStringList copied; ///< fields that the list has under the same name
    std::vector<Copy> copiedFrom;
};

struct PickerDefinition {
    /// Another view, behind a check box.
    struct Alternative {
        QString caption;
        PickerView view;
    };

    QString name;
    PickerView view;
    std::optional<Alternative> alternative;
    /// The buttons, as they stand in two rows of two.
    QStringList buttons{"cb_4", "cb_3", "cb_1", "cb_2"};
};

/// Appends a line, keyed by `user`, for each ticked row of `list`.
void appendTicked(Sheet& lines, const Sheet& list, const PickerView& view, const QString& user);

} // namespace warehouse
