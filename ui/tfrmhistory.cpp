/*
 * Shows the send history as a grid read straight from the history database, and hands a chosen
 * record to a HistoryRecordTarget to restore and send again. Each show opens a fresh
 * HistoryDatabase and QSqlQueryModel through showRecords, and each hide, delete-all or destruction
 * drops them through release. repeat and restoreNewest both go through loadRecord, which turns a
 * read error or a vanished record into a warning. restoreNewest opens its own short-lived
 * database, so it works while the window is hidden.
 */
#include "ui/tfrmhistory.h"
#include "ui_tfrmhistory.h"

#include "program/historydatabase.h"

#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQueryModel>

namespace {

// The columns of "select * from List".
namespace column {
// Bianhao and ID are read but hidden; Bianhao is the key passed to HistoryDatabase::load.
constexpr int Bianhao = 0;
constexpr int ID = 1;
constexpr int Datatime = 2;
constexpr int Name = 3;
} // namespace column

// Fixed width in pixels of the Name column; Datatime is sized to its contents instead.
constexpr int NameWidth = 280;

QString listQuery()
{
    // Descending Bianhao puts the record with the highest number on row 0, which chosenRecord
    // falls back to.
    return QStringLiteral("select * from List order by Bianhao desc");
}

} // namespace

TfrmHistory::TfrmHistory(const HomeFolder &home, HistoryRecordTarget &target, MessageTextLookup texts,
                         QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmHistory>())
    , m_home(home)
    , m_target(target)
    , m_texts(std::move(texts))
{
    m_ui->setupUi(this);
    initConnections();

    m_ui->grdHistory->verticalHeader()->setVisible(false);
    // The problem label stays hidden until showRecords fails.
    m_ui->lblProblem->setVisible(false);
}

TfrmHistory::~TfrmHistory()
{
    release();
}

void TfrmHistory::initConnections()
{
    connect(m_ui->btnRepeat, &QPushButton::clicked, this, &TfrmHistory::repeat);
    connect(m_ui->btnDeleteAll, &QPushButton::clicked, this, &TfrmHistory::deleteAll);
    connect(m_ui->grdHistory, &QAbstractItemView::doubleClicked, this, &TfrmHistory::repeat);
}

void TfrmHistory::showEvent(QShowEvent *event)
{
    showRecords();
    QDialog::showEvent(event);
}

void TfrmHistory::hideEvent(QHideEvent *event)
{
    // Hiding drops the model and the database connection; the next show reads everything again.
    release();
    QDialog::hideEvent(event);
}

void TfrmHistory::refresh()
{
    // A hidden window holds no connection, so it is left alone and reads fresh on its next show.
    if (isVisible())
        showRecords();
}

// The model and its query go before the connection they run on: a query
// outliving its connection cannot even be cleared.
void TfrmHistory::release()
{
    setGridModel(nullptr);
    delete m_model;
    m_model = nullptr;
    m_history.reset();
}

// The view makes a selection model for each model it is given, and leaves
// the old one to its owner.
void TfrmHistory::setGridModel(QAbstractItemModel *model)
{
    QItemSelectionModel *old = m_ui->grdHistory->selectionModel();
    m_ui->grdHistory->setModel(model);
    delete old;
}

void TfrmHistory::showRecords()
{
    // Any earlier model and connection go first, so this window never has two databases open at
    // once.
    release();
    m_history = std::make_unique<HistoryDatabase>(m_home);
    if (!m_history->isOpen()) {
        showProblem(m_texts(MessageId::HistoryFileNotOpened)
                        .arg(QDir::toNativeSeparators(m_home.file(HistoryDatabase::fileName())),
                             m_history->openError()));
        return;
    }
    m_model = new QSqlQueryModel(this);
    // The model is set on the grid even when the query failed, so release still finds and deletes
    // it.
    m_model->setQuery(listQuery(), m_history->connection());
    setGridModel(m_model);
    if (m_model->lastError().isValid()) {
        showProblem(m_texts(MessageId::HistoryNotRead).arg(m_model->lastError().text()));
        return;
    }
    m_ui->lblProblem->setVisible(false);
    m_model->setHeaderData(column::Datatime, Qt::Horizontal, m_texts(MessageId::HistoryTime));
    m_model->setHeaderData(column::Name, Qt::Horizontal, m_texts(MessageId::HistoryName));
    QTableView *grid = m_ui->grdHistory;
    grid->setColumnHidden(column::Bianhao, true);
    grid->setColumnHidden(column::ID, true);
    grid->resizeColumnToContents(column::Datatime);
    grid->setColumnWidth(column::Name, NameWidth);
    // Row 0 is the newest record; on an empty result nothing gets selected.
    grid->selectRow(0);
}

void TfrmHistory::showProblem(const QString &text)
{
    m_ui->lblProblem->setText(text);
    m_ui->lblProblem->setVisible(true);
}

std::optional<qint64> TfrmHistory::chosenRecord() const
{
    if (!m_model || m_model->rowCount() == 0)
        return std::nullopt;
    const QModelIndex current = m_ui->grdHistory->currentIndex();
    // With no current cell, row 0, the highest Bianhao, is used; e.g. three rows and nothing
    // clicked gives the first row's Bianhao.
    const int row = current.isValid() ? current.row() : 0;
    return m_model->data(m_model->index(row, column::Bianhao)).toLongLong();
}

std::optional<HistoryRecord> TfrmHistory::loadRecord(HistoryDatabase &history, qint64 bianhao)
{
    Result<std::optional<HistoryRecord>> loaded = history.load(bianhao);
    if (!loaded || !*loaded) {
        // A failed read reports its own error; a successful read with no record reports that the
        // record is gone.
        const QString reason = loaded ? m_texts(MessageId::HistoryRecordGone) : loaded.error().message;
        QMessageBox::warning(this, windowTitle(),
                             m_texts(MessageId::HistoryRecordUnreadable).arg(bianhao).arg(reason));
        return std::nullopt;
    }
    return std::move(*loaded);
}

void TfrmHistory::repeat()
{
    const std::optional<qint64> bianhao = chosenRecord();
    if (!bianhao || !m_history)
        return;
    const std::optional<HistoryRecord> record = loadRecord(*m_history, *bianhao);
    // close runs hideEvent and so release, which drops m_history; the record is already held
    // locally, so repeatRecord can run after the window is gone.
    if (!record || !m_target.restoreRecord(*record))
        return;
    close();
    m_target.repeatRecord(*record);
}

bool TfrmHistory::restoreNewest(HistoryRestoreChoice choice)
{
    // A local database, not m_history, so this works whether or not the window is shown.
    HistoryDatabase history(m_home);
    if (!history.isOpen()) {
        QMessageBox::warning(this, windowTitle(),
                             m_texts(MessageId::HistoryNotOpened).arg(history.openError()));
        return false;
    }
    QList<HistoryKind> kinds;
    // Normal gives only the normal kind, Special only the special kind, Both gives both, normal
    // first.
    if (choice != HistoryRestoreChoice::Special)
        kinds.append(HistoryKind::NormalProgram);
    if (choice != HistoryRestoreChoice::Normal)
        kinds.append(HistoryKind::SpecialProgram);
    bool restored = false;
    for (const HistoryKind kind : kinds) {
        const Result<std::optional<qint64>> newest = history.newest(kind);
        if (!newest) {
            QMessageBox::warning(this, windowTitle(),
                                 m_texts(MessageId::HistoryNotRead).arg(newest.error().message));
        }
        // A read error was reported above; an empty result means that kind has no record and is
        // skipped quietly.
        if (!newest || !*newest)
            continue;
        const std::optional<HistoryRecord> record = loadRecord(history, **newest);
        // restored sits after the ||, so restoreRecord still runs for the second kind when the
        // first already succeeded.
        restored = (record && m_target.restoreRecord(*record)) || restored;
    }
    if (restored)
        close();
    return restored;
}

void TfrmHistory::deleteAll()
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, windowTitle(), m_texts(MessageId::DeleteHistory),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The window's own connection is dropped before deleting, so the deletion does not run while
    // the grid holds a query on the file.
    release();
    const Result<void> deleted = HistoryDatabase(m_home).deleteAll();
    // The grid is read again whether or not the deletion worked, so it shows what is actually
    // left.
    showRecords();
    if (!deleted) {
        QMessageBox::warning(this, windowTitle(),
                             m_texts(MessageId::HistoryNotDeleted).arg(deleted.error().message));
    }
}
