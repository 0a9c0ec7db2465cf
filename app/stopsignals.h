#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// SIGINT and SIGTERM as a Qt signal, so that a program ends through its event
// loop and cleans up on the way out: the editor closes its main window as the
// close box does, the simulator closes its line and files. Broken pipes on
// the standard output are ignored: whoever started the program may stop
// reading it. Stop signals are those of POSIX systems; elsewhere install()
// does nothing.
class StopSignals final : public QObject
{
    Q_OBJECT

public:
    StopSignals();
    ~StopSignals() override;

    // False when the signals cannot be watched; the program then ends the
    // usual way on them.
    bool install();

signals:
    void stopRequested();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};
