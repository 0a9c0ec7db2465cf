/*
 * Shows the about window in the configured language, with its web, mail and remote-assistance
 * links read from the settings file on each show; the window is then sized to the visible language
 * panel and centred. A double click on the service panel submits the service sequence to the link
 * worker, and the panel stays disabled until the worker's completion callback enables it again.
 * The assistance links keep their designer captions in a dynamic property, because showAddresses
 * rewrites their text and needs the caption each time.
 */
#include "ui/tfrmabout.h"
#include "ui_tfrmabout.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"
#include "link/linkworker.h"
#include "link/settingcommands.h"
#include "ui/languagepanels.h"
#include "ui/tformerror.h"

#include <QEvent>
#include <QScreen>

namespace {

constexpr char kCaptionProperty[] = "linkCaption";

QString link(const QString &target, const QString &caption)
{
    // Both the target and the caption are HTML-escaped, so characters in the settings values
    // cannot break the anchor markup.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), caption.toHtmlEscaped());
}

} // namespace

TfrmAbout::TfrmAbout(const HomeFolder &home, LinkWorker &worker, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmAbout>())
    , m_home(home)
    , m_worker(worker)
{
    m_ui->setupUi(this);
    m_ui->pnlService->installEventFilter(this);

    // The download links keep the caption of their panel; the address is a setting.
    for (QLabel *label : assistanceLinks())
        label->setProperty(kCaptionProperty, label->text());

    // English until a language says otherwise.
    for (QFrame *panel : {m_ui->pnlFrancais, m_ui->pnlNederlands, m_ui->pnlItaliano})
        panel->setVisible(false);
}

TfrmAbout::~TfrmAbout() = default;

QList<QLabel *> TfrmAbout::assistanceLinks() const
{
    return {m_ui->lnkAssistFrancais, m_ui->lnkAssistEnglish, m_ui->lnkAssistNederlands,
            m_ui->lnkAssistItaliano};
}

QFrame *TfrmAbout::visiblePanel() const
{
    for (QFrame *panel : {m_ui->pnlFrancais, m_ui->pnlEnglish, m_ui->pnlNederlands, m_ui->pnlItaliano}) {
        // The first panel that is not hidden wins; English is the fallback when all are hidden.
        if (!panel->isHidden())
            return panel;
    }
    return m_ui->pnlEnglish;
}

QFrame *TfrmAbout::servicePanel() const
{
    return m_ui->pnlService;
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    const IniValues settings = IniFile(m_home.settingsFile()).snapshot();
    showPanelOfLanguage({m_ui->pnlFrancais, m_ui->pnlEnglish, m_ui->pnlNederlands, m_ui->pnlItaliano},
                        vividivu::language::read(settings));
    showAddresses();
    fitToPanel(visiblePanel());
    centreOnScreen();
    QDialog::showEvent(event);
}

void TfrmAbout::showAddresses()
{
    const IniValues settings = IniFile(m_home.settingsFile()).snapshot();
    const QString section = vividivu::system::section();
    const QString web = settings.readString(section, webSiteKey(), defaultWebSite());
    const QString mail =
        settings.readString(section, Tformerror::supportAddressKey(), Tformerror::defaultSupportAddress());
    const QString assistance = settings.readString(section, remoteAssistanceKey(), defaultRemoteAssistance());
    for (QLabel *label :
         {m_ui->lnkWebFrancais, m_ui->lnkWebEnglish, m_ui->lnkWebNederlands, m_ui->lnkWebItaliano})
        label->setText(link(web, web));
    for (QLabel *label :
         {m_ui->lnkMailFrancais, m_ui->lnkMailEnglish, m_ui->lnkMailNederlands, m_ui->lnkMailItaliano})
        label->setText(link(QStringLiteral("mailto:") + mail, mail));
    for (QLabel *label : assistanceLinks())
        label->setText(link(assistance, label->property(kCaptionProperty).toString()));
}

// The window is as tall as its panel plus 10 pixels; the service panel keeps
// its place from the lower right corner.
void TfrmAbout::fitToPanel(QFrame *panel)
{
    const int panelWidth = width();
    QLayout *layout = panel->layout();
    // A layout whose height depends on its width is measured at the window's current width, so
    // wrapped text gets its full height.
    const int panelHeight = layout->hasHeightForWidth() ? layout->totalHeightForWidth(panelWidth)
                                                        : layout->totalSizeHint().height();
    panel->setGeometry(0, 0, panelWidth, panelHeight);
    // Fixed size: the user cannot resize the window, the width stays the current one, and only the
    // height follows the panel.
    setFixedSize(panelWidth, panelHeight + HeightBelowPanel);
    // ServiceFromRight and ServiceFromBottom are offsets from the lower right corner; raise puts
    // the panel above sibling widgets such as the language panels.
    m_ui->pnlService->move(width() - ServiceFromRight, height() - ServiceFromBottom);
    m_ui->pnlService->raise();
}

void TfrmAbout::centreOnScreen()
{
    const QScreen *display = screen();
    // A window that is not yet on a screen is left where it is.
    if (!display)
        return;
    QRect frame = frameGeometry(); // with the title bar and borders, when it has them
    // Centring the frame rather than the client area takes the title bar into account.
    frame.moveCenter(display->availableGeometry().center());
    move(frame.topLeft());
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->pnlService && event->type() == QEvent::MouseButtonDblClick) {
        sendServiceSequence();
        // The double click is consumed, so the panel does not also handle it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::sendServiceSequence()
{
    // The panel stays disabled until the worker calls back, whatever the outcome.
    m_ui->pnlService->setEnabled(false);
    // The outcome reaches the worker's reports as the command's step.
    m_worker.submit([](SettingCommands &commands) { static_cast<void>(commands.sendServiceSequence()); },
                    this, [this](bool) { m_ui->pnlService->setEnabled(true); });
}
