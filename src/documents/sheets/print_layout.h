// The forms on which notes are printed, from which each kind makes its print layout.
#pragma once

#include "core/settings.h"
#include "platform/report.h"

namespace warehouse {

/// A field of the lines of `table`, under its usual name and tag.
ReportObject noteField(const QString& table, const QString& field, const QRect& place);

/// The table of lines, under two rows of headings.
struct GoodsTable {
    int top = 372;
    int headingHeight = 108;
    int lineHeight = 80;
    QString quantityFormat = "###########";
};

/// The lines of `table` by model and size, below `letterhead`, whose object `t_2` is the title.
ReportLayout goodsList(const QString& name, const QString& table, ReportObjects letterhead,
                       const GoodsTable& goods = {});

/// A goods list under the logo, an English title, the date, the waybill number and the registrar.
/// The note's number is hidden.
ReportLayout deliveryList(const QString& name, const QString& table, const Settings& settings);
/// A delivery list with its letterhead set further left, for goods that come in.
ReportLayout arrivalList(const QString& name, const QString& table, const Settings& settings);
/// Has the amount `pkje` in place of the planned quantities, and no waybill number.
ReportLayout compensationForm(const QString& name, const QString& table, const QString& title);

} // namespace warehouse
