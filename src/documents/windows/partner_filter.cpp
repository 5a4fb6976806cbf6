#include "documents/windows/partner_filter.h"

#include "platform/messages.h"

#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStringListModel>

namespace warehouse {
namespace {

const QString everyone = "全部";

} // namespace

PartnerFilter::PartnerFilter(Host& host, QString table, Partner partner, QWidget* parent)
    : QComboBox(parent), m_host(host), m_table(std::move(table)), m_partner(std::move(partner)),
      m_proposals(new QStringListModel(this))
{
    setObjectName("ddlb_3");
    setEditable(true);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(20);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(14);

    auto* typeAhead = new QCompleter(m_proposals, this);
    typeAhead->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    setCompleter(nullptr);
    lineEdit()->setCompleter(typeAhead);
    typeAhead->setWidget(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &PartnerFilter::ue_editchange);
}

std::optional<QString> PartnerFilter::chosenCode() const
{
    const QString text = currentText();
    if (text.isEmpty() || text == everyone)
        return std::nullopt;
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
        clear();
        addItems(QStringList(everyone) + partners);
        setCurrentIndex(findText(kept));
        setEditText(kept);
    });
}

void PartnerFilter::ue_editchange(const QString& typed)
{
    attempt(this, readFailed,
            [&] { m_proposals->setStringList(m_host.uf_auto2a(m_partner, typed)); });
}

} // namespace warehouse
