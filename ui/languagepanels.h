#pragma once

#include <QString>

class QWidget;

// Several windows carry one text or panel per language and show the one of
// the current language. Languages without a panel of their own leave
// whichever panel was shown before.
struct LanguagePanels {
    QWidget *francais = nullptr;
    QWidget *english = nullptr;
    QWidget *nederlands = nullptr;
    QWidget *italiano = nullptr;
};

void showPanelOfLanguage(const LanguagePanels &panels, const QString &language);
