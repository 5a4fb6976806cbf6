#include "platform/composition.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMetaProperty>
#include <QPointer>
#include <QWidget>

namespace warehouse {
namespace {

/// There is one keyboard, and so at most one field that is being composed in.
class CompositionWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::InputMethod || !watched->isWidgetType())
            return false;
        auto* field = static_cast<QWidget*>(watched);
        const auto& input = static_cast<const QInputMethodEvent&>(*event);
        // A focus change names the widget that is to have the keyboard before it takes it.
        if (field->hasFocus() && field->window()->focusWidget() == field) {
            if (input.preeditString().isEmpty())
                m_field = nullptr;
            else if (m_field != field)
                begin(field);
            return false;
        }
        if (field != m_field)
            return false;

        m_field = nullptr;
        QInputMethodEvent ending; // no pre-edit, no commit
        QCoreApplication::sendEvent(field, &ending);
        field->metaObject()->userProperty().write(field, m_before);
        return true;
    }

private:
    /// Its value (a line edit's text, say) is read before the pre-edit replaces what is marked.
    void begin(QWidget* field)
    {
        m_field = field;
        m_before = field->metaObject()->userProperty().read(field);
    }

    QPointer<QWidget> m_field;
    QVariant m_before;
};

} // namespace

void restoreFieldsLeftInComposition()
{
    qApp->installEventFilter(new CompositionWatch(qApp));
}

} // namespace warehouse
