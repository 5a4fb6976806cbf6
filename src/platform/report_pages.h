// A report broken into the pages of one kind of paper, and drawn alike on screen and in print.
#pragma once

#include "platform/report.h"

#include <QImage>
#include <QPageLayout>

class QPainter;

namespace warehouse {

/// The report must outlive it, and is broken anew after an adjustment. Pages count from 1. A report
/// too wide for the paper is scaled down to fit.
class ReportPages {
public:
    /// The margins of `paper` hold where they are wider than the report's.
    ReportPages(const Report& report, const QPageLayout& paper);

    int count() const;
    /// In points.
    QSizeF paperSize() const { return m_paperSize; }
    /// `painter` must measure in points from the paper's top left corner.
    void draw(QPainter& painter, int page) const;

private:
    void breakIntoPages(int room);
    void drawBand(QPainter& painter, const Band& band, int growth, int row,
                  bool isFirstOnPage) const;
    bool isRepeat(const ReportObject& field, int row) const;

    const Report* m_report;
    QSizeF m_paperSize;
    QPointF m_origin;
    qreal m_scale = 1;
    std::vector<int> m_firstRows;      ///< of each page
    std::vector<int> m_growth;         ///< of each row, to make room for a long text
    QHash<QString, QImage> m_pictures; ///< by file
};

} // namespace warehouse
