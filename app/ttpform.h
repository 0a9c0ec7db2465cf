#pragma once

#include "program/programitem.h"

#include <QMainWindow>

#include <functional>
#include <memory>

namespace Ui {
class Ttpform;
}
class Editor;
class EditorPanel;
class EditorWindows;
class HistoryRestore;
class LanguageActions;
class PreviewClock;
class PreviewDriver;
class ProgramArea;
class ProgramEditor;
class ProgramFileActions;
class ProgramStarts;
class QTimer;
class QUrl;
class SendAction;
class SendWindows;
struct PreviewState;

// What the main window asks of the send-history window: the actions of text
// commands from other programs and of the "HistoryShow" start argument.
enum class HistoryAction {
    Show,
    BringToFront,
    CurrentProgram,
    CurrentNormalProgram,
    CurrentSpecialProgram,
};

// The start argument "HistoryShow" opens the send history when the start
// command fires; any other argument asks for nothing.
QList<HistoryAction> startCommandActions(const QString &startArgument);

// The main window: menus, the drawn cross, the programs and their editor.
// What it shows lives in the Editor it is given; the window makes the other
// windows (EditorWindows: those only a menu opens when first opened) and the
// parts that carry out its actions, and wires menus, windows and parts
// together in one place. Its first showing reads the start values; closing it
// removes the temporary bitmaps and ends the run.
class Ttpform : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int StartCommandDelayMs = 4500;

    Ttpform(Editor &editor, QString startArgument, QWidget *parent = nullptr);
    ~Ttpform() override;

    // Opens a document in the system's viewer; false when none could. Tests
    // give their own in place of the desktop's.
    using DocumentOpener = std::function<bool(const QUrl &)>;
    void setDocumentOpener(DocumentOpener opener) { m_openDocument = std::move(opener); }

    // The other windows of the editor.
    EditorWindows &windows() const { return *m_windows; }
    bool isHistoryShowing() const;

    // The parts the window wires: the program area and the editor panel with
    // the preview on the drawn cross, the program files, the send, and the
    // translations' side (language window, language button, text dump).
    ProgramArea *programArea() const;
    EditorPanel *editorPanel() const;
    PreviewDriver &previewDriver() { return *m_previewDriver; }
    ProgramFileActions *programFiles() const { return m_programFiles; }
    SendAction &sendAction() { return *m_sendAction; }
    LanguageActions *languageActions() const { return m_languageActions; }

public slots:
    // Another start of the editor asked this one to come to the front.
    void raiseFromAnotherStart();
    void receiveTextCommand(const QString &text);

signals:
    void historyAction(HistoryAction action);
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class TextCommandAdapter;

    void createParts();
    void createProgramEditing();
    void initActionsConnections();
    void connectSend();
    void onFirstShow();
    void useLanguage(const QString &language);
    void manageCrosses();
    void runStartCommand();
    void performHistoryAction(HistoryAction action);
    void openAnimationChooser();
    void endForTheUpgrader();
    void openFaq();
    void showWindow(QWidget *window);
    void previewFirstItem(Program program);

    std::unique_ptr<Ui::Ttpform> m_ui;
    Editor &m_editor;
    QString m_startArgument;
    EditorWindows *m_windows = nullptr;
    std::unique_ptr<PreviewState> m_preview;
    std::unique_ptr<PreviewClock> m_previewClock;
    PreviewDriver *m_previewDriver = nullptr;
    std::unique_ptr<SendWindows> m_sendWindows;
    ProgramFileActions *m_programFiles = nullptr;
    ProgramEditor *m_programEditor = nullptr;
    ProgramStarts *m_starts = nullptr;
    SendAction *m_sendAction = nullptr;
    std::unique_ptr<HistoryRestore> m_historyRestore;
    LanguageActions *m_languageActions = nullptr;
    DocumentOpener m_openDocument;
    QTimer *m_startTimer = nullptr;
    bool m_firstShown = false;
};
