/*
 * Fills the language drop-down from the language folder on every showing and preselects the
 * current language. OK stays enabled only while a non-empty choice exists, and the list takes no
 * typed keys. setCurrentLanguage must come before the window is shown to affect the preselection.
 */
#include "ui/tlanguageform.h"
#include "ui_tlanguageform.h"

#include "app/i18n/languagefile.h"
#include "app/i18n/languagelist.h"

#include <QKeyEvent>

TlanguageForm::TlanguageForm(const HomeFolder &home, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TlanguageForm>())
    , m_home(home)
{
    m_ui->setupUi(this);

    connect(m_ui->cbbLanguage, &QComboBox::currentTextChanged, this, &TlanguageForm::updateOk);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TlanguageForm::chooseLanguage);
    m_ui->cbbLanguage->installEventFilter(this);

    updateOk();
}

TlanguageForm::~TlanguageForm() = default;

QString TlanguageForm::chosenLanguage() const
{
    return m_ui->cbbLanguage->currentText();
}

void TlanguageForm::showEvent(QShowEvent *event)
{
    fillLanguages();
    QDialog::showEvent(event);
}

void TlanguageForm::fillLanguages()
{
    m_ui->cbbLanguage->clear();
    const QStringList languages = listLanguages(languageFolder(m_home));
    m_ui->cbbLanguage->addItems(languages);
    // m_current is read here, so a language set after showing only counts at the next showing.
    m_ui->cbbLanguage->setCurrentIndex(preselectedLanguage(languages, m_current));
    updateOk();
}

void TlanguageForm::updateOk()
{
    // The choice is empty when the folder lists no language, or when nothing could be preselected.
    m_ui->btnOK->setEnabled(!chosenLanguage().isEmpty());
}

void TlanguageForm::chooseLanguage()
{
    const QString language = chosenLanguage();
    // This repeats the OK button's own rule for any other caller.
    if (language.isEmpty())
        return;
    emit languageChosen(language);
    accept();
}

// Typed characters would pick the language whose name starts with them; the
// list is for choosing only. The arrow keys still move the choice.
bool TlanguageForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->cbbLanguage && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys with printable text are swallowed. Arrow keys and Tab carry no printable text, so
        // they get through.
        if (!key->text().trimmed().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
