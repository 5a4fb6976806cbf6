// The list of a report's objects, and the controls that move, widen and hide the chosen one.
#pragma once

#include "platform/report.h"

#include <QWidget>

class QCheckBox;
class QListWidget;

namespace warehouse {

/// An object's label, the one named after it plus "_t", is given whatever the object is given.
class AdjustmentPanel final : public QWidget {
public:
    /// Calls `onChange` after each change to `report`, which must outlive the panel's use.
    AdjustmentPanel(Report& report, std::function<void()> onChange, QWidget* parent);

private:
    void listObjects();
    QLayout* makeButtons();
    /// The name of the chosen object; if there is none, the user is told so.
    std::optional<QString> chosenName();
    void showVisibility();

    void wf_h_move(const QString& name, int step);
    void wf_v_move(const QString& name, int step);
    /// Widens, or with a negative step narrows.
    void wf_k_move(const QString& name, int step);
    void shift(const QString& name, int (QRect::*measure)() const, void (QRect::*set)(int),
               int step);
    void changeWithLabel(const QString& name, const std::function<void(ReportObject&)>& change);

    Report& m_report;
    std::function<void()> m_onChange;
    QListWidget* lb_1;
    QCheckBox* cbx_print;
};

} // namespace warehouse
