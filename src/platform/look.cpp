#include "platform/look.h"

#include "platform/composition.h"

#include <QApplication>
#include <QIcon>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>

/// Q_INIT_RESOURCE works only outside a namespace.
static void loadIcon()
{
    Q_INIT_RESOURCE(look);
}

namespace warehouse {
namespace {

QPalette silverPalette()
{
    const QColor button(236, 236, 232);
    const QColor silver(192, 192, 192);
    QPalette palette(button, silver);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(49, 106, 197));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Button, silver);
    return palette;
}

void speakChinese()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

/// Enter presses the button that has the focus, in a dialog or not.
class Button final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

/// The window, or the tab of a workspace, that holds `widget`.
QWidget* pageOf(QWidget* widget)
{
    while (!widget->isWindow() && widget->parentWidget()->windowType() != Qt::SubWindow)
        widget = widget->parentWidget();
    return widget;
}

/// A press on a button gives the keyboard to the tab's frame, and a message box takes it away. It
/// goes back to the control of `page` that had it, or to the nearest one around it if that has
/// closed, as a grid's cell does after a save. An action that chose another control keeps it.
void giveKeyboardBack(QWidget* page, QWidget* control)
{
    const QWidget* now = QApplication::focusWidget();
    const QWidget* chosen = page->focusWidget();
    if ((now && !now->isAncestorOf(page)) || (chosen != control && chosen && chosen->isVisible()))
        return;
    while (control && control != page &&
           (!control->isVisible() || control->focusPolicy() == Qt::NoFocus))
        control = control->parentWidget();
    if (control && control != page)
        control->setFocus(Qt::OtherFocusReason);
}

QFont typefaceOr(const QString& standIn)
{
    QFont font;
    font.setFamilies({typeface, standIn});
    return font;
}

} // namespace

QFont screenFont(qreal points)
{
    QFont font = typefaceOr("WenQuanYi Micro Hei");
    font.setPointSizeF(points);
    return font;
}

QFont printFont()
{
    return typefaceOr("AR PL UMing CN");
}

void applyLook()
{
    QApplication::setStyle("Fusion");
    QApplication::setPalette(silverPalette());
    QApplication::setFont(screenFont(10));
    loadIcon();
    QApplication::setWindowIcon(QIcon(":/icon.png"));
    speakChinese();
    restoreFieldsLeftInComposition();
}

void setUpWindow(QWidget* window, const QString& name, const QString& title, QSize designSize)
{
    window->setObjectName(name);
    window->setWindowTitle(title);

    const QSize frame(16, 48);
    const QSize normal(qRound(designSize.width() / unitsPerPixel.width()),
                       qRound(designSize.height() / unitsPerPixel.height()));
    window->resize(normal.boundedTo(window->screen()->availableSize() - frame));
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* window,
                        const std::function<void()>& action)
{
    auto* button = new Button(caption, window);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setMinimumHeight(26);
    QObject::connect(button, &QPushButton::clicked, window, [button, action] {
        const QPointer page = pageOf(button);
        const QPointer control = page->focusWidget();
        QGuiApplication::inputMethod()->commit();
        action();
        if (page)
            giveKeyboardBack(page, control);
    });
    return button;
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* window)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace warehouse
