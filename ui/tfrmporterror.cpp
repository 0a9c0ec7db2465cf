/*
 * Shows the port-error dialog in either a driver state or an access-denied state, and picks its
 * language panel from the settings each time it is shown. The constructor hides three of the four
 * language labels, fills the access-denied text and starts in the driver state. setAccessDenied
 * then switches between the access-denied label and the driver panel. visibleText returns
 * whichever one is showing, as plain text, and every language label's link goes out through
 * faqRequested.
 */
#include "ui/tfrmporterror.h"
#include "ui_tfrmporterror.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"
#include "link/linkresult.h"
#include "ui/languagepanels.h"

#include <QTextDocumentFragment>

TfrmPortError::TfrmPortError(const HomeFolder &home, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmPortError>())
    , m_home(home)
{
    m_ui->setupUi(this);
    initConnections();

    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Until showEvent picks a panel, only the English label stays visible.
    for (QLabel *label : {m_ui->lblFrancais, m_ui->lblNederlands, m_ui->lblItaliano})
        label->setVisible(false);
    m_ui->lblAccessDenied->setText(portAccessAdvice());
    setAccessDenied(false);
}

void TfrmPortError::setAccessDenied(bool denied)
{
    m_ui->lblAccessDenied->setVisible(denied);
    m_ui->pnlDriver->setVisible(!denied);
}

TfrmPortError::~TfrmPortError() = default;

void TfrmPortError::initConnections()
{
    for (QLabel *label : {m_ui->lblFrancais, m_ui->lblEnglish, m_ui->lblNederlands, m_ui->lblItaliano})
        connect(label, &QLabel::linkActivated, this, &TfrmPortError::faqRequested);
}

void TfrmPortError::showEvent(QShowEvent *event)
{
    // The language is read from the settings file again on every show, so a language changed after
    // the dialog was built is still used.
    showPanelOfLanguage({m_ui->lblFrancais, m_ui->lblEnglish, m_ui->lblNederlands, m_ui->lblItaliano},
                        vividivu::language::read(IniFile(m_home.settingsFile()).snapshot()));
    QDialog::showEvent(event);
}

QString TfrmPortError::visibleText() const
{
    // The access-denied text takes priority over the panels. isHidden looks only at the widget's
    // own flag, so the answer is the same while the dialog is off screen, where isVisible would
    // always be false.
    if (!m_ui->lblAccessDenied->isHidden())
        return m_ui->lblAccessDenied->text();
    for (const QLabel *label :
         {m_ui->lblFrancais, m_ui->lblEnglish, m_ui->lblNederlands, m_ui->lblItaliano}) {
        if (!label->isHidden())
            return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
    return {};
}
