#pragma once

#include "app/i18n/messagetable.h"
#include "app/settings/homefolder.h"
#include "schedule/hourstext.h"
#include "schedule/weekhours.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class TtimeForm;
}
class ChoiceField;
class IniValues;
class TfrmNonStopMsg;
class TimeMenus;
struct RunFlags;

// The opening-hours editor ("Heures d'ouverture"): the week's two periods per
// day, non-stop, and the daily switch-off time. Values are chosen from the hour
// and minute menus; the rules of WeekHours keep them consistent.
//
// Loading reads the week from vividivu.ini each time the window is shown (and
// once at start, hidden, so that the hours text is ready for a send). "Valider"
// prepares the send fields, stores the week (a week that cannot be stored is
// reported, the send goes on with it) and accepts the window; closed any other
// way, it is rejected: a send that asked for the hours ends.
class TtimeForm : public QDialog
{
    Q_OBJECT

public:
    TtimeForm(const HomeFolder &home, RunFlags &flags, TfrmNonStopMsg &nonStopMessage,
              QWidget *parent = nullptr);
    ~TtimeForm() override;

    // A step of a send: the window shown modally; the send fields once
    // validated, nothing when it was closed without "Valider".
    std::optional<WeekSendFields> askForSend();
    // The menu entry: the window shown without blocking; "Valider" then asks
    // for the opening hours alone to be sent.
    void openForOwnSend();

    // Reads the week, sets the master non-stop box from Monday (without the
    // warning) and rebuilds the hours text. Marks the editor shown and not
    // validated.
    void loadEditor();
    // The same from settings read already.
    void loadEditor(const IniValues &settings);
    // Sets every field from a hours text and stores the week; false when the
    // text is too short to be one.
    bool restoreFromText(const QString &hoursText);

    const WeekHours &week() const { return m_week; }
    const QString &hoursText() const { return m_hoursText; }
    // The hours text as it was when the editor was last closed.
    const QString &savedHoursText() const { return m_savedHoursText; }
    bool isShownNotValidated() const { return m_shownNotValidated; }
    // What "Valider" prepared since the window was last shown; nothing before.
    const std::optional<WeekSendFields> &validatedFields() const { return m_validated; }

    // The message texts; "?" shows AskTimeClose, a week that cannot be stored
    // SettingsNotSaved.
    void setMessageTexts(MessageTextLookup messages) { m_messages = std::move(messages); }

signals:
    // "Valider" in the window opened by openForOwnSend(): the opening hours
    // of `fields` are to be sent alone.
    void sendRequested(const WeekSendFields &fields);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void connectFields();
    void connectField(ChoiceField *field, bool hourMenu, std::function<void(const QString &)> rule);
    void chooseDayField(int day, DayField field, const QString &value);
    void chooseSwitchOff(SwitchOffField field, const QString &value);
    void advanceFocus(int day, DayField field);
    void changeMasterNonStop(bool nonStop);
    void changeSwitchOffInUse(bool inUse);
    void showHelp();
    void validate();
    void refresh();
    void storeWeek();

    ChoiceField *dayField(int day, DayField field) const;
    ChoiceField *switchOffField(SwitchOffField field) const;

    std::unique_ptr<Ui::TtimeForm> m_ui;
    HomeFolder m_home;
    RunFlags &m_flags;
    TfrmNonStopMsg &m_nonStopMessage;
    TimeMenus *m_menus = nullptr;
    std::array<std::array<ChoiceField *, WeekHours::FieldsPerDay>, WeekHours::Days> m_dayFields{};
    std::array<ChoiceField *, 4> m_switchOffFields{};

    WeekHours m_week = WeekHours::editorDefaults();
    QString m_hoursText;
    QString m_savedHoursText;
    MessageTextLookup m_messages;
    std::optional<WeekSendFields> m_validated;
    bool m_shownNotValidated = false;
    bool m_ownSend = false; // opened by its menu entry
};
