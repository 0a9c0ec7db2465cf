#pragma once

#include "app/i18n/messagetable.h"
#include "app/settings/homefolder.h"
#include "schedule/specialperiods.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class TnewTime;
}
class ChoiceField;
class QDateEdit;
class TimeMenus;

// The special-periods window: three rows of a start and an end, each a date
// chosen in a calendar and an hour and a minute chosen from menus, and a
// not-used box per row. The chain of SpecialPeriods keeps the six instants in
// order. "VALIDER" prepares the send field, stores the periods and accepts the
// window; it starts no send. Periods that cannot be stored are reported, and
// the send goes on with them. Closed any other way, the window is rejected: a
// send that asked for the periods ends.
class TnewTime : public QDialog
{
    Q_OBJECT

public:
    using Today = std::function<QDate()>;

    explicit TnewTime(const HomeFolder &home, Today today = &QDate::currentDate, QWidget *parent = nullptr);
    ~TnewTime() override;

    // The texts of the report of periods that could not be stored.
    void setMessageTexts(MessageTextLookup messages) { m_messages = std::move(messages); }

    // A step of a send: the window shown modally; the special opening-hours
    // text of the send once validated, nothing when it was closed without
    // "VALIDER".
    std::optional<QString> askForSend();

    // Reads the periods (missing or past dates become today). A stored date
    // that does not read shows "dd-MM-yyyy" and keeps the periods shown before.
    void loadPeriods();
    // Sets the periods from a special hours text and stores them. A text
    // without "-" changes nothing; a date that does not read shows a message
    // and changes nothing. True when the periods were restored.
    bool restoreFromText(const QString &specialHoursText);

    const SpecialPeriods &periods() const { return m_periods; }
    const QString &specialHoursText() const { return m_specialHoursText; }
    // The text as it was when the window was last closed.
    const QString &savedSpecialHoursText() const { return m_savedSpecialHoursText; }
    bool isShownNotValidated() const { return m_shownNotValidated; }
    // What "VALIDER" prepared since the window was last shown; nothing before.
    const std::optional<QString> &validatedTimeness() const { return m_validated; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls();
    void chooseDate(int instant, const QDate &date);
    void chooseField(int index, const QString &value);
    void changeNotUsed(int row, bool notUsed);
    void validate();
    void refresh();
    void storePeriods();
    void showFailure(const QString &message);

    std::unique_ptr<Ui::TnewTime> m_ui;
    HomeFolder m_home;
    Today m_today;
    TimeMenus *m_menus = nullptr;
    std::array<QDateEdit *, SpecialPeriods::Instants> m_dates{};
    std::array<ChoiceField *, SpecialPeriods::Fields> m_fields{};

    SpecialPeriods m_periods;
    QString m_specialHoursText;
    QString m_savedSpecialHoursText;
    std::optional<QString> m_validated;
    bool m_shownNotValidated = false;
    MessageTextLookup m_messages;
};
