/*
 * Shows the non-stop warning with one of two panels; OK clears RunFlags::showNonStopWarning, NO
 * only rejects.
 */
#include "ui/tfrmnonstopmsg.h"
#include "ui_tfrmnonstopmsg.h"

#include "ui/runflags.h"

TfrmNonStopMsg::TfrmNonStopMsg(RunFlags &flags, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmNonStopMsg>())
    , m_flags(flags)
{
    m_ui->setupUi(this);

    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmNonStopMsg::answerOk);
    connect(m_ui->btnNO, &QPushButton::clicked, this, &QDialog::reject);

    // The two boxes only illustrate the two states of a program item.
    for (QCheckBox *box : {m_ui->CheckBox1, m_ui->CheckBox2}) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
    // The Set panel is the one shown until showPanel is called with another.
    showPanel(NonStopPanel::Set);
}

TfrmNonStopMsg::~TfrmNonStopMsg() = default;

void TfrmNonStopMsg::showPanel(NonStopPanel panel)
{
    m_panel = panel;
    m_ui->Panel1->setVisible(panel == NonStopPanel::Set);
    m_ui->Panel2->setVisible(panel == NonStopPanel::Cleared);
    // adjustSize shrinks or grows the dialog to the one panel left visible.
    adjustSize();
}

void TfrmNonStopMsg::answerOk()
{
    // Only OK touches the flag; rejecting leaves it set.
    m_flags.showNonStopWarning = false;
    accept();
}
