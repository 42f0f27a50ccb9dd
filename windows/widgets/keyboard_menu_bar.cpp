// Qt walks a menu bar with the keys only under a style that asks for it, as the Windows style
// does and Fusion does not; the bar takes such a style of its own, drawn as the program's. Fusion
// also paints a bar's command highlighted only while its menu is pressed open: the command the
// keys stand on is painted so too, or the user would walk the bar blind.
#include "widgets/keyboard_menu_bar.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace orvaline {

namespace {

class AltNavigationStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // The bar holds the focus only while the keys walk it.
        if (element == CE_MenuBarItem && item && item->state.testFlag(State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem pressed = *item;
            pressed.state |= State_Sunken;
            QProxyStyle::drawControl(element, &pressed, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

constexpr const char* styleName = "altNavigationStyle";

// One for the program's life, owned by the application: a widget reads its style until the very
// end of its destruction, after its children are gone, so neither it nor its window may own it.
QStyle* altNavigationStyle() {
    QCoreApplication* application = QCoreApplication::instance();
    auto* style =
        application->findChild<QStyle*>(QString::fromLatin1(styleName), Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new AltNavigationStyle;
        style->setObjectName(QString::fromLatin1(styleName));
        style->setParent(application);
    }
    return style;
}

} // namespace

KeyboardMenuBar::KeyboardMenuBar(QWidget* parent) : QMenuBar(parent) {
    setStyle(altNavigationStyle());
}

void KeyboardMenuBar::toggleKeyboardMode() {
    // Qt enters and leaves a bar's keyboard mode only on a lone Alt, which the bar watches for
    // in its window's events: F10 makes that gesture.
    // The bar looks for the Alt key reported with Alt held; Qt 6 adds a modifier key's own flag
    // to what its event was given, so the flag is given only where Qt does not add it.
    const Qt::KeyboardModifiers given =
        QKeyEvent(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier).modifiers() ==
                Qt::AltModifier
            ? Qt::NoModifier
            : Qt::AltModifier;
    QWidget* target = window();
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, given);
    QCoreApplication::sendEvent(target, &override);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, given);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace orvaline
