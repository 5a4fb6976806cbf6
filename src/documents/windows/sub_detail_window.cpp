/*
 * Shows the rows that belong to one saved line and lets them be edited as a set. Adding and
 * removing change just the grid's sheet; save() tidies it, refuses repeated entries and hands the
 * whole sheet to saveSubDetails(). Each of these first calls acceptText() and stops if that
 * returns false, so that a cell still being edited is settled before the sheet is used.
 */
#include "documents/windows/sub_detail_window.h"

#include "documents/actions/sub_details.h"
#include "platform/grid.h"
#include "platform/look.h"
#include "platform/messages.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>

namespace warehouse {
namespace {

class SubDetailWindow final : public QDialog {
public:
    SubDetailWindow(Database& database, const QString& table, const QString& title,
                    const QString& parameter, QWidget* parent)
        : QDialog(parent), m_database(database), m_parentId(parameter.toLongLong()),
          dw_1(new Grid("dw_1", subDetailSheet(table), database, this))
    {
        setUpWindow(this, "w_" + table, title, {1358, 1776});
        dw_1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

        auto* buttons = new QVBoxLayout;
        buttons->addWidget(makeButton("cb_new", "新增", this, [this] { addRow(); }));
        buttons->addWidget(makeButton("cb_delete", "删除", this, [this] { removeRow(); }));
        buttons->addWidget(makeButton("cb_save", "保存", this, [this] { save(); }));
        buttons->addWidget(makeButton("cb_5", "退出", this, [this] { reject(); }));
        buttons->addStretch();
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(dw_1, 1);
        layout->addLayout(buttons);

        // The grid's own insert and delete keys take the same path as the buttons, with the same
        // checks.
        connect(dw_1, &Grid::insertPressed, this, [this] { addRow(); });
        connect(dw_1, &Grid::deletePressed, this, [this] { removeRow(); });
        dw_1->retrieve(subDetailsOf(m_parentId));
    }

private:
    void addRow()
    {
        if (!dw_1->acceptText())
            return;
        // The new row gets its parent's id at once, since the user is not asked for it. append()
        // puts it last, so in a sheet that had two rows the cell entered next is in row 2 of 3.
        dw_1->change([&](Sheet& rows) { rows.set(rows.append(), "id1", m_parentId); });
        dw_1->enter({dw_1->sheet().rowCount() - 1, "ccys"});
    }

    void removeRow()
    {
        // The row is noted before the question is asked, so the answer applies to the row that was
        // highlighted then. Without a highlighted row no question appears.
        const auto row = dw_1->highlightedRow();
        if (row && dw_1->acceptText() &&
            ask(this, {"确定要删除吗?", "提示信息", Question::Buttons::YesNo}))
            dw_1->change([&](Sheet& rows) { rows.remove(*row); });
    }

    void save()
    {
        if (!dw_1->acceptText())
            return;
        // This must come before the search for repeats, which has to compare the tidied texts. The
        // row number it returns also refers to the tidied sheet.
        dw_1->change(tidySubDetails);
        if (const auto repeated = findRepeatedText(dw_1->sheet())) {
            dw_1->highlight(*repeated);
            warn(this, dw_1->sheet().value(*repeated, "ccys").text() + "重复");
            return;
        }
        // Saving and showing the stored rows form one step: if saveSubDetails() throws,
        // showAsStored() is not reached and the unsaved rows remain in the grid.
        const auto store = [&] {
            dw_1->showAsStored(saveSubDetails(m_database, dw_1->sheet(), m_parentId));
        };
        if (attempt(this, {saveFailed.text, "出错提示"}, store))
            inform(this, "存盘成功！");
    }

    Database& m_database;
    Value m_parentId; ///< 0 if the parameter is no number
    Grid* dw_1;
};

} // namespace

WindowType subDetailWindow(Host& host, const QString& table, const QString& title)
{
    // The function keeps copies of `table` and `title` but a reference to the host, which must
    // outlive the WindowType.
    return {.name = "w_" + table,
            .make = [&host, table, title](const QString& parameter, QWidget* parent) {
                return new SubDetailWindow(host.database(), table, title, parameter, parent);
            }};
}

} // namespace warehouse
