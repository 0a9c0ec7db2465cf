#pragma once

#include "app/i18n/messagetable.h"
#include "app/settings/homefolder.h"
#include "schedule/brightness.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class TfrmNewBright;
}
class QToolButton;

// The brightness window: four buttons (automatic and the three manual levels)
// for the program kind being edited, a calibration notice in the user's
// language, and OK. A button press only changes the pending choice and the
// send field; OK stores the choice (a choice that cannot be stored is
// reported, the send goes on with it), prepares the send field and accepts the
// window. Closed any other way, the window is rejected: a send that asked for
// the brightness ends.
class TfrmNewBright : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmNewBright(const HomeFolder &home, QWidget *parent = nullptr);
    ~TfrmNewBright() override;

    // The texts of the report of a choice that could not be stored.
    void setMessageTexts(MessageTextLookup messages) { m_messages = std::move(messages); }

    // A step of a send: the window shown modally for `kind`; the send field
    // once OK was pressed, nothing when the window was closed without it.
    std::optional<QByteArray> askForSend(ProgramKind kind);
    // The menu entry: the window shown for the normal program, without
    // blocking; OK then asks for the brightness alone to be sent.
    void openForOwnSend();

    void setProgramKind(ProgramKind kind) { m_kind = kind; }
    ProgramKind programKind() const { return m_kind; }
    // Loads the stored choice of the program kind again and draws its button
    // as chosen, as on show: after an opened program file stored its own.
    void refresh();

    // What OK would store: the last valid choice loaded or pressed in this run.
    const BrightnessChoice &pendingChoice() const { return m_pending; }
    // The button shown as chosen; nothing when the stored choice names none.
    std::optional<int> shownIndex() const { return m_shownIndex; }
    // The stored choice read back when the window last closed (for the history).
    const std::optional<BrightnessChoice> &lastStoredChoice() const { return m_lastStored; }
    int noticePage() const;
    bool isShownNotValidated() const { return m_shownNotValidated; }
    // The brightness text of the send as the last button press or OK made it.
    const QByteArray &sendField() const { return m_sendField; }

signals:
    // OK in the window opened by openForOwnSend(): `field` is to be sent alone.
    void sendRequested(const QByteArray &field);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void pressButton(int index);
    void validate();
    void showNoticeOfLanguage();
    void drawButtons(std::optional<int> chosen);
    BrightnessChoice storedChoice() const;

    std::unique_ptr<Ui::TfrmNewBright> m_ui;
    HomeFolder m_home;
    std::array<QToolButton *, 4> m_buttons{};
    ProgramKind m_kind = ProgramKind::Normal;
    BrightnessChoice m_pending = BrightnessChoice::automaticChoice();
    std::optional<int> m_shownIndex;
    std::optional<BrightnessChoice> m_lastStored;
    QByteArray m_sendField;
    bool m_shownNotValidated = false;
    MessageTextLookup m_messages;
    bool m_ownSend = false; // opened by its menu entry
};
