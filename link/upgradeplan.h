#pragma once

#include "app/settings/packageoptions.h"
#include "link/framecodec.h"
#include "link/upgradepackage.h"
#include "link/upgradeversion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the upgrade sends to one cross, decided from the upgrade window's line
// for the cross and the package, before anything is sent.

// One line of the upgrade window's list.
struct UpgradeCross {
    QString serial;  // "CROSS"
    QString current; // "VERSION": empty when the cross gave no version
    QString package; // "UPGRADE": the version of the package's firmware for the cross
    Compatibility compatibility = Compatibility::Unknown;
};

// Sets "UPGRADE" and the compatibility from the cross's firmware image in the
// package. Without an image the package's version reads as 0, "5.0.53". A
// "BC" cross gets "1.1" or "1.0" and no compatibility.
void comparePackage(UpgradeCross &cross, const UpgradePackage &package);

enum class CrossDecision {
    Send,
    NoCurrentVersion, // skipped: the cross gave no version
    NoPackageVersion, // skipped: the package's version for it is unknown
    Older,            // not sent: the package is older than the cross's firmware
    Incompatible,     // not sent: the compatibility is not "YES"
    NoFirmware,       // not sent: the firmware is due, but the package has no image for the model
};

// Skipped crosses are passed over; crosses not sent count as incompatible.
bool isSkipped(CrossDecision decision);
QString decisionReason(CrossDecision decision);

struct AnimationPlan {
    int number = 0;
    QString folder; // AnimData/<n>/<model>
    LoadedFile file;
    int blocks = 0;
    TAnmiConfigIniOptions options; // from the folder's Config.ini, defaults without one
};

struct CrossPlan {
    UpgradeCross cross;
    CrossDecision decision = CrossDecision::Send;
    // The firmware is kept on crosses at 6.2.20 or later when the package
    // brings a configuration; then there is no image to send.
    bool firmwareKept = false;
    std::optional<LoadedFile> firmware;
    int firmwareBlocks = 0;
    std::optional<ConfigurationValues> configuration;
    QList<AnimationPlan> animations; // in numeric order; folders without the model's file are passed over
    QStringList warnings;            // entries of AnimData/ that are not animation folders
};

// Reads the files the cross would be sent; for a cross that is not sent only
// the decision is made.
CrossPlan planCross(const UpgradeCross &cross, const UpgradePackage &package);
