#pragma once

#include "app/i18n/messagetable.h"
#include "app/settings/homefolder.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class Tformerror;
}
class QLabel;
struct RunFlags;
enum class StatusColour;

// The communication window: the status of the exchange with the cross in
// green or red, its progress, and a help panel shown when it failed. It stays
// on top and cannot be closed while an exchange runs: closing is accepted only
// when the run's operation-finished flag is set, and clears it.
class Tformerror : public QDialog
{
    Q_OBJECT

public:
    // The key of section `system` of vividivu.ini that holds the support
    // address the help panel offers.
    static QString supportAddressKey() { return QStringLiteral("SupportAddress"); }
    static QString defaultSupportAddress() { return QStringLiteral("support@brevantis.example"); }

    // `messages` gives the status texts of the messages the link reports
    // (SendingOk, AnswerError).
    Tformerror(const HomeFolder &home, RunFlags &flags, MessageTextLookup messages,
               QWidget *parent = nullptr);
    ~Tformerror() override;

    QString statusText() const;
    QString summaryText() const;
    bool isSummaryShown() const;
    bool isCancelShown() const;
    // The text of a message (Sending).
    QString messageText(MessageId message) const { return m_messages(message); }
    bool isHelpPanelShown() const;

public slots:
    // A new exchange: the status text in green, progress 0, OK disabled, shown.
    void beginOperation(const QString &status);
    void showMessage(MessageId message, StatusColour colour);
    void setProgress(int percent);
    void showHelpPanel();
    // A send that can be stopped shows Cancel until it ends; pressing it
    // asks once (cancelRequested) and disables the button.
    void setCancellable(bool cancellable);
    // The outcome of each cross of a send, below the progress bar; an empty
    // text hides it.
    void showSummary(const QString &text);
    // The exchange has ended: the window may be closed.
    void finishOperation();
    void reject() override;

signals:
    void cancelRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initConnections();
    void showStatus(const QString &text, StatusColour colour);
    void showLanguageHelp();

    std::unique_ptr<Ui::Tformerror> m_ui;
    HomeFolder m_home;
    RunFlags &m_flags;
    MessageTextLookup m_messages;
};
