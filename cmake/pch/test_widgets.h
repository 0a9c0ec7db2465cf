// Precompiled for the window tests: Qt Widgets and GoogleTest.
#pragma once

#include "widgets.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
