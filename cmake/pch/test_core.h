// Precompiled for the test programs without windows: Qt Core and GoogleTest.
#pragma once

#include "core.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
