#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "link/upgradepackage.h"
#include "link/upgradeplan.h"

#include <QDialog>
#include <QMessageBox>

#include <memory>
#include <optional>

namespace Ui {
class TfrmUpgrade;
}
class LinkWorker;
class TfrmUpgradeActivity;
struct LoadOutcome;
struct VersionCheck;

// The upgrade window: brings the known crosses to the firmware and
// animations of an upgrade package in three steps. CHECK MY CURRENT VERSION
// asks every cross for its version; UPGRADE MY VERSION chooses a package,
// unpacks it and compares it with each cross; LOAD sends it, with the
// activity window showing every block frame below this one.
//
// The serial work runs on the link's worker thread; the window stays
// responsive and cannot be closed while the load runs. A package that asks
// for it sets the restart request (the upgrader continues with the package's
// name) and asks for the application to end.
class TfrmUpgrade : public QDialog
{
    Q_OBJECT

public:
    enum Column { CrossColumn, VersionColumn, UpgradeColumn, CompatibilityColumn };

    TfrmUpgrade(const HomeFolder &home, LinkWorker &worker, QWidget *parent = nullptr);
    ~TfrmUpgrade() override;

    // Step 2 once a package file is chosen: unpack it and compare it with
    // every cross; packageCompared() follows.
    void openPackage(const QString &archivePath);

    TfrmUpgradeActivity *activityWindow() const { return m_activity; }
    QList<UpgradeCross> crosses() const { return m_crosses; }
    bool isBusy() const { return m_busy; }

    // The restart request, read by the shell at exit; cleared when the window is shown.
    bool restartRequested() const { return m_restartRequested; }
    const QString &restartParameter() const { return m_restartParameter; }

signals:
    void versionsChecked();
    void packageCompared();
    // The load ended and its final message is shown.
    void loadFinished();
    void portUnavailable(const QString &reason);
    // The package asks for the upgrader to continue: the application must end.
    void applicationEndRequested();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    class Courier;

    void initConnections();
    void prepare();
    void checkVersions();
    void choosePackage();
    void load();
    void showVersion(int row, const VersionCheck &check);
    void finishCheck();
    void finishUnpack(const QString &archivePath, const Result<UpgradePackage> &unpacked);
    void finishLoad(const LoadOutcome &outcome);
    void showNote(const QString &line);
    void showCrosses();
    QMessageBox *showMessage(QMessageBox::Icon icon, const QString &text);
    void setBusy(bool busy);
    void updateButtons();

    std::unique_ptr<Ui::TfrmUpgrade> m_ui;
    HomeFolder m_home;
    LinkWorker &m_worker;
    TfrmUpgradeActivity *m_activity = nullptr;
    QList<UpgradeCross> m_crosses;
    std::optional<UpgradePackage> m_package;
    bool m_anyAnswered = false;
    bool m_busy = false;
    bool m_portReported = false;
    bool m_restartRequested = false;
    QString m_restartParameter;
};
