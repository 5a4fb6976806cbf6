/*
 * Builds a dialog from a PickerDefinition, lists the rows that match its filters and appends the
 * ticked ones to a document's line grid. query() turns the filters into one condition for dw_1,
 * the ticks are kept in dw_1's sheet, and confirm() passes that sheet to appendTicked(). Grid,
 * condition and appending all ask view() for the chosen view, so they agree on the columns. The
 * constructor runs no query.
 */
#include "documents/windows/picker.h"

#include "platform/date_field.h"
#include "platform/grid.h"
#include "platform/look.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace warehouse {

// The last character of `parameter` is cut off: "K01x" gives the code "K01". addFilters() must run
// before addButtons(), which places its buttons after the columns that the layout has by then.
Picker::Picker(Host& host, PickerDefinition definition, const QString& parameter, Grid* lines,
               QWidget* parent)
    : QDialog(parent), m_host(host), m_definition(std::move(definition)),
      khcode(parameter.left(parameter.size() - 1)), m_lines(lines)
{
    setUpWindow(this, m_definition.name, "订单产品选择", {5952, 2456});

    auto* controls = new QGridLayout;
    addFilters(controls);
    addButtons(controls);
    dw_1 = new Grid("dw_1", view().sheet, host.database(), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(dw_1, 1);

    uo_2->of_setdatetime(DateTime{QDate(QDate::currentDate().year(), 1, 1)});
}

void Picker::addFilters(QGridLayout* layout)
{
    const auto place = [&](int row, int position, const char* labelName, const QString& label,
                           QWidget* field) {
        layout->addWidget(makeLabel(labelName, label, this), row, 2 * position, Qt::AlignRight);
        layout->addWidget(field, row, 2 * position + 1);
    };
    // A filter remembers which member of Searched it stands for, not a column name. condition()
    // looks the name up in the view chosen at that moment, so the same box serves both views.
    const auto box = [&](const char* name, QString PickerView::Searched::* column) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        connect(edit, &QLineEdit::returnPressed, this, &Picker::query);
        m_filters.push_back({column, edit});
        return edit;
    };

    using Searched = PickerView::Searched;
    // Counts the fields of the first row, so that the dates land after them: at position 3 with
    // the purchase order box, at 2 without it.
    int position = 0;
    if (!m_definition.view.searched.purchaseOrder.isEmpty())
        place(0, position++, "st_1", "采购订单编号:", box("sle_1", &Searched::purchaseOrder));
    place(0, position++, "st_2", "销售订单编号:", box("sle_2", &Searched::salesOrder));
    place(0, position++, "st_5", "客户订单编号:", box("sle_3", &Searched::customerOrder));
    place(1, 0, "st_6", "产品型号:", box("sle_4", &Searched::model));
    place(1, 1, "st_7", "产品名称:", box("sle_5", &Searched::product));
    place(0, position, "st_3", "日期:", uo_2 = new DateField("uo_2", this));
    place(1, position, "st_4", "至", uo_3 = new DateField("uo_3", this));

    if (m_definition.alternative) {
        cbx_1 = new QCheckBox(m_definition.alternative->caption, this);
        cbx_1->setObjectName("cbx_1");
        // confirm() reads the list by the view chosen at that time, so rows found under the other
        // view must not stay in the grid.
        connect(cbx_1, &QCheckBox::toggled, this, [this] { dw_1->setSheet(Sheet(view().sheet)); });
        layout->addWidget(cbx_1, 1, layout->columnCount());
    }
    // An empty column takes the spare width and pushes the buttons, which come after it, to the
    // right edge.
    layout->setColumnStretch(layout->columnCount(), 1);
}

void Picker::addButtons(QGridLayout* layout)
{
    const QHash<QString, std::pair<QString, std::function<void()>>> buttons{
        {"cb_4", {"查询", [this] { query(); }}},
        {"cb_3", {"全选", [this] { tickAll(); }}},
        {"cb_1", {"确认", [this] { confirm(); }}},
        {"cb_2", {"退出", [this] { reject(); }}},
    };
    const int left = layout->columnCount();
    // Two buttons go in a row: the third has place 2, so row 1 and the left column. "cb_1" must be
    // among the definition's buttons, because it is looked up below and used directly.
    for (int place = 0; const QString& name : m_definition.buttons) {
        const auto [caption, action] = buttons[name];
        layout->addWidget(makeButton(name, caption, this, action), place / 2, left + place % 2);
        ++place;
    }
    findChild<QPushButton*>("cb_1")->setEnabled(m_lines != nullptr);
}

const PickerView& Picker::view() const
{
    return cbx_1 && cbx_1->isChecked() ? m_definition.alternative->view : m_definition.view;
}

Sql Picker::condition() const
{
    const PickerView::Searched& searched = view().searched;
    std::vector<Sql> conditions{within(searched.date, {uo_2->of_getdate(), uo_3->of_getdate()})};
    if (!searched.partner.isEmpty())
        conditions.push_back(Sql("{} = {}", Sql::name(searched.partner), khcode));
    for (const auto& [column, box] : m_filters)
        conditions.push_back(contains(searched.*column, box->text()));
    conditions.push_back(view().candidates);
    return allOf(conditions);
}

void Picker::query()
{
    dw_1->retrieve(condition());
}

void Picker::tickAll()
{
    if (dw_1->acceptText())
        dw_1->change([](Sheet& list) { list.setAll("xz", 1); });
}

void Picker::confirm()
{
    // m_lines is a QPointer and turns null if the document's grid is destroyed while the picker is
    // open. The dialog then stays as it is.
    if (dw_1->sheet().isEmpty() || !m_lines || !dw_1->acceptText())
        return;
    const auto append = [&](Sheet& lines) {
        appendTicked(lines, dw_1->sheet(), view(), m_host.user().gs_userid);
    };
    // The dialog closes only after the lines were appended; on a failure it stays open with its
    // ticks.
    if (attempt(this, readFailed, [&] { m_lines->change(append); }))
        accept();
}

} // namespace warehouse
