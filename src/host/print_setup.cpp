/*
 * Builds a small modal dialog on the stack, runs it, and packs the choice into one string.
 */
#include "host/print_setup.h"

#include "platform/look.h"

#include <QDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace warehouse {

std::optional<QString> askForPrintOptions(QWidget* parent)
{
    QDialog dialog(parent);
    setUpWindow(&dialog, "w_print_setup", "打印参数", {1100, 560});

    // Radio buttons with the same parent exclude each other, so checking one clears the other
    // without a button group.
    auto* allPages = new QRadioButton("全部", &dialog);
    auto* currentPage = new QRadioButton("当前页", &dialog);
    auto* copies = new QSpinBox(&dialog);
    allPages->setChecked(true);
    copies->setObjectName("em_copies");
    copies->setRange(1, 99);

    auto* confirm = makeButton("cb_ok", "确定", &dialog, [&] { dialog.accept(); });
    confirm->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(makeButton("cb_cancel", "取消", &dialog, [&] { dialog.reject(); }));

    auto* form = new QFormLayout(&dialog);
    form->addRow("打印范围：", allPages);
    form->addRow("", currentPage);
    form->addRow("份数：", copies);
    form->addRow(buttons);

    // Closing the dialog by its frame or with Escape also counts as cancelling.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The current page in two copies gives "3&&2".
    return QString("%1&&%2").arg(currentPage->isChecked() ? 3 : 1).arg(copies->value());
}

} // namespace warehouse
