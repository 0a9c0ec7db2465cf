#pragma once

#include "app/settings/homefolder.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmPortError;
}

// Shown when the serial port cannot be opened or configured: the text of the
// configured language says the transmitter's driver is not installed, and its
// link word ("ici", "here", "hier", "qui") asks for the FAQ document, which
// the main window opens. When the device is there but the user may not use
// it, the window says how to get the right instead. Stays on top.
class TfrmPortError : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPortError(const HomeFolder &home, QWidget *parent = nullptr);
    ~TfrmPortError() override;

    // The text shown now (its plain words, without markup).
    QString visibleText() const;

    // Whether the failure to show is the user's missing right to the device
    // rather than a missing driver.
    void setAccessDenied(bool denied);

signals:
    void faqRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void initConnections();

    std::unique_ptr<Ui::TfrmPortError> m_ui;
    HomeFolder m_home;
};
