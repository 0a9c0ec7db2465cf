#pragma once

#include "app/programfileactions.h"
#include "app/ttpform.h"
#include "program/placeholderpicture.h"
#include "tests/app/fakeprogramfiledialogs.h"
#include "tests/app/startededitor.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/editorpanel.h"
#include "ui/programarea.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Answers the modal windows of a test as they open, in order: each answer
// gets the window and returns whether it took it. The questions asked are
// kept by their text. A window no answer is left for is rejected and noted,
// so that a test never waits on it.
class ModalAnswers : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    ModalAnswers()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answerOpenWindow(); });
        m_timer.start();
    }

    void add(Answer answer) { m_answers.append(std::move(answer)); }
    // A yes/no question answered with `button`.
    void question(QMessageBox::StandardButton button)
    {
        add([this, button](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr) << modal->objectName().toStdString();
            asked.append(box->text());
            box->button(button)->click();
        });
    }
    // A dialog answered by clicking its child `name`.
    void clickIn(const char *name)
    {
        add([name](QWidget *modal) {
            auto *button = modal->findChild<QAbstractButton *>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << modal->objectName().toStdString() << ' ' << name;
            button->click();
        });
    }
    bool allUsed() const { return m_answers.isEmpty(); }

    QStringList asked;      // texts of the questions answered
    QStringList unexpected; // windows that opened with no answer left

private:
    void answerOpenWindow()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (m_answers.isEmpty()) {
            const auto *box = qobject_cast<QMessageBox *>(modal);
            unexpected.append(box ? box->text() : modal->objectName());
            QMetaObject::invokeMethod(modal, "reject");
            return;
        }
        m_answers.takeFirst()(modal);
    }

    QTimer m_timer;
    QList<Answer> m_answers;
};

// The main window on a home folder with one known cross of the large family
// (class 2), three animations and named effects, shown and ready for a start
// button. Widgets are reached by their names, as the user and the
// translations reach them.
class EditingWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        testsupport::writeBytes(dir.filePath("vividivu.ini"), "[AnimationList]\nLDList=1,2,3\n"
                                                              "[Language]\nLanguage=ENGLISH\n"
                                                              "[mode]\ncount=17\nmode1=Static\nmode2=Blink\n"
                                                              "mode3=Slide left\nmode4=Slide right\n");
        for (const char *folder : {"Regedit", "Data1/HD", "Data1/GB", "Data2/HD", "temp"})
            QDir(dir.path()).mkpath(folder);
        addKnownCross("LD010-0006");
        editor = std::make_unique<StartedEditor>(HomeFolder(dir.path()));
        window = std::make_unique<Ttpform>(*editor, QString());
        window->programFiles()->setDialogs(std::make_unique<FakeDialogs>(files));
        window->show();
    }

    void TearDown() override
    {
        if (window)
            window->close();
        window.reset();
        editor.reset();
    }

    void addKnownCross(const char *serial)
    {
        testsupport::writeBytes(dir.filePath(QStringLiteral("Regedit/%1.ini").arg(QLatin1String(serial))),
                                "[system]\nusing=0\n");
    }

    template <typename T = QAbstractButton> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *name) const { child(name)->click(); }
    QListWidget *normalList() const { return child<QListWidget>("listview2"); }
    QListWidget *specialList() const { return child<QListWidget>("ListView3"); }
    ProgramModel &programs() const { return editor->programs(); }

    QStringList captions(QListWidget *list) const
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }

    // A left click on entry `row` of a list, as the user makes it.
    void clickEntry(QListWidget *list, int row) const
    {
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    // START with an empty program, then `kinds` each committed with OK.
    void startWith(std::initializer_list<const char *> kinds)
    {
        click("btn11");
        for (const char *kind : kinds) {
            click(kind);
            click("OK");
        }
    }

    QTemporaryDir dir;
    DialogLog files;
    std::unique_ptr<StartedEditor> editor;
    std::unique_ptr<Ttpform> window;
};
