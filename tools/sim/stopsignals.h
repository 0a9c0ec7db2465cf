#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;
class QTextStream;

// SIGINT and SIGTERM as a Qt signal, so that the simulator ends through its
// event loop and closes its line and files on the way out. Broken pipes on
// the standard output are ignored: whoever started the simulator may stop
// reading it.
class StopSignals final : public QObject
{
    Q_OBJECT

public:
    StopSignals();
    ~StopSignals() override;

    bool install(QTextStream *err);

signals:
    void stopRequested();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};
