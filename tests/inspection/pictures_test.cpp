/*
 * Checks the windows that list a note's uploaded pictures and show the one selected. A test stores
 * uploads as encoded bytes, opens a list through the window types of the inspection kind, selects
 * rows and compares the pixels or the size of what the label shows. Uploads must be stored before
 * the list is opened. Solid colours tell the pictures apart, and PNG keeps them exactly.
 */
#include "documents/windows/window_types.h"
#include "inspection/window.h"
#include "support/desk/desk.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>

namespace warehouse::test {
namespace {

QImage plain(const QColor& colour, QSize size = {40, 10})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The buffer need not be opened first, as Qt's image writer opens a closed device itself.
Value png(const QImage& picture)
{
    QBuffer file;
    picture.save(&file, "PNG");
    return Value(file.data());
}

class Pictures : public Desk {
protected:
    // The defaults describe a row that the list opened by openList() shows. A test changes one of
    // them to get a row that must stay out.
    void upload(const Value& bytes, const QString& table = "rkcptp", const Value& number = "J1",
                const Value& kindCode = 1)
    {
        scene.insert(table, {{"lsh", number},
                             {"lb", kindCode},
                             {"sj", DateTime{QDate(2025, 5, 19), QTime(8, 5, 9)}},
                             {"tp", bytes}});
    }

    // Makes the window without a parent, so the pointer owns it and a further call deletes the
    // former one. The parameter "J1,1" gives the note's number and the value of lb.
    void openList(const QString& name = "w_rkcptp")
    {
        const auto types = windowTypesOf(alone, inspection::kind(settings));
        viewer.reset(std::ranges::find(types, name, &WindowType::name)->make("J1,1", nullptr));
        show(*viewer);
    }

    Grid& uploads() const { return control<Grid>(*viewer, "dw_1"); }
    QImage shown() const { return control<QLabel>(*viewer, "p_1").pixmap().toImage(); }
    QImage clickRow(int row) const
    {
        click(uploads(), {row, "compute_1"});
        return shown();
    }

    // Declared before the viewer and therefore destroyed after it, since the viewer is made from
    // window types that were given this host.
    TestHost alone{scene.connection(), settings};
    std::unique_ptr<QWidget> viewer;
};

TEST_F(Pictures, EachListShowsItsOwnTablesUploadsOfThatNoteAndKind)
{
    // Each table gets its own shade of blue, from 50 to 250, so a picture read from a wrong table
    // would be noticed. The red ones belong to another note or another lb.
    for (int blue = 0; const QString table : {"rkcptp", "rkzxtp", "rkshdtp", "rkkddtp", "rkhztp"}) {
        SCOPED_TRACE(table.toStdString());
        const QColor own(0, 0, blue += 50);
        upload(png(plain(Qt::red)), table, "J2");
        upload(png(plain(Qt::red)), table, "J1", 2);
        upload(png(plain(own)), table);
        openList("w_" + table);

        ASSERT_THAT(valuesOf(uploads(), "compute_1"), ElementsAre(1));
        EXPECT_EQ(uploads().indexOf({0, "sj"}).data(), "2025-05-19 08:05:09");
        EXPECT_EQ(clickRow(0).pixelColor(0, 0), own);
    }
}

TEST_F(Pictures, AreReadOneAtATimeAndFitTheAreaInTheirOwnProportions)
{
    upload(png(plain(Qt::red, {2000, 500})));
    upload(png(plain(Qt::green, {10, 20})));
    // The observer stays with the fixture's connection after this test's locals are gone, so it
    // shares ownership of the counter.
    const auto picturesRead = std::make_shared<int>();
    // The word boundaries count statements that name the column tp, not those that merely contain
    // it in a table's name such as rkcptp.
    scene.connection().observe([=](const Sql& statement) {
        *picturesRead += statement.text().contains(QRegularExpression("\\btp\\b")) ? 1 : 0;
    });
    openList();
    const QSize area = control(*viewer, "p_1").contentsRect().size();
    EXPECT_TRUE(shown().isNull());

    // At 2000 by 500 the width is the limit, so the height becomes a quarter of it. The second
    // picture, 10 by 20, is enlarged until its height fills the area, with half of that as its
    // width.
    EXPECT_EQ(clickRow(0).size(), QSize(area.width(), area.width() / 4));
    key(*viewer, Qt::Key_Down);
    // A click that names no cell keeps the second picture and reads nothing, so the count stays at
    // two.
    click(uploads(), {});
    EXPECT_EQ(shown().size(), QSize(area.height() / 2, area.height()));
    EXPECT_EQ(shown().pixelColor(0, 0), Qt::green);
    EXPECT_EQ(*picturesRead, 2);
}

TEST_F(Pictures, WhatCannotBeShownGivesThePlaceholderWithoutAMessage)
{
    // At one bit a pixel the image takes 18 MB in memory, at four bytes a pixel 576 MB, so the
    // size of the stored file says little about the cost of showing it.
    QImage vast(12000, 12000, QImage::Format_Mono); // a small file, and 576 MB to show
    vast.fill(0);
    for (const Value& bytes : {Value(), Value(QByteArray("")), Value(QByteArray("no picture")),
                               png(vast), png(plain(Qt::red))})
        upload(bytes);
    openList();

    const QImage placeholder = clickRow(0);
    ASSERT_FALSE(placeholder.isNull());
    for (const int row : {1, 2, 3}) {
        // Going back to the good picture each time makes every bad row bring the placeholder up
        // anew; one left over from the row before would otherwise pass.
        EXPECT_NE(clickRow(4), placeholder);
        EXPECT_EQ(clickRow(row), placeholder) << row;
    }
    // From here on each statement fails as if the connection were lost, so even the good row
    // cannot be read.
    scene.connection().observe([](const Sql&) { throw Failure("断线"); });
    EXPECT_EQ(clickRow(4), placeholder);
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Pictures, ThePlaceholderUnderTheWorkingFolderComesFirst)
{
    const QTemporaryDir folder;
    // The former folder is noted before the change. Being declared after the temporary folder, the
    // guard runs first, so the process has left that folder when it is deleted.
    const auto goBack = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    ASSERT_TRUE(QDir::setCurrent(folder.path()) && QDir().mkdir("PIC") &&
                plain(Qt::black).save("PIC/Question.jpg"));
    upload({});
    openList();
    EXPECT_EQ(clickRow(0).pixelColor(0, 0), Qt::black);
}

} // namespace
} // namespace warehouse::test
