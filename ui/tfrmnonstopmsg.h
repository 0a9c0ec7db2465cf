#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmNonStopMsg;
}
struct RunFlags;

// Which panel of the non-stop warning is shown: the master non-stop box of the
// opening-hours editor was set, or it was cleared.
enum class NonStopPanel { Set, Cleared };

// The one-time warning of the opening-hours editor about non-stop days. "OK"
// means the user has understood: the warning is not shown again in this run.
// "NO" (or closing it) keeps it for the next change.
class TfrmNonStopMsg : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmNonStopMsg(RunFlags &flags, QWidget *parent = nullptr);
    ~TfrmNonStopMsg() override;

    void showPanel(NonStopPanel panel);
    NonStopPanel panel() const { return m_panel; }

private:
    void answerOk();

    std::unique_ptr<Ui::TfrmNonStopMsg> m_ui;
    RunFlags &m_flags;
    NonStopPanel m_panel = NonStopPanel::Set;
};
