#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Helpers for the window tests: modal boxes are answered from the event loop
// they run in, menus are chosen by their entry text.
namespace windowtesting {

// Runs `answer` on the next modal window once it is shown.
inline void answerNextModal(std::function<void(QWidget *)> answer)
{
    QTimer::singleShot(0, qApp, [answer = std::move(answer)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal)
            answer(modal);
    });
}

// Reads the text of the next message box and closes it.
inline void readNextMessage(QString &text)
{
    answerNextModal([&text](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            text = box->text();
            box->accept();
        }
    });
}

// A message table that names the key it was asked for, so that a test sees
// which message a window shows.
inline QString messageNamed(const QString &key)
{
    return QStringLiteral("message ") + key;
}

inline void clickChild(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    Q_ASSERT(button);
    button->click();
}

// Left-clicks a choice field and picks `value` in the menu that opens.
// Returns false when no menu opened.
inline bool chooseFromMenu(QWidget *window, const QString &field, const QString &value)
{
    auto *edit = window->findChild<QWidget *>(field);
    Q_ASSERT(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        if (!menu->isVisible())
            continue;
        for (QAction *action : menu->actions()) {
            if (action->text() == value) {
                action->trigger();
                menu->hide();
                return true;
            }
        }
    }
    return false;
}

// When VELTRANO_SCREENSHOTS names a folder, saves the window's picture there as
// NAME.png to be looked at (run the test under a real X server, for example
// xvfb-run with QT_QPA_PLATFORM=xcb); otherwise does nothing.
inline void saveScreenshot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace windowtesting
