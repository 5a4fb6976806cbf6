/*
 * Shows a report in a window-modal dialog and sends it to a printer, a PDF file or a raw spooler
 * job. The window works on its own copy of the report, which the preview, the adjustment panel and
 * the printer all share. An adjustment or a change of printer goes through `repaginate`, which
 * hands the preview the paper in force and then refreshes the page indicator. The printer is
 * created by the first action that needs it.
 */
#include "printing/print_window.h"

#include "platform/look.h"
#include "platform/messages.h"
#include "printing/adjustment_panel.h"
#include "printing/preview.h"
#include "printing/printer.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace warehouse {
namespace {

const Complaint printFailed{"打印失败！", "提示"};

class PrintWindow final : public QDialog {
public:
    // Members are initialised in the order of their declaration, so `m_report` has to stay
    // declared before `dw_print`. The preview is given the member because the parameter has been
    // moved from and ends with the constructor.
    PrintWindow(Host& host, Report report, QWidget* parent)
        : QDialog(parent), m_host(host), m_report(std::move(report)),
          dw_print(new Preview(m_report, Printer::usualPaper(), this))
    {
        setUpWindow(this, "w_mainprint", m_report.layout().documentName + "  预览", {5925, 3604});
        setFont(screenFont(9));
        dw_print->setObjectName("dw_print");

        auto* side = new QVBoxLayout;
        side->addWidget(new AdjustmentPanel(m_report, [this] { repaginate(); }, this), 1);
        side->addWidget(makeButton("cb_4", "打印机设置", this, [this] { setUpPrinter(); }));
        side->addWidget(makeButton("cb_print", "打印出库单", this, [this] { print(); }));
        side->addWidget(makeButton("cb_exit", "退出", this, [this] { reject(); }));
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(dw_print, 1);
        layout->addLayout(side);

        // Creates `em_page`, so it must come before the first `ue_set_page` below, which writes to
        // it.
        addHiddenControls(*side);
        // Queued, the update runs once control is back in the event loop, when the preview has
        // finished with the scroll.
        connect(dw_print, &Preview::scrolled, this, &PrintWindow::ue_set_page,
                Qt::QueuedConnection);
        ue_set_page();
    }

private:
    void addHiddenControls(QBoxLayout& side)
    {
        auto* gb_5 = new QGroupBox(this);
        gb_5->setObjectName("gb_5");
        em_page = new QLineEdit(gb_5);
        em_page->setObjectName("em_page");
        em_page->setReadOnly(true);
        em_page->setStyleSheet("color: red");
        auto* indicator = new QHBoxLayout(gb_5);
        indicator->addWidget(makeLabel("st_1", "页码", gb_5));
        indicator->addWidget(em_page);

        for (QWidget* control : std::initializer_list<QWidget*>{
                 makeButton("cb_3", "打印连续纸", this, [this] { printOnContinuousPaper(); }),
                 makeButton("cb_option", "打印参数", this, [this] { askForOptions(); }), gb_5}) {
            side.addWidget(control);
            control->hide();
        }
    }

    /// Refreshes the page indicator.
    void ue_set_page()
    {
        em_page->setText(QString("%1/%2").arg(dw_print->currentPage()).arg(dw_print->pageCount()));
    }

    /// Looking for printers can take a while, so the preview does not wait for it.
    Printer& printer()
    {
        // `repaginate` tests `m_printer` itself instead of calling this method, so the call below
        // does not recurse. It is needed because the real printer's paper may differ from the
        // usual one shown until now.
        if (!m_printer) {
            m_printer.emplace(m_report);
            repaginate();
        }
        return *m_printer;
    }

    void setUpPrinter()
    {
        printer().setUp(this);
        repaginate();
    }

    /// Keeps the preview's pages the same as those that would be printed.
    void repaginate()
    {
        dw_print->setPaper(m_printer ? m_printer->paper() : Printer::usualPaper());
        ue_set_page();
    }

    void print()
    {
        // If the user names no file, nothing is printed and the window stays open.
        if (printer().settleDestination(this))
            attempt(this, printFailed, [this] { printer().print(); });
    }

    void askForOptions()
    {
        constexpr int currentPageMode = 3;
        const auto options = m_host.w_print_setup(); // "mode&range&copies"
        if (!options)
            return;
        // For "3&&2" this sets two copies and then picks the current page alone. The middle part
        // is not read. A missing or unreadable count becomes 0, which `setCopies` raises to 1.
        printer().setCopies(options->section('&', 2).toInt());
        if (options->section('&', 0, 0).toInt() == currentPageMode)
            printer().selectPage(dw_print->currentPage());
        else
            printer().selectAllPages();
    }

    void printOnContinuousPaper()
    {
        // The job lives until this method returns; if sending fails before its end, its destructor
        // withdraws it.
        const auto job = printer().openRawJob();
        if (!job) {
            inform(this, "打印机未准备好", "提示");
            return;
        }
        attempt(this, printFailed, [&] { printer().printOnContinuousPaper(*job); });
        accept();
    }

    Host& m_host;
    Report m_report;
    // Refers to `m_report`, so it is declared after it and destroyed before it.
    std::optional<Printer> m_printer;
    Preview* dw_print;
    QLineEdit* em_page = nullptr;
};

} // namespace

void openPrintWindow(Host& host, const Report& report, QWidget* parent)
{
    auto* window = new PrintWindow(host, report, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

} // namespace warehouse
