#pragma once
// Drives modal dialogs without a person: a zero-delay timer armed before the
// dialog opens acts on it once it is up; and keys typed or text pasted into a
// spin field as a person would.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace zentrel::test {

// Runs `act` on the modal dialog of type Dialog as soon as it is up. A missing
// or different dialog fails the test and is rejected, so that nothing hangs.
template <typename Dialog>
void whenModal(std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "expected a modal " << Dialog::staticMetaObject.className() << ", found "
                          << (modal ? modal->metaObject()->className() : "none");
            if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
            return;
        }
        act(*dialog);
    });
}

// Presses a key in a widget; an ignored key goes on to its parents, as the window system delivers it.
inline void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
}

// Types into a spin field over its whole text, as after the field took the focus.
inline void typeInto(QAbstractSpinBox* field, const QString& keys) {
    field->selectAll();
    if (keys.isEmpty()) {
        press(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, keys);
    }
}

// Pastes text with Ctrl+V over a spin field's whole text.
inline void pasteInto(QAbstractSpinBox* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->selectAll();
    press(field, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace zentrel::test
