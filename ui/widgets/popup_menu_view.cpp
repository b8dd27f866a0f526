#include "ui/widgets/popup_menu_view.h"

#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <map>

namespace zentrel {
namespace {

// F1 in an open menu asks for the menu's help.
class MenuHelpFilter : public QObject {
public:
    MenuHelpFilter(QMenu* menu, int context, std::function<void(int)> onHelp)
        : QObject(menu), m_context(context), m_onHelp(std::move(onHelp)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            if (m_context != 0 && m_onHelp) {
                static_cast<QMenu*>(watched)->close();
                m_onHelp(m_context);
            }
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int m_context;
    std::function<void(int)> m_onHelp;
};

}  // namespace

QMenu* buildMenu(PopupMenu& model, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("PMnuMain");
    menu->setAccessibleName("Menu");
    std::map<int, QActionGroup*> groups;
    for (const auto& item : model.items()) {
        if (!item->visible()) continue;
        if (item->isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(item->caption()));
        action->setObjectName(QString::fromStdString(item->name()));
        if (item->radioItem()) {
            QActionGroup*& group = groups[item->groupIndex()];
            if (!group) {
                group = new QActionGroup(menu);
                // Exclusive but allowed empty: a settings file can leave a group unchecked.
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            action->setCheckable(true);
            action->setChecked(item->checked());
            group->addAction(action);
        } else if (item->checked() || item->toggle()) {
            action->setCheckable(true);
            action->setChecked(item->checked());
        }
        MenuItem* target = item.get();
        QObject::connect(action, &QAction::triggered, menu, [target] { target->click(); });
    }
    return menu;
}

void popupMenu(PopupMenu& model, QWidget* parent, QPoint screenPoint, std::function<void(int)> onHelp) {
    QMenu* menu = buildMenu(model, parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->installEventFilter(new MenuHelpFilter(menu, model.helpContext, std::move(onHelp)));
    menu->popup(screenPoint);
}

}  // namespace zentrel
