/*
 * Drives a CrossSelection from a check list and a pair of synchronise buttons. Every change goes
 * into m_selection first, and showSelection rebuilds the widgets from it with their signals
 * blocked. The open methods set m_use and the entries, either from the folder's known crosses or
 * from the recorded serials; choose() then runs the window modally. On OK the selection confirms
 * into m_choice, or into a throw-away choice when managing, and the ticks are written back to the
 * crosses' files.
 */
#include "ui/tfrmcrosslist.h"
#include "ui_tfrmcrosslist.h"

#include "ui/tfrmaddcross.h"

#include <QDir>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QSignalBlocker>

TfrmCrossList::TfrmCrossList(const HomeFolder &home, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmCrossList>())
    , m_home(home)
{
    m_ui->setupUi(this);
    // The add window is a child of this one with the same home folder; setMessageTexts passes
    // texts on to it.
    m_addCross = new TfrmAddCross(m_home, this);
    initConnections();
    showSelection();
}

TfrmCrossList::~TfrmCrossList() = default;

void TfrmCrossList::initConnections()
{
    connect(m_ui->lstCross, &QListWidget::itemChanged, this, &TfrmCrossList::onItemChanged);
    connect(m_ui->rbYes, &QRadioButton::toggled, this, &TfrmCrossList::onSyncAnswer);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmCrossList::onOk);
    connect(m_ui->btnAdd, &QPushButton::clicked, this, &TfrmCrossList::onAdd);
    connect(m_ui->btnRemove, &QPushButton::clicked, this, &TfrmCrossList::onRemove);
}

void TfrmCrossList::setMessageTexts(MessageTextLookup messages)
{
    // The lookup is copied here and moved to the child, so both windows use the same texts.
    m_messages = messages;
    m_addCross->setMessageTexts(std::move(messages));
}

void TfrmCrossList::openForSend()
{
    m_use = Use::Send;
    fillFromFolder();
}

void TfrmCrossList::openForManaging()
{
    m_use = Use::Managing;
    fillFromFolder();
}

void TfrmCrossList::fillFromFolder()
{
    // Add and Remove are shown again because openForHistory hides them.
    m_ui->btnAdd->setVisible(true);
    m_ui->btnRemove->setVisible(true);
    m_known = KnownCrosses(m_home);
    QList<CrossSelection::KnownEntry> entries;
    for (const KnownCross &cross : m_known)
        entries.append({cross.serial, readUsing(cross)});
    m_selection.openForSend(entries);
    showSelection();
}

void TfrmCrossList::openForHistory(const QStringList &recordedSerials)
{
    m_use = Use::History;
    m_ui->btnAdd->setVisible(false);
    m_ui->btnRemove->setVisible(false);
    // The known crosses are still read, so rememberUsing can tell which recorded serials have a
    // file.
    m_known = KnownCrosses(m_home);
    m_selection.openForHistory(recordedSerials);
    showSelection();
}

std::optional<CrossChoice> TfrmCrossList::choose(const CrossChoice &current)
{
    // On OK outside managing, confirm overwrites m_choice; otherwise it keeps `current`.
    m_choice = current;
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_choice;
}

void TfrmCrossList::onItemChanged(QListWidgetItem *item)
{
    // A list row is the selection's entry index, since showSelection builds one item per entry in
    // order.
    m_selection.setTicked(m_ui->lstCross->row(item), item->checkState() == Qt::Checked);
    // Rebuilding refreshes everything shown from the selection, including the sync group.
    showSelection();
}

void TfrmCrossList::onSyncAnswer()
{
    m_selection.setSynchronise(m_ui->rbYes->isChecked());
    m_ui->edtSync->setVisible(m_selection.synchronise());
}

// Managing, the choice of the running send (if any) stays as it is.
void TfrmCrossList::onOk()
{
    CrossChoice managed;
    // confirm gives one tick per entry; when managing, its choice goes to a local, so m_choice is
    // untouched.
    const QList<bool> ticks = m_selection.confirm(m_use == Use::Managing ? managed : m_choice);
    rememberTicks(ticks);
    accept();
    if (m_use == Use::Managing)
        emit crossesChanged();
}

// The new cross comes ticked: it was added to be used.
void TfrmCrossList::onAdd()
{
    const std::optional<KnownCross> added = m_addCross->ask();
    if (!added)
        return;
    fillFromFolder();
    const QList<CrossSelection::Entry> &entries = m_selection.entries();
    for (int row = 0; row < entries.size(); ++row) {
        // The added serial is ticked in every row that has it and is not ticked yet.
        if (entries[row].serial == added->serial && !entries[row].ticked)
            m_selection.setTicked(row, true);
    }
    showSelection();
    emit crossesChanged();
}

void TfrmCrossList::onRemove()
{
    const QListWidgetItem *item = m_ui->lstCross->currentItem();
    if (!item)
        return;
    const QString serial = item->text();
    // The question and the failure warning both name the serial and the native path of Regedit in
    // the home folder.
    const QString folder = QDir::toNativeSeparators(m_home.file(QStringLiteral("Regedit")));
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, windowTitle(), m_messages(MessageId::CrossRemoveAsk).arg(serial, folder),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (!removeKnownCross(m_home, serial))
        QMessageBox::warning(this, windowTitle(), m_messages(MessageId::CrossNotRemoved).arg(serial, folder));
    // The list is refilled and crossesChanged emitted even when the removal failed.
    fillFromFolder();
    emit crossesChanged();
}

void TfrmCrossList::showSelection()
{
    const QSignalBlocker blocker(m_ui->lstCross);
    const QList<CrossSelection::Entry> &entries = m_selection.entries();
    m_ui->lstCross->clear();
    for (const CrossSelection::Entry &entry : entries) {
        auto *item = new QListWidgetItem(entry.serial, m_ui->lstCross);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    }
    // The current row comes from the selection, because clear() lost it.
    m_ui->lstCross->setCurrentRow(m_selection.currentRow());
    m_ui->btnRemove->setEnabled(!entries.isEmpty());
    showSync();
}

void TfrmCrossList::showSync()
{
    // Only rbYes is blocked: setting it would otherwise re-enter onSyncAnswer, and rbNo has no
    // connection.
    const QSignalBlocker blocker(m_ui->rbYes);
    m_ui->grpSync->setEnabled(m_selection.syncPossible());
    m_ui->rbYes->setChecked(m_selection.synchronise());
    m_ui->rbNo->setChecked(!m_selection.synchronise());
    m_ui->edtSync->setText(m_selection.syncFieldText(m_ui->lblSyncSuffix->text()));
    m_ui->edtSync->setVisible(m_selection.synchronise());
}

// Only crosses that have a file are remembered: a cross recorded in the history
// but no longer known must not come back as a new file. A file that cannot be
// written keeps its old value; the choice made here still holds for this send.
void TfrmCrossList::rememberTicks(const QList<bool> &ticks)
{
    const QList<CrossSelection::Entry> &entries = m_selection.entries();
    QHash<QString, bool> tickOf;
    for (int row = 0; row < entries.size(); ++row)
        tickOf[entries[row].serial] = tickOf.value(entries[row].serial) || ticks[row];
    // rememberUsing gives back the files it could not write; they are named together in one
    // warning, separated by commas.
    const QStringList unwritten = rememberUsing(m_known, tickOf);
    if (unwritten.isEmpty())
        return;
    QStringList names;
    for (const QString &file : unwritten)
        names.append(QDir::toNativeSeparators(file));
    QMessageBox::warning(this, windowTitle(),
                         m_messages(MessageId::CrossTicksNotSaved).arg(names.join(QStringLiteral(", "))));
}
