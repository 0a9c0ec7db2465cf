#pragma once

#include <QLabel>

class Editor;

// The status bar's word on the port the link uses and whether it is there
// (crossPortStatus), looked at again every two seconds, so that an adapter
// pulled out or plugged in shows within a few seconds. Looking means listing
// the serial ports: it starts once the main window is up (the label is made
// at its first showing).
class PortStateLabel final : public QLabel
{
    Q_OBJECT

public:
    PortStateLabel(const Editor &editor, QWidget *parent = nullptr);

private:
    void refresh();

    const Editor &m_editor;
};
