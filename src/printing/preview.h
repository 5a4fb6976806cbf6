// The pages of a report on screen, one below the other, between two rulers.
#pragma once

#include "platform/report_pages.h"

#include <QAbstractScrollArea>

namespace warehouse {

/// Draws only the pages in view, as wide as the view allows.
class Preview final : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// `report` must outlive the preview's use.
    Preview(const Report& report, const QPageLayout& paper, QWidget* parent);

    void setPaper(const QPageLayout& paper);

    int pageCount() const { return m_pages.count(); }
    /// The page that fills the middle of the view.
    int currentPage() const;

signals:
    void scrolled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitPages();
    QSize pageSize() const;
    /// Where a page lies in the view.
    QRect pageRect(int page) const;
    int pageAt(int y) const;
    void drawPage(QPainter& painter, int page) const;
    void drawRuler(QPainter& painter, Qt::Orientation orientation) const;

    const Report& m_report;
    ReportPages m_pages;
    qreal m_zoom = 1; ///< pixels to a point
};

} // namespace warehouse
