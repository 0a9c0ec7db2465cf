#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/settings/homefolder.h"
#include "link/hardwareoptions.h"
#include "link/portdiscovery.h"
#include "link/portsettings.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

namespace Ui {
class TfrmPort;
}
class LinkWorker;
class QButtonGroup;
class QRadioButton;
class Tformerror;
class TfrmViewer;

// The port window ("Port", menu "Port Com"): the serial port the link uses
// (Com1..Com6, the serial devices the system lists, or any device path typed),
// the manual port setting, and four hardware options of the cross chosen in
// its list, each stored in vividivu.ini and sent at once through the link
// while the communication window shows the exchange:
//   main OK   port, outline, temperature, cross stored; outline sent (E0)
//   "℃"       the same and the driver style stored; temperature sent (E1)
//   driver OK driver style stored and sent (A3), behind the small toggle button
//   rotation  unlocked by the code `RotationCode` when `CustomAngleEnable` is
//             set; each choice shows its help picture, whose OK allows the
//             rotation OK; confirmed, the rotation is stored and sent (AB)
// Nothing is sent while the cross list shows no serial number; settings are
// written only when the file's read-only attribute could be cleared.
class TfrmPort : public QDialog
{
    Q_OBJECT

public:
    TfrmPort(const HomeFolder &home, LinkWorker &worker, Tformerror &communication,
             PortSelection::PortLister lister = availablePorts, QWidget *parent = nullptr);
    ~TfrmPort() override;

    // The device the link opens now, shown at the top and chosen in the port
    // group when the window is shown. Without it, the stored choice's.
    using DeviceInUse = std::function<QString()>;
    void setDeviceInUse(DeviceInUse deviceInUse) { m_deviceInUse = std::move(deviceInUse); }

    void setMessageTexts(MessageTextLookup messages);

    PortChoice chosenPort() const;
    QString chosenSerial() const;

signals:
    // The link uses this port from now on.
    void portApplied(const PortChoice &port);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void initConnections();
    void fillPortGroup(const PortWindowSettings &settings);
    void choosePortInUse(const PortWindowSettings &settings);
    void fillCrossList(const QString &storedSerial);
    void hideLockedControls();
    void setRotationControlsVisible(bool visible);

    void onOk();
    void onTemperature();
    void onDriverToggle();
    void onDriverOk();
    void onCodeEdited(const QString &text);
    void onRotationChosen(int choice, bool checked);
    void onRotationOk();
    void showRotationHelp(int choice);

    bool store(const PortWindowWrite &values);
    void send(HardwareOption option, int value);
    void applyPortToLink(const PortChoice &port);

    std::unique_ptr<Ui::TfrmPort> m_ui;
    HomeFolder m_home;
    LinkWorker &m_worker;
    Tformerror &m_communication;
    PortSelection::PortLister m_lister;
    QButtonGroup *m_portGroup = nullptr;
    QButtonGroup *m_outlineGroup = nullptr;
    QButtonGroup *m_driverGroup = nullptr;
    QButtonGroup *m_rotationGroup = nullptr;
    QList<PortChoice> m_portChoices;       // by the id of their button
    QList<QRadioButton *> m_deviceButtons; // added after Com1..Com6
    TfrmViewer *m_viewer = nullptr;
    DeviceInUse m_deviceInUse;
    MessageTextLookup m_messages = builtInMessageText;
    bool m_customAngleEnable = false;
};
