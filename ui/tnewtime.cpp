/*
 * Edits the special periods. Date edits, time fields and not-used boxes each change m_periods, and
 * refresh then redraws every control from it. The periods are loaded from the settings on every
 * show. validate checks them, builds the text to send and stores them, and askForSend returns that
 * text only when the dialog was accepted. The same text is rebuilt after each load, restore and
 * validation, and done keeps a copy of it whenever the visible dialog closes.
 */
#include "ui/tnewtime.h"
#include "ui_tnewtime.h"

#include "app/settings/inifile.h"
#include "schedule/schedulestore.h"
#include "schedule/sendablefields.h"
#include "schedule/specialhourstext.h"
#include "ui/choicefield.h"
#include "ui/settingswritereport.h"
#include "ui/timemenus.h"

#include <QKeyEvent>
#include <QMessageBox>

#include <utility>

namespace {

// Dates come from the calendar only: typing in a date field would run the
// chain on every half-typed date. These keys still reach the field.
bool isCalendarKey(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Down:
        // Alt+Down, like F4, opens the calendar; a plain Down would step the date.
        return event.modifiers() & Qt::AltModifier;
    default:
        return false;
    }
}

} // namespace

TnewTime::TnewTime(const HomeFolder &home, Today today, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TnewTime>())
    , m_home(home)
    , m_today(std::move(today))
    , m_periods(SpecialPeriods::startingOn(m_today()))
{
    m_ui->setupUi(this);
    m_menus = new TimeMenus(this);
    for (int instant = 1; instant <= SpecialPeriods::Instants; ++instant)
        m_dates[instant - 1] = findChild<QDateEdit *>(QStringLiteral("dtpDate%1").arg(instant));
    for (int index = 1; index <= SpecialPeriods::Fields; ++index)
        m_fields[index - 1] = findChild<ChoiceField *>(QStringLiteral("SpecialTime%1").arg(index));

    connectControls();
    m_specialHoursText = buildSpecialHoursText(m_periods);
    refresh();
}

TnewTime::~TnewTime() = default;

std::optional<QString> TnewTime::askForSend()
{
    // m_validated is cleared on each show and set only by validate, so an accepted dialog returns
    // the text of that validation.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_validated;
}

void TnewTime::connectControls()
{
    for (int instant = 1; instant <= SpecialPeriods::Instants; ++instant) {
        QDateEdit *edit = m_dates[instant - 1];
        edit->installEventFilter(this);
        connect(edit, &QDateEdit::dateChanged, this,
                [this, instant](const QDate &date) { chooseDate(instant, date); });
    }
    for (int index = 1; index <= SpecialPeriods::Fields; ++index) {
        // Odd fields open the hour menu and even ones the minute menu: field 1 is an hour, field 2
        // a minute, field 3 an hour.
        const auto kind = index % 2 == 1 ? TimeMenus::Kind::Hour : TimeMenus::Kind::Minute;
        connect(m_fields[index - 1], &ChoiceField::choiceRequested, this,
                [this, index, kind](const QPoint &at) {
                    m_menus->open(kind, at, [this, index](const QString &v) { chooseField(index, v); });
                });
    }
    const QCheckBox *boxes[] = {m_ui->SpecialTimeCheck1, m_ui->SpecialTimeCheck2, m_ui->SpecialTimeCheck3};
    for (int row = 1; row <= SpecialPeriods::Rows; ++row) {
        connect(boxes[row - 1], &QCheckBox::clicked, this,
                [this, row](bool notUsed) { changeNotUsed(row, notUsed); });
    }
    connect(m_ui->btnValider, &QPushButton::clicked, this, &TnewTime::validate);
}

bool TnewTime::eventFilter(QObject *watched, QEvent *event)
{
    // Only the date edits are filtered, so the wheel cannot change their dates.
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() == QEvent::KeyPress && !isCalendarKey(*static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TnewTime::loadPeriods()
{
    m_shownNotValidated = true;
    const Result<void> result =
        loadSpecialPeriods(IniFile(m_home.settingsFile()).snapshot(), m_today(), m_periods);
    // The controls are redrawn before any failure message, so they show whatever was loaded.
    refresh();
    if (!result) {
        showFailure(result.error().message);
        return;
    }
    // The text is rebuilt only after a load that succeeded.
    m_specialHoursText = buildSpecialHoursText(m_periods);
}

bool TnewTime::restoreFromText(const QString &specialHoursText)
{
    const SpecialRestore restore = parseSpecialHoursText(specialHoursText);
    switch (restore.outcome) {
    case SpecialRestore::Outcome::NotASchedule:
        return false;
    case SpecialRestore::Outcome::Failed:
        showFailure(restore.message);
        return false;
    case SpecialRestore::Outcome::Restored:
        break;
    }
    // Restored periods are stored to the settings right away, as well as shown.
    m_periods = restore.periods;
    storePeriods();
    m_specialHoursText = buildSpecialHoursText(m_periods);
    refresh();
    return true;
}

void TnewTime::showEvent(QShowEvent *event)
{
    m_validated.reset();
    QDialog::showEvent(event);
    loadPeriods();
}

void TnewTime::done(int result)
{
    if (isVisible()) {
        // The copy is taken only when the dialog was actually on screen.
        m_savedSpecialHoursText = m_specialHoursText;
        m_shownNotValidated = false;
    }
    QDialog::done(result);
}

void TnewTime::chooseDate(int instant, const QDate &date)
{
    const Result<void> result = m_periods.chooseDate(instant, date);
    // Redrawing from the model after a rejected change puts the controls back to the values that
    // are still held.
    refresh();
    if (!result)
        showFailure(result.error().message);
}

void TnewTime::chooseField(int index, const QString &value)
{
    const Result<void> result = m_periods.chooseField(index, value);
    refresh();
    if (!result)
        showFailure(result.error().message);
}

void TnewTime::changeNotUsed(int row, bool notUsed)
{
    m_periods.setNotUsed(row, notUsed);
    refresh();
}

void TnewTime::validate()
{
    // A field the send would carry that is not a time stops it before any frame.
    if (const auto bad = firstUnsendableField(m_periods)) {
        QMessageBox::warning(this, QString(), bad->message());
        return;
    }
    m_validated = buildSpecialTimeness(m_periods);
    storePeriods();
    m_specialHoursText = buildSpecialHoursText(m_periods);
    m_shownNotValidated = false;
    accept();
}

void TnewTime::storePeriods()
{
    const IniFile settings(m_home.settingsFile());
    IniFile::Edit edit(settings);
    saveSpecialPeriods(m_periods, edit);
    // A failed save is reported, but the caller carries on as if it had worked.
    if (const Result<void> saved = edit.commit(); !saved)
        reportSettingsNotSaved(this, m_messages, settings.path(), saved.error());
}

void TnewTime::refresh()
{
    QCheckBox *boxes[] = {m_ui->SpecialTimeCheck1, m_ui->SpecialTimeCheck2, m_ui->SpecialTimeCheck3};
    for (int instant = 1; instant <= SpecialPeriods::Instants; ++instant) {
        QDateEdit *edit = m_dates[instant - 1];
        // Without the blocker, setDate would emit dateChanged and call chooseDate again.
        const QSignalBlocker blocker(edit);
        edit->setDate(m_periods.date(instant));
        // Two instants share each row: (instant + 1) / 2 puts instants 1 and 2 on row 1 and
        // instants 3 and 4 on row 2.
        edit->setEnabled(!m_periods.notUsed((instant + 1) / 2));
    }
    for (int index = 1; index <= SpecialPeriods::Fields; ++index) {
        const auto bad = unsendableSpecialField(m_periods, index);
        // A field that cannot be sent shows its reason; any other field shows an empty message.
        m_fields[index - 1]->showValue(m_periods.field(index), bad ? bad->message() : QString());
        // Four fields share each row: (index + 3) / 4 puts fields 1 to 4 on row 1 and fields 5 to
        // 8 on row 2.
        m_fields[index - 1]->setEnabled(!m_periods.notUsed((index + 3) / 4));
    }
    for (int row = 1; row <= SpecialPeriods::Rows; ++row)
        boxes[row - 1]->setChecked(m_periods.notUsed(row));
}

void TnewTime::showFailure(const QString &message)
{
    QMessageBox::critical(this, QString(), message);
}
