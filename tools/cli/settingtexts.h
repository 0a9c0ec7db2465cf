#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct SettingRequest;
class HomeFolder;

// The schedule text a hours, switch-off or switch-on request sends, built by
// the schedule models from the settings of the home folder, as the editor
// loads them. nullopt with `error` set when it cannot be built.
std::optional<QByteArray> scheduleTextFor(const SettingRequest &request, const HomeFolder &home,
                                          QString *error);
