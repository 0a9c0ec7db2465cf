#pragma once

#include "app/i18n/messagetable.h"
#include "app/settings/homefolder.h"
#include "schedule/brightness.h"

#include <QDialog>

#include <memory>
#include <utility>

namespace Ui {
class TfrmBright;
}
class QButtonGroup;

// The older brightness form ("Luminosite"): automatic or manual with one of
// three levels, on the same stored choice as the brightness window. It is not
// offered in the menus. "Valider" stores the choice (a choice that cannot be
// stored is reported), "Quitter" leaves it.
class TfrmBright : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBright(const HomeFolder &home, QWidget *parent = nullptr);
    ~TfrmBright() override;

    // The texts of the report of a choice that could not be stored.
    void setMessageTexts(MessageTextLookup messages) { m_messages = std::move(messages); }
    void setProgramKind(ProgramKind kind) { m_kind = kind; }
    ProgramKind programKind() const { return m_kind; }

    // Shows the stored choice of the program kind.
    void loadChoice();
    // The choice the form shows; a manual choice without a level counts as low.
    BrightnessChoice choice() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void changeMode();
    void validate();

    std::unique_ptr<Ui::TfrmBright> m_ui;
    HomeFolder m_home;
    ProgramKind m_kind = ProgramKind::Normal;
    QButtonGroup *m_levels = nullptr;
    MessageTextLookup m_messages;
};
