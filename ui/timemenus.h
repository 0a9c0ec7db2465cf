#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QPoint;
class QWidget;

// The hour menu ("00" .. "23") and the minute menu ("00", "05" .. "55") that
// the opening-hours and special-period fields open. Each entry hands its
// two-digit value to whoever opened the menu.
class TimeMenus : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Hour, Minute };
    using Chosen = std::function<void(const QString &value)>;

    explicit TimeMenus(QWidget *parent);

    void open(Kind kind, const QPoint &globalPosition, Chosen chosen);
    QMenu *menu(Kind kind) const;

private:
    QMenu *m_hours = nullptr;
    QMenu *m_minutes = nullptr;
    Chosen m_chosen;
};
