#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmMessage;
}
struct RunFlags;

// The one-time warning of the normal program's list: a ticked item plays
// during the opening hours, an unticked one outside them (the standby
// program), and unticking deletes nothing. "OK" means the user has understood:
// the warning is not shown again in this run. "NO" (or closing it) keeps it
// for the next click.
class TfrmMessage : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMessage(RunFlags &flags, QWidget *parent = nullptr);
    ~TfrmMessage() override;

    // Shows the warning modally while the run's flag asks for it.
    void warnIfStillShown();

private:
    void answerOk();

    std::unique_ptr<Ui::TfrmMessage> m_ui;
    RunFlags &m_flags;
};
