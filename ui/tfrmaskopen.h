#pragma once

#include "program/programitem.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAskOpen;
}

// The Guide button's question: open a normal program or an on-duty (special)
// program. Closing the window any other way counts as the on-duty program.
class TfrmAskOpen : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAskOpen(QWidget *parent = nullptr);
    ~TfrmAskOpen() override;

    // Shows the question modally and gives the program chosen.
    Program ask();

private:
    std::unique_ptr<Ui::TfrmAskOpen> m_ui;
};
