/*
 * Shows the attachments of one document and carries out the buttons' actions through Attachments.
 * The parameter tells both which document it is and whether changes are allowed. Adding and
 * removing write to the database at once and then call list() to read the rows again, so closing
 * the window has nothing left to save. Each action runs inside attempt(), and after a failure the
 * list is not read again.
 */
#include "host/attachment_window.h"

#include "host/attachments.h"
#include "host/files.h"
#include "platform/grid.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "platform/saving.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>

namespace warehouse {
namespace {

const QString windowName = "w_sorder_file";

class AttachmentWindow final : public QDialog {
public:
    // "edit,RK,A,12" gives the kind "RK" and the number "A,12": the number is everything after the
    // second comma, so it may hold commas itself.
    AttachmentWindow(Host& host, const QString& parameter, QWidget* parent)
        : QDialog(parent), m_host(host),
          m_attachments{parameter.section(',', 1, 1), parameter.section(',', 2)},
          dw_1(new Grid("dw_1", Attachments::sheet(), host.database(), this))
    {
        setUpWindow(this, windowName, "附件 " + m_attachments.lsh, {3300, 1440});
        dw_1->setHint("这张单据还没有附件。");
        dw_1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

        auto* cb_add = makeButton("cb_add", "添加", this, [this] { add(); });
        auto* cb_save = makeButton("cb_save", "另存为", this, [this] { saveOut(); });
        auto* cb_delete = makeButton("cb_delete", "删除", this, [this] { remove(); });
        auto* cb_exit = makeButton("cb_exit", "退出", this, [this] { reject(); });
        auto* buttons = new QVBoxLayout;
        for (QPushButton* button : {cb_add, cb_save, cb_delete, cb_exit})
            buttons->addWidget(button);
        buttons->addStretch();
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(dw_1, 1);
        layout->addLayout(buttons);

        // The comma is part of the test, so a first word such as "editor" does not pass.
        // "edit,RK," has an empty number and allows no change either. Listing and saving out stay
        // possible in both cases.
        const bool mayChange = parameter.startsWith("edit,") && !m_attachments.lsh.isEmpty();
        cb_add->setEnabled(mayChange);
        cb_delete->setEnabled(mayChange);
        list();
    }

private:
    void list() { dw_1->retrieve(m_attachments.rows()); }

    // Gives the warning itself, so a caller simply stops when nothing comes back.
    std::optional<Row> selected()
    {
        if (const auto row = dw_1->highlightedRow())
            return dw_1->sheet().row(*row);
        warn(this, "请选择一个附件！");
        return std::nullopt;
    }

    void add()
    {
        const QStringList paths = QFileDialog::getOpenFileNames(this, "添加附件");
        // A cancelled file dialog returns an empty list, and nothing happens.
        if (!paths.isEmpty() &&
            attempt(this, {"添加附件失败！"}, [&] { m_attachments.add(m_host, paths); }))
            list();
    }

    void saveOut()
    {
        const auto row = selected();
        const auto path =
            row ? askWhereToSave(this, "另存附件", (*row)["filename"].text()) : std::nullopt;
        if (!path)
            return;
        // The listed row holds no content, so it is fetched here by its id. contentOf() is
        // evaluated before writeFile() starts, so if another user has deleted the attachment, it
        // throws before the chosen file is touched.
        attempt(this, {"另存附件失败！"},
                [&] { writeFile(*path, Attachments::contentOf(m_host.database(), (*row)["id"])); });
    }

    void remove()
    {
        const auto row = selected();
        if (!row || !ask(this, {QString("是否确认删除附件“%1”？").arg((*row)["filename"].text())}))
            return;
        // The row is deleted by its id and not by its place in the list, which may have become
        // outdated since it was read.
        if (attempt(this, {"删除附件失败！"},
                    [&] { Attachments::remove(m_host.database(), (*row)["id"]); }))
            list();
    }

    Host& m_host;
    Attachments m_attachments;
    Grid* dw_1; ///< the list
};

} // namespace

WindowType attachmentWindow(Host& host)
{
    return {.name = windowName, .make = [&host](const QString& parameter, QWidget* parent) {
                return new AttachmentWindow(host, parameter, parent);
            }};
}

} // namespace warehouse
