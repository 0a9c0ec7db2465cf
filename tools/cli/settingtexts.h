#pragma once

#include "app/settings/result.h"

#include <QByteArray>
#include <QString>

struct SettingRequest;
class HomeFolder;

// The schedule texts of the hours, switch-off and switch-on requests, built
// by the schedule models from the settings of the home folder, as the editor
// loads them; the error says why one cannot be built.
Result<QByteArray> hoursTextFor(const SettingRequest &request, const HomeFolder &home);
Result<QByteArray> switchOffTextFor(const SettingRequest &request, const HomeFolder &home);
Result<QByteArray> switchOnTextFor(const SettingRequest &request, const HomeFolder &home);
