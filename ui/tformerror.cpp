/*
 * Drives the communication window through one exchange. beginOperation clears the run's finished
 * flag, resets status, progress, summary and Cancel, and shows the window; the link's reports then
 * update status, progress and summary; finishOperation sets the flag and enables OK. The flag
 * lives in the shared RunFlags, so reject, the OK button and showEvent all read the same state,
 * and closing the window consumes it. On each show, the help text of the configured language and
 * the support address are read afresh from the settings file.
 */
#include "ui/tformerror.h"
#include "ui_tformerror.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"
#include "link/linkworker.h"
#include "ui/languagepanels.h"
#include "ui/runflags.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPalette>

#include <utility>

namespace {

// What a title bar needs beside its text: the window's icon and its buttons.
constexpr int kTitleBarControls = 160;

// Window managers draw the title in a bold font: the window is kept wide
// enough for it, so that fitting a short status ("patientez svp...") never
// clips the title.
int widthForTitle(const QWidget &window)
{
    // Example: a title 200 pixels wide in bold gives a minimum width of 360.
    QFont font = window.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarControls;
}

} // namespace

Tformerror::Tformerror(const HomeFolder &home, RunFlags &flags, MessageTextLookup messages, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Tformerror>())
    , m_home(home)
    , m_flags(flags)
    , m_messages(std::move(messages))
{
    m_ui->setupUi(this);
    initConnections();

    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Only the English help label starts visible; on each show, showLanguageHelp picks the label
    // of the configured language.
    for (QLabel *label : {m_ui->lblHelpFrancais, m_ui->lblHelpNederlands, m_ui->lblHelpItaliano})
        label->setVisible(false);
    m_ui->pnlHelp->setVisible(false);
    m_ui->memSummary->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_ui->memSummary->setVisible(false);
    m_ui->btnCancel->setVisible(false);
    setMinimumWidth(widthForTitle(*this));
}

Tformerror::~Tformerror() = default;

// A language gives the window another title.
void Tformerror::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        setMinimumWidth(widthForTitle(*this));
    QDialog::changeEvent(event);
}

void Tformerror::initConnections()
{
    // OK goes through reject, so it too is refused until the exchange has finished.
    connect(m_ui->btnOK, &QPushButton::clicked, this, &Tformerror::reject);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, [this] {
        // Disabled at once, so Cancel asks only once per send; setCancellable enables it again.
        m_ui->btnCancel->setEnabled(false);
        emit cancelRequested();
    });
}

QString Tformerror::statusText() const
{
    return m_ui->lblStatus->text();
}

QString Tformerror::summaryText() const
{
    return m_ui->memSummary->toPlainText();
}

bool Tformerror::isSummaryShown() const
{
    return !m_ui->memSummary->isHidden();
}

bool Tformerror::isCancelShown() const
{
    return !m_ui->btnCancel->isHidden();
}

bool Tformerror::isHelpPanelShown() const
{
    return !m_ui->pnlHelp->isHidden();
}

void Tformerror::showEvent(QShowEvent *event)
{
    // OK is enabled only if the exchange has already finished, so a window shown in the middle of
    // an exchange cannot be dismissed.
    m_ui->btnOK->setEnabled(m_flags.operationFinished);
    m_ui->pnlHelp->setVisible(false);
    showLanguageHelp();
    QDialog::showEvent(event);
}

void Tformerror::showLanguageHelp()
{
    const IniValues settings = IniFile(m_home.settingsFile()).snapshot();
    showPanelOfLanguage(
        {m_ui->lblHelpFrancais, m_ui->lblHelpEnglish, m_ui->lblHelpNederlands, m_ui->lblHelpItaliano},
        vividivu::language::read(settings));
    const QString address =
        settings.readString(vividivu::system::section(), supportAddressKey(), defaultSupportAddress())
            .toHtmlEscaped();
    m_ui->lblSupportAddress->setText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address));
}

void Tformerror::beginOperation(const QString &status)
{
    m_flags.operationFinished = false;
    showStatus(status, StatusColour::Green);
    m_ui->pbSend->setValue(0);
    m_ui->btnOK->setEnabled(false);
    m_ui->pnlHelp->setVisible(false);
    showSummary(QString());
    setCancellable(false);
    show();
    raise();
}

void Tformerror::showMessage(MessageId message, StatusColour colour)
{
    showStatus(m_messages(message), colour);
}

void Tformerror::showStatus(const QString &text, StatusColour colour)
{
    QPalette palette = m_ui->lblStatus->palette();
    switch (colour) {
    case StatusColour::Green:
        palette.setColor(QPalette::WindowText, Qt::darkGreen);
        break;
    case StatusColour::Red:
        palette.setColor(QPalette::WindowText, Qt::red);
        break;
    }
    m_ui->lblStatus->setPalette(palette);
    m_ui->lblStatus->setText(text);
}

void Tformerror::setProgress(int percent)
{
    m_ui->pbSend->setValue(percent);
}

void Tformerror::showHelpPanel()
{
    m_ui->pnlHelp->setVisible(true);
}

void Tformerror::setCancellable(bool cancellable)
{
    m_ui->btnCancel->setVisible(cancellable);
    m_ui->btnCancel->setEnabled(cancellable);
}

void Tformerror::showSummary(const QString &text)
{
    m_ui->memSummary->setPlainText(text);
    m_ui->memSummary->setVisible(!text.isEmpty());
    // The window grows or shrinks as the summary is shown or hidden.
    adjustSize();
}

void Tformerror::finishOperation()
{
    m_flags.operationFinished = true;
    m_ui->btnOK->setEnabled(true);
}

void Tformerror::reject()
{
    // A close request while an exchange runs is refused.
    if (!m_flags.operationFinished)
        return;
    // Closing consumes the flag: the next show disables OK until another finishOperation.
    m_flags.operationFinished = false;
    QDialog::reject();
}
