/*
 * Lays out the filter fields above a document list and joins their contents into one SQL
 * condition. makeField() stores a function for each of the kind's own filters, and condition()
 * calls these later, so it sees the fields as they are at that time. The panel runs no query: it
 * emits queryRequested(), and the receiver can then ask for condition().
 */
#include "documents/windows/query_panel.h"

#include "documents/windows/partner_filter.h"
#include "platform/date_field.h"
#include "platform/look.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace warehouse {

Filter numberFilter(const QString& label)
{
    return {"st_1", label, "sle_1", [](const QString& text) { return startsWith("lsh", text); }};
}

QueryPanel::QueryPanel(Host& host, const QString& table, const Partner& partner,
                       const Filters& filters, QWidget* parent)
    : QWidget(parent), m_table(table), ddlb_3(new PartnerFilter(host, table, partner, this))
{
    auto* form = new QFormLayout(this);
    form->setContentsMargins({});
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(makeLabel("st_6", partner.word + "：", this), ddlb_3);
    for (const Filter& filter : filters.own)
        form->addRow(makeLabel(filter.labelName, filter.label, this), makeField(filter));
    form->addRow(makeLabel("st_2", filters.dateLabel, this), uo_2 = new DateField("uo_2", this));
    form->addRow(makeLabel("st_4", "至", this), uo_3 = new DateField("uo_3", this));
    form->addRow("", cb_1 = makeButton("cb_1", "检索", this, [this] { emit queryRequested(); }));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    const QDate today = QDate::currentDate();
    uo_2->of_setdatetime(DateTime{QDate(today.year(), today.month(), 1)});
}

QWidget* QueryPanel::makeField(const Filter& filter)
{
    QWidget* field = nullptr;
    QLineEdit* box = nullptr;
    // Both sorts of field end in a QLineEdit, so one stored function can read either; in a list, a
    // text that is not among the items counts as well.
    if (filter.items.isEmpty()) {
        field = box = new QLineEdit(this);
        box->setMaxLength(10);
        // cb_1 does not exist yet when the fields are made, so it is looked up on the key press.
        // click() does nothing on a disabled button, so Return obeys allowQuery() too.
        connect(box, &QLineEdit::returnPressed, this, [this] { cb_1->click(); });
    } else {
        auto* list = new QComboBox(this);
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->addItems(filter.items);
        // addItems() has selected the first item; without this the list would start with a filter
        // set.
        list->setCurrentIndex(-1);
        field = list;
        box = list->lineEdit();
    }
    field->setObjectName(filter.name);
    m_conditions.emplace_back(
        [box, condition = filter.condition] { return condition(box->text()); });
    return field;
}

Sql QueryPanel::condition() const
{
    const auto code = ddlb_3->chosenCode();
    // "K01:North" asks for khcode K01, and a text without a colon for the empty code. With all
    // partners chosen, lines whose khcode is null are still left out.
    std::vector<Sql> conditions{within(m_table + ".rkrq", {uo_2->of_getdate(), uo_3->of_getdate()}),
                                code ? Sql("khcode = {}", *code) : Sql("khcode IS NOT NULL")};
    for (const auto& ofFilter : m_conditions)
        conditions.push_back(ofFilter());
    return allOf(conditions);
}

void QueryPanel::setLastDate(const Value& last)
{
    uo_3->of_setdatetime(last);
}

void QueryPanel::allowQuery(bool allowed)
{
    cb_1->setEnabled(allowed);
}

} // namespace warehouse
