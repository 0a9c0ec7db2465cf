/*
 * Decides what an upgrade sends to one cross. comparePackage fills in the package version and
 * compatibility of a window line. planCross then applies decide, chooses between sending an image
 * and keeping the firmware, and loads the configuration and animation files. Anything but Send
 * returns before files are read.
 */
#include "link/upgradeplan.h"

#include <cmath>

namespace {

QString configFileOf(const QString &folder)
{
    return folder + QStringLiteral("/Config.ini");
}

// Order matters: missing versions are checked first, so those crosses count as skipped. A parsed
// package value below the current one gives Older even when compatible. When either value does not
// parse, the compatibility alone decides.
CrossDecision decide(const UpgradeCross &cross)
{
    if (cross.current.isEmpty())
        return CrossDecision::NoCurrentVersion;
    if (cross.package.isEmpty())
        return CrossDecision::NoPackageVersion;
    const std::optional<double> current = comparableValue(cross.current);
    const std::optional<double> package = comparableValue(cross.package);
    if (current && package && *package < *current)
        return CrossDecision::Older;
    if (cross.compatibility != Compatibility::Yes)
        return CrossDecision::Incompatible;
    return CrossDecision::Send;
}

bool keepsFirmware(const UpgradeCross &cross, const UpgradePackage &package)
{
    const std::optional<double> current = comparableValue(cross.current);
    // An unparsable current version never keeps the firmware, so the image is sent; the floor
    // compares only the whole part of the value.
    return package.hasConfiguration() && current && std::floor(*current) >= FirmwareKeptFrom;
}

// Numbers are taken in the order given. A number is dropped without a warning when the serial
// cannot name a folder or the model's .txtbin is missing.
QList<AnimationPlan> planAnimations(const UpgradeCross &cross, const UpgradePackage &package,
                                    const QList<int> &numbers)
{
    QList<AnimationPlan> plans;
    for (const int number : numbers) {
        const std::optional<QString> folder = package.animationFolderFor(number, cross.serial);
        if (!folder)
            continue;
        std::optional<LoadedFile> file =
            loadPackageFile(package, QStringLiteral("%1/%2.txtbin").arg(*folder).arg(number));
        if (!file)
            continue; // this animation is not made for the cross's model
        AnimationPlan plan{number, *folder, std::move(*file), 0, {}};
        plan.blocks = animationBlockCount(plan.file.bytes.size());
        plan.options.loadFromFile(package.path(configFileOf(*folder)));
        plans.append(std::move(plan));
    }
    return plans;
}

} // namespace

void comparePackage(UpgradeCross &cross, const UpgradePackage &package)
{
    // Stays 0 when there is no image, it cannot be read or it is too short; versionTextFor then
    // turns that into the package version.
    double value = 0;
    if (const std::optional<QString> image = package.firmwareImageFor(cross.serial)) {
        if (const std::optional<LoadedFile> file = loadPackageFile(package, *image))
            value = firmwareVersionValue(file->bytes);
    }
    cross.package = versionTextFor(cross.serial, value);
    // Unknown is never Yes, so a BC cross with both versions present and a package that is not
    // older is decided Incompatible.
    cross.compatibility =
        isBcCross(cross.serial) ? Compatibility::Unknown : compatibilityOf(cross.current, cross.package);
}

bool isSkipped(CrossDecision decision)
{
    // Only the two missing-version decisions are skipped; Older, Incompatible and NoFirmware are
    // not.
    return decision == CrossDecision::NoCurrentVersion || decision == CrossDecision::NoPackageVersion;
}

QString decisionReason(CrossDecision decision)
{
    switch (decision) {
    case CrossDecision::Send:
        return {};
    case CrossDecision::NoCurrentVersion:
        return QStringLiteral("the cross gave no version");
    case CrossDecision::NoPackageVersion:
        return QStringLiteral("the package's version for the cross is unknown");
    case CrossDecision::Older:
        return QStringLiteral("the package is older than the cross's firmware");
    case CrossDecision::Incompatible:
        return QStringLiteral("incompatible version");
    case CrossDecision::NoFirmware:
        return QStringLiteral("the package has no firmware for the cross's model");
    }
    return {};
}

CrossPlan planCross(const UpgradeCross &cross, const UpgradePackage &package)
{
    CrossPlan plan;
    plan.cross = cross;
    plan.decision = decide(cross);
    // An early return leaves firmware, configuration, animations and warnings empty.
    if (plan.decision != CrossDecision::Send)
        return plan;
    plan.firmwareKept = keepsFirmware(cross, package);
    if (!plan.firmwareKept) {
        if (const std::optional<QString> image = package.firmwareImageFor(cross.serial))
            plan.firmware = loadPackageFile(package, *image);
        // Beginning and ending an upgrade without an image would leave the cross without firmware.
        if (!plan.firmware || plan.firmware->bytes.isEmpty()) {
            plan.decision = CrossDecision::NoFirmware;
            // The reset keeps a NoFirmware plan from carrying an empty file.
            plan.firmware.reset();
            return plan;
        }
        plan.firmwareBlocks = firmwareBlockCount(plan.firmware->bytes.size());
    }
    // The configuration is loaded both when the firmware is kept and when an image is sent.
    if (package.hasConfiguration())
        plan.configuration = package.configuration();
    const UpgradePackage::AnimationFolders folders = package.animationFolders();
    for (const QString &skipped : folders.skipped)
        plan.warnings.append(skipped + QStringLiteral(" is not an animation folder (1..255): skipped"));
    plan.animations = planAnimations(cross, package, folders.numbers);
    return plan;
}
