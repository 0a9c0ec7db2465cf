#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/settings/homefolder.h"
#include "program/historyrecord.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class TfrmHistory;
}
class HistoryDatabase;
class QAbstractItemModel;
class QSqlQueryModel;

// What the history window asks of the editor when a record is used.
class HistoryRecordTarget
{
public:
    virtual ~HistoryRecordTarget() = default;
    // Puts the record's values into the editor by its kind (brightness,
    // opening hours, special periods, the program copy). False when that
    // could not be done; the reason has been shown and the window stays.
    virtual bool restoreRecord(const HistoryRecord &record) = 0;
    // Starts the record's kind of send again, as a send started from the
    // history: the user chooses among the record's crosses.
    virtual void repeatRecord(const HistoryRecord &record) = 0;
};

// Which newest program records another program asks to restore.
enum class HistoryRestoreChoice { Normal, Special, Both };

// The send history window ("History"): the records newest first, read again
// each time the window is shown, with their time and name; Repeat restores the
// chosen record into the editor, closes and sends it again; Delete all
// empties the history and the program copies after asking.
//
// The grid reads the database lazily, so that years of records open at once;
// the window holds its connection only while it is shown.
class TfrmHistory : public QDialog
{
    Q_OBJECT

public:
    TfrmHistory(const HomeFolder &home, HistoryRecordTarget &target,
                MessageTextLookup texts = builtInMessageText, QWidget *parent = nullptr);
    ~TfrmHistory() override;

    // Reads the records again when the window is showing: a send was recorded.
    void refresh();
    // Restores the newest record of the normal program, the special program or
    // both (by `Datatime`) without sending, then closes. False when there was
    // none or it could not be restored.
    bool restoreNewest(HistoryRestoreChoice choice);

    // The Bianhao of the record Repeat would use: the selected row, else the
    // newest; nothing when the grid is empty.
    std::optional<qint64> chosenRecord() const;

public slots:
    void repeat();
    void deleteAll();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initConnections();
    void showRecords();
    void release();
    void setGridModel(QAbstractItemModel *model);
    std::optional<HistoryRecord> loadRecord(HistoryDatabase &history, qint64 bianhao);
    void showProblem(const QString &text);

    std::unique_ptr<Ui::TfrmHistory> m_ui;
    HomeFolder m_home;
    HistoryRecordTarget &m_target;
    MessageTextLookup m_texts;
    QSqlQueryModel *m_model = nullptr;
    std::unique_ptr<HistoryDatabase> m_history; // while shown
};
