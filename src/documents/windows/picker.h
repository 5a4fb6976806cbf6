// The order-product selection dialog, which appends lines to a document.
#pragma once

#include "core/host.h"
#include "documents/sheets/picker_definition.h"

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace warehouse {

class DateField;
class Grid;

class Picker final : public QDialog {
    Q_OBJECT

public:
    /// `parameter` is the partner's code and one more character. Without `lines` to append to, the
    /// picker only lists.
    Picker(Host& host, PickerDefinition definition, const QString& parameter, Grid* lines,
           QWidget* parent);

private:
    struct TextFilter {
        QString PickerView::Searched::* column;
        QLineEdit* box;
    };

    void addFilters(QGridLayout* layout);
    void addButtons(QGridLayout* layout);

    const PickerView& view() const;
    Sql condition() const;
    void query();
    void tickAll();
    void confirm();

    Host& m_host;
    PickerDefinition m_definition;
    QString khcode; ///< the partner whose rows are listed
    QPointer<Grid> m_lines;

    std::vector<TextFilter> m_filters;
    DateField* uo_2 = nullptr;  ///< the first day
    DateField* uo_3 = nullptr;  ///< the last day
    QCheckBox* cbx_1 = nullptr; ///< chooses the alternative view, if there is one
    Grid* dw_1 = nullptr;       ///< the list
};

} // namespace warehouse
