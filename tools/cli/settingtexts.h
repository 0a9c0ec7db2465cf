#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct SettingRequest;
class HomeFolder;

// The schedule texts of the hours, switch-off and switch-on requests, built
// by the schedule models from the settings of the home folder, as the editor
// loads them. nullopt with `error` set when one cannot be built.
std::optional<QByteArray> hoursTextFor(const SettingRequest &request, const HomeFolder &home, QString *error);
std::optional<QByteArray> switchOffTextFor(const SettingRequest &request, const HomeFolder &home,
                                           QString *error);
std::optional<QByteArray> switchOnTextFor(const SettingRequest &request, const HomeFolder &home,
                                          QString *error);
