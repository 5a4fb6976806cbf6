// The list box that narrows a document list to one partner.
#pragma once

#include "core/host.h"

#include <QComboBox>

class QStringListModel;

namespace warehouse {

/// `ddlb_3`: "全部", and "code:short name" of each partner that has a line in the table. It is
/// filled afresh whenever it gets the focus, and proposes partners as one types.
class PartnerFilter final : public QComboBox {
    Q_OBJECT

public:
    PartnerFilter(Host& host, QString table, Partner partner, QWidget* parent);

    void showPopup() override;

    /// Nothing for all partners. A text that is no item stands for the empty code.
    std::optional<QString> chosenCode() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void refill();
    void ue_editchange(const QString& typed);

    Host& m_host;
    QString m_table;
    Partner m_partner;
    QStringListModel* m_proposals;
};

} // namespace warehouse
