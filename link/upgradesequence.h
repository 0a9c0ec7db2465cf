#pragma once

#include "app/settings/homefolder.h"
#include "link/linkresult.h"
#include "link/seriallink.h"
#include "link/upgradeplan.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class LinkClock;
class PortSelection;
class SerialPort;
class SettingCommands;

// The upgrade over the serial link: reading each cross's firmware version,
// and loading a package onto the crosses. Pure sequencing: it runs on the
// link's worker thread (or in the command-line tool) and tells an observer
// what it does; it never shows anything.

namespace upgradetiming {
using std::chrono::milliseconds;
// The cross restarts after a firmware upgrade: it is left alone this long
// before the configuration and again before the animations.
constexpr milliseconds FirmwareSettle{5000};
// And this long after its animations.
constexpr milliseconds AnimationSettle{7000};
constexpr int BlockTries = 3;
} // namespace upgradetiming

class UpgradeObserver
{
public:
    virtual ~UpgradeObserver() = default;

    virtual void progress(int percent) = 0;
    // Every firmware (E2) and animation (E7) block frame, as written, each try.
    virtual void frameSent(BlockCommand command, const QByteArray &frame) = 0;
    // What the load is doing, for the user: one line each.
    virtual void note(const QString &line) = 0;
};

// The progress of a load over `crossCount` crosses: cross q fills the range
// from 2 x unit x q, its firmware the first unit and its animations the second.
class UpgradeProgress
{
public:
    explicit UpgradeProgress(int crossCount);

    int unit() const { return m_unit; }
    int skipped(int cross) const;
    int firmwareKept(int cross) const;
    int firmwareBlock(int cross, int block, int blocks) const;
    int animationBlock(int cross, int block, int blocks) const;
    // The end of the cross's range; 100 after the last cross.
    int crossDone(int cross) const;

private:
    int start(int cross) const { return 2 * m_unit * cross; }

    int m_crossCount;
    int m_unit;
};

enum class LoadEnd {
    Complete,        // every cross sent was upgraded
    RestartRequired, // and the package asks for the upgrader to continue
    LatestVersion,   // nothing was sent: every cross was skipped
    NoAnswer,        // nothing was sent, and some crosses gave no version
    Incompatible,    // nothing was sent, and some crosses were incompatible
    Failed,          // a firmware or configuration step failed; the load stopped
    AnimationFailed, // an animation block was refused three times; the load stopped
};

struct LoadOutcome {
    LoadEnd end = LoadEnd::LatestVersion;
    QStringList upgraded;   // crosses sent the package
    QStringList notSent;    // incompatible crosses
    QStringList unanswered; // crosses skipped because they gave no version
    QString failedCross;
    LinkResult failure; // what ended the load, for Failed and AnimationFailed
    QString packageName;

    bool everyCrossUpgraded(int crossCount) const;
};

// The message the user is shown at the end, as the cross's owner reads it.
QString loadEndMessage(LoadEnd end);
// That message, followed by a line naming the crosses that gave no version.
QStringList finalMessageLines(const LoadOutcome &outcome);

// CHECK MY CURRENT VERSION for one cross.
struct VersionCheck {
    QString text;      // "VERSION": empty unless the cross gave a version other than 0
    LinkResult result; // the version query
    bool answered = false;
};

class UpgradeSequence final : private LinkReporter
{
public:
    UpgradeSequence(SerialPort &port, LinkClock &clock, PortSelection &ports, UpgradeObserver &observer);
    ~UpgradeSequence() override;

    VersionCheck checkVersion(const QString &serial);
    // LOAD: the package onto the crosses in order; stops at the first cross
    // that fails. Animations write their names, the caption and their
    // previews into the home folder.
    LoadOutcome load(const HomeFolder &home, const UpgradePackage &package,
                     const QList<UpgradeCross> &crosses);

private:
    enum class CrossEnd {
        Done,
        Failed,
        AnimationFailed,
    };

    // What every step of one load needs.
    struct Load {
        const HomeFolder &home;
        const UpgradePackage &package;
        const UpgradeProgress progress;
        LoadOutcome &outcome;
    };

    CrossEnd loadCross(Load &load, const CrossPlan &plan, int index);
    bool sendFirmware(Load &load, const CrossPlan &plan, int index);
    bool sendAnimations(Load &load, const CrossPlan &plan, int index);
    void installAnimation(Load &load, const CrossPlan &plan, const AnimationPlan &animation);
    LinkResult sendBlock(const QString &serial, BlockCommand command, const QByteArray &data);
    void settle(const QString &serial, std::chrono::milliseconds duration);

    void progress(int) override {}
    void tryFailed(int, const LinkResult &) override {}
    void stepFinished(const QString &step, const LinkResult &result) override;

    LinkClock &m_clock;
    UpgradeObserver &m_observer;
    SerialLink m_link;
    std::unique_ptr<SettingCommands> m_commands; // the configuration write and read-back
};
