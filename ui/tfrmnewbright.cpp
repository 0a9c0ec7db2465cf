/*
 * Lets the user pick one of four brightness buttons for a program kind, stores the pick in the
 * settings file and produces the send field. askForSend runs the window modally as a step of a
 * send and returns the field, while openForOwnSend shows it non-modally and emits sendRequested on
 * OK. Each show reloads the stored choice through refresh; validate writes m_pending and accepts,
 * and done records the stored choice on any close.
 */
#include "ui/tfrmnewbright.h"
#include "ui_tfrmnewbright.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"
#include "ui/brightnesspictures.h"
#include "ui/settingswritereport.h"

#include <utility>

namespace {

// The notice page of each language that has one; other languages keep the
// page last shown.
std::optional<int> noticePageOf(const QString &language)
{
    const char *const languages[] = {"FRANCAIS", "ENGLISH", "ITALIANO", "NEDERLANDS"};
    for (int page = 0; page < 4; ++page) {
        // The page is the language's position in the list, so "ITALIANO" gives page 2.
        if (language == QLatin1String(languages[page]))
            return page;
    }
    return std::nullopt;
}

} // namespace

TfrmNewBright::TfrmNewBright(const HomeFolder &home, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmNewBright>())
    , m_home(home)
{
    m_ui->setupUi(this);
    m_buttons = {m_ui->btnBright1, m_ui->btnBright2, m_ui->btnBright3, m_ui->btnBright4};

    for (int index = 0; index < 4; ++index)
        connect(m_buttons[index], &QToolButton::clicked, this, [this, index] { pressButton(index); });
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmNewBright::validate);

    // No button is drawn as chosen until the first show loads the stored choice.
    drawButtons(std::nullopt);
}

TfrmNewBright::~TfrmNewBright() = default;

std::optional<QByteArray> TfrmNewBright::askForSend(ProgramKind kind)
{
    // Cleared so that OK in this modal run returns the field instead of emitting sendRequested.
    m_ownSend = false;
    setProgramKind(kind);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_sendField;
}

void TfrmNewBright::openForOwnSend()
{
    // No program is being edited from the menu: the normal program's choice.
    setProgramKind(ProgramKind::Normal);
    m_ownSend = true;
    show();
    raise();
    activateWindow();
}

int TfrmNewBright::noticePage() const
{
    return m_ui->pgcNotice->currentIndex();
}

BrightnessChoice TfrmNewBright::storedChoice() const
{
    return loadBrightnessChoice(IniFile(m_home.settingsFile()).snapshot(), m_kind);
}

void TfrmNewBright::showEvent(QShowEvent *event)
{
    showNoticeOfLanguage();
    refresh();
    m_shownNotValidated = true;
    QDialog::showEvent(event);
}

void TfrmNewBright::refresh()
{
    const BrightnessChoice stored = storedChoice();
    const std::optional<int> index = brightnessIndex(stored);
    // A stored choice that names no button leaves m_pending at its last valid value and draws none
    // chosen.
    if (index)
        m_pending = stored;
    drawButtons(index);
}

void TfrmNewBright::showNoticeOfLanguage()
{
    const QString language = vividivu::language::read(IniFile(m_home.settingsFile()).snapshot());
    if (const auto page = noticePageOf(language))
        m_ui->pgcNotice->setCurrentIndex(*page);
}

void TfrmNewBright::pressButton(int index)
{
    m_pending = brightnessChoiceForIndex(index);
    m_sendField = brightnessPressField(m_kind, index);
    drawButtons(index);
}

void TfrmNewBright::validate()
{
    m_shownNotValidated = false;
    {
        // The inner scope ends the edit and the file object before storedChoice reads the file
        // back below.
        const IniFile settings(m_home.settingsFile());
        IniFile::Edit edit(settings);
        saveBrightnessChoice(edit, m_kind, m_pending);
        if (const Result<void> saved = edit.commit(); !saved)
            reportSettingsNotSaved(this, m_messages, settings.path(), saved.error());
    }
    // The stored choice's button, or the pending one's when the stored choice names none.
    const int index = brightnessIndex(storedChoice()).value_or(*brightnessIndex(m_pending));
    m_sendField = brightnessOkField(m_kind, index);
    // Read before accept, because accept goes through done, which clears m_ownSend.
    const bool ownSend = std::exchange(m_ownSend, false);
    accept();
    if (ownSend)
        emit sendRequested(m_sendField);
}

void TfrmNewBright::done(int result)
{
    // Only a close of a shown window records the stored choice and clears the flags.
    if (isVisible()) {
        m_lastStored = storedChoice();
        m_shownNotValidated = false;
        m_ownSend = false;
    }
    QDialog::done(result);
}

void TfrmNewBright::drawButtons(std::optional<int> chosen)
{
    m_shownIndex = chosen;
    for (int index = 0; index < 4; ++index) {
        const bool isChosen = chosen == index;
        m_buttons[index]->setIcon(brightnessPicture(index, isChosen));
        QFont font = m_buttons[index]->font();
        font.setBold(isChosen);
        m_buttons[index]->setFont(font);
    }
}
