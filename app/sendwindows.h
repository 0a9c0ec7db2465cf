#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/scheduleholder.h"
#include "app/sendquestions.h"

class EditorWindows;
class QWidget;

// The editor's windows answering what a send asks (the known-crosses,
// brightness, opening-hours and special-periods windows, each shown modally;
// the save and send questions in message boxes) and showing how it goes (the
// communication window). They also hold the schedule and brightness that
// program files and the history read and restore. A window is built the
// first time it is needed.
class SendWindows final : public SendQuestions, public ScheduleHolder
{
public:
    // `dialogParent` carries the message boxes.
    SendWindows(EditorWindows &windows, QWidget *dialogParent);

    std::optional<CrossChoice> chooseCrosses(const CrossRequest &request,
                                             const CrossChoice &current) override;
    std::optional<QByteArray> brightness(ProgramKind kind) override;
    std::optional<WeekSendFields> openingHours() override;
    std::optional<QString> specialPeriods() override;
    bool confirm(SendQuestion question) override;
    void tell(const QString &text) override;
    void sendStarted() override;
    void stepsReported(const SendSummary &summary) override;
    void sendFinished(SendOutcome outcome) override;

    QString hoursText() const override;
    QString specialHoursText() const override;
    void reloadHours() override;
    bool restoreHours(const QString &hoursText) override;
    bool restoreSpecialPeriods(const QString &specialHoursText) override;
    void showBrightnessOf(ProgramKind kind) override;

private:
    QString message(MessageId message) const;

    EditorWindows &m_windows;
    QWidget *m_dialogParent;
};
