/*
 * Runs the question modally: the normal button ends it with result 1, while the special button,
 * Escape and closing all reject with 0, which ask() turns into the special program.
 */
#include "ui/tfrmaskopen.h"
#include "ui_tfrmaskopen.h"

namespace {

// The dialog's results: the button pressed.
constexpr int NormalAnswer = 1;

} // namespace

TfrmAskOpen::TfrmAskOpen(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmAskOpen>())
{
    m_ui->setupUi(this);

    connect(m_ui->btnNormal, &QPushButton::clicked, this, [this] { done(NormalAnswer); });
    connect(m_ui->btnSpecial, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmAskOpen::~TfrmAskOpen() = default;

Program TfrmAskOpen::ask()
{
    return exec() == NormalAnswer ? Program::Normal : Program::Special;
}
