/*
 * Edits the week's opening hours in a dialog. Each day's eight fields and the four switch-off
 * fields open an hour or minute menu, and the choice passes through the WeekHours rules before
 * refresh redraws every field, its unsendable message, the enabled states, the two check boxes and
 * the week chart. Showing the window clears the validated fields and reloads the week from the
 * settings file. Validating checks that every field can be sent, builds the send fields, stores
 * the week and accepts. askForSend runs the window modally and returns those fields, while
 * openForOwnSend shows it without blocking and sets m_ownSend so that validating also emits
 * sendRequested.
 */
#include "ui/ttimeform.h"
#include "ui_ttimeform.h"

#include "app/settings/inifile.h"
#include "schedule/schedulestore.h"
#include "schedule/sendablefields.h"
#include "ui/choicefield.h"
#include "ui/runflags.h"
#include "ui/settingswritereport.h"
#include "ui/tfrmnonstopmsg.h"
#include "ui/timemenus.h"

#include <QMessageBox>

#include <utility>

namespace {

// Object names of a day's fields: starth<day>_<period>, as the settings keys.
const char *const kFieldPrefixes[WeekHours::FieldsPerDay] = {"starth", "startm", "endh", "endm",
                                                             "starth", "startm", "endh", "endm"};

// Builds prefix, then day, then period: indexes 0 to 3 are period 1 and 4 to 7 are period 2, so
// day 3, index 6 gives "endh3_2".
QString dayFieldName(int day, int index)
{
    return QStringLiteral("%1%2_%3").arg(QLatin1String(kFieldPrefixes[index])).arg(day).arg(index / 4 + 1);
}

// Hour and minute alternate through a day's eight fields and the four switch-off fields, so an
// even index gets the hour menu.
bool isHourField(int index)
{
    return index % 2 == 0;
}

// A choice the rule refuses is reported in a warning box with the rule's message; an accepted
// choice shows nothing.
void showRuleFailure(QWidget *parent, const Result<void> &result)
{
    if (!result)
        QMessageBox::warning(parent, QString(), result.error().message);
}

} // namespace

TtimeForm::TtimeForm(const HomeFolder &home, RunFlags &flags, TfrmNonStopMsg &nonStopMessage, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TtimeForm>())
    , m_home(home)
    , m_flags(flags)
    , m_nonStopMessage(nonStopMessage)
{
    m_ui->setupUi(this);
    m_menus = new TimeMenus(this);
    // Each name must exist in the form, because connectFields and refresh use every pointer
    // without a check.
    for (int day = 1; day <= WeekHours::Days; ++day) {
        for (int i = 0; i < WeekHours::FieldsPerDay; ++i)
            m_dayFields[day - 1][i] = findChild<ChoiceField *>(dayFieldName(day, i));
    }
    // The order matters: switchOffField indexes this array by the SwitchOffField value.
    m_switchOffFields = {m_ui->NormalCloseth, m_ui->NormalClosetm, m_ui->NormalStartth, m_ui->NormalStarttm};

    connectFields();
    connect(m_ui->chkNonStop, &QCheckBox::clicked, this, &TtimeForm::changeMasterNonStop);
    connect(m_ui->NormalCheck, &QCheckBox::clicked, this, &TtimeForm::changeSwitchOffInUse);
    connect(m_ui->btnHelp, &QPushButton::clicked, this, &TtimeForm::showHelp);
    connect(m_ui->btnValider, &QPushButton::clicked, this, &TtimeForm::validate);

    // The text exists from construction, built from the editor defaults, before any settings are
    // read.
    m_hoursText = buildHoursText(m_week);
    refresh();
}

TtimeForm::~TtimeForm() = default;

std::optional<WeekSendFields> TtimeForm::askForSend()
{
    // A modal step must not emit sendRequested, so a flag left by an earlier non-blocking opening
    // is cleared first.
    m_ownSend = false;
    // exec goes through showEvent, which clears m_validated and reloads the week; any close other
    // than accept yields nothing.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_validated;
}

void TtimeForm::openForOwnSend()
{
    // Set before showing so that validate reads it when "Valider" is pressed in this window.
    m_ownSend = true;
    show();
    raise();
    activateWindow();
}

void TtimeForm::connectFields()
{
    for (int day = 1; day <= WeekHours::Days; ++day) {
        for (int i = 0; i < WeekHours::FieldsPerDay; ++i) {
            const auto field = static_cast<DayField>(i);
            ChoiceField *edit = dayField(day, field);
            // The menu choice reaches chooseDayField with this field's day and position captured.
            connectField(edit, isHourField(i),
                         [this, day, field](const QString &v) { chooseDayField(day, field, v); });
            // Focus keys are ignored, so tabbing into or out of a field never triggers the
            // automatic advance.
            connect(edit, &ChoiceField::keyReleased, this, [this, day, field](int key) {
                if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Shift)
                    advanceFocus(day, field);
            });
        }
    }
    // The switch-off fields get menus only; they have no automatic advance.
    for (int i = 0; i < 4; ++i) {
        const auto field = static_cast<SwitchOffField>(i);
        connectField(switchOffField(field), isHourField(i),
                     [this, field](const QString &v) { chooseSwitchOff(field, v); });
    }
}

void TtimeForm::connectField(ChoiceField *field, bool hourMenu, std::function<void(const QString &)> rule)
{
    const auto kind = hourMenu ? TimeMenus::Kind::Hour : TimeMenus::Kind::Minute;
    // The menu opens at the requested point and calls the rule with the chosen text.
    connect(field, &ChoiceField::choiceRequested, this,
            [this, kind, rule = std::move(rule)](const QPoint &at) { m_menus->open(kind, at, rule); });
}

void TtimeForm::loadEditor()
{
    // Reads a fresh snapshot of the settings file on each call.
    loadEditor(IniFile(m_home.settingsFile()).snapshot());
}

void TtimeForm::loadEditor(const IniValues &settings)
{
    m_week = loadWeekHours(settings);
    m_hoursText = buildHoursText(m_week);
    // Set even when loading happens while the window is hidden.
    m_shownNotValidated = true;
    refresh();
}

bool TtimeForm::restoreFromText(const QString &hoursText)
{
    // A text that parseHoursText cannot read returns false before anything changes.
    const auto week = parseHoursText(hoursText);
    if (!week)
        return false;
    m_week = *week;
    storeWeek();
    m_hoursText = buildHoursText(m_week);
    refresh();
    return true;
}

void TtimeForm::showEvent(QShowEvent *event)
{
    // Cleared first so that validatedFields reports only a validation made during this showing.
    m_validated.reset();
    loadEditor();
    QDialog::showEvent(event);
}

void TtimeForm::done(int result)
{
    // For a dialog that is not visible, done keeps the saved text and the flags as they are.
    if (isVisible()) {
        m_savedHoursText = m_hoursText;
        m_shownNotValidated = false;
        m_ownSend = false;
    }
    QDialog::done(result);
}

void TtimeForm::chooseDayField(int day, DayField field, const QString &value)
{
    showRuleFailure(this, m_week.chooseField(day, field, value));
    // Runs whether or not the rule accepted the choice, so every field shows the current state of
    // WeekHours.
    refresh();
}

void TtimeForm::chooseSwitchOff(SwitchOffField field, const QString &value)
{
    showRuleFailure(this, m_week.chooseSwitchOff(field, value));
    refresh();
}

void TtimeForm::advanceFocus(int day, DayField field)
{
    const int index = static_cast<int>(field);
    // Moves on only when the field holds two characters and is not the day's last; for example,
    // "09" in S1h goes to S1m, while E2m stays.
    if (dayField(day, field)->text().size() != 2 || index + 1 >= WeekHours::FieldsPerDay)
        return;
    dayField(day, static_cast<DayField>(index + 1))->setFocus(Qt::TabFocusReason);
}

void TtimeForm::changeMasterNonStop(bool nonStop)
{
    m_week.setAllNonStop(nonStop);
    refresh();
    // The warning panel appears only when the run flag asks for it, and it is shown modally.
    if (!m_flags.showNonStopWarning)
        return;
    m_nonStopMessage.showPanel(nonStop ? NonStopPanel::Set : NonStopPanel::Cleared);
    m_nonStopMessage.exec();
}

void TtimeForm::changeSwitchOffInUse(bool inUse)
{
    m_week.setSwitchOffInUse(inUse);
    refresh();
}

void TtimeForm::showHelp()
{
    // Without message texts, the help box opens empty.
    const QString help = m_messages ? m_messages(MessageId::AskTimeClose) : QString();
    QMessageBox box(QMessageBox::Question, QString(), help, QMessageBox::Ok, this);
    box.exec();
}

void TtimeForm::validate()
{
    // A field the send would carry that is not a time stops it before any frame.
    if (const auto bad = firstUnsendableField(m_week)) {
        QMessageBox::warning(this, QString(), bad->message());
        return;
    }
    // Built before the store, so a week that cannot be stored still leaves the send fields ready.
    m_validated = buildWeekSendFields(m_week);
    storeWeek();
    m_hoursText = buildHoursText(m_week);
    m_shownNotValidated = false;
    // Read and cleared before accept, because accept calls done, which clears m_ownSend while the
    // window is visible; reading it afterwards would always give false.
    const bool ownSend = std::exchange(m_ownSend, false);
    accept();
    // Emitted after the window has closed, with the fields just validated.
    if (ownSend)
        emit sendRequested(*m_validated);
}

void TtimeForm::storeWeek()
{
    const IniFile settings(m_home.settingsFile());
    IniFile::Edit edit(settings);
    saveWeekHours(m_week, edit);
    // A failed commit is reported with the file path and the error; the week stays as edited in
    // memory.
    if (const Result<void> saved = edit.commit(); !saved)
        reportSettingsNotSaved(this, m_messages, settings.path(), saved.error());
}

void TtimeForm::refresh()
{
    for (int day = 1; day <= WeekHours::Days; ++day) {
        for (int i = 0; i < WeekHours::FieldsPerDay; ++i) {
            const auto field = static_cast<DayField>(i);
            const auto bad = unsendableDayField(m_week, day, field);
            ChoiceField *edit = dayField(day, field);
            // An empty message means the field can be sent.
            edit->showValue(m_week.field(day, field), bad ? bad->message() : QString());
            // A non-stop day's fields are disabled but keep their values.
            edit->setEnabled(!m_week.nonStop(day));
        }
    }
    for (int i = 0; i < 4; ++i) {
        const auto field = static_cast<SwitchOffField>(i);
        const auto bad = unsendableSwitchOffField(m_week, field);
        switchOffField(field)->showValue(m_week.switchOff(field), bad ? bad->message() : QString());
        switchOffField(field)->setEnabled(m_week.switchOffInUse());
    }
    // The master box mirrors Monday's non-stop state only.
    m_ui->chkNonStop->setChecked(m_week.nonStop(1));
    m_ui->NormalCheck->setChecked(m_week.switchOffInUse());
    m_ui->weekChart->setWeek(m_week);
}

ChoiceField *TtimeForm::dayField(int day, DayField field) const
{
    // Days are numbered from 1, so a valid day runs from 1 to Days.
    return m_dayFields[day - 1][static_cast<int>(field)];
}

ChoiceField *TtimeForm::switchOffField(SwitchOffField field) const
{
    return m_switchOffFields[static_cast<int>(field)];
}
