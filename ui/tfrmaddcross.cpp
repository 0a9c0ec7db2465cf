/*
 * Checks a typed serial number against refusalToAdd on every edit and shows either its model code
 * and class or the text of the refusal, enabling OK only when nothing refuses it. OK calls
 * addKnownCross, which writes the cross. If it refuses, a warning is shown and the verdict
 * refreshed; otherwise the cross is kept in m_added for ask() to return. verdict() is static and
 * takes the message lookup as an argument, so it depends on no window state.
 */
#include "ui/tfrmaddcross.h"
#include "ui_tfrmaddcross.h"

#include <QDir>
#include <QMessageBox>

namespace {

// Gives the message for each refusal; the return after the switch covers a value outside the
// enumeration.
MessageId refusalMessage(CrossAddRefusal refusal)
{
    switch (refusal) {
    case CrossAddRefusal::NotASerialNumber:
        return MessageId::CrossNotSerial;
    case CrossAddRefusal::NotAFileName:
        return MessageId::CrossNotFileName;
    case CrossAddRefusal::AlreadyKnown:
        return MessageId::CrossKnownAlready;
    case CrossAddRefusal::NotWritten:
        return MessageId::CrossNotWritten;
    }
    return MessageId::CrossNotWritten;
}

// Every refusal names the serial number; a file not written names its folder too.
QString refusalText(const MessageTextLookup &messages, CrossAddRefusal refusal, const QString &serial,
                    const HomeFolder &home)
{
    // The serial fills the message's first placeholder; for NotWritten a second arg() fills the
    // next remaining placeholder with the native path of Regedit in the home folder.
    const QString text = messages(refusalMessage(refusal)).arg(serial);
    if (refusal != CrossAddRefusal::NotWritten)
        return text;
    return text.arg(QDir::toNativeSeparators(home.file(QStringLiteral("Regedit"))));
}

} // namespace

TfrmAddCross::TfrmAddCross(const HomeFolder &home, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmAddCross>())
    , m_home(home)
{
    m_ui->setupUi(this);
    initConnections();
}

TfrmAddCross::~TfrmAddCross() = default;

void TfrmAddCross::initConnections()
{
    connect(m_ui->edtSerial, &QLineEdit::textChanged, this, &TfrmAddCross::onSerialEdited);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmAddCross::onOk);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmAddCross::reject);
}

std::optional<KnownCross> TfrmAddCross::ask()
{
    // Resetting m_added and clearing the field keeps an earlier run's cross or text out of this
    // one. The explicit onSerialEdited call refreshes the label and OK for the empty text, because
    // clear() emits textChanged only when the field was not already empty.
    m_added.reset();
    m_ui->edtSerial->clear();
    onSerialEdited(QString());
    m_ui->edtSerial->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // After acceptance through onOk, m_added holds the cross just written.
    return m_added;
}

QString TfrmAddCross::verdict(const HomeFolder &home, const QString &serial,
                              const MessageTextLookup &messages)
{
    // A refusal wins over the description, so describeCross is reached only for numbers
    // refusalToAdd accepts.
    if (const std::optional<CrossAddRefusal> refusal = refusalToAdd(home, serial))
        return refusalText(messages, *refusal, serial, home);
    const CrossDescription cross = describeCross(serial);
    return messages(MessageId::CrossModel).arg(cross.modelCode).arg(static_cast<int>(cross.crossClass));
}

// Nothing is said about an empty field: there is nothing wrong yet.
void TfrmAddCross::onSerialEdited(const QString &serial)
{
    m_ui->lblModel->setText(serial.isEmpty() ? QString() : verdict(m_home, serial, m_messages));
    // OK is enabled exactly when refusalToAdd finds nothing against the text, whatever the label
    // shows.
    m_ui->btnOK->setEnabled(!refusalToAdd(m_home, serial));
}

void TfrmAddCross::onOk()
{
    const QString serial = m_ui->edtSerial->text();
    // An enabled OK does not guarantee success: addKnownCross can still refuse, for instance with
    // NotWritten.
    const Result<KnownCross, CrossAddRefusal> added = addKnownCross(m_home, serial);
    if (!added) {
        QMessageBox::warning(this, windowTitle(), refusalText(m_messages, added.error(), serial, m_home));
        // Running the verdict again on the same text brings the label and OK in line with the
        // refusal just met.
        onSerialEdited(serial);
        return;
    }
    m_added = *added;
    accept();
}
