#pragma once

#include "render/faces.h"
#include "tools/cli/clicontext.h"

#include <QDateTime>

#include <optional>

// The face options shared by the face and transition commands.

enum class CliFace { Time, Date, Temperature };

struct FaceRequest {
    CliFace face = CliFace::Time;
    FaceOptions options;
    QDateTime at;
};

// The face named `faceName` with the face options given (--font, --at,
// --short-date, --invert, --cross-option); on a usage error prints the
// reason and returns nothing.
std::optional<FaceRequest> readFaceRequest(const CliArguments &arguments, const QString &faceName,
                                           CliContext &context);

// Builds the face into `state` as the preview would, static where it can be.
FaceHandOff buildFace(PreviewState &state, const FaceRequest &request);

// One line per grid row, top row first: '#' lit, '.' unlit, ' ' a white corner
// cell, 'g' a dimmed-green fade cell.
QStringList crossGridLines(const CrossCells &cells);

// The 16 band rows of the buffer, 64 columns each: '#' non-zero, '.' zero.
QStringList bandBufferLines(const BandBuffer &buffer);
