// A clerk's work in the real executable, on the sample data.
#include "data/database.h"
#include "system/display.h"

namespace warehouse::test {
namespace {

class WorkingDay : public OnADisplay {
protected:
    /// Answers a file dialog, and waits until `opener` is active again.
    QString saveAs(const QString& dialog, const QString& name, const QString& opener)
    {
        // Keys sent before the dialog is up would go to the window behind it. Ctrl+A selects the
        // proposed name, so that typing replaces it. The bare name is expected to land in the home
        // directory, where the returned path points.
        waitFor(dialog);
        keys({"ctrl+a"});
        type(name);
        keys({"Return"});
        waitFor(opener);
        return home.filePath(name);
    }
};

TEST_F(WorkingDay, ADispatchNoteIsKeyedSavedPrintedAndExported)
{
    const QString window = "成品出库管理";
    // These are fixed positions in the window, so moving a button in the layout means changing
    // them here.
    const QPoint add(-150, 99), save(-150, 131), print(-64, 99), exportSheet(-64, 131);
    // These three belong to the order picker, not to the main window.
    const QPoint search(-136, 24), tickAll(-50, 24), confirm(-136, 56);
    const QPoint belowTheLines(400, -120), printNow(-60, -56);

    start({"--open", "w_dusv"});
    waitFor(window);
    click(add);
    type("C001");
    keys({"Return"});
    click(belowTheLines, 2);
    waitFor("订单产品选择");
    // The order matters: the search fills the list, ticking needs rows to tick, and confirming
    // returns to the note with them.
    for (const QPoint button : {search, tickAll, confirm})
        click(button);
    waitFor(window);
    // Return comes before each entry, so BOX-7 is still being edited when save is clicked. The
    // save has to take that open cell too.
    for (const char* entry : {"4321", "BOX-7"}) { // the first line's quantity and carton
        keys({"Return"});
        type(entry);
    }
    click(save);
    // The message has to be dismissed before the window takes the next click.
    waitFor("信息提示");
    keys({"Return"});
    waitFor(window);

    click(print);
    waitFor("预览");
    click(printNow);
    // The PDF dialog is opened from the preview, so the preview is what becomes active again.
    // Escape then closes it.
    const QString printout = saveAs("PDF", "note.pdf", "预览");
    keys({"Escape"});
    waitFor(window);
    click(exportSheet);
    const QString workbook = saveAs("导出", "note.xlsx", window + " - ");
    // The program has ended before the test opens its database and reads the two files.
    ASSERT_EQ(quit().exitCode, 0);

    Database sample(home.filePath(".local/share/warehouse/sample.db"));
    // The join follows sbillno_id to the sales line, so one row shows the keyed quantity, the
    // customer typed as C001 and the status the sales line has after the save.
    const auto keyed =
        sample.rows(Sql("SELECT cp_ck.qty, khcode, ztcx FROM cp_ck"
                        " JOIN sorderdetail ON sorderdetail.id = sbillno_id WHERE xh = 'BOX-7'"),
                    {Type::number(3), Type::text(0), Type::text(0)});
    EXPECT_THAT(keyed, testing::ElementsAre(Values{4321, "C001", "已完成"}));

    const auto holdsTheLine =
        testing::AllOf(testing::HasSubstr("4321"), testing::HasSubstr("BOX-7"));
    // With -c, Python puts the workbook's path in sys.argv[1].
    const QString readCells =
        "import openpyxl, sys; print(list(openpyxl.load_workbook(sys.argv[1]).active.values))";
    EXPECT_THAT(outputOf("pdftotext", {printout, "-"}).toStdString(), holdsTheLine);
    EXPECT_THAT(outputOf("/usr/bin/python3", {"-c", readCells, workbook}).toStdString(),
                holdsTheLine);
}

TEST_F(WorkingDay, EachDocumentWindowOpensByName)
{
    const std::pair<QString, QString> windows[]{
        {"w_cprk", "成品入库管理"},     {"w_dusv", "成品出库管理"}, {"w_cptk", "成品退库管理"},
        {"w_cprksh", "大货样检查管理"}, {"w_cprkzr", "库存转入"},   {"w_cppk", "供应商赔款管理"},
        {"w_cppkkh", "客户赔款管理"},   {"w_cpfp", "成品清库管理"},
    };
    // Every window gets its own run of the program, and anything in the error output fails the
    // test even when the exit code is 0.
    for (const auto& [name, title] : windows) {
        start({"--open", name});
        waitFor(title);
        const Outcome outcome = quit();
        EXPECT_EQ(outcome.exitCode, 0) << name.toStdString();
        EXPECT_EQ(outcome.errors, "") << name.toStdString();
    }
}

} // namespace
} // namespace warehouse::test
