/*
 * Lets the user pick a report object from a list and move it, change its width or switch its
 * printing on and off. The list is filled once, when the panel is made, and its entries carry the
 * object's name, by which each action finds the object again in the report. Buttons and tick box
 * both end in changeWithLabel, which alters the object and its label and then calls the owner
 * back.
 */
#include "printing/adjustment_panel.h"

#include "platform/look.h"
#include "platform/messages.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace warehouse {
namespace {

const QString labelSuffix = "_t";

/// Labels, free texts ("t_5") and computed fields are not for the user to choose.
bool isAdjustable(const QString& name)
{
    return !name.endsWith(labelSuffix) && !name.contains("compute") && !name.contains("t_") &&
           name != u"cp_ck_js" && name != u"cp_ck_quyu";
}

/// An entry of the list is "tag-name".
QString nameIn(const QListWidgetItem& entry)
{
    // Takes all that follows the first hyphen, so a name may hold hyphens but a tag may not: "A-b"
    // and "-b" both give "b".
    return entry.text().section('-', 1);
}

} // namespace

AdjustmentPanel::AdjustmentPanel(Report& report, std::function<void()> onChange, QWidget* parent)
    : QWidget(parent), m_report(report), m_onChange(std::move(onChange)),
      lb_1(new QListWidget(this))
{
    auto* st_2 = makeLabel("st_2", "信息：", this);
    st_2->setEnabled(false);
    lb_1->setObjectName("lb_1");
    lb_1->setFixedWidth(180);
    listObjects();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(st_2);
    layout->addWidget(lb_1, 1);
    layout->addLayout(makeButtons());

    cbx_print = new QCheckBox("是否打印", this);
    cbx_print->setObjectName("cbx_print");
    cbx_print->setLayoutDirection(Qt::RightToLeft); // its text stands before the box
    layout->addWidget(cbx_print, 0, Qt::AlignHCenter);

    connect(lb_1, &QListWidget::itemSelectionChanged, this, &AdjustmentPanel::showVisibility);
    // Qt emits clicked for the user's clicks but not for setChecked, so the update in
    // showVisibility does not write back into the report.
    connect(cbx_print, &QCheckBox::clicked, this, [this](bool isTicked) {
        if (const auto name = chosenName())
            changeWithLabel(*name, [&](ReportObject& object) { object.isVisible = isTicked; });
    });
}

// Merges both bands into one list. The tag leads each entry, so sorting goes by tag first and by
// name among equal tags.
void AdjustmentPanel::listObjects()
{
    QStringList entries;
    for (const Band* band : {&m_report.layout().header, &m_report.layout().detail}) {
        for (const ReportObject& object : band->objects) {
            if (isAdjustable(object.name))
                entries << object.tag + '-' + object.name;
        }
    }
    entries.sort();
    lb_1->addItems(entries);
    for (int row = 0; row < lb_1->count(); ++row) // the font's own height cuts off the underscores
        lb_1->item(row)->setSizeHint({0, 18});
}

QLayout* AdjustmentPanel::makeButtons()
{
    constexpr int step = 5;
    const auto button = [this](const QString& name, const QString& caption, auto adjust, int by) {
        // The lambda outlives this call, so it copies the method pointer and the step. The
        // selection is read at each click, not when the button is made.
        return makeButton(name, caption, this, [=, this] {
            if (const auto chosen = chosenName())
                (this->*adjust)(*chosen, by);
        });
    };
    using Self = AdjustmentPanel;
    auto* cross = new QGridLayout;
    cross->addWidget(button("cb_up", "向上", &Self::wf_v_move, -step), 0, 0, 1, 2,
                     Qt::AlignHCenter);
    cross->addWidget(button("cb_left", "向左", &Self::wf_h_move, -step), 1, 0);
    cross->addWidget(button("cb_right", "向右", &Self::wf_h_move, step), 1, 1);
    cross->addWidget(button("cb_down", "向下", &Self::wf_v_move, step), 2, 0, 1, 2,
                     Qt::AlignHCenter);
    cross->addWidget(button("cb_1", "宽", &Self::wf_k_move, step), 3, 0);
    cross->addWidget(button("cb_2", "窄", &Self::wf_k_move, -step), 3, 1);
    return cross;
}

std::optional<QString> AdjustmentPanel::chosenName()
{
    // The list's value(0) gives null when nothing is selected, where indexing would fail.
    if (const auto* entry = lb_1->selectedItems().value(0))
        return nameIn(*entry);
    warn(this, lb_1->count() > 0 ? "你没有选择要设置的对象！" : "数据窗口中没有可设置的对象！",
         "注意");
    return std::nullopt;
}

/// The box follows the label alone, so it starts unticked for an object that has none.
void AdjustmentPanel::showVisibility()
{
    if (const auto* entry = lb_1->selectedItems().value(0)) {
        const ReportObject* label = m_report.find(nameIn(*entry) + labelSuffix);
        cbx_print->setChecked(label && label->isVisible);
    }
}

void AdjustmentPanel::wf_h_move(const QString& name, int step)
{
    // The move setters keep the rectangle's size, whereas setWidth below keeps its left edge and
    // moves the right one.
    shift(name, &QRect::x, &QRect::moveLeft, step);
}

void AdjustmentPanel::wf_v_move(const QString& name, int step)
{
    shift(name, &QRect::y, &QRect::moveTop, step);
}

// A place narrowed to no width counts as empty, and the page drawing skips it.
void AdjustmentPanel::wf_k_move(const QString& name, int step)
{
    shift(name, &QRect::width, &QRect::setWidth, step);
}

/// The label takes the object's new measure, whatever its own was.
void AdjustmentPanel::shift(const QString& name, int (QRect::*measure)() const,
                            void (QRect::*set)(int), int step)
{
    if (const ReportObject* chosen = m_report.find(name)) {
        // Worked out once, before anything changes, so that both get the same value: with the
        // object at 100, its label at 90 and a step of 5, both end at 105.
        const int shifted = (chosen->place.*measure)() + step;
        changeWithLabel(name, [&](ReportObject& object) { (object.place.*set)(shifted); });
    }
}

void AdjustmentPanel::changeWithLabel(const QString& name,
                                      const std::function<void(ReportObject&)>& change)
{
    // Either pointer may be null, as an object need not have a label.
    for (ReportObject* object : {m_report.find(name), m_report.find(name + labelSuffix)}) {
        if (object)
            change(*object);
    }
    // Called once, after both have changed, so that the owner does not see the object without its
    // label's change.
    m_onChange();
}

} // namespace warehouse
