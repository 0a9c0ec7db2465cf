#include "ui/tfrmcrosslist.h"
#include "ui_tfrmcrosslist.h"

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
    initConnections();
    showSelection();
}

TfrmCrossList::~TfrmCrossList() = default;

void TfrmCrossList::initConnections()
{
    connect(m_ui->lstCross, &QListWidget::itemChanged, this, &TfrmCrossList::onItemChanged);
    connect(m_ui->rbYes, &QRadioButton::toggled, this, &TfrmCrossList::onSyncAnswer);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmCrossList::onOk);
}

void TfrmCrossList::openForSend()
{
    m_known = KnownCrosses(m_home);
    QList<CrossSelection::KnownEntry> entries;
    for (const KnownCross &cross : m_known)
        entries.append({cross.serial, readUsing(cross)});
    m_selection.openForSend(entries);
    showSelection();
}

void TfrmCrossList::openForHistory(const QStringList &recordedSerials)
{
    m_known = KnownCrosses(m_home);
    m_selection.openForHistory(recordedSerials);
    showSelection();
}

std::optional<CrossChoice> TfrmCrossList::choose(const CrossChoice &current)
{
    m_choice = current;
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_choice;
}

void TfrmCrossList::onItemChanged(QListWidgetItem *item)
{
    m_selection.setTicked(m_ui->lstCross->row(item), item->checkState() == Qt::Checked);
    showSelection();
}

void TfrmCrossList::onSyncAnswer()
{
    m_selection.setSynchronise(m_ui->rbYes->isChecked());
    m_ui->edtSync->setVisible(m_selection.synchronise());
}

void TfrmCrossList::onOk()
{
    const QList<bool> ticks = m_selection.confirm(m_choice);
    rememberTicks(ticks);
    accept();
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
    m_ui->lstCross->setCurrentRow(m_selection.currentRow());
    showSync();
}

void TfrmCrossList::showSync()
{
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
    const QStringList unwritten = rememberUsing(m_known, tickOf);
    if (unwritten.isEmpty())
        return;
    QStringList names;
    for (const QString &file : unwritten)
        names.append(QDir::toNativeSeparators(file));
    QMessageBox::warning(this, QString(),
                         QStringLiteral("The crosses chosen now could not be remembered for next time: "
                                        "these files cannot be written.\n\n%1")
                             .arg(names.join(QLatin1Char('\n'))));
}
