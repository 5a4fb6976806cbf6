/*
 * Lists a note's uploads beside the picture of the current one. The grid is filled without picture
 * data; entering or clicking a row sends its id to readPicture(), and the result goes to the
 * picture area, which scales it to the room it has.
 */
#include "inspection/picture_window.h"

#include "platform/grid.h"
#include "platform/look.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace warehouse::inspection {
namespace {

/// `p_1`: shows a picture as large as it fits, in its own proportions.
class PictureArea final : public QLabel {
public:
    explicit PictureArea(QWidget* parent) : QLabel(parent)
    {
        setObjectName("p_1");
        setFrameShape(StyledPanel);
        setAlignment(Qt::AlignCenter);
        // Otherwise the pixmap's own size would count as the wish of the label and keep the window
        // from being made smaller.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    void display(QImage picture)
    {
        m_picture = std::move(picture);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent* /*event*/) override { fit(); }

private:
    // Scales from the original each time, so repeated resizing does not blur the picture.
    void fit()
    {
        // The area is also resized before there is any picture.
        if (m_picture.isNull())
            return;
        // Scales in device pixels for a sharp result: an area of 400 by 300 at ratio 2 turns a
        // square picture into 600 by 600, shown as 300 by 300.
        QImage fitted = m_picture.scaled(contentsRect().size() * devicePixelRatio(),
                                         Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(devicePixelRatio());
        setPixmap(QPixmap::fromImage(fitted));
    }

    QImage m_picture;
};

class PictureWindow final : public QDialog {
public:
    PictureWindow(Database& database, PictureList list, const QString& parameter, QWidget* parent)
        : QDialog(parent), m_database(database), m_list(std::move(list)),
          dw_1(new Grid("dw_1", uploadSheet(m_list), database, this)), p_1(new PictureArea(this))
    {
        setWindowFlag(Qt::WindowMinMaxButtonsHint);
        setUpWindow(this, m_list.window, m_list.title, {3726, 2088});
        dw_1->horizontalHeader()->setStretchLastSection(true);

        auto* layout = new QHBoxLayout(this);
        layout->addWidget(dw_1);
        layout->addWidget(p_1, 1);
        layout->addWidget(makeButton("cb_6", "退出", this, [this] { reject(); }), 0, Qt::AlignTop);

        // Connected before retrieve(), so that a row entered while the grid fills is not missed.
        connect(dw_1, &Grid::rowEntered, this, &PictureWindow::showPicture);
        connect(dw_1, &Grid::cellClicked, this, [this](const Cell& cell) {
            if (cell.isInRow())
                showPicture(cell.row);
        });
        dw_1->retrieve(uploadsOf(parameter));
    }

private:
    void showPicture(int row)
    {
        p_1->display(readPicture(m_database, m_list, dw_1->sheet().value(row, "id")));
    }

    Database& m_database;
    // Must stay declared before the grid, whose sheet is built from it during construction.
    PictureList m_list;
    Grid* dw_1; ///< the uploads
    PictureArea* p_1;
};

} // namespace

WindowType pictureWindow(Host& host, const PictureList& list)
{
    // The list is copied into the function, but the host is only referred to and must outlive it.
    return {.name = list.window, .make = [&host, list](const QString& parameter, QWidget* parent) {
                return new PictureWindow(host.database(), list, parameter, parent);
            }};
}

} // namespace warehouse::inspection
