/*
 * Builds one compact JSON log record from a received frame's report and the delivery that went
 * back. Keys whose value is empty or zero are left out, with two exceptions: "answer" is always
 * written, as null when nothing went back, and "raw" is always written. Noise appears only as a
 * count.
 */
#include "tools/sim/simlog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Upper-case hex pairs separated by spaces, e.g. bytes 0x55 0xFF 0x55 give "55 FF 55".
QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

QByteArray logLine(const QDateTime &time, const FrameReport &report, const Delivery &delivery)
{
    QJsonObject line{
        {"time", time.toString(Qt::ISODateWithMs)},
        {"kind", report.kind},
    };
    if (!report.address.isEmpty())
        line.insert("address", report.address);
    if (!report.fields.isEmpty())
        line.insert("fields", report.fields);
    line.insert("answer", delivery.bytes.isEmpty() ? QJsonValue() : QJsonValue(hexText(delivery.bytes)));
    // Noise by its length only: a fault may ask for a million bytes of it.
    if (delivery.before.count > 0)
        line.insert("noiseBefore", delivery.before.count);
    if (delivery.after.count > 0)
        line.insert("noiseAfter", delivery.after.count);
    if (!delivery.faults.isEmpty())
        line.insert("faults", QJsonArray::fromStringList(delivery.faults));
    if (delivery.delayMs > 0)
        line.insert("delayMs", delivery.delayMs);
    if (!report.error.isEmpty())
        line.insert("error", report.error);
    if (!report.ignored.isEmpty())
        line.insert("ignored", report.ignored);
    line.insert("raw", hexText(report.raw));
    // Compact output keeps the record on a single line, and the appended newline ends it, so
    // records can be appended to a file one after another.
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}
