/*
 * A modal warning shown while RunFlags::showListWarning is set; OK clears the flag, NO merely
 * rejects.
 */
#include "ui/tfrmmessage.h"
#include "ui_tfrmmessage.h"

#include "ui/runflags.h"

#include <initializer_list>

TfrmMessage::TfrmMessage(RunFlags &flags, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmMessage>())
    , m_flags(flags)
{
    m_ui->setupUi(this);

    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmMessage::answerOk);
    connect(m_ui->btnNO, &QPushButton::clicked, this, &QDialog::reject);

    // The two boxes only illustrate the two states of a program item.
    for (QCheckBox *box : std::initializer_list<QCheckBox *>{m_ui->CheckBox1, m_ui->CheckBox2}) {
        // Mouse-transparent and unfocusable, the boxes cannot be toggled.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
}

TfrmMessage::~TfrmMessage() = default;

void TfrmMessage::warnIfStillShown()
{
    if (m_flags.showListWarning)
        exec();
}

void TfrmMessage::answerOk()
{
    // The flag is cleared before accept, so a later warnIfStillShown returns without showing
    // anything.
    m_flags.showListWarning = false;
    accept();
}
