/*
 * Keeps an editable combo box whose items are read from the database when it gains the focus, and
 * lays a second list of proposals over the window while someone types. Both ways of choosing end
 * in the edit text, and chosenCode() works from that text alone. While the proposals show, the box
 * keeps the focus and keyPressEvent() steers them from here.
 */
#include "documents/windows/partner_filter.h"

#include "platform/choice_list.h"
#include "platform/messages.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace warehouse {
namespace {

const QString everyone = "全部";

} // namespace

PartnerFilter::PartnerFilter(Host& host, QString table, Partner partner, QWidget* parent)
    : QComboBox(parent), m_host(host), m_table(std::move(table)), m_partner(std::move(partner))
{
    setObjectName("ddlb_3");
    setEditable(true);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(20);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(14);

    setCompleter(nullptr); // its pop-up would take the keys past the input method
    // textEdited comes from typing and not from setEditText(), so refill() and takeProposal() can
    // set the text without opening proposals.
    connect(lineEdit(), &QLineEdit::textEdited, this, &PartnerFilter::ue_editchange);
}

PartnerFilter::~PartnerFilter()
{
    // The list belongs to the window and would outlive this box. If the window has deleted it
    // already, the QPointer is null and the delete does nothing.
    delete m_proposals;
}

std::optional<QString> PartnerFilter::chosenCode() const
{
    const QString text = currentText();
    if (text.isEmpty() || text == everyone)
        return std::nullopt;
    // "K01:North" gives "K01". "K01" without a colon gives an empty string, which is still a value
    // and so differs from the nullopt for all partners.
    return text.contains(':') ? text.section(':', 0, 0) : QString();
}

void PartnerFilter::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    // Not when the focus only comes back from its own list, or from the report of a failed refill.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        refill();
}

void PartnerFilter::showPopup()
{
    if (count() == 0) // it has had the focus since the window opened
        refill();
    QComboBox::showPopup();
}

void PartnerFilter::refill()
{
    attempt(this, readFailed, [this] {
        const QStringList partners =
            m_partner.filterItems(m_host.database(), m_partner.occursIn(m_table));
        const QString kept = currentText();
        // clear() wipes the edit text too, hence the copy in `kept`. The partners are read before
        // it, so a failed read leaves the old items. A text that is no longer listed gets index -1
        // and is put back by setEditText().
        clear();
        addItems(QStringList(everyone) + partners);
        setCurrentIndex(findText(kept));
        setEditText(kept);
    });
}

void PartnerFilter::ue_editchange(const QString& typed)
{
    Choices proposals;
    if (!attempt(this, readFailed, [&] {
            for (const QString& partner : m_host.uf_auto2a(m_partner, typed))
                proposals.push_back({.shown = partner});
        }))
        return;
    if (!m_proposals) {
        m_proposals = new ChoiceList(window());
        connect(m_proposals, &QListWidget::itemClicked, this, &PartnerFilter::takeProposal);
    }
    m_proposals->open(std::move(proposals), this);
}

void PartnerFilter::takeProposal()
{
    // With no proposal marked, the typed text stays and the list just closes.
    if (const auto proposal = m_proposals->marked())
        setEditText(proposal->shown);
    m_proposals->hide();
}

bool PartnerFilter::areProposalsOpen() const
{
    return m_proposals && !m_proposals->isHidden();
}

/// While proposals show, the arrows mark one, Enter takes it and Esc closes them.
void PartnerFilter::keyPressEvent(QKeyEvent* event)
{
    if (!areProposalsOpen())
        return QComboBox::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_proposals->moveMark(event->key() == Qt::Key_Up ? -1 : 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        takeProposal();
        break;
    case Qt::Key_Escape:
        m_proposals->hide();
        break;
    default:
        QComboBox::keyPressEvent(event);
    }
}

void PartnerFilter::focusOutEvent(QFocusEvent* event)
{
    if (m_proposals)
        m_proposals->hide();
    QComboBox::focusOutEvent(event);
}

} // namespace warehouse
