/*
 * Runs the upgrade window's check, unpack and load steps, keeping every piece of serial work off
 * the window's thread. Check and load are lambdas handed to LinkWorker::submitSequence; inside
 * them a Courier turns each UpgradeObserver call into a queued call back on the window. Unpacking
 * runs on its own QThread. m_busy is set for the whole of each piece of work: it disables the
 * buttons, blocks closing and stops a new showing from resetting the state. m_crosses is filled by
 * prepare, given versions by showVersion, compared by finishUnpack, and copied into the load
 * lambda.
 */
#include "ui/tfrmupgrade.h"
#include "ui_tfrmupgrade.h"

#include "link/knowncrosses.h"
#include "link/linkworker.h"
#include "link/packagearchive.h"
#include "link/upgradesequence.h"
#include "ui/tfrmupgradeactivity.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

#include <utility>

namespace {
constexpr int kFullProgress = 100;
} // namespace

// Hands what the upgrade on the link's thread tells over to the window's
// thread, where the window shows it.
class TfrmUpgrade::Courier final : public UpgradeObserver
{
public:
    explicit Courier(TfrmUpgrade *window)
        : m_window(window)
    {
    }

    void progress(int percent) override
    {
        post([window = m_window, percent] { window->m_ui->pbUpgrade->setValue(percent); });
    }
    void frameSent(BlockCommand command, const QByteArray &frame) override
    {
        // The frame is captured by value because the reference passed in is not kept once this
        // call returns.
        post([window = m_window, command, frame] { window->m_activity->showFrame(command, frame); });
    }
    void note(const QString &line) override
    {
        post([window = m_window, line] { window->showNote(line); });
    }

    template <typename Call> void post(Call call)
    {
        // A queued call with m_window as context runs later, in the window's thread, from its
        // event loop. That is the only place the window's widgets are touched.
        QMetaObject::invokeMethod(m_window, std::move(call), Qt::QueuedConnection);
    }

private:
    TfrmUpgrade *m_window; // only its address is used on the link's thread
};

TfrmUpgrade::TfrmUpgrade(const HomeFolder &home, LinkWorker &worker, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmUpgrade>())
    , m_home(home)
    , m_worker(worker)
{
    m_ui->setupUi(this);
    m_activity = new TfrmUpgradeActivity(this);
    initConnections();
    prepare();
}

TfrmUpgrade::~TfrmUpgrade() = default;

void TfrmUpgrade::initConnections()
{
    connect(m_ui->btnCheck, &QPushButton::clicked, this, &TfrmUpgrade::checkVersions);
    connect(m_ui->btnUpgrade, &QPushButton::clicked, this, &TfrmUpgrade::choosePackage);
    connect(m_ui->btnLoad, &QPushButton::clicked, this, &TfrmUpgrade::load);
    connect(m_ui->edtPath, &QLineEdit::textChanged, this, &TfrmUpgrade::updateButtons);
}

void TfrmUpgrade::showEvent(QShowEvent *event)
{
    // While work is running, a new showing keeps its state so the running sequence's results still
    // fit the rows.
    if (!m_busy)
        prepare();
    QDialog::showEvent(event);
}

// Every showing starts afresh from the known crosses.
void TfrmUpgrade::prepare()
{
    m_crosses.clear();
    // Each cross starts with only its serial; its current version, package version and
    // compatibility are empty.
    for (const QString &serial : serialsOf(KnownCrosses(m_home)))
        m_crosses.append({serial, {}, {}, {}});
    m_package.reset();
    m_anyAnswered = false;
    m_portReported = false;
    m_restartRequested = false;
    m_restartParameter.clear();
    m_ui->pbUpgrade->setValue(0);
    m_ui->edtPath->clear();
    m_ui->lblStatus->clear();
    m_activity->clear();
    m_activity->hide();
    showCrosses();
    updateButtons();
}

void TfrmUpgrade::reject()
{
    // Escape and the title-bar close both reach QDialog::reject, so while busy they are ignored
    // too.
    if (m_busy)
        return; // a load cut short could leave a cross without firmware
    m_activity->hide();
    QDialog::reject();
}

void TfrmUpgrade::setBusy(bool busy)
{
    m_busy = busy;
    updateButtons();
}

// "LOAD" is enabled exactly when the path field holds a package.
void TfrmUpgrade::updateButtons()
{
    m_ui->btnCheck->setEnabled(!m_busy);
    // UPGRADE needs at least one cross to have answered the last check.
    m_ui->btnUpgrade->setEnabled(!m_busy && m_anyAnswered);
    m_ui->btnLoad->setEnabled(!m_busy && !m_ui->edtPath->text().isEmpty());
}

void TfrmUpgrade::showCrosses()
{
    m_ui->lvCross->clear();
    for (const UpgradeCross &cross : std::as_const(m_crosses)) {
        auto *item = new QTreeWidgetItem(m_ui->lvCross);
        item->setText(CrossColumn, cross.serial);
        item->setText(VersionColumn, cross.current);
        item->setText(UpgradeColumn, cross.package);
        item->setText(CompatibilityColumn, compatibilityText(cross.compatibility));
    }
    // This relies on the four columns being consecutive enum values.
    for (int column = CrossColumn; column <= CompatibilityColumn; ++column)
        m_ui->lvCross->resizeColumnToContents(column);
}

void TfrmUpgrade::showNote(const QString &line)
{
    m_ui->lblStatus->setText(line);
}

void TfrmUpgrade::checkVersions()
{
    // The previous results are cleared so a cross that fails to answer this time shows no stale
    // version.
    m_anyAnswered = false;
    for (UpgradeCross &cross : m_crosses)
        cross = UpgradeCross{cross.serial, {}, {}, {}};
    showCrosses();
    setBusy(true);
    QStringList serials;
    for (const UpgradeCross &cross : std::as_const(m_crosses))
        serials.append(cross.serial);
    // Only the address goes into the worker lambda; it is dereferenced only inside the posted
    // calls, on the window's thread.
    TfrmUpgrade *window = this;
    m_worker.submitSequence([window, serials](SerialPort &port, LinkClock &clock, PortSelection &ports) {
        Courier courier(window);
        UpgradeSequence sequence(port, clock, ports, courier);
        for (int row = 0; row < serials.size(); ++row) {
            const VersionCheck check = sequence.checkVersion(serials[row]);
            // row is the index into m_crosses as it was when submitted; each result is posted as
            // soon as that cross has been checked.
            courier.post([window, row, check] { window->showVersion(row, check); });
        }
        // Queued calls to the same object arrive in the order they were posted, so finishCheck
        // runs after every showVersion.
        courier.post([window] { window->finishCheck(); });
    });
}

void TfrmUpgrade::showVersion(int row, const VersionCheck &check)
{
    // This guards against m_crosses holding fewer rows than when the check was submitted.
    if (row >= m_crosses.size())
        return;
    m_crosses[row].current = check.text;
    m_anyAnswered = m_anyAnswered || check.answered;
    // m_portReported is cleared only by prepare, so the signal fires once per showing. For
    // example, three crosses that all fail on the port produce one report.
    if (outcomeOf(check.result) == LinkOutcome::PortUnavailable && !m_portReported) {
        m_portReported = true;
        emit portUnavailable(check.result.error().detail);
    }
    showNote(m_crosses[row].serial + QStringLiteral(": ") +
             (check.answered ? check.text : describeLinkResult(check.result)));
    showCrosses();
}

void TfrmUpgrade::finishCheck()
{
    setBusy(false);
    emit versionsChecked();
}

void TfrmUpgrade::choosePackage()
{
    const QString path =
        QFileDialog::getOpenFileName(this, windowTitle(), m_home.root(), QStringLiteral("*.cross (*.cross)"));
    if (!path.isEmpty())
        openPackage(path);
}

// Unpacking may read hundreds of megabytes: it runs on a thread of its own.
void TfrmUpgrade::openPackage(const QString &archivePath)
{
    m_ui->edtPath->setText(archivePath);
    setBusy(true);
    showNote(QStringLiteral("unpacking ") + archivePath);
    // Both the thread's function and the finished handler hold the slot. The thread fills it, and
    // finished is emitted only after the function returns, so the handler always finds it set.
    auto result = std::make_shared<std::optional<Result<UpgradePackage>>>();
    QThread *unpacking = QThread::create(
        [result, archivePath, home = m_home] { result->emplace(unpackPackage(archivePath, home)); });
    // With this as context, the handler crosses back to the window's thread; the thread object is
    // deleted once control returns to the event loop.
    connect(unpacking, &QThread::finished, this, [this, unpacking, result, archivePath] {
        unpacking->deleteLater();
        finishUnpack(archivePath, **result);
    });
    unpacking->start();
}

void TfrmUpgrade::finishUnpack(const QString &archivePath, const Result<UpgradePackage> &unpacked)
{
    // A failed unpack also drops any earlier package, so LOAD has nothing to send.
    m_package = unpacked ? std::optional<UpgradePackage>(*unpacked) : std::nullopt;
    if (!unpacked) {
        m_ui->edtPath->clear(); // nothing to load
        setBusy(false);
        showNote(unpacked.error().message);
        showMessage(QMessageBox::Warning, unpacked.error().message);
        // packageCompared follows on failure as well as on success, so a waiting caller always
        // gets it.
        emit packageCompared();
        return;
    }
    for (UpgradeCross &cross : m_crosses) {
        // Crosses with an empty serial get no comparison.
        if (!cross.serial.isEmpty())
            comparePackage(cross, *m_package);
    }
    showCrosses();
    showNote(archivePath);
    setBusy(false);
    emit packageCompared();
}

void TfrmUpgrade::load()
{
    if (!m_package)
        return;
    m_activity->clear();
    // The activity window is placed under this one, and the focus stays here.
    m_activity->showUnder(*this);
    m_ui->pbUpgrade->setValue(0);
    setBusy(true);
    TfrmUpgrade *window = this;
    // The package and crosses are copied into the lambda, so the worker thread never reads the
    // window's members while they might change.
    m_worker.submitSequence([window, home = m_home, package = *m_package,
                             crosses = m_crosses](SerialPort &port, LinkClock &clock, PortSelection &ports) {
        Courier courier(window);
        UpgradeSequence sequence(port, clock, ports, courier);
        const LoadOutcome outcome = sequence.load(home, package, crosses);
        courier.post([window, outcome] { window->finishLoad(outcome); });
    });
}

void TfrmUpgrade::finishLoad(const LoadOutcome &outcome)
{
    setBusy(false);
    // Unlike the check, a load reports an unavailable port every time, without m_portReported.
    if (outcomeOf(outcome.failure) == LinkOutcome::PortUnavailable)
        emit portUnavailable(outcome.failure.error().detail);
    const QStringList lines = finalMessageLines(outcome);
    showNote(lines.first());
    const bool restart = outcome.end == LoadEnd::RestartRequired;
    if (restart) {
        m_restartRequested = true;
        m_restartParameter = outcome.packageName;
    }
    // A restart counts as a good end, along with Complete and LatestVersion; any other end is
    // shown as a warning.
    const bool good = outcome.end == LoadEnd::Complete || restart || outcome.end == LoadEnd::LatestVersion;
    QMessageBox *box =
        showMessage(good ? QMessageBox::Information : QMessageBox::Warning, lines.join(QLatin1Char('\n')));
    if (restart) {
        // The window closes and the end of the application is asked for only once the user
        // dismisses the final message.
        connect(box, &QMessageBox::finished, this, [this] {
            m_activity->hide();
            accept();
            emit applicationEndRequested();
        });
    }
    emit loadFinished();
}

// Window-modal and open while the event loop runs on: the window's own
// signals still reach it.
QMessageBox *TfrmUpgrade::showMessage(QMessageBox::Icon icon, const QString &text)
{
    auto *box = new QMessageBox(icon, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("msgUpgrade"));
    // With WA_DeleteOnClose the box deletes itself when closed. open() returns at once, so the
    // caller can still connect to finished.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
