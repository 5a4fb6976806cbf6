// Text that is out to break SQL, in every filter, cell and opening parameter.
#include "documents/windows/window_types.h"
#include "support/desk/kind_cases.h"

#include <QComboBox>
#include <QLineEdit>

namespace warehouse::test {
namespace {

// Quotes, backslashes, comment marks, patterns, placeholders and markup, then a character that
// takes two UTF-16 units and a text of 10,000 characters.
const QStringList hostile{"'", "\"", "\\", "a\\", "'; --", "%'",   "[a-z]",
                          "!", "?",  "{}", ":a",  "<b>",   "😀衣", QString(10'000, u'长')};

class HostileText : public KindDesk {
protected:
    /// Keys `text` into a cell and gives whether the cell took it, exactly. If not, the user must
    /// have been told and the old value must have stayed.
    bool isTaken(Grid& grid, const Cell& cell, const QString& text)
    {
        const Value before = grid.sheet().value(cell.row, cell.column);
        grid.enter(cell);
        type(grid, text);
        const bool accepted = grid.acceptText();
        EXPECT_EQ(grid.sheet().value(cell.row, cell.column), accepted ? Value(text) : before);
        // A refusal brings exactly one box and an accepted text none. Taking the boxes also
        // empties them, so the next cell starts from zero.
        EXPECT_EQ(boxes.take().size(), accepted ? 0 : 1);
        return accepted;
    }

    /// The text boxes of the filters in `parent`.
    static QList<QLineEdit*> filtersOf(const QWidget& parent)
    {
        auto found = parent.findChildren<QLineEdit*>(QRegularExpression("^sle_"));
        // The edit field inside a combo box does not carry an "sle_" name, so it is reached
        // through its box. The box must be editable, as lineEdit() is null otherwise.
        for (const auto* list : parent.findChildren<QComboBox*>("ddlb_3"))
            found << list->lineEdit();
        return found;
    }
};
FOR_EVERY_KIND(HostileText);

TEST_P(HostileText, InACellIsStoredExactlyOrRefused)
{
    // With a single line, stored(field) gives a single value to compare with the text.
    addNote("N1", 1);
    open();
    load("N1");
    for (const QString& text : hostile) {
        SCOPED_TRACE(text.left(10).toStdString());
        QStringList fields;
        for (Grid* grid : {&lines(), &list()}) {
            for (const Column& column : grid->sheet().columns()) {
                const Cell cell{0, column.name};
                // Where there is an audit, it is what stores its remark.
                const bool isAudited =
                    grid == &list() && column.field == u"shbz" && !kind().auditLog.isEmpty();
                // The audit remark is still keyed and checked by isTaken(), which runs before the
                // isAudited test; it is just not expected in the table after a save.
                if (grid->canEnter(cell) && !column.isCheckBox && isTaken(*grid, cell, text) &&
                    !isAudited)
                    fields << column.field;
            }
        }
        press("保存");
        ASSERT_THAT(boxes.take(), ElementsAre(saved));
        for (const QString& field : fields)
            EXPECT_THAT(stored(field), ElementsAre(text)) << field.toStdString();
    }
}

TEST_P(HostileText, InAListFilterOrThePartnerCellMatchesNothingAndBreaksNothing)
{
    addNote("N1");
    open();
    for (const QString& text : hostile) {
        // One filter is filled at a time and cleared again, so each has to keep N1 out by itself.
        for (QLineEdit* filter : filtersOf(*window)) {
            filter->setText(text);
            EXPECT_THAT(query(), IsEmpty()) << text.left(10).toStdString();
            filter->clear();
        }
        press("新增");
        type(*window, text);
        EXPECT_THAT(offeredChoices(*window), IsEmpty()) << text.left(10).toStdString();
        press("取消");
    }
    // Wildcards do work in this filter: in "N1" the "_" stands for N, the "%" for nothing, and the
    // 1 for itself.
    control<QLineEdit>(*window, "sle_1").setText("_%1");
    EXPECT_THAT(query(), ElementsAre("N1"));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_P(HostileText, InAPickerFilterFindsJustTheRowThatHoldsIt)
{
    addSources(2);
    open();
    startNote(partner());
    QWidget& picker = openPicker();
    // Clears the filter before reading the grid, which keeps its rows until the next query. The
    // next call thus starts with empty filters.
    const auto found = [&](QLineEdit& filter, const QString& text) {
        filter.setText(text);
        test::press(picker, "查询");
        filter.clear();
        return valuesOf(control<Grid>(picker, "dw_1"), "goodscode");
    };

    const QString source = kind().sourceTable.isEmpty() ? "sorderdetailcg" : kind().sourceTable;
    for (const QString& text : hostile) {
        SCOPED_TRACE(text.left(10).toStdString());
        // Must run before the update below, while no row holds the text.
        for (QLineEdit* filter : filtersOf(picker))
            EXPECT_THAT(found(*filter, text), IsEmpty());

        // Shortens just the text of 10,000 characters; the others are under 200 and stay whole.
        const QString name = text.left(200);
        scene.execute(
            Sql("UPDATE {} SET goodsname = {} WHERE goodscode = 'M2'", Sql::name(source), name));
        EXPECT_THAT(found(control<QLineEdit>(picker, "sle_5"), name), ElementsAre("M2"));
        // Takes the text out again, so that the next round starts with names that hold none of the
        // texts.
        scene.execute(Sql("UPDATE {} SET goodsname = 'plain'", Sql::name(source)));
    }
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_P(HostileText, AsAnOpeningParameterListsNothing)
{
    // Gives the windows a row that a parameter matching too much would list.
    addSources(1);
    TestHost opener(scene.connection(), settings);
    for (const WindowType& type : windowTypesOf(opener, kind().kind(settings))) {
        for (const QString& text :
             hostile + QStringList{"", "%A", "S_1A", "C_1A", "%,1", "1 OR 1=1"}) {
            const std::unique_ptr<QWidget> opened(type.make(text, nullptr));
            // The picker is queried explicitly, as an empty grid would prove nothing before its
            // query has run.
            if (type.name == kind().kind(settings).sheets.picker.name)
                test::press(*opened, "查询");
            for (const Grid* grid : opened->findChildren<Grid*>())
                EXPECT_TRUE(grid->sheet().isEmpty())
                    << type.name.toStdString() << text.left(10).toStdString();
        }
    }
    EXPECT_THAT(boxes.take(), IsEmpty());
}

} // namespace
} // namespace warehouse::test
