#pragma once

#include <QString>

#include <optional>

// The FAQ document of a language, relative to the home folder:
// "FAQ/FAQ_fr.pdf" for FRANCAIS, ... ; other languages have none.
std::optional<QString> faqDocumentFor(const QString &language);
