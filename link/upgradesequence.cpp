/*
 * Drives a package load onto a list of crosses over one serial link, and reads the version of a
 * single cross. load() plans each cross and skips or refuses some of them. It hands the rest to
 * loadCross(), which sends the firmware or keeps it, writes the configuration through
 * SettingCommands, sends the animations and waits for the cross to settle. Each step records its
 * failure in the LoadOutcome that load() returns. UpgradeProgress splits 0..100 into two equal
 * units per cross, firmware first and animations second, and every step reports to the observer as
 * notes, frames and percentages.
 */
#include "link/upgradesequence.h"

#include "link/animationinstall.h"
#include "link/clock.h"
#include "link/settingcommands.h"

namespace {

constexpr int kFullProgress = 100;

QString crossLine(const QString &serial, const QString &text)
{
    return serial + QStringLiteral(": ") + text;
}

int totalBlocks(const QList<AnimationPlan> &animations)
{
    int total = 0;
    for (const AnimationPlan &animation : animations)
        total += animation.blocks;
    return total;
}

} // namespace

// With 3 crosses the unit is 100 / 3 / 2 = 16, so the crosses own 0..32, 32..64 and 64..96;
// crossDone() covers the leftover by reporting 100 after the last cross. With no crosses the unit
// is 0.
UpgradeProgress::UpgradeProgress(int crossCount)
    : m_crossCount(crossCount)
    , m_unit(crossCount > 0 ? kFullProgress / crossCount / 2 : 0)
{
}

int UpgradeProgress::skipped(int cross) const
{
    return (cross + 2) * m_unit;
}

int UpgradeProgress::firmwareKept(int cross) const
{
    return m_unit + start(cross);
}

// Multiplying before dividing keeps the share: with unit 16, block 4 of 10 on cross 1 gives 16 x 5
// / 10 + 32 = 40. blocks must be at least 1; sendFirmware only calls this inside its block loop.
int UpgradeProgress::firmwareBlock(int cross, int block, int blocks) const
{
    return m_unit * (block + 1) / blocks + start(cross);
}

// The same share, placed in the cross's second unit after its firmware unit.
int UpgradeProgress::animationBlock(int cross, int block, int blocks) const
{
    return m_unit + start(cross) + m_unit * (block + 1) / blocks;
}

int UpgradeProgress::crossDone(int cross) const
{
    return cross + 1 >= m_crossCount ? kFullProgress : start(cross + 1);
}

// Both conditions are needed: a load that stopped on a failed cross has that cross in upgraded
// too, and crosses that were skipped or not sent leave upgraded shorter than crossCount.
bool LoadOutcome::everyCrossUpgraded(int crossCount) const
{
    return (end == LoadEnd::Complete || end == LoadEnd::RestartRequired) && upgraded.size() == crossCount;
}

// NoAnswer and Failed share one message; a value outside the enum gives an empty text.
QString loadEndMessage(LoadEnd end)
{
    switch (end) {
    case LoadEnd::Complete:
        return QStringLiteral("THE UPGRADE IS COMPLETE!");
    case LoadEnd::RestartRequired:
        return QStringLiteral("TO TURN OFF THE SOFTWARE IN ORDER TO CONTINUE THE UPGRADE.");
    case LoadEnd::LatestVersion:
        return QStringLiteral("THE CURRENT VERSION IS THE LATEST VERSION . ");
    case LoadEnd::Incompatible:
        return QStringLiteral("INCOMPATIBLE VERSION . UPGRADE FAILED.");
    case LoadEnd::NoAnswer:
    case LoadEnd::Failed:
        return QStringLiteral("UPGRADE FAILED. PLEASE TRY AGAIN!");
    case LoadEnd::AnimationFailed:
        return QStringLiteral("UPGRADE ANIMATION FAILED. PLEASE TRY AGAIN!");
    }
    return {};
}

QStringList finalMessageLines(const LoadOutcome &outcome)
{
    QStringList lines{loadEndMessage(outcome.end)};
    if (!outcome.unanswered.isEmpty())
        lines.append(QStringLiteral("NO ANSWER FROM: ") + outcome.unanswered.join(QStringLiteral(", ")));
    return lines;
}

// Members are built in declaration order, so m_link exists before SettingCommands is given it;
// both report back to this object through its private LinkReporter base.
UpgradeSequence::UpgradeSequence(SerialPort &port, LinkClock &clock, PortSelection &ports,
                                 UpgradeObserver &observer)
    : m_clock(clock)
    , m_observer(observer)
    , m_link(port, clock, ports, *this)
    , m_commands(std::make_unique<SettingCommands>(m_link, ports, clock, static_cast<LinkReporter &>(*this)))
{
}

UpgradeSequence::~UpgradeSequence() = default;

// The link's per-step result is the only link report that reaches the observer; the link's
// progress and try callbacks are dropped.
void UpgradeSequence::stepFinished(const QString &step, const LinkResult &result)
{
    m_observer.note(step + QStringLiteral(": ") + describeLinkResult(result));
}

VersionCheck UpgradeSequence::checkVersion(const QString &serial)
{
    const BlockExchange answer =
        m_link.QueryVersion(blockFrame(serial, BlockCommand::VersionQuery, emptyBlockData()));
    // A query that succeeds but carries version 0 still counts as unanswered and leaves the text
    // empty.
    VersionCheck check{{}, answer.result, false};
    if (answer.result.ok() && answer.version.value != 0) {
        check.answered = true;
        check.text = versionTextFor(serial, answer.version.value);
    }
    return check;
}

LoadOutcome UpgradeSequence::load(const HomeFolder &home, const UpgradePackage &package,
                                  const QList<UpgradeCross> &crosses)
{
    LoadOutcome outcome;
    outcome.packageName = package.name();
    // The progress is sized by every cross given, skipped ones included, so each cross keeps its
    // own range whatever happens to the others. Load holds references, so failures written by the
    // per-cross steps land in this outcome.
    Load load{home, package, UpgradeProgress(int(crosses.size())), outcome};
    const UpgradeProgress &progress = load.progress;
    bool warned = false;
    for (int index = 0; index < crosses.size(); ++index) {
        const CrossPlan plan = planCross(crosses[index], package);
        const QString &serial = plan.cross.serial;
        if (isSkipped(plan.decision)) {
            m_observer.note(crossLine(serial, QStringLiteral("skipped: ") + decisionReason(plan.decision)));
            // Only a cross with no current version is listed as unanswered; other skip reasons are
            // just noted.
            if (plan.decision == CrossDecision::NoCurrentVersion)
                outcome.unanswered.append(serial);
            m_observer.progress(progress.skipped(index));
            continue;
        }
        // A cross that is neither skipped nor to be sent is refused: it gets a note and a notSent
        // entry but no progress step.
        if (plan.decision != CrossDecision::Send) {
            m_observer.note(crossLine(serial, QStringLiteral("not sent: ") + decisionReason(plan.decision)));
            outcome.notSent.append(serial);
            continue;
        }
        // Warnings are shown once, from the plan of the first cross actually sent.
        if (!warned) {
            for (const QString &warning : plan.warnings)
                m_observer.note(warning);
            warned = true;
        }
        // The cross is listed before sending, so a cross that fails also stays in upgraded besides
        // being named in failedCross.
        outcome.upgraded.append(serial);
        const CrossEnd end = loadCross(load, plan, index);
        // The first failing cross ends the load: later crosses are not tried and the bar jumps to
        // 100.
        if (end != CrossEnd::Done) {
            outcome.end = end == CrossEnd::Failed ? LoadEnd::Failed : LoadEnd::AnimationFailed;
            outcome.failedCross = serial;
            m_observer.progress(kFullProgress);
            return outcome;
        }
    }
    // Order matters: one upgraded cross makes the load Complete or RestartRequired whatever the
    // other crosses did, and incompatible crosses outrank unanswered ones.
    if (!outcome.upgraded.isEmpty()) {
        m_observer.progress(kFullProgress);
        outcome.end = package.willUpdate() ? LoadEnd::RestartRequired : LoadEnd::Complete;
    } else if (!outcome.notSent.isEmpty()) {
        outcome.end = LoadEnd::Incompatible;
    } else {
        // A cross that gave no version is not up to date: it was never asked.
        outcome.end = outcome.unanswered.isEmpty() ? LoadEnd::LatestVersion : LoadEnd::NoAnswer;
    }
    return outcome;
}

UpgradeSequence::CrossEnd UpgradeSequence::loadCross(Load &load, const CrossPlan &plan, int index)
{
    const QString &serial = plan.cross.serial;
    m_observer.note(crossLine(serial, plan.cross.current + QStringLiteral(" -> ") + plan.cross.package));
    // A kept firmware moves the bar straight to the end of the cross's first unit, as if every
    // firmware block had been sent.
    if (plan.firmwareKept) {
        m_observer.note(crossLine(serial, QStringLiteral("firmware kept")));
        m_observer.progress(load.progress.firmwareKept(index));
    } else if (!sendFirmware(load, plan, index)) {
        return CrossEnd::Failed;
    }
    // After a firmware send the cross is left alone before the configuration and again before the
    // animations; without a configuration the two waits run back to back.
    if (!plan.firmwareKept)
        settle(serial, upgradetiming::FirmwareSettle);
    // A refused configuration fails the cross like a firmware failure. sendFirmware records its
    // own failure, and this branch records the configuration's.
    if (plan.configuration) {
        const LinkResult configured = m_commands->setConfiguration(serial, *plan.configuration);
        if (!configured.ok()) {
            load.outcome.failure = configured;
            return CrossEnd::Failed;
        }
    }
    if (!plan.firmwareKept)
        settle(serial, upgradetiming::FirmwareSettle);
    if (!sendAnimations(load, plan, index))
        return CrossEnd::AnimationFailed;
    settle(serial, upgradetiming::AnimationSettle);
    m_observer.progress(load.progress.crossDone(index));
    return CrossEnd::Done;
}

bool UpgradeSequence::sendFirmware(Load &load, const CrossPlan &plan, int index)
{
    const QString &serial = plan.cross.serial;
    const QByteArray &image = plan.firmware->bytes;
    m_observer.note(crossLine(serial, QStringLiteral("firmware %1, %2 bytes in %3 blocks")
                                          .arg(plan.firmware->path)
                                          .arg(image.size())
                                          .arg(plan.firmwareBlocks)));
    // The begin and end frames go out once each through ExchangeBlock, without the retries and
    // frame reports of sendBlock. A refused begin skips the block loop because result is already
    // bad, yet the end frame still goes out. With 0 blocks only begin and end are exchanged, and
    // begin's result decides.
    const QByteArray begin = blockFrame(serial, BlockCommand::BeginUpgrade, emptyBlockData());
    LinkResult result = m_link.ExchangeBlock(begin, BlockCommand::BeginUpgrade).result;
    if (!result.ok())
        m_observer.note(crossLine(serial, QStringLiteral("begin refused: ") + describeLinkResult(result)));
    for (int block = 0; result.ok() && block < plan.firmwareBlocks; ++block) {
        result = sendBlock(serial, BlockCommand::FirmwareBlock, firmwareBlockData(image, block));
        if (result.ok())
            m_observer.progress(load.progress.firmwareBlock(index, block, plan.firmwareBlocks));
    }
    // The end command goes out whatever happened, so the cross leaves its upgrade mode.
    const QByteArray end = blockFrame(serial, BlockCommand::EndUpgrade, emptyBlockData());
    const LinkResult ended = m_link.ExchangeBlock(end, BlockCommand::EndUpgrade).result;
    // A failed end is only noted; the firmware result alone decides the cross.
    if (!ended.ok())
        m_observer.note(crossLine(serial, QStringLiteral("end: ") + describeLinkResult(ended)));
    if (!result.ok())
        load.outcome.failure = result;
    return result.ok();
}

void UpgradeSequence::installAnimation(Load &load, const CrossPlan &plan, const AnimationPlan &animation)
{
    // The home-folder files are written before the animation's blocks go out. A file that cannot
    // be written is only noted and never stops the load.
    QStringList failed = writeAnimationNames(load.home, animation.number, animation.options);
    failed += writeUpgradeCaption(load.home, plan.cross.package);
    failed += copyAnimationPreviews(load.home, load.package, animation.folder, animation.number);
    for (const QString &file : std::as_const(failed))
        m_observer.note(QStringLiteral("cannot write ") + file);
}

bool UpgradeSequence::sendAnimations(Load &load, const CrossPlan &plan, int index)
{
    const QString &serial = plan.cross.serial;
    // Progress runs over the blocks of all animations together: with animations of 3 and 1 blocks
    // and unit 16, the four blocks report 4, 8, 12 and 16 past the firmware unit.
    const int blocks = totalBlocks(plan.animations);
    int sent = 0;
    for (const AnimationPlan &animation : plan.animations) {
        m_observer.note(crossLine(serial, QStringLiteral("animation %1, %2 bytes in %3 blocks")
                                              .arg(animation.number)
                                              .arg(animation.file.bytes.size())
                                              .arg(animation.blocks)));
        installAnimation(load, plan, animation);
        // The number, static frame and mirror id are narrowed to 16 bits for the header passed
        // with every block of this animation.
        const AnimationBlockHeader header{std::uint16_t(animation.number),
                                          std::uint16_t(animation.options.staticFrame),
                                          std::uint16_t(animation.options.mirrorId)};
        for (int block = 0; block < animation.blocks; ++block) {
            const LinkResult result = sendBlock(serial, BlockCommand::AnimationBlock,
                                                animationBlockData(header, animation.file.bytes, block));
            // The first block still refused after all its tries stops the whole cross; animations
            // already handled keep their home-folder files.
            if (!result.ok()) {
                load.outcome.failure = result;
                return false;
            }
            m_observer.progress(load.progress.animationBlock(index, sent++, blocks));
        }
    }
    return true;
}

LinkResult UpgradeSequence::sendBlock(const QString &serial, BlockCommand command, const QByteArray &data)
{
    // The frame is built once, and the same bytes go out on every try, each reported through
    // frameSent before the exchange. After BlockTries (3) failed tries the last failure is
    // returned, with a note such as "try 2 of 3: ..." for each failure.
    const QByteArray frame = blockFrame(serial, command, data);
    LinkResult result;
    for (int attempt = 1; attempt <= upgradetiming::BlockTries; ++attempt) {
        m_observer.frameSent(command, frame);
        result = m_link.ExchangeBlock(frame, command).result;
        if (result.ok())
            return result;
        m_observer.note(
            crossLine(serial, QStringLiteral("try %1 of %2: ").arg(attempt).arg(upgradetiming::BlockTries) +
                                  describeLinkResult(result)));
    }
    return result;
}

void UpgradeSequence::settle(const QString &serial, std::chrono::milliseconds duration)
{
    m_observer.note(crossLine(serial, QStringLiteral("waiting %1 ms").arg(duration.count())));
    // Blocks this thread on the link clock for the whole duration.
    m_clock.pause(duration);
}
