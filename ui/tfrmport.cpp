/*
 * Edits the serial port the link uses and four hardware options of a chosen cross, writing each
 * change to the settings file and sending the option through the link. The numbered port buttons
 * get ids from 0, and each show rereads the settings, rebuilds the device buttons after them and
 * picks the port in use. m_portChoices is indexed by the same button ids, which chosenPort relies
 * on. Each of the four sending handlers stores its values through store, then sends through send,
 * which does nothing without a cross serial. The rotation controls stay hidden until onCodeEdited
 * sees the unlock code.
 */
#include "ui/tfrmport.h"
#include "ui_tfrmport.h"

#include "app/settings/inifile.h"
#include "link/knowncrosses.h"
#include "link/linkworker.h"
#include "link/settingcommands.h"
#include "render/orientationpicture.h"
#include "ui/linkwindows.h"
#include "ui/settingswritereport.h"
#include "ui/tformerror.h"
#include "ui/tfrmviewer.h"

#include <QButtonGroup>
#include <QDir>
#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {
// Side in pixels of each rendered orientation picture.
constexpr int kPictureSide = 72;
// The id of "Other device:" in the port group, beyond the choices' ids.
constexpr int kDevicePathId = 1000;

QString helpPictureOf(int choice)
{
    // For choice 2 this is "FAQ/Help/Fr/2.png", resolved inside the home folder by
    // showRotationHelp.
    return QStringLiteral("FAQ/Help/Fr/%1.png").arg(choice);
}

// The chosen button of a group, or the first one when none is chosen.
int choiceOf(const QButtonGroup *group)
{
    // checkedId is -1 when nothing is checked; max turns that into 0.
    return std::max(group->checkedId(), 0);
}

void check(QButtonGroup *group, int id)
{
    // An id with no button, such as an out-of-range stored value, checks button 0 instead.
    QAbstractButton *button = group->button(id);
    (button ? button : group->button(0))->setChecked(true);
}
} // namespace

TfrmPort::TfrmPort(const HomeFolder &home, LinkWorker &worker, Tformerror &communication,
                   PortSelection::PortLister lister, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmPort>())
    , m_home(home)
    , m_worker(worker)
    , m_communication(communication)
    , m_lister(std::move(lister))
{
    m_ui->setupUi(this);
    m_portGroup = new QButtonGroup(this);
    const QList<QRadioButton *> numbered = {m_ui->rbCom1, m_ui->rbCom2, m_ui->rbCom3,
                                            m_ui->rbCom4, m_ui->rbCom5, m_ui->rbCom6};
    for (int index = 0; index < NumberedPortChoices; ++index) {
        m_portGroup->addButton(numbered[index], index);
        // Button id 0 maps to port number 1, so the list index and the button id stay equal.
        m_portChoices.append({index + 1, QString()});
    }
    m_portGroup->addButton(m_ui->rbDevicePath, kDevicePathId);
    m_outlineGroup = new QButtonGroup(this);
    m_outlineGroup->addButton(m_ui->rbBB1, 0);
    m_outlineGroup->addButton(m_ui->rbBB2, 1);
    m_driverGroup = new QButtonGroup(this);
    m_driverGroup->addButton(m_ui->rbDM13, 0);
    m_driverGroup->addButton(m_ui->rb595, 1);
    m_rotationGroup = new QButtonGroup(this);
    const QList<QRadioButton *> turns = {m_ui->rbRotation0, m_ui->rbRotation1, m_ui->rbRotation2};
    const QList<QLabel *> pictures = {m_ui->imgRotation0, m_ui->imgRotation1, m_ui->imgRotation2};
    for (int choice = 0; choice < orientationpicture::Choices; ++choice) {
        m_rotationGroup->addButton(turns[choice], choice);
        pictures[choice]->setPixmap(QPixmap::fromImage(orientationpicture::render(choice, kPictureSide)));
    }
    m_viewer = new TfrmViewer(this);
    initConnections();

    const PortWindowSettings stored = readPortWindowSettings(IniFile(m_home.settingsFile()).snapshot());
    // The rotation is checked before the window is ever visible, so onRotationChosen opens no help
    // picture here.
    check(m_rotationGroup, stored.customAngle);
    m_customAngleEnable = stored.customAngleEnable;
    // Disabled until the help viewer for a rotation is accepted.
    m_ui->btnRotationOK->setEnabled(false);
    hideLockedControls();
}

TfrmPort::~TfrmPort() = default;

void TfrmPort::setMessageTexts(MessageTextLookup messages)
{
    m_messages = messages;
    // Copied for this window and moved on to the viewer, which gets the same texts.
    m_viewer->setMessageTexts(std::move(messages));
}

void TfrmPort::initConnections()
{
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmPort::onOk);
    connect(m_ui->btnTemperature, &QPushButton::clicked, this, &TfrmPort::onTemperature);
    connect(m_ui->btnDriverToggle, &QToolButton::clicked, this, &TfrmPort::onDriverToggle);
    connect(m_ui->btnDriverOK, &QPushButton::clicked, this, &TfrmPort::onDriverOk);
    connect(m_ui->edtCode, &QLineEdit::textEdited, this, &TfrmPort::onCodeEdited);
    connect(m_rotationGroup, &QButtonGroup::idToggled, this, &TfrmPort::onRotationChosen);
    connect(m_ui->btnRotationOK, &QPushButton::clicked, this, &TfrmPort::onRotationOk);
    // textEdited fires only on typing, so choosePortInUse filling the field by code does not check
    // this button.
    connect(m_ui->edtDevicePath, &QLineEdit::textEdited, this,
            [this] { m_ui->rbDevicePath->setChecked(true); });
    // Applied to the worker at once, without waiting for OK.
    connect(m_ui->chkManual, &QCheckBox::toggled, this,
            [this](bool manual) { m_worker.setManualPort(manual); });
}

void TfrmPort::showEvent(QShowEvent *event)
{
    const PortWindowSettings stored = readPortWindowSettings(IniFile(m_home.settingsFile()).snapshot());
    fillPortGroup(stored);
    check(m_outlineGroup, stored.outline);
    check(m_driverGroup, stored.hardStyle);
    // Each show starts with the driver, rotation and code controls hidden again.
    hideLockedControls();
    fillCrossList(stored.hardSN);
    m_ui->edtCode->clear();
    QDialog::showEvent(event);
}

// Com1..Com6, then the serial devices found; the stored choice is selected.
void TfrmPort::fillPortGroup(const PortWindowSettings &settings)
{
    // Device buttons from the previous show are removed and deleted, and the choices cut back to
    // the numbered ports, before the list is read again.
    for (QRadioButton *button : std::as_const(m_deviceButtons)) {
        m_portGroup->removeButton(button);
        delete button;
    }
    m_deviceButtons.clear();
    m_portChoices.resize(NumberedPortChoices);
    const QList<PortCandidate> found = m_lister ? m_lister() : QList<PortCandidate>();
    for (const PortChoice &device :
         devicePortChoices(found, hostPortPlatform(), settings.portDevice, settings.commport)) {
        auto *button = new QRadioButton(device.caption(), m_ui->grpPort);
        button->setObjectName(QStringLiteral("rbDevice%1").arg(m_deviceButtons.size()));
        // Before the row of the device path.
        m_ui->layPorts->insertWidget(m_ui->layPorts->count() - 1, button);
        // The id is the index the device gets in m_portChoices on the next line.
        m_portGroup->addButton(button, int(m_portChoices.size()));
        m_portChoices.append(device);
        m_deviceButtons.append(button);
    }

    choosePortInUse(settings);
}

// The device in use is chosen: its entry, else the device path field holds it.
// A port number that names no device (10 and above) leaves nothing chosen.
void TfrmPort::choosePortInUse(const PortWindowSettings &settings)
{
    const PortPlatform platform = hostPortPlatform();
    const QString inUse = m_deviceInUse ? m_deviceInUse() : settings.port().deviceName(platform);
    m_ui->lblInUseDevice->setText(inUse);
    m_ui->edtDevicePath->clear();
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while all
    // are cleared.
    m_portGroup->setExclusive(false);
    for (QAbstractButton *button : m_portGroup->buttons())
        button->setChecked(false);
    m_portGroup->setExclusive(true);
    // A matching entry is checked; an in-use device matching none goes into the path field, and an
    // empty one leaves every button unchecked.
    if (const std::optional<qsizetype> entry = choiceOpening(m_portChoices, inUse, platform)) {
        m_portGroup->button(int(*entry))->setChecked(true);
    } else if (!inUse.isEmpty()) {
        m_ui->edtDevicePath->setText(inUse);
        m_ui->rbDevicePath->setChecked(true);
    }
}

void TfrmPort::fillCrossList(const QString &storedSerial)
{
    m_ui->cbbCross->clear();
    m_ui->cbbCross->addItems(serialsOf(KnownCrosses(m_home)));
    if (m_ui->cbbCross->count() == 0)
        return;
    // findText gives -1 for an unknown serial, which leaves the list with no current item and an
    // empty chosenSerial.
    m_ui->cbbCross->setCurrentIndex(m_ui->cbbCross->findText(storedSerial));
    // A single known cross is chosen even when it is not the stored one.
    if (m_ui->cbbCross->count() == 1)
        m_ui->cbbCross->setCurrentIndex(0);
}

void TfrmPort::hideLockedControls()
{
    m_ui->grpDriver->setVisible(false);
    m_ui->btnDriverOK->setVisible(false);
    setRotationControlsVisible(false);
    m_ui->edtCode->setVisible(false);
}

void TfrmPort::setRotationControlsVisible(bool visible)
{
    m_ui->grpRotation->setVisible(visible);
    m_ui->btnRotationOK->setVisible(visible);
}

PortChoice TfrmPort::chosenPort() const
{
    const int id = m_portGroup->checkedId();
    const PortChoice stored = readPortWindowSettings(IniFile(m_home.settingsFile()).snapshot()).port();
    if (id == kDevicePathId) {
        const QString path = m_ui->edtDevicePath->text().trimmed();
        // A typed path keeps the stored port number with the new device; an empty path changes
        // nothing.
        return path.isEmpty() ? stored : PortChoice{stored.number, path};
    }
    if (id < 0) // nothing chosen: the stored port stays
        return stored;
    // Ids 0 and up are indexes into m_portChoices, set up in the constructor and fillPortGroup.
    return m_portChoices.at(id);
}

QString TfrmPort::chosenSerial() const
{
    return m_ui->cbbCross->currentText();
}

void TfrmPort::onOk()
{
    const PortChoice port = chosenPort();
    const int outline = choiceOf(m_outlineGroup);
    // The driver style and rotation are left out of this write.
    store({port, outline, m_ui->seTemperature->value(), std::nullopt, chosenSerial(), std::nullopt});
    applyPortToLink(port);
    // The window closes before the outline is sent.
    accept();
    send(HardwareOption::Outline, outline);
}

void TfrmPort::onTemperature()
{
    const PortChoice port = chosenPort();
    const int temperature = m_ui->seTemperature->value();
    // Unlike OK, this also stores the driver style and leaves the window open.
    store(
        {port, choiceOf(m_outlineGroup), temperature, choiceOf(m_driverGroup), chosenSerial(), std::nullopt});
    applyPortToLink(port);
    send(HardwareOption::Temperature, temperature);
}

void TfrmPort::onDriverToggle()
{
    // Driver controls flip between shown and hidden; the toggle always hides the rotation
    // controls.
    const bool show = m_ui->grpDriver->isHidden();
    m_ui->grpDriver->setVisible(show);
    m_ui->btnDriverOK->setVisible(show);
    setRotationControlsVisible(false);
    // The code field only appears when the stored CustomAngleEnable was set at construction.
    if (m_customAngleEnable)
        m_ui->edtCode->setVisible(show);
}

void TfrmPort::onDriverOk()
{
    const int style = choiceOf(m_driverGroup);
    PortWindowWrite values;
    values.hardStyle = style;
    values.hardSN = chosenSerial();
    store(values);
    send(HardwareOption::DriverStyle, style);
}

void TfrmPort::onCodeEdited(const QString &text)
{
    // Every keystroke is checked; nothing happens until the text unlocks the rotation.
    if (!unlocksRotation(text, IniFile(m_home.settingsFile()).snapshot()))
        return;
    m_ui->edtCode->setVisible(false);
    setRotationControlsVisible(true);
    // The currently checked rotation's help comes up at once.
    showRotationHelp(choiceOf(m_rotationGroup));
}

void TfrmPort::onRotationChosen(int choice, bool checked)
{
    // Only the newly checked button acts, and only while the window is shown.
    if (checked && isVisible())
        showRotationHelp(choice);
}

// The rotation OK is allowed only after the user confirmed the picture.
void TfrmPort::showRotationHelp(int choice)
{
    m_viewer->load(m_home.file(helpPictureOf(choice)));
    // The viewer runs modally; any outcome but accept disables the rotation OK again.
    m_ui->btnRotationOK->setEnabled(m_viewer->exec() == QDialog::Accepted);
}

void TfrmPort::onRotationOk()
{
    // Cancel is the default button, so Enter does not rotate.
    const QMessageBox::StandardButton answer =
        QMessageBox::warning(this, windowTitle(), m_messages(MessageId::RotateAsk),
                             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    const int choice = choiceOf(m_rotationGroup);
    PortWindowWrite values;
    values.customAngle = choice;
    store(values);
    send(HardwareOption::Rotation, choice);
}

// A settings file that stays read-only keeps its values; the user is told,
// and the command still goes to the cross.
bool TfrmPort::store(const PortWindowWrite &values)
{
    const Result<void> written = writePortWindowSettings(m_home.settingsFile(), values);
    if (written)
        return true;
    reportSettingsNotSaved(this, m_messages, m_home.settingsFile(), written.error());
    // Callers ignore the result and send anyway.
    return false;
}

void TfrmPort::send(HardwareOption option, int value)
{
    const QString serial = chosenSerial();
    // Without a cross serial nothing is sent, though the values were already stored.
    if (serial.isEmpty())
        return;
    // The lambda captures serial, option and value by value, since it runs inside
    // sendWithProgress.
    sendWithProgress(m_worker, m_communication, MessageId::Sending,
                     [serial, option, value](SettingCommands &commands) {
                         // The outcome reaches the communication window as the command's step.
                         static_cast<void>(commands.sendHardwareOption(serial, option, value));
                     });
}

void TfrmPort::applyPortToLink(const PortChoice &port)
{
    m_worker.setStoredPort(port.number, port.device);
    // The worker gets the port before portApplied is emitted.
    emit portApplied(port);
}
