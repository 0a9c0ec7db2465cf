#include "tools/cli/faceargs.h"

#include "tools/cli/clitime.h"

#include <QCommandLineParser>

namespace {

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
        return (colour & 0xFF00FFu) == 0 ? u'g' : u'?';
    }
}

} // namespace

void addFaceOptions(QCommandLineParser &parser)
{
    parser.addOption(
        {QStringLiteral("font"), QStringLiteral("font code: 32, 48 or 64"), QStringLiteral("code")});
    parser.addOption({QStringLiteral("at"), QStringLiteral("the clock (default: now)"),
                      QStringLiteral("YYYY-MM-DDTHH:MM[:SS]")});
    parser.addOption({QStringLiteral("short-date"), QStringLiteral("the date as DD/MM")});
    parser.addOption({QStringLiteral("invert"), QStringLiteral("invert the display")});
    parser.addOption({QStringLiteral("cross-option"), QStringLiteral("light the arms' pattern")});
}

std::optional<FaceRequest> readFaceRequest(const QCommandLineParser &parser, const QString &faceName,
                                           const QString &command, CliContext &context)
{
    FaceRequest request;
    const std::optional<CliFace> face = faceNamed(faceName);
    if (!face) {
        context.err << "veltrano-cli " << command << ": the face is time, date or temperature\n";
        return std::nullopt;
    }
    request.face = *face;
    const QString font = parser.value(QStringLiteral("font"));
    if (font != QLatin1String("32") && font != QLatin1String("48") && font != QLatin1String("64")) {
        context.err << "veltrano-cli " << command << ": --font must be 32, 48 or 64\n";
        return std::nullopt;
    }
    request.options.fontCode = font.toInt();
    request.at = QDateTime::currentDateTime();
    if (parser.isSet(QStringLiteral("at"))) {
        const std::optional<QDateTime> at = parseCliTime(parser.value(QStringLiteral("at")));
        if (!at) {
            context.err << "veltrano-cli " << command << ": " << cliTimeError() << '\n';
            return std::nullopt;
        }
        request.at = *at;
    }
    request.options.shortDate = parser.isSet(QStringLiteral("short-date"));
    request.options.invert = parser.isSet(QStringLiteral("invert"));
    request.options.crossOption = parser.isSet(QStringLiteral("cross-option"));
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
        return showTemperatureFace(state, timers, request.options);
    }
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
