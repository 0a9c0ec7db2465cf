#pragma once

#include "app/settings/homefolder.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TlanguageForm;
}

// The language window: a drop-down list of the languages of the language
// folder and an OK button. On show the list is filled again and the language
// in use chosen, else "FRANCAIS" (no choice when there is neither). Only choosing is
// possible: typed characters are ignored. OK is enabled while a language is
// chosen; it hands the language over and closes the window.
class TlanguageForm : public QDialog
{
    Q_OBJECT

public:
    explicit TlanguageForm(const HomeFolder &home, QWidget *parent = nullptr);
    ~TlanguageForm() override;

    QString chosenLanguage() const;
    // The language in use, chosen when the window is shown.
    void setCurrentLanguage(const QString &language) { m_current = language; }

signals:
    void languageChosen(const QString &language);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillLanguages();
    void updateOk();
    void chooseLanguage();

    std::unique_ptr<Ui::TlanguageForm> m_ui;
    HomeFolder m_home;
    QString m_current;
};
