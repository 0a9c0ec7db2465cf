#pragma once

#include <QImage>
#include <QString>

// The banners of the main window's language button, 192 by 24 pixels each:
// the language's flag colours and its own name for it. Index 0 FRANCAIS,
// 1 ENGLISH, 2 SPANISH, 3 ITALIANO, 4 GERMAN, 5 DUTCH / NEDERLANDS
// (bannerIndexOf gives a language's index); an index out of range gives a
// null image.
QImage languageBanner(int index);

constexpr int BannerWidth = 192;
constexpr int BannerHeight = 24;
