/*
 * Turns command-line words into a FaceRequest, builds that face into a PreviewState through the
 * shared show functions, and renders grids as text. readFaceRequest checks the face name, then the
 * font, then the time, and stops at the first usage error. buildFace picks the show function by
 * face and passes a timer object that does nothing. The two line functions walk their grids row by
 * row, one character per cell.
 */
#include "tools/cli/faceargs.h"

#include "tools/cli/clitime.h"

namespace {

// Passed to the show functions in place of preview timers, so stopping them does nothing.
class NoTimers final : public PreviewTimers
{
public:
    void stopPreviewTimers() override {}
};

std::optional<CliFace> faceNamed(const QString &name)
{
    if (name == QLatin1String("time"))
        return CliFace::Time;
    if (name == QLatin1String("date"))
        return CliFace::Date;
    if (name == QLatin1String("temperature"))
        return CliFace::Temperature;
    return std::nullopt;
}

QChar cellCharacter(ledmatrix::CellColour colour)
{
    switch (colour) {
    case ledmatrix::LitColour:
        return u'#';
    case ledmatrix::UnlitColour:
        return u'.';
    case ledmatrix::CornerColour:
        return u' ';
    default:
        // Any other colour prints 'g' when its bits under the mask 0xFF00FF are all zero, and '?'
        // otherwise.
        return (colour & 0xFF00FFu) == 0 ? u'g' : u'?';
    }
}

} // namespace

std::optional<FaceRequest> readFaceRequest(const CliArguments &arguments, const QString &faceName,
                                           CliContext &context)
{
    FaceRequest request;
    const std::optional<CliFace> face = faceNamed(faceName);
    if (!face) {
        context.usage(QStringLiteral("the face is time, date or temperature"));
        return std::nullopt;
    }
    request.face = *face;
    const QString font = arguments.value(QStringLiteral("font"));
    // Only the exact strings 32, 48 or 64 pass, so "048" or an unset option is a usage error; "48"
    // gives fontCode 48.
    if (font != QLatin1String("32") && font != QLatin1String("48") && font != QLatin1String("64")) {
        context.usage(QStringLiteral("--font must be 32, 48 or 64"));
        return std::nullopt;
    }
    request.options.fontCode = font.toInt();
    // Without --at, the face shows the time at the moment of this call.
    request.at = QDateTime::currentDateTime();
    if (arguments.isSet(QStringLiteral("at"))) {
        const std::optional<QDateTime> at = parseCliTime(arguments.value(QStringLiteral("at")));
        if (!at) {
            context.usage(cliTimeError());
            return std::nullopt;
        }
        request.at = *at;
    }
    request.options.shortDate = arguments.isSet(QStringLiteral("short-date"));
    request.options.invert = arguments.isSet(QStringLiteral("invert"));
    request.options.crossOption = arguments.isSet(QStringLiteral("cross-option"));
    return request;
}

FaceHandOff buildFace(PreviewState &state, const FaceRequest &request)
{
    NoTimers timers;
    switch (request.face) {
    case CliFace::Time:
        return showTimeFace(state, timers, request.options, request.at.time());
    case CliFace::Date:
        return showDateFace(state, timers, request.options, request.at.date());
    case CliFace::Temperature:
        // The temperature face takes no time, so --at has no effect on it.
        return showTemperatureFace(state, timers, request.options);
    }
    // Reached only for a value outside the three enumerators, and yields a default hand-off.
    return {};
}

QStringList crossGridLines(const CrossCells &cells)
{
    QStringList lines;
    for (int row = 0; row < ledmatrix::GridSize; ++row) {
        QString line;
        for (int column = 0; column < ledmatrix::GridSize; ++column)
            line += cellCharacter(cells.at(column, row));
        lines << line;
    }
    return lines;
}

QStringList bandBufferLines(const BandBuffer &buffer)
{
    QStringList lines;
    for (int row = 0; row < ledmatrix::BandRows; ++row) {
        QString line;
        for (int column = 0; column < BandBuffer::Columns; ++column)
            line += buffer.at(row, column) != 0 ? u'#' : u'.';
        lines << line;
    }
    return lines;
}
