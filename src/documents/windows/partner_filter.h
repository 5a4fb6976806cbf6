// The list box that narrows a document list to one partner.
#pragma once

#include "core/host.h"

#include <QComboBox>
#include <QPointer>

namespace warehouse {

class ChoiceList;

/// `ddlb_3`: "全部", and "code:short name" of each partner that has a line in the table. It is
/// filled afresh whenever it gets the focus, and proposes partners as one types. The proposals lie
/// over the window, as a cell's do, so that an input method keeps the keys: a name is narrowed word
/// by word.
class PartnerFilter final : public QComboBox {
    Q_OBJECT

public:
    PartnerFilter(Host& host, QString table, Partner partner, QWidget* parent);
    ~PartnerFilter() override;

    void showPopup() override;

    /// Nothing for all partners. A text that is no item stands for the empty code.
    std::optional<QString> chosenCode() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refill();
    void ue_editchange(const QString& typed);
    void takeProposal();
    bool areProposalsOpen() const;

    Host& m_host;
    QString m_table;
    Partner m_partner;
    QPointer<ChoiceList> m_proposals; ///< a child of the window, so that the box does not clip it
};

} // namespace warehouse
