/*
 * Shows and stores the BrightnessChoice of one program kind. The mode is a pair of radio buttons,
 * and the three levels sit in a QButtonGroup with ids 1 to 3. Each show reloads the stored choice
 * from the settings file, and the level box is enabled only in manual mode. Valider writes the
 * choice through an IniFile edit and accepts the window even when the commit fails, after
 * reporting the failure.
 */
#include "ui/tfrmbright.h"
#include "ui_tfrmbright.h"

#include "app/settings/inifile.h"
#include "ui/settingswritereport.h"

#include <QButtonGroup>

namespace {

// Ticks the button of `id` among radio buttons, or none when no button has it;
// exclusive radio buttons cannot be cleared one by one.
void checkOnly(const QList<QAbstractButton *> &buttons, const QList<int> &ids, int id)
{
    // Auto-exclusivity is lifted so every button can be left unchecked, then restored; an id no
    // button has, such as 4, unchecks them all.
    for (QAbstractButton *button : buttons)
        button->setAutoExclusive(false);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(ids[i] == id);
    for (QAbstractButton *button : buttons)
        button->setAutoExclusive(true);
}

} // namespace

TfrmBright::TfrmBright(const HomeFolder &home, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmBright>())
    , m_home(home)
{
    m_ui->setupUi(this);
    m_levels = new QButtonGroup(this);
    // The ids equal the stored level values, so checkedId() gives the level directly.
    m_levels->addButton(m_ui->rbLow, 1);
    m_levels->addButton(m_ui->rbNormal, 2);
    m_levels->addButton(m_ui->rbStrong, 3);

    connect(m_ui->rbAuto, &QRadioButton::toggled, this, &TfrmBright::changeMode);
    connect(m_ui->btnValider, &QPushButton::clicked, this, &TfrmBright::validate);
    connect(m_ui->btnQuitter, &QPushButton::clicked, this, &QDialog::reject);

    // Automatic is the state shown before any stored choice is loaded.
    m_ui->rbAuto->setChecked(true);
    changeMode();
}

TfrmBright::~TfrmBright() = default;

void TfrmBright::showEvent(QShowEvent *event)
{
    loadChoice();
    QDialog::showEvent(event);
}

void TfrmBright::loadChoice()
{
    const BrightnessChoice stored = loadBrightnessChoice(IniFile(m_home.settingsFile()).snapshot(), m_kind);
    // A stored value outside its range leaves no button ticked.
    checkOnly({m_ui->rbAuto, m_ui->rbManual}, {1, 2}, stored.automatic);
    // The button group keeps its own exclusivity, so it must be lifted as well for the levels to
    // end with none ticked.
    m_levels->setExclusive(false);
    checkOnly({m_ui->rbLow, m_ui->rbNormal, m_ui->rbStrong}, {1, 2, 3}, stored.level);
    m_levels->setExclusive(true);
    changeMode();
}

BrightnessChoice TfrmBright::choice() const
{
    if (!m_ui->rbManual->isChecked())
        return BrightnessChoice::automaticChoice();
    const int level = m_levels->checkedId();
    // checkedId() is -1 when no level is ticked, which falls back to level 1.
    return BrightnessChoice::manual(level > 0 ? level : 1);
}

void TfrmBright::changeMode()
{
    m_ui->grpLevel->setEnabled(!m_ui->rbAuto->isChecked());
}

void TfrmBright::validate()
{
    const IniFile settings(m_home.settingsFile());
    IniFile::Edit edit(settings);
    saveBrightnessChoice(edit, m_kind, choice());
    if (const Result<void> saved = edit.commit(); !saved)
        reportSettingsNotSaved(this, m_messages, settings.path(), saved.error());
    accept();
}
