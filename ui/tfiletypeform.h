#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TfiletypeForm;
}

// The item-type window. It is never shown: it carries the texts of the
// item-kind list (ComboBox1, six entries in the order of ItemKindList), so that
// the language file translates them like any other list
// ("filetypeForm.ComboBox1Items.N"). The animation names of the same file
// ("filetypeForm.ComboBox2Items.N") are read by the animation catalogue.
class TfiletypeForm : public QDialog
{
    Q_OBJECT

public:
    explicit TfiletypeForm(QWidget *parent = nullptr);
    ~TfiletypeForm() override;

    // The texts of the item-kind list, entry 0 first.
    QStringList itemKindTexts() const;

private:
    std::unique_ptr<Ui::TfiletypeForm> m_ui;
};
